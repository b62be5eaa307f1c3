#include "tools/gen_dialogue.h"

#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Keys whose answer a script reads: their lines offer はい / いいえ (YES / NO),
// the first choice being yes.
const char* const kYesNoKeys[] = {
    "SAVEPOIN0",  // save here?
    "HIT001002",  // hear the explanation?
    "HIT002404",  // first of the two questions
    "HIT002410",  // second of the two questions (the second choice is right)
    "HIT002505",
    "HIT020500",
    "MEV000100",
    "MEV040016",
    "MEV060031",
    // The services' offers: inns, the home bed, the paid rest, shop 1's late stock.
    "HIT00080A", "HIT000802", "HIT010200", "HIT020000", "HIT030000", "HIT040100", "HIT050200",
    "HIT060700", "HIT070000", "CKE000002", "HIT051400", "HIT000604",
    // The phone's offers of a trip (the pause menu).
    "TANUDEN04", "TANUDEN05",
};

// Keys the code builds at run time or names outside a literal of the usual
// shape; written whether or not the scan finds them.
const char* const kExtraKeys[] = {
    "DUMMY",
    "KABOTYAAL",  // the pumpkins' line after their quake
    // Villager scenes' keys that end in a letter.
    "MEV00050A", "MEV01020A", "MEV01020B", "MEV01020C",
    // The opening scenes' keys that end in a letter.
    "MEV00010A", "MEV00050B",
    // Chapter 3's keys that end in a letter.
    "MEV03000A", "MEV03090A",
    // The stone tablets' closing lines and the line of a shop or board with no row.
    "SEKIBANHK", "SEKIBANON", "SEKIBANTW", "dummy",
};

// Further questions of the villagers: yes / no like the keys above, or
// numbered choices (quizzes, three ways, a difficulty, a yes that is not the
// first choice) with how many.
struct QuestionKey {
  const char* key;
  int choices;  // 0: yes / no
};
const QuestionKey kQuestionKeys[] = {
    {"MEV040106", 0}, {"MEV040118", 2}, {"MEV040428", 0}, {"MEV040429", 0}, {"MEV060122", 0},
    {"MEV060123", 3}, {"MEV060124", 3}, {"MEV060126", 3}, {"MEV060314", 0}, {"MEV060315", 0},
    {"MEV060316", 0}, {"MEV060318", 0}, {"MEV060520", 0}, {"MEV060632", 0}, {"MEV060633", 0},
    {"MEV070213", 0}, {"MEV070214", 0}, {"MEV070420", 2}, {"HIT061206", 0}, {"HIT061211", 0},
    {"HIT061215", 0}, {"HIT071400", 0}, {"HIT002203", 0}, {"HIT071606", 0}, {"HIT071607", 0},
    {"HIT010502", 0}, {"HIT010503", 0}, {"HIT002802", 0}, {"HIT060002", 4}, {"HIT060003", 4},
    {"HIT060004", 4}, {"HIT060005", 4}, {"HIT002808", 4}, {"HIT002809", 4}, {"HIT002810", 4},
    {"HIT002811", 4}, {"HIT002812", 4}, {"HIT002813", 4}, {"HIT002814", 4}, {"HIT002815", 4},
    {"HIT002816", 4}, {"HIT002817", 4},
    {"MEV060623", 3},  // the crane: no play, one play, six plays
    // The phone of the pause menu: its two offers go on with the second choice.
    {"TANUDEN04", 2}, {"TANUDEN05", 2},
};

// -1 for a key without a question here, 0 for yes / no, else the choices.
int QuestionChoices(const std::string& key) {
  for (const QuestionKey& k : kQuestionKeys)
    if (key == k.key) return k.choices;
  return -1;
}

const char* const kScannedFolders[] = {"core",  "ui",     "battle", "enemies",
                                       "field", "actors", "events", "screens"};

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The game reads its data files as code page 932; the tool writes UTF-8 text
// and converts it here. Empty on a conversion failure.
std::string ToCp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = utf8, out(utf8.size() * 2 + 16, '\0');
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return {};
  out.resize(out.size() - outLeft);
  return out;
}

// "MEV000100" -> "ＭＥＶ０００１００" (UTF-8): keys are ASCII capitals and digits.
std::string FullWidth(const std::string& key) {
  std::string out;
  for (char c : key) {
    unsigned cp;
    if (c >= 'A' && c <= 'Z')
      cp = 0xFF21 + (c - 'A');
    else if (c >= 'a' && c <= 'z')
      cp = 0xFF41 + (c - 'a');
    else if (c >= '0' && c <= '9')
      cp = 0xFF10 + (c - '0');
    else
      cp = 0x30FB;  // ・
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Dialogue keys are nine ASCII characters: a family of capitals and a number
// ("MEV010408", "IK0000012", "SAVEPOIN0"), found as whole string literals.
bool IsDialogueKey(const std::string& s) {
  if (s.size() != 9) return false;
  size_t letters = 0;
  while (letters < s.size() && s[letters] >= 'A' && s[letters] <= 'Z') ++letters;
  if (letters < 2 || letters > 8) return false;
  for (size_t i = letters; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

void ScanFile(const fs::path& file, std::set<std::string>& keys) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t open = text.find('"'); open != std::string::npos;) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string literal = text.substr(open + 1, close - open - 1);
    if (IsDialogueKey(literal)) {
      keys.insert(literal);
      open = text.find('"', close + 1);
    } else {
      // The closing quote may open the next literal after all (a quote inside
      // a comment, a character literal); try again from it.
      open = close;
    }
  }
}

std::set<std::string> CollectKeys(const std::string& sourceDir) {
  std::set<std::string> keys;
  for (const char* folder : kScannedFolders) {
    const fs::path dir = fs::path(sourceDir) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const fs::path& p = entry.path();
      if (entry.is_regular_file() && (p.extension() == ".cpp" || p.extension() == ".h"))
        ScanFile(p, keys);
    }
  }
  for (const char* k : kYesNoKeys) keys.insert(k);
  for (const char* k : kExtraKeys) keys.insert(k);
  return keys;
}

// One record: 24 fields. Empty numeric fields take the reader's defaults (no
// portrait, size 100, delay 5, no highlight).
std::string Record(const std::string& key, bool yesNo) {
  const std::string ja = FullWidth(key) + Utf8(u8"のセリフです。");
  const std::string en = Utf8(u8"Ｔｈｉｓ　ｉｓ　") + FullWidth(key) + Utf8(u8"．");
  std::string f[24];
  f[0] = key;
  f[3] = ja;
  f[18] = en;
  const int n = QuestionChoices(key);
  if (n == 0) yesNo = true;
  if (yesNo) {
    f[13] = "2";
    f[14] = Utf8(u8"はい");
    f[15] = Utf8(u8"いいえ");
    f[19] = Utf8(u8"ＹＥＳ");
    f[20] = Utf8(u8"ＮＯ");
  } else if (n > 0) {
    static const char8_t* const kNumbers[4] = {u8"１", u8"２", u8"３", u8"４"};
    f[13] = std::to_string(n);
    for (int i = 0; i < n && i < 4; ++i) f[14 + i] = f[19 + i] = Utf8(kNumbers[i]);
  }
  std::string line;
  for (int i = 0; i < 24; ++i) line += f[i] + (i < 23 ? "," : "\n");
  return line;
}

}  // namespace

bool GenerateDialogueMaster(const std::string& dataDir, const std::string& sourceDir) {
  const std::set<std::string> yesNo(std::begin(kYesNoKeys), std::end(kYesNoKeys));
  std::string utf8 =
      "key,portrait,portraitKind,textJa,voiceBlip,emotionMark,charDelay,sizePercent,noSkip,"
      "autoClose,voiceMode,highlightStart,highlightEnd,choiceCount,choiceJa1,choiceJa2,"
      "choiceJa3,choiceJa4,textEn,choiceEn1,choiceEn2,choiceEn3,choiceEn4,end\n";
  for (const std::string& key : CollectKeys(sourceDir)) utf8 += Record(key, yesNo.count(key) > 0);
  const std::string bytes = ToCp932(utf8);
  if (bytes.empty()) {
    std::fprintf(stderr, "gen_dialogue: cannot convert the dialogue texts to code page 932\n");
    return false;
  }
  const fs::path dir = fs::path(dataDir) / u8"csv";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / u8"セリフマスタ.csv";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "gen_dialogue: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}
