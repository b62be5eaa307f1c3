// The 24 battle instruction pages: the normal attack of each party character
// (pages 0-3) and their five skills each (pages 4-23), in Japanese and in
// English, drawn over the page background when Select opens one in battle.
//
// Only page 2 has its pictures placed by design; the other pages lay their
// pictures out the same way, in a row under the text.
#include "battle/instruction_pages.h"

#include "battle/battle_screen.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

namespace {

// The header of one page. Pages 0-3 carry literal titles, and the rest name a character's skill,
// whose title comes from GetSkillRecord. Skill order inside a character does not follow page
// order: page 5 is skill 2 of character 0, and page 6 is its skill 1.
struct PageHeader {
  // Character 0..3, passed to GetSkillRecord together with skill.
  int character;
  int skill;            // -1: the normal attack page
  const char* titleJp;  // attack pages only; skill pages take the skill's name
  const char* titleEn;
  const char* targetJp; // skill pages only
  const char* targetEn;
};

// Target lines shared by many skill pages; the pages with unusual targets write their text inline
// in kHeaders.
constexpr const char* kSingleJp = "・対象　敵一匹";
constexpr const char* kSingleEn = "・Ｔａｒｇｅｔ　Ｓｉｎｇｌｅ";
constexpr const char* kAllJp = "・対象　敵ぜんいん";
constexpr const char* kAllEn = "・Ｔａｒｇｅｔ　Ａｌｌ";

// Indexed by page number, so row order is page order. InstructionPageTitle and
// InstructionPageTarget read a row directly, and DrawInstructionPage checks skill >= 0 to decide
// whether to draw a target line.
constexpr PageHeader kHeaders[kInstructionPages] = {
    {0, -1, "【ｒｕｄ　つうじょう攻撃】", "【Ｎａｂｅｏ’ｓ　Ａｔｔａｃｋ】", nullptr, nullptr},
    {1, -1, "【ｄｕｖ　つうじょう攻撃】", "【Ｋｉｒｅｍｉ’ｓ　Ａｔｔａｃｋ】", nullptr, nullptr},
    {2, -1, "【ｚｕｒｏ　つうじょう攻撃】", "【Ｚｉｎｐａｔｉ’ｓ　Ａｔｔａｃｋ】", nullptr, nullptr},
    {3, -1, "【ｖｏｄｅｚ　つうじょう攻撃】", "【Ｐｉｅｒｒｅ’ｓ　Ａｔｔａｃｋ】", nullptr, nullptr},
    {0, 0, nullptr, nullptr, kSingleJp, kSingleEn},
    {0, 2, nullptr, nullptr, kSingleJp, kSingleEn},
    {0, 1, nullptr, nullptr, "・対象　敵一匹～ぜんいん", "・Ｔａｒｇｅｔ　Ｓｉｎｇｌｅ～Ａｌｌ"},
    {0, 3, nullptr, nullptr, kAllJp, kAllEn},
    {0, 4, nullptr, nullptr, kAllJp, kAllEn},
    {1, 2, nullptr, nullptr, kSingleJp, kSingleEn},
    {1, 0, nullptr, nullptr, kSingleJp, kSingleEn},
    {1, 1, nullptr, nullptr, kSingleJp, kSingleEn},
    {1, 3, nullptr, nullptr, kAllJp, "・Ｔａｒｇｅｔ　ＡＬＬ"},
    {1, 4, nullptr, nullptr, kSingleJp, kSingleEn},
    {2, 0, nullptr, nullptr, "・対象　みかた一匹", "・Ｔａｒｇｅｔ　ＦｒｉｅｎｄＳｉｎｇｌｅ"},
    {2, 1, nullptr, nullptr, "・対象　敵一匹～ふくすう", "・Ｔａｒｇｅｔ　Ｓｉｎｇｌｅ～ｍａｎｙ"},
    {2, 2, nullptr, nullptr, "・対象　みかたぜんいん", "・Ｔａｒｇｅｔ　ＦｒｉｅｎｄＡｌｌ"},
    {2, 4, nullptr, nullptr, kSingleJp, kSingleEn},
    {2, 3, nullptr, nullptr, "・対象　？？？", "・Ｔａｒｇｅｔ　？？？"},
    {3, 0, nullptr, nullptr, kSingleJp, kSingleEn},
    {3, 1, nullptr, nullptr, kAllJp, kAllEn},
    {3, 3, nullptr, nullptr, kAllJp, kAllEn},
    {3, 4, nullptr, nullptr, kAllJp, kAllEn},
    {3, 2, nullptr, nullptr, kSingleJp, kSingleEn},
};

// A block of lines 16 pixels apart, from its start point relative to the centre.
struct PageTextBlock {
  // Page number 0..23, matched exactly by InstructionPageLines.
  int page;
  // 0 for Japanese, 1 for English, compared with g_language. DrawInstructionPage draws no body
  // text for any other language value.
  int language;
  // Offset of the block's first line from the page centre. Line i sits 16*i pixels lower, so dy
  // -76 with three lines gives -76, -60 and -44.
  int dx, dy;
  // How many entries of lines are used, 1..3. Entries past it are null and are never read.
  int lineCount;
  const char* lines[3];
};

// A page may have several blocks per language, and InstructionPageLines returns them in table
// order, one entry per line. A page with no block for a language shows no body text in that
// language, only its title and target.
constexpr PageTextBlock kTextBlocks[] = {
    {0, 0, -215, -60, 2, {"（１）敵のめのまえで", "　　アクションボタンを押せ！"}},
    {0, 0, 40, -60, 2, {"☆せんたんを当てれば", "　より大ダメージだ！"}},
    {0, 1, -215, -60, 2, {"（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ", "　　ｉｎ　ｆｒｏｎｔ　Ｅｎｅｍｙ！"}},
    {0, 1, 40, -76, 3, {"☆Ｉｔ’ｓ　Ｂｅｔｔｅｒ", "　ｉｆ　ｙｏｕ　ｔｏｕｃｈ", "　　ｔｈｅ　ｔｉｐ．"}},
    {1, 0, -235, -60, 2, {"（１）カーソルのちゅうしんが円の中に", "　　はいったらアクションボタンを押せ！"}},
    {1, 0, 60, -60, 2, {"☆どまんなかでとめれば", "　より大ダメージだ！"}},
    {1, 1, -245, -76, 3, {"（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ", "　　ｉｎｓｉｄｅ　ｔｈｅ", "　　　ｃｉｒｃｌｅ！"}},
    {1, 1, -20, -76, 3, {"☆Ｉｔ’ｓ　Ｂｅｔｔｅｒ", "　ｉｆ　ｉｔ　ｉｓ　ｉｎ　ｔｈｅ　", "　ｃｅｎｔｅｒ　ｏｆ　ｃｉｒｃｌｅ．"}},
    {2, 0, -245, -130, 2, {"（１）アクションボタンを押しっぱなし", "　　　にしてパワーをためろ！"}},
    {2, 0, 20, -130, 2, {"（２）なるべくパワーをためて", "　　　からボタンをはなせ！"}},
    {2, 0, -150, 30, 2, {"☆メーターがまんたんになったしゅんかん", "　にボタンをはなせば、より大ダメージだ！"}},
    {2, 1, -245, -143, 3, {"（１）Ｋｅｅｐ　ｐｒｅｓｓ", "　　　ｂｕｔｔｏｎ　ｔｏ", "　　　ｃｈａｒｇｅ　ｐｏｗｅｒ！"}},
    {2, 1, -40, -143, 3, {"（２）Ｃｏｌｌｅｃｔ　ａｓ　ｍｕｃｈ", "　　　ｐｏｗｅｒ　ａｓ　ｐｏｓｓｉｂｌｅ", "　　　ｂｅｆｏｒｅ　ｒｅｌｅａｓｅ！"}},
    {2, 1, -168, 30, 2, {"☆Ｉｔ’ｓ　Ｂｅｔｔｅｒ", "　ｉｆ　ｔｈｅ　ｍｅｔｅｒ　ｉｓ　ｆｕｌｌ．"}},
    {3, 0, -215, -60, 2, {"（１）めんぼうがでたら", "　　アクションボタンを押せ！"}},
    {3, 0, 40, -60, 2, {"☆でたしゅんかんに押せば", "　より大ダメージだ！"}},
    {3, 1, -215, -76, 3, {"（１）Ｒｏｏｋｉｎｇ　ｐｉｎ", "　　　　ｃｏｍｅｓ", "　　　Ｐｒｅｓｓ　Ｂｕｔｔｏｎ！"}},
    {3, 1, 40, -76, 3, {"☆Ｉｔ’ｓ　Ｂｅｔｔｅｒ", "　ｔｈｅ　ｍｏｍｅｎｔ　ｉｔ", "　　ｃｏｍｅｓ　ｏｕｔ．"}},
    {4, 0, -66, -60, 2, {"アクションボタンを", "ひたすら連打しろ！"}},
    {4, 1, -100, -60, 1, {"ｍａｓｈ　ａ　ｂｕｔｔｏｎ！"}},
    {5, 0, -90, -80, 2, {"アクションボタンを押して", "クリをはねかえしつづけろ！"}},
    {5, 1, -110, -80, 2, {"Ｐｒｅｓｓ　Ｂｕｔｔｏｎ", "ｔｏ　ｂｏｕｎｃｅ　ｂａｃｋ！"}},
    {6, 0, -245, -112, 2, {"（１）アクションボタンを押し", "　　てるあいだハリが動くぞ！"}},
    {6, 0, -31, -112, 2, {"（２）ボタンをはなすとハリが止まるぞ！", "　　あかきいろみどりのエリアで止めろ！"}},
    {6, 0, -245, 56, 2, {"（３）あかきいろみどりのじゅんで強力！", "　　運がよければ毒にもできるぞ！"}},
    {6, 0, 33, 56, 2, {"（×）あおとしろのエリアには", "　　止めちゃダメだ！"}},
    {6, 1, -245, -128, 3, {"（１）Ｋｅｅｐ　ｐｒｅｓｓ", "　　ｂｕｔｔｏｎ　ｔｏ", "　　ｍｏｖｅ　ｎｅｅｄｌｅ！"}},
    {6, 1, -31, -112, 2, {"（２）ｓｔｏｐ　ｎｅｅｄｌｅ　ｗｈｅｎ", "　　ｒｅｌｅａｓｅ　ｂｕｔｔｏｎ！"}},
    {6, 1, -245, 40, 3, {"（３）ｒｅｄ、ｇｒｅｅｎ、ｙｅｌｌｏｗ", "　ｉｓ　ｐｏｗｅｒｆｕｌ！　Ｉｆ　ｙｏｕ", "　ａｒｅ　ｌｕｃｋｙ、Ｂｅ　ｐｏｉｓｏｎ！"}},
    {6, 1, 54, 40, 3, {"（×）ｂｌｕｅ　Ａｎｄ", "　　ｗｈｉｔｅ　ａｒｅ", "　　ｎｏ　ｇｏｏｄ！"}},
    {7, 0, -66, -60, 2, {"ｒｕｄがひかったときに", "アクションボタンを押せ！"}},
    {7, 1, -96, -80, 2, {"Ｐｒｅｓｓ　Ｂｕｔｔｏｎ　ｔｏ", "ｔｈｅ　Ｎａｂｅｏ　ｓｈｉｎｅｓ！"}},
    {8, 0, -106, -100, 2, {"そらから降ってくるロボｒｕｄの位置に", "あわせて上下左右ボタンを押せ！"}},
    {8, 1, -186, -100, 2, {"Ｐｒｅｓｓ　ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　Ｂｕｔｔｏｎ", "ａｃｃｏｒｄｉｎｇ　ｔｏ　ｔｈｅ　ｐｏｓｉｔｉｏｎ！"}},
    {9, 0, -66, -60, 2, {"上下左右ボタンを", "いっぱい押しまくれ！"}},
    {9, 1, -100, -60, 2, {"ｍａｓｈ　ａ　ＵｐＤｏｗｎ", "ＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎ！"}},
    {10, 0, -215, -60, 2, {"（１）あいずがでたら", "　　アクションボタンを押せ！"}},
    {10, 0, -3, -60, 2, {"（×）あいずがでるまえに押したり", "　押すのがおそすぎるとしっぱいだ！"}},
    {10, 1, -215, -76, 3, {"（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ", "　　ｗｈｅｎ　ｔｈｅ　ｓｉｇｎａｌ", "　　ａｐｐｅａｒｓ！"}},
    {10, 1, 40, -76, 3, {"（×）Ｔｏｏ　ｅａｒｌｙ", "　ｏｒ　ｔｏｏ　ｌａｔｅ", "　ｉｓ　ａ　ｆａｉｌｕｒｅ．"}},
    {11, 0, -240, -118, 2, {"（１）アクションボタンを押せ！", "　　あとは運まかせだ！"}},
    {11, 0, 0, -118, 2, {"（２）せいこうすれば", "　パワー×倍率で攻撃だ！"}},
    {11, 0, -240, 32, 2, {"（３）しっぱいだとダメージ０！", "　そのかわり次回の倍率がＵＰ！"}},
    {11, 0, 0, 32, 2, {"☆倍率が４になると", "　必ずせいこうするぞ！"}},
    {11, 0, -240, 160, 1, {"（！）せいこうすると倍率は１．５にもどるぞ！"}},
    {11, 1, -240, -134, 3, {"（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ！", "　　Ｓｕｃｃｅｓｓ　ｄｅｐｅｎｄｓ", "　　ｏｎ　ｌｕｃｋ！"}},
    {11, 1, -8, -118, 2, {"（２）Ｉｆ　ｉｔ　ｓｕｃｃｅｅｄｓ、", "　「ｐｏｗ×ｏｄｄｓ」ｄａｍａｇｅ！"}},
    {11, 1, -240, 16, 3, {"（３）Ｉｆ　ｙｏｕ　ｆａｉｌ、", "　ｉｔ　ｗｉｌｌ　ｂｅ　０！", "　ｎｅｘｔ　Ｏｄｄｓ　Ｕｐ！"}},
    {11, 1, 0, 16, 3, {"☆Ｉｆ　ｔｈｅ　ｏｄｄｓ", "　ｉｓ　４、ｙｏｕ　ｗｉｌｌ", "　ｓｕｃｃｅｅｄ！"}},
    {11, 1, -240, 160, 1, {"（！）Ｉｆ　ｓｕｃｃｅｓｓｆｕｌ、ｏｄｄｓ　ｒｅｔｕｒｎｓ　ｔｏ１．５．"}},
    {12, 0, -180, -134, 3, {"（１）せいしんとういつでコマンド数をけっていだ！", "　　すきな数のときにアクションボタンを押せ！", "　　コマンドがおおいほど強力だけどむずかしいぞ！"}},
    {12, 0, -240, 32, 1, {"（２）コマンドをおぼえろ！"}},
    {12, 0, -45, 32, 2, {"（３）コマンドがかくれたら左からじゅんに", "　　上下左右ボタンでコマンドを押せ！"}},
    {12, 1, -240, -134, 3, {"（１）Ｄｅｃｉｄｅ　ｏｎ　ｔｈｅ　ｎｕｍｂｅｒ　ｏｆ　ｉｎｐｕｔｓ．", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ａｔ　ｔｈｅ　ｄｅｓｉｒｅｄ", "ｎｕｍｂｅｒ！　Ｉｔ　ｉｓ　ｓｔｒｏｎｇ　ｗｈｅｎ　ｔｈｅｒｅ"}},
    {12, 1, 114, -86, 1, {"ａｒｅ　ｍａｎｙ！"}},
    {12, 1, -240, 21, 2, {"（２）Ｒｅｍｅｍｂｅｒ", "ｔｈｅ　ｃｏｍｍａｎｄ！"}},
    {12, 1, -45, 21, 3, {"（３）ｃｏｍｍａｎｄ　ｗｉｌｌ　ｂｅ", "ｈｉｄｄｅｎ．Ｐｒｅｓｓ　ＵｐＤｏｗｎ", "ＬｅｆｔＲｉｇｈｔ　Ｂｕｔｔｏｎ！"}},
    {13, 0, -66, -60, 2, {"ｄｕｖがひかったときに", "アクションボタンを押せ！"}},
    {13, 1, -96, -80, 2, {"Ｐｒｅｓｓ　Ｂｕｔｔｏｎ　ｔｏ", "ｔｈｅ　Ｋｉｒｅｍｉ　ｓｈｉｎｅｓ！"}},
    {14, 0, -237, -130, 1, {"（！）このわざは「回復わざ」だぞ！"}},
    {14, 0, -215, -60, 2, {"（１）レタスのときは", "　　アクションボタンを押せ！"}},
    {14, 0, 40, -60, 2, {"（２）ハンマーのときは", "　ジャンプボタンを押せ！"}},
    {14, 1, -237, -130, 1, {"（！）Ｔｈｉｓ　ｓｋｉｌｌ　ｉｓ　ｒｅｃｏｖｅｒｙ．"}},
    {14, 1, -215, -76, 3, {"（１）Ｆｏｒ　ｌｅｔｔｕｃｅ、", "　　ｐｒｅｓｓ　ｔｈｅ", "　　Ａｃｔｉｏｎ　ｂｕｔｔｏｎ！"}},
    {14, 1, 40, -76, 3, {"（２）Ｆｏｒ　ｈａｍｍｅｒ、", "　ｐｒｅｓｓ　ｔｈｅ", "　Ｊｕｍｐ　ｂｕｔｔｏｎ！"}},
    {15, 0, -116, -60, 2, {"カーソルを上下左右ボタンで", "うごかしてらっかちてんを決めろ！"}},
    {15, 1, -180, -60, 2, {"Ｍｏｖｅ　ｔｈｅ　ｃｕｒｓｏｒ　ｗｉｔｈ　ｔｈｅ", "ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎ．"}},
    {16, 0, -237, -130, 1, {"（！）このわざは「回復わざ」だぞ！"}},
    {16, 0, -146, -60, 2, {"アクションボタンを押してタイマーを止めろ！", "１０びょうにちかいほど回復量がＵＰするぞ！"}},
    {16, 1, -237, -130, 1, {"（！）Ｔｈｉｓ　ｓｋｉｌｌ　ｉｓ　ｒｅｃｏｖｅｒｙ．"}},
    {16, 1, -180, -60, 2, {"Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｔｏ　ｓｔｏｐ", "ｔｈｅ　ｔｉｍｅｒ　ｉｎ　１０　ｓｅｃｏｎｄｓ．"}},
    {17, 0, -66, -60, 2, {"アクションボタンを", "ひたすら連打しろ！"}},
    {17, 1, -100, -60, 1, {"ｍａｓｈ　ａ　ｂｕｔｔｏｎ！"}},
    {18, 0, -146, -60, 2, {"アクションボタンを押してルーレットを止めろ！", "なにがおこるかはおたのしみ！"}},
    {18, 1, -116, -60, 2, {"Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｔｏ", "ｓｔｏｐ　ｔｈｅ　ｒｏｕｌｅｔｔｅ．"}},
    {19, 0, -66, -60, 2, {"アクションボタンを", "ひたすら連打しろ！"}},
    {19, 1, -100, -60, 1, {"ｍａｓｈ　ａ　ｂｕｔｔｏｎ！"}},
    {20, 0, -66, -60, 2, {"アクションボタンを", "ひたすら連打しろ！"}},
    {20, 1, -100, -60, 1, {"ｍａｓｈ　ａ　ｂｕｔｔｏｎ！"}},
    {21, 0, -245, -112, 2, {"（１）上下ボタンで火力を決めろ！火力が高いと", "　カーソルがはやくなるけどパワーもＵＰだ！"}},
    {21, 0, -245, 50, 1, {"（２）カーソルのちゅうしんが円にはいったらアクションボタンを押せ！"}},
    {21, 1, -245, -128, 3, {"（１）Ｐｒｅｓｓ　ＵｐＤｏｗｎ　ｂｕｔｔｏｎ", "　ｔｏ　ｄｅｃｉｄｅ　ｔｈｅ　ｓｔｒｅｎｇｔｈ．", "　Ｆａｓｔ　ｉｎｓｔｅａｄ　ｏｆ　ｓｔｒｏｎｇ．"}},
    {21, 1, -245, 34, 2, {"（２）Ｗｈｅｎ　ｔｈｅ　ｃｕｒｓｏｒ　ｉｓ　ｉｎｓｉｄｅ", "　ｃｉｒｃｌｅ、ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ！"}},
    {22, 0, -228, -128, 3, {"上下ボタンでレバーを選んでアクションボタン", "でけっていだ！あたるかどうかは運しだい！", "あたれば大ダメージ！"}},
    {22, 0, -228, 18, 3, {"もしはずれたらダメージ０！そのかわり", "押したレバーは次回にひきつがれるぞ！", "あたったらレバーはリセットされるぞ！"}},
    {22, 1, -228, -128, 3, {"Ｐｒｅｓｓ　ＵｐＤｏｗｎ　ｂｕｔｔｏｎ", "ｔｏ　ｓｅｌｅｃｔ　ｔｈｅ　ｌｅｖｅｒ．", "Ｃｏｎｆｉｒｍ　ａｃｔｉｏｎ　ｂｕｔｔｏｎ．"}},
    {22, 1, -228, 18, 3, {"Ｌｅｖｅｒ　ｔｈａｔ　ｃｏｍｅｓ　ｏｆ", "ｃａｎ　ｂｅ　ｃａｒｒｉｅｄ　ｏｖｅｒ", "ｔｏ　ｔｈｅ　ｎｅｘｔ　ｔｉｍｅ．"}},
    {23, 0, -190, -110, 3, {"左からピエールがはしってくるぞ！", "敵からすこしはなれた位置でアクションボタンを押して止めろ！", "止まった位置からくすりをなげるぞ！"}},
    {23, 0, -150, 80, 1, {"☆運がよければ敵をねむらせることができるぞ！"}},
    {23, 1, -190, -110, 2, {"Ｐｉｅｒｒｅ　ｗｉｌｌ　ｒｕｎ　ｆｒｏｍ　ｌｅｆｔ、", "ｓｏ　ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｔｏ　ｓｔｏｐ　ｈｉｍ！"}},
    {23, 1, -190, 80, 1, {"☆Ｉｆ　ｙｏｕ’ｒｅ　ｌｕｃｋ　ｙｏｕ’ｌｌ　ｓｌｅｅｐ．"}},
};

// Chooses the draw call in DrawInstructionPage: DrawBattlePicture for a sprite, DrawRectangle for
// a box, DrawLineSegment for a line.
enum PagePictureKind { PagePictureSprite, PagePictureBox, PagePictureLine };

// Where a picture comes from: a sheet for sprites, a colour for boxes and lines.
enum class PageInk { Vizov, Onna, Mazin, Panya, EnemySmall, ObjectSmall, EnemyHuge, MobEnemy2,
                     // The first eight inks pick a sprite sheet through InkHandle, and the last
                     // four pick a colour through InkColour. A sheet ink on a box or line falls
                     // through to black, and a colour ink on a sprite gives g_blankImage.
                     Dark, Red, White, Black };

// Sprites are centred on (dx, dy) and turned by angle radians; boxes and lines
// run from (dx, dy) to (dx2, dy2). All relative to the page centre.
struct PagePicture {
  // Page number. The table is scanned whole for each page, so rows need not be grouped, but they
  // are drawn in table order.
  int page;
  PagePictureKind kind;
  PageInk ink;
  // Cell index in the ink's sheet; 0 and unread for boxes and lines.
  int cell;
  // dx2 and dy2 are read only for boxes and lines; they are 0 for sprites.
  int dx, dy, dx2, dy2;
  // Used only for sprites. Values such as 4.71 and 3.14 are about three quarters of a turn and
  // half a turn.
  double angle;
};

// Rows are drawn in order, so later rows paint over earlier ones. Page 6 stacks a huge-sheet cell,
// a turned copy of cell 15 and an object cell at the same point, and page 2 draws each box after
// the sprites beside it.
constexpr PagePicture kPictures[] = {
    {0, PagePictureSprite, PageInk::Vizov, 75, -64, 40, 0, 0, 0.0},
    {0, PagePictureSprite, PageInk::MobEnemy2, 491, 0, 40, 0, 0, 0.0},
    {0, PagePictureSprite, PageInk::ObjectSmall, 125, 64, 40, 0, 0, 4.71},
    {1, PagePictureSprite, PageInk::Onna, 259, -126, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::Onna, 260, -90, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::MobEnemy2, 491, -54, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::EnemySmall, 14, -18, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::EnemySmall, 15, 18, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::EnemySmall, 16, 54, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::EnemySmall, 17, 90, 40, 0, 0, 0.0},
    {1, PagePictureSprite, PageInk::ObjectSmall, 2, 126, 40, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::MobEnemy2, 491, -45, -40, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::Mazin, 71, -115, -40, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::EnemySmall, 18, -163, -40, 0, 0, 0.0},
    {2, PagePictureBox, PageInk::Red, 0, -172, 0, -154, 8, 0.0},
    {2, PagePictureSprite, PageInk::MobEnemy2, 491, 155, -40, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::Mazin, 72, 85, -40, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::EnemySmall, 18, 37, -40, 0, 0, 0.0},
    {2, PagePictureBox, PageInk::Red, 0, 28, -80, 46, 8, 0.0},
    {2, PagePictureSprite, PageInk::MobEnemy2, 491, 45, 120, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::Mazin, 72, -25, 120, 0, 0, 0.0},
    {2, PagePictureSprite, PageInk::EnemySmall, 18, -73, 120, 0, 0, 0.0},
    {2, PagePictureBox, PageInk::White, 0, -82, 72, -64, 168, 0.0},
    {3, PagePictureSprite, PageInk::Panya, 288, -96, 40, 0, 0, 0.0},
    {3, PagePictureSprite, PageInk::Panya, 289, -32, 40, 0, 0, 0.0},
    {3, PagePictureSprite, PageInk::MobEnemy2, 491, 32, 40, 0, 0, 0.0},
    {3, PagePictureSprite, PageInk::ObjectSmall, 125, 96, 40, 0, 0, 4.71},
    {4, PagePictureSprite, PageInk::Vizov, 312, 0, 40, 0, 0, 0.0},
    {5, PagePictureSprite, PageInk::Vizov, 336, -64, 40, 0, 0, 0.0},
    {5, PagePictureSprite, PageInk::ObjectSmall, 58, 0, 40, 0, 0, 0.0},
    {5, PagePictureSprite, PageInk::MobEnemy2, 491, 64, 40, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 14, -180, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 15, -180, -10, 0, 0, 0.52},
    {6, PagePictureSprite, PageInk::ObjectSmall, 31, -180, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 14, -60, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 15, -60, -10, 0, 0, 2.268},
    {6, PagePictureSprite, PageInk::ObjectSmall, 31, -60, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 14, 60, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 15, 60, -10, 0, 0, 2.6},
    {6, PagePictureSprite, PageInk::ObjectSmall, 31, 60, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 14, 180, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 15, 180, -10, 0, 0, 0.0},
    {6, PagePictureSprite, PageInk::EnemyHuge, 15, 180, -10, 0, 0, 3.14},
    {6, PagePictureSprite, PageInk::ObjectSmall, 31, 180, -10, 0, 0, 0.0},
    {7, PagePictureBox, PageInk::Dark, 0, -60, -20, 80, 70, 0.0},
    {7, PagePictureSprite, PageInk::Vizov, 405, 0, 40, 0, 0, 0.0},
    {8, PagePictureSprite, PageInk::Vizov, 342, -64, 40, 0, 0, 0.0},
    {8, PagePictureSprite, PageInk::Vizov, 287, 0, 40, 0, 0, 0.0},
    {8, PagePictureSprite, PageInk::EnemySmall, 20, 64, 40, 0, 0, 0.0},
    {8, PagePictureLine, PageInk::Black, 0, -27, -60, -27, 0, 0.0},
    {8, PagePictureLine, PageInk::Black, 0, -15, -60, -15, 0, 0.0},
    {8, PagePictureLine, PageInk::Black, 0, -3, -60, -3, 0, 0.0},
    {9, PagePictureSprite, PageInk::Onna, 311, -96, 40, 0, 0, 0.0},
    {9, PagePictureSprite, PageInk::Onna, 307, -32, 40, 0, 0, 0.0},
    {9, PagePictureSprite, PageInk::Onna, 305, 32, 40, 0, 0, 0.0},
    {9, PagePictureSprite, PageInk::Onna, 309, 96, 40, 0, 0, 0.0},
    {10, PagePictureSprite, PageInk::EnemySmall, 88, -96, 40, 0, 0, 0.0},
    {10, PagePictureSprite, PageInk::Onna, 298, -32, 40, 0, 0, 0.0},
    {10, PagePictureSprite, PageInk::Onna, 313, 32, 40, 0, 0, 0.0},
    {10, PagePictureSprite, PageInk::MobEnemy2, 491, 96, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::Onna, 329, -216, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::Onna, 330, -180, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::Onna, 332, -144, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::EnemySmall, 305, -108, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::EnemySmall, 306, -72, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::EnemySmall, 307, -36, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 17, 0, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 18, 36, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 20, 72, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 21, 108, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 250, 144, 40, 0, 0, 0.0},
    {11, PagePictureSprite, PageInk::ObjectSmall, 125, 180, 40, 0, 0, 3.14},
    {11, PagePictureSprite, PageInk::MobEnemy2, 491, 216, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::EnemySmall, 105, -192, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::EnemySmall, 106, -128, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::EnemySmall, 108, -64, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::EnemySmall, 109, 0, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::EnemySmall, 110, 64, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::Onna, 299, 128, 40, 0, 0, 0.0},
    {12, PagePictureSprite, PageInk::Onna, 300, 192, 40, 0, 0, 0.0},
    {13, PagePictureBox, PageInk::Dark, 0, -60, -20, 80, 70, 0.0},
    {13, PagePictureSprite, PageInk::Onna, 350, 0, 40, 0, 0, 0.0},
    {14, PagePictureSprite, PageInk::Vizov, 258, -64, 40, 0, 0, 0.0},
    {14, PagePictureSprite, PageInk::Mazin, 307, 0, 40, 0, 0, 0.0},
    {14, PagePictureSprite, PageInk::Mazin, 308, 64, 40, 0, 0, 0.0},
    {15, PagePictureSprite, PageInk::MobEnemy2, 491, -32, 40, 0, 0, 0.0},
    {15, PagePictureSprite, PageInk::EnemySmall, 123, 32, 40, 0, 0, 0.0},
    {16, PagePictureSprite, PageInk::Mazin, 295, -32, 40, 0, 0, 0.0},
    {16, PagePictureSprite, PageInk::EnemySmall, 90, 32, 40, 0, 0, 0.0},
    {17, PagePictureSprite, PageInk::Mazin, 306, 0, 40, 0, 0, 0.0},
    {18, PagePictureSprite, PageInk::Mazin, 292, 0, 40, 0, 0, 0.0},
    {19, PagePictureSprite, PageInk::Panya, 307, -32, 40, 0, 0, 0.0},
    {19, PagePictureSprite, PageInk::MobEnemy2, 491, 32, 40, 0, 0, 0.0},
    {20, PagePictureSprite, PageInk::Panya, 311, -96, 40, 0, 0, 0.0},
    {20, PagePictureSprite, PageInk::MobEnemy2, 491, -32, 40, 0, 0, 0.0},
    {20, PagePictureSprite, PageInk::MobEnemy2, 491, 32, 40, 0, 0, 0.0},
    {20, PagePictureSprite, PageInk::MobEnemy2, 491, 96, 40, 0, 0, 0.0},
    {21, PagePictureSprite, PageInk::Panya, 315, -96, 40, 0, 0, 0.0},
    {21, PagePictureSprite, PageInk::EnemySmall, 18, -32, 40, 0, 0, 0.0},
    {21, PagePictureSprite, PageInk::EnemySmall, 136, 32, 40, 0, 0, 0.0},
    {21, PagePictureSprite, PageInk::EnemySmall, 296, 96, 40, 0, 0, 0.0},
    {21, PagePictureBox, PageInk::Red, 0, -109, -22, -91, 26, 0.0},
    {21, PagePictureBox, PageInk::Red, 0, -109, 96, -91, 172, 0.0},
    {22, PagePictureSprite, PageInk::Panya, 261, -32, 40, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::Panya, 262, 32, 40, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, -200, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, -156, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, -112, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 92, -68, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, -24, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, 20, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, 64, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, 108, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, 152, 100, 0, 0, 0.0},
    {22, PagePictureSprite, PageInk::EnemySmall, 91, 196, 100, 0, 0, 0.0},
    {23, PagePictureLine, PageInk::Black, 0, -240, -22, -90, -22, 0.0},
    {23, PagePictureLine, PageInk::Black, 0, -240, -10, -90, -10, 0.0},
    {23, PagePictureLine, PageInk::Black, 0, -240, 2, -90, 2, 0.0},
    {23, PagePictureSprite, PageInk::MobEnemy2, 491, -32, 40, 0, 0, 0.0},
    {23, PagePictureSprite, PageInk::Panya, 280, 32, 40, 0, 0, 0.0},
};

// Turns a sheet ink and cell into an image handle through SheetCell. Every colour ink gives
// g_blankImage.
int InkHandle(PageInk ink, int cell) {
  switch (ink) {
    case PageInk::Vizov: return SheetCell(Sheet::Vizov, cell);
    case PageInk::Onna: return SheetCell(Sheet::Onna, cell);
    case PageInk::Mazin: return SheetCell(Sheet::Mazin, cell);
    case PageInk::Panya: return SheetCell(Sheet::Panya, cell);
    case PageInk::EnemySmall: return SheetCell(Sheet::EnemySmall, cell);
    case PageInk::ObjectSmall: return SheetCell(Sheet::ObjectSmall, cell);
    case PageInk::EnemyHuge: return SheetCell(Sheet::EnemyHuge, cell);
    case PageInk::MobEnemy2: return SheetCell(Sheet::MobEnemy2, cell);
    default: return g_blankImage;
  }
}

// The colour of a box or line ink. Dark is near black (20, 20, 20), and any sheet ink falls
// through to plain black.
int InkColour(PageInk ink) {
  switch (ink) {
    case PageInk::Dark: return PackColor(20, 20, 20);
    case PageInk::Red: return PackColor(255, 0, 0);
    case PageInk::White: return PackColor(255, 255, 255);
    default: return PackColor(0, 0, 0);
  }
}

}  // namespace

// Gives an empty string for a page out of range. Attack pages return their literal title: Japanese
// when g_language is 0, English for any other value. Skill pages wrap the skill's current name in
// 【】, so renaming a skill renames its page.
std::string InstructionPageTitle(int page) {
  if (page < 0 || page >= kInstructionPages) return "";
  const PageHeader& h = kHeaders[page];
  // Only attack-page headers hold titles; the title fields of skill pages are null and must not
  // reach a std::string.
  if (h.skill < 0) return g_language == 0 ? h.titleJp : h.titleEn;
  const SkillRecord skill = GetSkillRecord(h.character, h.skill, nullptr);
  return std::string("【") + (g_language == 0 ? skill.nameJp : skill.nameEn) + "】";
}

// Gives an empty string for a bad page or an attack page. The target fields of attack pages are
// null, so the skill < 0 test must come before building a std::string from them.
std::string InstructionPageTarget(int page) {
  if (page < 0 || page >= kInstructionPages || kHeaders[page].skill < 0) return "";
  return g_language == 0 ? kHeaders[page].targetJp : kHeaders[page].targetEn;
}

// Unlike the title functions, this one takes the language as a parameter and checks no range. An
// unknown page or language simply matches no block and returns an empty vector. Each line of a
// block becomes one entry: page 0 in English gives (-215,-60), (-215,-44), then (40,-76),
// (40,-60), (40,-44).
std::vector<InstructionLine> InstructionPageLines(int page, int language) {
  std::vector<InstructionLine> lines;
  for (const PageTextBlock& b : kTextBlocks) {
    if (b.page != page || b.language != language) continue;
    for (int i = 0; i < b.lineCount; ++i) lines.push_back({b.dx, b.dy + 16 * i, b.lines[i]});
  }
  return lines;
}

// Counts the rows of kPictures for the page by a full scan. The result is 0 for a page without
// pictures or out of range; page 2 gives 12.
int InstructionPagePictureCount(int page) {
  int n = 0;
  for (const PagePicture& p : kPictures)
    if (p.page == page) ++n;
  return n;
}

// x and y are the page centre, and every picture and text offset is added to them. Pictures come
// first, then title and target, then body text, so text paints over pictures.
void DrawInstructionPage(int page, double x, double y) {
  // This check must come first, because kHeaders is indexed by page further down.
  if (page < 0 || page >= kInstructionPages) return;
  for (const PagePicture& p : kPictures) {
    if (p.page != page) continue;
    switch (p.kind) {
      case PagePictureSprite:
        // Drawn at size 1.0 with the row's angle.
        DrawBattlePicture(x + p.dx, y + p.dy, InkHandle(p.ink, p.cell), 1.0, p.angle);
        break;
      case PagePictureBox:
        // Offsets are added to the centre in double and truncated only after, so a centre x of
        // 320.7 with dx -172 gives 148.
        DrawRectangle(TruncToInt(x + p.dx), TruncToInt(y + p.dy), TruncToInt(x + p.dx2),
                      TruncToInt(y + p.dy2), InkColour(p.ink), 1);
        break;
      case PagePictureLine:
        DrawLineSegment(TruncToInt(x + p.dx), TruncToInt(y + p.dy), TruncToInt(x + p.dx2),
                        TruncToInt(y + p.dy2), InkColour(p.ink), 1);
        break;
    }
  }
  // The title sits 237 left of and 170 above the centre. The target line goes 16 pixels lower, the
  // same step the text blocks use between lines.
  DrawMiniFontText(InstructionPageTitle(page), 0, x - 237, y - 170);
  if (kHeaders[page].skill >= 0) DrawMiniFontText(InstructionPageTarget(page), 0, x - 237, y - 154);
  // Title and target treat any g_language other than 0 as English, but body text is drawn only for
  // 0 or 1, the only languages kTextBlocks has rows for.
  if (g_language != 0 && g_language != 1) return;
  // The line list is rebuilt on every draw call.
  for (const InstructionLine& line : InstructionPageLines(page, g_language))
    DrawMiniFontText(line.text, 0, x + line.dx, y + line.dy);
}
