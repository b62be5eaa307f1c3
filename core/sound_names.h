// The sound effects and music tracks by name: one name for each effect index
// of kSeFiles and each track of kBgmFiles (core/sound_files.h), named for what
// the sound is, with its file beside it. Game code plays a sound by this name,
// never by its number: PlaySe and PlayBgm take these types, a number does not
// turn into one by itself, and build.sound_and_flag_names and
// build.sound_id_typed hold that. A name still reads as its index where a
// table of handles or a test trace counts effects.
#pragma once

// Sound effects, the argument of PlaySe and of every row that keeps a sound.
enum SoundEffect : int {
  kSeNone = -1,                               // a row without a sound; PlaySe does nothing
  kSeJump = 0,                                // janp.ogg
  kSeQuake = 1,                               // zisinm.ogg
  kSeCannon = 2,                              // ttaih.ogg
  kSePuzzleSolved = 3,                        // SE_nazotoki.ogg
  kSePistol = 4,                              // SE_ピストル.ogg
  kSeExplosion = 5,                           // nbaku.ogg
  kSeHammer = 6,                              // hanm.ogg
  kSeWhirl = 7,                               // sens.ogg
  kSeSlash = 8,                               // zsub.ogg
  kSeSweepSlash = 9,                          // znag.ogg
  kSeBonk = 10,                               // bnke.ogg
  kSeHomeRun = 11,                            // SE_ホムーラン.ogg
  kSeChime = 12,                              // tfaua.ogg
  kSeStroke = 13,                             // sityu.ogg
  kSeSplash = 14,                             // SE_入水.ogg
  kSeHeave = 15,                              // tosin.ogg
  kSeHalt = 16,                               // tomar.ogg
  kSeDamage = 17,                             // damet.ogg
  kSeCaught = 18,                             // simu.ogg
  kSeSelect = 19,                             // erab.ogg
  kSeItem = 20,                               // aito.ogg
  kSeOneUp = 21,                              // 1up.ogg
  kSeThrow = 22,                              // nnage.ogg
  kSeBatSwing = 23,                           // tbaat.ogg
  kSePunch = 24,                              // jkot.ogg
  kSeHurt = 25,                               // itam.ogg
  kSeCar = 26,                                // car.ogg
  kSeSlashDamage = 27,                        // dametk.ogg
  kSeRumble = 28,                             // tzisi.ogg
  kSeKnockAway = 29,                          // tdamage.ogg
  kSeClatter = 30,                            // gotpa.ogg
  kSeBump = 31,                               // buuk.ogg
  kSeSpin = 32,                               // mawa.ogg
  kSeFire = 33,                               // SE_火.ogg
  kSeThunder = 34,                            // SE_雷.ogg
  kSeBoing = 35,                              // SE_boyon.ogg
  kSeLanding = 36,                            // jmen.ogg
  kSeGong = 37,                               // gong.ogg
  kSeGong2 = 38,                              // gong2.ogg
  kSeCrouch = 39,                             // tarid.ogg
  kSeCheer = 40,                              // SE_Kansei.ogg
  kSeClappers = 41,                           // SE_Hyosi.ogg
  kSeFall = 42,                               // SE_落ちる.ogg
  kSeMissile = 43,                            // SE_ミサイル.ogg
  kSeBoxBreak = 44,                           // SE_箱破壊.ogg
  kSeMemberSwitch = 45,                       // nato.ogg
  kSeZap = 46,                                // biri.ogg
  kSeSurprise = 47,                           // SE_ビックリ.ogg
  kSeTurn = 48,                               // SE_ターン.ogg
  kSeScurry = 49,                             // maszu.ogg
  kSeSticky = 50,                             // buya.ogg
  kSeDrum = 51,                               // SE_太鼓.ogg
  kSeWhistle = 52,                            // SE_笛.ogg
  kSeSparrow1 = 53,                           // SE_雀1.ogg
  kSeSparrow2 = 54,                           // SE_雀2.ogg
  kSeSparrow3 = 55,                           // SE_雀3.ogg
  kSeSwitch = 56,                             // swich.ogg
  kSeEnemySpotted = 57,                       // SE_敵発見.ogg
  kSeCartRide = 58,                           // SE_トロッコ改.ogg
  kSeElectricCap = 59,                        // SE_電撃キャップ.ogg
  kSeFirecracker = 60,                        // SE_爆竹.ogg
  kSeScore = 61,                              // skor.ogg
  kSeDing = 62,                               // SE_ディン.ogg
  kSeFish = 63,                               // SE_さかな.ogg
  kSeHot = 64,                                // SE_あつい.ogg
  kSeWind = 65,                               // SE_風.ogg
  kSeWarp = 66,                               // qwap.ogg
  kSeShutter = 67,                            // syata.ogg
  kSeUfo1 = 68,                               // SE_ユーホー１.ogg
  kSeLineLoud = 69,                           // SE_セリ大.ogg
  kSeUfo2 = 70,                               // SE_ユーホー２.ogg
  kSeWingless = 71,                           // SE_羽無.ogg
  kSeFestivalFloat = 72,                      // SE_山車.ogg
  kSeMotor = 73,                              // SE_自動.ogg
  kSeCart = 74,                               // SE_トロッコ.ogg
  kSeTrain = 75,                              // SE_きしゃ.ogg
  kSeTrain2 = 76,                             // SE_きしゃ2.ogg
  kSeIron = 77,                               // SE_鉄.ogg
  kSeMagic = 78,                              // mazi.ogg
  kSeFart = 79,                               // SE_へ.ogg
  kSeHelicopter = 80,                         // heri.ogg
  kSeTrumpet = 81,                            // SE_ラッパ.ogg
  kSeCharge = 82,                             // SE_ため.ogg
  kSeMaster = 83,                             // masta.ogg
  kSeBat = 84,                                // SE_バット.ogg
  kSeFly = 85,                                // tobu.ogg
  kSeTrumpet2 = 86,                           // SE_ラッパ2.ogg
  kSeGreatQuake = 87,                         // SE_超地震.ogg
  kSeLock = 88,                               // SE_ロック.ogg
  kSeMachine = 89,                            // masin.ogg
  kSeMoney = 90,                              // SE_金.ogg
  kSeIce = 91,                                // SE_氷.ogg
  kSeFartSpecial = 92,                        // SE_屁SP.ogg
  kSeBeam = 93,                               // biimu.ogg
  kSeDodge = 94,                              // yoke.ogg
  kSeEffort = 95,                             // SE_努力.ogg
  kSeRecover = 96,                            // kaihu.ogg
  kSeGourdEnd = 97,                           // SE_ひょうたん終.ogg
  kSeSuction = 98,                            // SE_吸い込み.ogg
  kSeVoiceB1 = 99,                            // SE_セリフ音Ｂ１.ogg
  kSeVoiceB2 = 100,                           // SE_セリフ音Ｂ２.ogg
  kSeNoteDo = 101,                            // SE_音符ド.ogg
  kSeVoiceHigh1 = 102,                        // SE_セリフ音高１.ogg
  kSeVoiceHigh2 = 103,                        // SE_セリフ音高２.ogg
  kSeVoiceLow1 = 104,                         // SE_セリフ音低１.ogg
  kSeVoiceLow2 = 105,                         // SE_セリフ音低２.ogg
  kSeVoiceBHigh1 = 106,                       // SE_セリフ音Ｂ高１.ogg
  kSeVoiceBHigh2 = 107,                       // SE_セリフ音Ｂ高２.ogg
  kSeNoteHighDo = 108,                        // SE_音符ド高.ogg
  kSeVoiceBLow1 = 109,                        // SE_セリフ音Ｂ低１.ogg
  kSeGourdMiss = 110,                         // SE_ひょうたんスカ.ogg
  kSeBeamShort = 111,                         // biim.ogg
  kSeTempleBell = 112,                        // SE_寺鐘.ogg
  kSeFootstep = 113,                          // SE_足音.ogg
  kSeBigExplosion = 114,                      // obaku.ogg
  kSeHazard = 115,                            // dametd.ogg
  kSeThump = 116,                             // jdou.ogg
  kSeSwordCut = 117,                          // SE_一刀.ogg
  kSeEnemyJump = 118,                         // SE_敵ジャンプ.ogg
  kSeIllness = 119,                           // SE_病気.ogg
  kSeCancel = 120,                            // canse.ogg
  kSeCursor = 121,                            // SE_カーソル動作.ogg
  kSeDecide = 122,                            // SE_決定.ogg
  kSeWave = 123,                              // qmiz.ogg
  kSeCommand = 124,                           // SE_コマンド.ogg
  kSeConfirm = 125,                           // SE_確定.ogg
  kSeCutIn = 126,                             // SE_カットイン.ogg
  kSeVictory = 127,                           // SE_勝利.ogg
  kSeSlashForSword = 128,                     // zsub_一刀用.ogg
  kSeFlyForLightning = 129,                   // tobu_稲妻用.ogg
  kSeWaveForSoundwave = 130,                  // qmiz_音波用.ogg
  kSeSuctionForBazooka = 131,                 // SE_吸い込み_バズ用.ogg
  kSeDrumForSleep = 132,                      // SE_太鼓_睡眠用.ogg
  kSeGongQuiet = 133,                         // gong_音小.ogg
  kSeGong2Quiet = 134,                        // gong2_音小.ogg
  kSeSwim = 135,                              // buya_泳ぐ用.ogg
  kSeDashStep = 136,                          // car_なダ用.ogg
  kSeChargeStep = 137,                        // maszu_まタ用.ogg
  kSeFieldDamage = 138,                       // damet_横ス用.ogg
  kSeVoiceBLow2 = 139,                        // SE_セリフ音Ｂ低２.ogg
  kSeVoiceVillainLow1 = 140,                  // SE_セリフ音悪低１.ogg
  kSeVoiceVillainLow2 = 141,                  // SE_セリフ音悪低２.ogg
  kSePrologue = 142,                          // SE_プロローグ.ogg
  kSeItemGet = 143,                           // SE_アイテムゲット.ogg
  kSeFanfare = 144,                           // SE_ファンファーレ.ogg
  kSeMemberJoins = 145,                       // SE_仲間加入.ogg
  kSeWeird = 146,                             // SE_ケテレツ.ogg
  kSeCorrect = 147,                           // SE_正解.ogg
  kSeWrong = 148,                             // SE_不正解.ogg
  kSeTragedy = 149,                           // SE_悲劇.ogg
  kSeCarpet = 150,                            // SE_じゅうたん.ogg
  kSeAlarmClock = 151,                        // SE_めざまし.ogg
  kSeInn = 152,                               // SE_宿屋.ogg
  kSeMiss = 153,                              // SE_ミス.ogg
  kSeGameOver = 154,                          // SE_GAMEOVER.ogg
};

// Music tracks, the argument of PlayBgm and PlayBgmOnce and the type of every
// function, field and row that carries a track, with kBgmNone for no music.
// A scoped enum, so a track neither comes from a number nor passes for one
// (a map, a hold time) by itself; its names are brought out below, so code
// says kBgmBattle. A save record keeps a track as its number, cast at the
// record's edge.
enum class MusicTrack : int {
  kBgmNone = -1,                              // no music: a change to it stops the music
  kBgmMainTheme = 0,                          // 00メインテーマ.ogg
  kBgmHero = 1,                               // 01rudのテーマ.ogg
  kBgmBattle = 2,                             // 02通常戦闘.ogg
  kBgmCastleTown = 3,                         // 03シズカニー城下町.ogg
  kBgmHappening = 4,                          // 04ハプニング.ogg
  kBgmDemonKing = 5,                          // 05大魔王のテーマ.ogg
  kBgmTunnel = 6,                             // 06トンネル.ogg
  kBgmSnowRoad = 7,                           // 07雪道.ogg
  kBgmFirstVillage = 8,                       // 08イチバン村.ogg
  kBgmRoaringMountain = 9,                    // 09ゴウゴウ山.ogg
  kBgmBoss = 10,                              // 10通常ボス戦.ogg
  kBgmGraveyard = 11,                         // 11墓場.ogg
  kBgmNoisyVillage = 12,                      // 12ノイジー村.ogg
  kBgmLostForest = 13,                        // 13迷いの森.ogg
  kBgmFriend = 14,                            // 14duvのテーマ.ogg
  kBgmMine = 15,                              // 15鉱山.ogg
  kBgmSandTown = 16,                          // 16サラサラタウン.ogg
  kBgmDesert = 17,                            // 17砂漠.ogg
  kBgmPyramid = 18,                           // 18ピラミッド.ogg
  kBgmRival = 19,                             // 19zuroのテーマ.ogg
  kBgmBeach = 20,                             // 20スーダラ海岸.ogg
  kBgmSouthVillage = 21,                      // 21南国の村.ogg
  kBgmRuins = 22,                             // 22ウルサ遺跡.ogg
  kBgmMountain = 23,                          // 23愛宕マウンテン.ogg
  kBgmChiritoteTown = 24,                     // 24ちりとて町.ogg
  kBgmBaker = 25,                             // 25パン屋のテーマ.ogg
  kBgmFort = 26,                              // 26どんちゃん砦.ogg
  kBgmNikko = 27,                             // 27栃木県日光市.ogg
  kBgmTrain = 28,                             // 28列車のテーマ.ogg
  kBgmAmusementPark = 29,                     // 29遊園地.ogg
  kBgmAthletics = 30,                         // 30アスレゾーン.ogg
  kBgmClockTower = 31,                        // 31時計塔のテーマ.ogg
  kBgmSky = 32,                               // 32天空のテーマ.ogg
  kBgmSkyTown = 33,                           // 33スカイタウン.ogg
  kBgmLavaCave = 34,                          // 34溶岩洞窟.ogg
  kBgmDemonCastle = 35,                       // 35魔王城.ogg
  kBgmDemonKingDuel = 36,                     // 36対決大魔王.ogg
  kBgmHeroLove = 37,                          // 37rudのテーマ愛.ogg
  kBgmLastBattle = 38,                        // 38ラストバトル.ogg
  kBgmBrave = 39,                             // 39勇ましい.ogg
  kBgmResult = 40,                            // 40リザルト.ogg
  kBgmHermit = 41,                            // 41仙人のテーマ.ogg
  kBgmSerious = 42,                           // 42シリアス風味.ogg
  kBgmPeril = 43,                             // 43風前の灯.ogg
  kBgmSeriousDemonKing = 44,                  // 44シリアス大魔王.ogg
  kBgmEndingA = 45,                           // 45エンディングA.ogg
  kBgmEndingB = 46,                           // 45エンディングB.ogg
};
using enum MusicTrack;
