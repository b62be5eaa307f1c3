// The file names of the sound effects (./oto/se) and music tracks (./oto/bgm).
// Shared by the game and the sample-data generator: a narrow literal takes the
// character set of the file that includes it, so the game reads these names as
// code page 932 bytes and the generator writes them as UTF-8 file names.
#pragma once
#include <iterator>

#include "core/assets.h"

// In effect index order; the number in each comment is the index of the
// line's first file.
inline constexpr const char* kSeFiles[] = {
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
static_assert(std::size(kSeFiles) == kSeLoaded);

// The rhythm game's sounds in index order, under ./oto/se: its own 35 in the
// rizuge folder, then two that the effects share (a drum and a fire crackle).
inline constexpr int kRhythmOwnSounds = 35;
inline constexpr const char* kRhythmSeFiles[] = {
    "rizuge/SE_メインo2g8.ogg", "rizuge/SE_メインo3a8.ogg", "rizuge/SE_メインo3c8.ogg", "rizuge/SE_メインo3d8.ogg",  // 0
    "rizuge/SE_メインo3e8.ogg", "rizuge/SE_メインo3f8.ogg", "rizuge/SE_メインo3g8.ogg", "rizuge/SE_メインo4c8.ogg",  // 4
    "rizuge/SE_メインo4d8.ogg", "rizuge/SE_メインo2a.ogg", "rizuge/SE_メインo2b.ogg", "rizuge/SE_メインo2g.ogg",  // 8
    "rizuge/SE_メインo3a.ogg", "rizuge/SE_メインo3b.ogg", "rizuge/SE_メインo3c.ogg", "rizuge/SE_メインo3d.ogg",  // 12
    "rizuge/SE_メインo3e.ogg", "rizuge/SE_メインo3f.ogg", "rizuge/SE_メインo3g.ogg", "rizuge/SE_メインo4c.ogg",  // 16
    "rizuge/SE_メインo4d.ogg", "rizuge/SE_リズムc0.ogg", "rizuge/SE_リズムc1.ogg", "rizuge/SE_リズムd0.ogg",  // 20
    "rizuge/SE_リズムd1.ogg", "rizuge/SE_リズムe0.ogg", "rizuge/SE_リズムe1.ogg", "rizuge/SE_クラーベ.ogg",  // 24
    "rizuge/SE_メインo2a1.ogg", "rizuge/SE_メインo3c1.ogg", "rizuge/SE_メインo3c2.ogg", "rizuge/SE_メインo3d1.ogg",  // 28
    "rizuge/SE_メインo3d2.ogg", "rizuge/SE_メインo3f1.ogg", "rizuge/SE_メインo3e2.ogg", "SE_太鼓.ogg",  // 32
    "SE_火.ogg",  // 36
};

// In track order. Track 46, the second ending, is filed under number 45 like
// the first.
inline constexpr const char* kBgmFiles[] = {
    "00メインテーマ.ogg", "01rudのテーマ.ogg", "02通常戦闘.ogg", "03シズカニー城下町.ogg",  // 0
    "04ハプニング.ogg", "05大魔王のテーマ.ogg", "06トンネル.ogg", "07雪道.ogg",  // 4
    "08イチバン村.ogg", "09ゴウゴウ山.ogg", "10通常ボス戦.ogg", "11墓場.ogg",  // 8
    "12ノイジー村.ogg", "13迷いの森.ogg", "14duvのテーマ.ogg", "15鉱山.ogg",  // 12
    "16サラサラタウン.ogg", "17砂漠.ogg", "18ピラミッド.ogg", "19zuroのテーマ.ogg",  // 16
    "20スーダラ海岸.ogg", "21南国の村.ogg", "22ウルサ遺跡.ogg", "23愛宕マウンテン.ogg",  // 20
    "24ちりとて町.ogg", "25パン屋のテーマ.ogg", "26どんちゃん砦.ogg", "27栃木県日光市.ogg",  // 24
    "28列車のテーマ.ogg", "29遊園地.ogg", "30アスレゾーン.ogg", "31時計塔のテーマ.ogg",  // 28
    "32天空のテーマ.ogg", "33スカイタウン.ogg", "34溶岩洞窟.ogg", "35魔王城.ogg",  // 32
    "36対決大魔王.ogg", "37rudのテーマ愛.ogg", "38ラストバトル.ogg", "39勇ましい.ogg",  // 36
    "40リザルト.ogg", "41仙人のテーマ.ogg", "42シリアス風味.ogg", "43風前の灯.ogg",  // 40
    "44シリアス大魔王.ogg", "45エンディングA.ogg", "45エンディングB.ogg",  // 44
};
static_assert(std::size(kBgmFiles) == kBgmCount);
