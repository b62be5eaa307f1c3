#include "core/assets.h"

#include <iterator>
#include <string>

#include "core/game_state.h"
#include "field/haikei.h"
#include "field/map.h"
#include "ui/bitmap_font.h"
#include "platform/platform.h"

int g_sheetVizov[448], g_sheetOnna[416], g_sheetMazin[368], g_sheetPanya[416];
int g_sheetEnemySmall[576], g_sheetObjectMedium[96], g_sheetWide[8], g_sheetObjectSmall[304];
int g_sheetEnemyHuge[60], g_sheetEnemyLarge[170], g_sheetExtraLarge[48], g_sheetShadow[50];
int g_sheetSuperLarge[6], g_sheetMobEnemy[600], g_sheetMobEnemy2[576], g_sheetVillager[552];
int g_blankImage = -1, g_blackFrameImage = -1;
int g_seHandles[kSeCount], g_bgmHandles[kBgmCount], g_currentBgm = -1;

namespace {

struct SheetLoad {
  const char* file;  // under ./gazo/
  int cells, columns, rows, cellWidth, cellHeight;
  int* handles;
};

const char* const kSeFiles[kSeLoaded] = {
    "janp.ogg", "zisinm.ogg", "ttaih.ogg", "SE_nazotoki.ogg", "SE_ピストル.ogg",  // 0
    "nbaku.ogg", "hanm.ogg", "sens.ogg", "zsub.ogg", "znag.ogg",  // 5
    "bnke.ogg", "SE_ホムーラン.ogg", "tfaua.ogg", "sityu.ogg", "SE_入水.ogg",  // 10
    "tosin.ogg", "tomar.ogg", "damet.ogg", "simu.ogg", "erab.ogg",  // 15
    "aito.ogg", "1up.ogg", "nnage.ogg", "tbaat.ogg", "jkot.ogg",  // 20
    "itam.ogg", "car.ogg", "dametk.ogg", "tzisi.ogg", "tdamage.ogg",  // 25
    "gotpa.ogg", "buuk.ogg", "mawa.ogg", "SE_火.ogg", "SE_雷.ogg",  // 30
    "SE_boyon.ogg", "jmen.ogg", "gong.ogg", "gong2.ogg", "tarid.ogg",  // 35
    "SE_Kansei.ogg", "SE_Hyosi.ogg", "SE_落ちる.ogg", "SE_ミサイル.ogg", "SE_箱破壊.ogg",  // 40
    "nato.ogg", "biri.ogg", "SE_ビックリ.ogg", "SE_ターン.ogg", "maszu.ogg",  // 45
    "buya.ogg", "SE_太鼓.ogg", "SE_笛.ogg", "SE_雀1.ogg", "SE_雀2.ogg",  // 50
    "SE_雀3.ogg", "swich.ogg", "SE_敵発見.ogg", "SE_トロッコ改.ogg", "SE_電撃キャップ.ogg",  // 55
    "SE_爆竹.ogg", "skor.ogg", "SE_ディン.ogg", "SE_さかな.ogg", "SE_あつい.ogg",  // 60
    "SE_風.ogg", "qwap.ogg", "syata.ogg", "SE_ユーホー１.ogg", "SE_セリ大.ogg",  // 65
    "SE_ユーホー２.ogg", "SE_羽無.ogg", "SE_山車.ogg", "SE_自動.ogg", "SE_トロッコ.ogg",  // 70
    "SE_きしゃ.ogg", "SE_きしゃ2.ogg", "SE_鉄.ogg", "mazi.ogg", "SE_へ.ogg",  // 75
    "heri.ogg", "SE_ラッパ.ogg", "SE_ため.ogg", "masta.ogg", "SE_バット.ogg",  // 80
    "tobu.ogg", "SE_ラッパ2.ogg", "SE_超地震.ogg", "SE_ロック.ogg", "masin.ogg",  // 85
    "SE_金.ogg", "SE_氷.ogg", "SE_屁SP.ogg", "biimu.ogg", "yoke.ogg",  // 90
    "SE_努力.ogg", "kaihu.ogg", "SE_ひょうたん終.ogg", "SE_吸い込み.ogg", "SE_セリフ音Ｂ１.ogg",  // 95
    "SE_セリフ音Ｂ２.ogg", "SE_音符ド.ogg", "SE_セリフ音高１.ogg", "SE_セリフ音高２.ogg", "SE_セリフ音低１.ogg",  // 100
    "SE_セリフ音低２.ogg", "SE_セリフ音Ｂ高１.ogg", "SE_セリフ音Ｂ高２.ogg", "SE_音符ド高.ogg", "SE_セリフ音Ｂ低１.ogg",  // 105
    "SE_ひょうたんスカ.ogg", "biim.ogg", "SE_寺鐘.ogg", "SE_足音.ogg", "obaku.ogg",  // 110
    "dametd.ogg", "jdou.ogg", "SE_一刀.ogg", "SE_敵ジャンプ.ogg", "SE_病気.ogg",  // 115
    "canse.ogg", "SE_カーソル動作.ogg", "SE_決定.ogg", "qmiz.ogg", "SE_コマンド.ogg",  // 120
    "SE_確定.ogg", "SE_カットイン.ogg", "SE_勝利.ogg", "zsub_一刀用.ogg", "tobu_稲妻用.ogg",  // 125
    "qmiz_音波用.ogg", "SE_吸い込み_バズ用.ogg", "SE_太鼓_睡眠用.ogg", "gong_音小.ogg", "gong2_音小.ogg",  // 130
    "buya_泳ぐ用.ogg", "car_なダ用.ogg", "maszu_まタ用.ogg", "damet_横ス用.ogg", "SE_セリフ音Ｂ低２.ogg",  // 135
    "SE_セリフ音悪低１.ogg", "SE_セリフ音悪低２.ogg", "SE_プロローグ.ogg", "SE_アイテムゲット.ogg", "SE_ファンファーレ.ogg",  // 140
    "SE_仲間加入.ogg", "SE_ケテレツ.ogg", "SE_正解.ogg", "SE_不正解.ogg", "SE_悲劇.ogg",  // 145
    "SE_じゅうたん.ogg", "SE_めざまし.ogg", "SE_宿屋.ogg", "SE_ミス.ogg", "SE_GAMEOVER.ogg",  // 150
};

// Track 46, the second ending, is filed under number 45 like the first.
const char* const kBgmFiles[kBgmCount] = {
    "00メインテーマ.ogg", "01rudのテーマ.ogg", "02通常戦闘.ogg", "03シズカニー城下町.ogg",
    "04ハプニング.ogg", "05大魔王のテーマ.ogg", "06トンネル.ogg", "07雪道.ogg",
    "08イチバン村.ogg", "09ゴウゴウ山.ogg", "10通常ボス戦.ogg", "11墓場.ogg",
    "12ノイジー村.ogg", "13迷いの森.ogg", "14duvのテーマ.ogg", "15鉱山.ogg",
    "16サラサラタウン.ogg", "17砂漠.ogg", "18ピラミッド.ogg", "19zuroのテーマ.ogg",
    "20スーダラ海岸.ogg", "21南国の村.ogg", "22ウルサ遺跡.ogg", "23愛宕マウンテン.ogg",
    "24ちりとて町.ogg", "25パン屋のテーマ.ogg", "26どんちゃん砦.ogg", "27栃木県日光市.ogg",
    "28列車のテーマ.ogg", "29遊園地.ogg", "30アスレゾーン.ogg", "31時計塔のテーマ.ogg",
    "32天空のテーマ.ogg", "33スカイタウン.ogg", "34溶岩洞窟.ogg", "35魔王城.ogg",
    "36対決大魔王.ogg", "37rudのテーマ愛.ogg", "38ラストバトル.ogg", "39勇ましい.ogg",
    "40リザルト.ogg", "41仙人のテーマ.ogg", "42シリアス風味.ogg", "43風前の灯.ogg",
    "44シリアス大魔王.ogg", "45エンディングA.ogg", "45エンディングB.ogg",
};

const std::string kImageDir = "./gazo/";
const std::string kSeDir = "./oto/se/";
const std::string kBgmDir = "./oto/bgm/";

void LoadSheet(const SheetLoad& s) {
  LoadImageSheet((kImageDir + s.file).c_str(), s.cells, s.columns, s.rows, s.cellWidth,
                 s.cellHeight, s.handles, 0);
}

// Cells are taken as unsigned so that negative numbers also fall beyond the sheet.
template <int N>
int CellOf(const int (&sheet)[N], int cell) {
  return static_cast<unsigned>(cell) < static_cast<unsigned>(N) ? sheet[cell] : g_blankImage;
}

bool IsTrack(int track) { return track >= 0 && track < kBgmCount; }

}  // namespace

void LoadImages() {
  // In load order; the map's two round-shadow pictures come right after the
  // four block sheets.
  const SheetLoad sheets[] = {
      {"マップ00(平面).png", 1500, 50, 30, 32, 40, g_map.blockImages[0]},
      {"マップ01(平面以外).png", 1500, 50, 30, 32, 40, g_map.blockImages[1]},
      {"マップ02(平面2).png", 1500, 50, 30, 32, 40, g_map.blockImages[2]},
      {"マップ03(平面3).png", 1500, 50, 30, 32, 40, g_map.blockImages[3]},
      {"背景.png", 15, 5, 3, 512, 448, g_background.pictures},
      {"rud.png", 448, 16, 28, 160, 160, g_sheetVizov},
      {"女の子.png", 416, 16, 26, 160, 160, g_sheetOnna},
      {"まじん.png", 368, 16, 23, 160, 160, g_sheetMazin},
      {"パン屋.png", 416, 16, 26, 160, 160, g_sheetPanya},
      {"敵小.png", 576, 24, 24, 128, 128, g_sheetEnemySmall},
      {"中物.png", 96, 16, 6, 64, 64, g_sheetObjectMedium},
      {"よこなが.png", 8, 4, 2, 512, 192, g_sheetWide},
      {"小物.png", 304, 16, 19, 32, 32, g_sheetObjectSmall},
      {"文字.png", 660, 30, 22, 36, 32, g_bitmapFont.largeGlyphHandles},
      {"文字ミニ.png", 450, 30, 15, 16, 16, g_bitmapFont.miniGlyphHandles},
      {"敵巨大.png", 60, 12, 5, 320, 320, g_sheetEnemyHuge},
      {"敵大.png", 170, 10, 17, 192, 192, g_sheetEnemyLarge},
      {"特大.png", 48, 6, 8, 512, 384, g_sheetExtraLarge},
      {"丸影.png", 50, 10, 5, 96, 96, g_sheetShadow},
      {"超特大.png", 6, 3, 2, 1024, 768, g_sheetSuperLarge},
      {"ザコ敵.png", 600, 24, 25, 128, 128, g_sheetMobEnemy},
      {"ザコ敵2.png", 576, 24, 24, 128, 128, g_sheetMobEnemy2},
      {"村人.png", 552, 24, 23, 64, 96, g_sheetVillager},
  };
  for (int i = 0; i < 4; ++i) LoadSheet(sheets[i]);
  g_map.shadowImage = LoadImageFile((kImageDir + "マップ丸影.png").c_str(), 0);
  g_map.shadowImage2 = LoadImageFile((kImageDir + "マップ丸影2.png").c_str(), 0);
  for (size_t i = 4; i < std::size(sheets); ++i) LoadSheet(sheets[i]);
  g_blankImage = LoadImageFile((kImageDir + "ダミー.png").c_str(), 0);
  g_blackFrameImage = LoadImageFile((kImageDir + "黒枠.png").c_str(), 0);
}

void LoadSoundEffects() {
  for (int i = 0; i < kSeLoaded; ++i)
    g_seHandles[i] = LoadSoundFile((kSeDir + kSeFiles[i]).c_str(), 3, -1);
}

void LoadBgm() {
  for (int i = 0; i < kBgmCount; ++i)
    g_bgmHandles[i] = LoadSoundFile((kBgmDir + kBgmFiles[i]).c_str(), 3, -1);
  g_currentBgm = -1;
  g_bgmVolume = 255;
}

void PlaySe(int effect) {
  if (effect < 0 || effect >= kSeCount || g_seVolume <= 0) return;
  SetSoundVolume(g_seVolume, g_seHandles[effect]);
  StartSoundPlayback(g_seHandles[effect], 1, 1);
}

void PlayBgm(int track) {
  if (!IsTrack(track)) return;
  if (IsTrack(g_currentBgm)) StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = track;
  // A volume of 0 still starts the track, silently, so raising the volume later is heard.
  SetSoundVolume(g_bgmVolume, g_bgmHandles[track]);
  StartSoundPlayback(g_bgmHandles[track], 3, 1);
}

void StopBgm() {
  if (!IsTrack(g_currentBgm)) return;
  StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = -1;
}

int CellSmallEnemy(int cell) { return CellOf(g_sheetEnemySmall, cell); }
int CellSmallItem(int cell) { return CellOf(g_sheetObjectSmall, cell); }
int CellHugeEnemy(int cell) { return CellOf(g_sheetEnemyHuge, cell); }
int CellMobEnemy(int cell) { return CellOf(g_sheetMobEnemy, cell); }
int CellMobEnemy2(int cell) { return CellOf(g_sheetMobEnemy2, cell); }
int CellVillager(int cell) { return CellOf(g_sheetVillager, cell); }
