// The sound effects the field player plays, by their index in kSeFiles
// (core/sound_files.h); a test holds each to its file name.
#pragma once

enum KikuoSound {
  SndJump = 0,              // janp.ogg
  SndQuake = 1,             // zisinm.ogg
  SndDashStart = 5,         // nbaku.ogg
  SndHammer = 6,            // hanm.ogg
  SndHomeRun = 11,          // SE_ホムーラン.ogg
  SndStroke = 13,           // sityu.ogg
  SndSplash = 14,           // SE_入水.ogg
  SndMenu = 15,             // tosin.ogg
  SndMiss = 18,             // simu.ogg
  SndSelect = 19,           // erab.ogg
  SndThrow = 22,            // nnage.ogg
  SndPunch = 24,            // jkot.ogg
  SndSlash = 27,            // dametk.ogg
  SndKnockAway = 29,        // tdamage.ogg
  SndBump = 31,             // buuk.ogg
  SndSpin = 32,             // mawa.ogg
  SndSpring = 35,           // SE_boyon.ogg
  SndCrouch = 39,           // tarid.ogg
  SndMemberSwitch = 45,     // nato.ogg
  SndTurn = 48,             // SE_ターン.ogg
  SndStickyJump = 50,       // buya.ogg
  SndCart = 58,             // SE_トロッコ改.ogg
  SndElectric = 59,         // SE_電撃キャップ.ogg
  SndDodge = 94,            // yoke.ogg
  SndFootstep = 113,        // SE_足音.ogg
  SndHazard = 115,          // dametd.ogg
  SndSwim = 135,            // buya_泳ぐ用.ogg
  SndDashStep = 136,        // car_なダ用.ogg
  SndChargeStep = 137,      // maszu_まタ用.ogg
  SndFieldDamage = 138,     // damet_横ス用.ogg
  SndFanfare = 144,         // SE_ファンファーレ.ogg
};
