// Every effect kind: its draw order and shadow as built, and the update on which
// it ends by itself in the mode it runs in.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <set>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "ui/efect.h"

namespace {

// Row value for kinds with no fixed draw key; the test then expects depthKey INT_MIN and
// keepDepthKeys 0.
constexpr int kNoKey = INT_MIN;
// Also the start value of endedOn, so such a row passes only if lifeState never reaches 2 in 600
// updates.
constexpr int kNever = -1;  // still alive after 600 updates

// One row per kind and setup: the constructor's three int parameters, its place and floor, and
// what it should hold as built. Then come the mode and cue it is updated under and the update on
// which it ends.
struct KindCase {
  EfectKind kind;
  // p1 to p3 are the constructor's first three int parameters. Several kinds take a shape, delay
  // or cue threshold from them; MemberFigure, for instance, ends once the cue reaches its p3 of
  // 300.
  int p1, p2, p3;
  double x, y;
  double floor;   // realParam1 (the floor line of falling kinds)
  int mode;       // ModePlay or ModeEvent
  int cue;        // g_eventPhase
  int fixedKey;   // kNoKey: keys recomputed by the scene
  int shadow;     // castsShadow
  int bias;
  bool events;    // updates during story events
  int endsOn;     // the update on which it ends, kNever
};

// Short names keep each table row on one line.
constexpr int P = ModePlay, E = ModeEvent;

// Placed at (x, y, 0) with the camera at 0, so screen y is y.
const KindCase kCases[] = {
    // Battle kinds.
    {kEfectSparkle, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 28},
    {kEfectSparkles, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 100},
    {kEfectUsedItem, 0, 0, 0, 256, 192, 0, P, 0, 1200, 0, 0, false, 50},
    {kEfectDefeatedEnemy, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 18},   // x - 100 past the right edge
    {kEfectMissedThrow, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 27},
    {kEfectMuzzleFlash, 0, 0, 0, 256, 192, 0, P, 0, 1200, 0, 0, false, 2},
    {kEfectBigBlastBack, 0, 0, 0, 256, 192, 0, P, 0, 1200, 0, 0, false, 100},
    {kEfectBigBlastFront, 0, 0, 0, 256, 192, 0, P, 0, 1400, 0, 0, false, 100},
    {kEfectMissileBlast, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 8},
    {kEfectBlast, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectGaleSlash, 1, 0, 0, 256, 192, 0, P, 0, 100, 0, 0, false, 12},     // fades by 25 from update 2
    {kEfectRocketBlast, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 145},   // fades by 10 from update 120
    {kEfectGasCloud, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectSmokePuff, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectDashDust, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 62},  // large from update 11, then 51 fades
    {kEfectScatteredPiece, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 90},
    {kEfectAfterimage, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 40},
    {kEfectRisingPicture, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, -50, false, 20},
    {kEfectRocketAway, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 29},
    {kEfectLightning, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 111},
    {kEfectRouletteItem, 0, 0, 0, 256, 192, 200, P, 0, kNoKey, 1, 0, false, 301},  // lands at once, 60 + 240
    {kEfectPowerUpShow, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 331},
    {kEfectPowerUpSmoke, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 60},
    {kEfectPowerUpStar, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 105},   // back at 75, fading from 80
    {kEfectPowerUpBurst, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 100},
    {kEfectPrincipal, 0, 0, 0, 0, 192, 0, P, 0, kNoKey, 1, -32, false, 540},  // 65 in (past 256), 400 held, 75 out
    {kEfectScrubber, 0, 0, 0, 256, 192, 197, P, 0, kNoKey, 1, 0, false, 166},
    {kEfectWeaknessWords, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 80},
    {kEfectWeaknessWord, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 85},
    // Enemy kinds.
    {kEfectDust, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 180},  // no growth: only its life ends it
    {kEfectSorrySign, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 90},
    {kEfectEncounter7Scenery, 0, 0, 0, 416, 350, 0, P, 0, kNoKey, 1, 0, false, kNever},
    {kEfectPointingFinger, 2, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 120},
    {kEfectTargetMark, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 172},
    {kEfectRail, 1, 30, 0, 256, 192, 0, P, 0, kNoKey, 0, 48, false, 82},
    {kEfectMuralDecoy, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, -24, false, 161},
    {kEfectMuralPicture, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 180},
    {kEfectPipe, 1, 50, 0, 256, 192, 202, P, 0, kNoKey, 1, 0, false, 50},
    {kEfectEncounter65Lower, 0, 0, 0, 384, 304, 0, P, 0, kNoKey, 1, 24, false, kNever},
    {kEfectEncounter65Upper, 0, 0, 0, 384, 144, 0, P, 0, kNoKey, 0, 24, false, kNever},
    {kEfectTargetSign, 3, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 24, false, 40},
    {kEfectSpeech, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 120},
    {kEfectSpeech, 99, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 60},
    {kEfectQuizSign, 1, 2, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 450},
    {kEfectGunShot, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 18},
    {kEfectChargePuff, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 9},
    {kEfectUnguardable, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 90},
    {kEfectCannonShot, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 41},
    {kEfectGuardSign, 1, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 120},
    {kEfectSideSign, 0, 0, 0, 256, 192, 0, P, 0, 1020, 0, 0, false, 120},
    {kEfectCharacterSign, 0, 0, 0, 256, 192, 0, P, 0, 1010, 0, 0, false, 120},
    {kEfectPropBlast, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectBolt, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 24, false, 10},
    {kEfectSwingSpark, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 45},
    {kEfectWaveBurst, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectCriticalSpark, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 60},
    {kEfectCriticalMark, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 60},
    // Field kinds.
    {kEfectDashAfterimage, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, true, 10},
    {kEfectDashAfterimage, 0, 0, 0, 256, 192, 0, E, 0, kNoKey, 0, 0, true, 1},
    {kEfectSpring, 0, 0, 0, 256, 192, 0, P, 0, 2490, 1, 0, true, 60},  // flat map: fixed key 2490
    {kEfectSpring, 0, 0, 0, 256, 192, 0, E, 0, 2490, 1, 0, true, 1},
    {kEfectCartCrash, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 9},
    {kEfectFirecracker, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, -32, false, 100},
    {kEfectFloorCrumble, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 300},
    {kEfectCrumblingBlock, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 12, false, 91},   // drops from update 60
    {kEfectBigFloorCrumble, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, false, 300},
    {kEfectBigCrumblingBlock, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 46},
    {kEfectFlameJet, 1, 100, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 26},
    {kEfectFlameJet, 3, 100, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 26},
    {kEfectFlameJet, 1, 5000, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, false, 301},
    {kEfectSurpriseBurst, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, 111},
    // Event kinds: cue thresholds, and what play mode does to them.
    {kEfectHeadSign, 0, 0, 0, 256, 192, 0, E, 0, 200, 0, 0, true, 60},
    {kEfectHeadSign, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, true, kNever},
    {kEfectHeadSign35, 0, 0, 0, 256, 192, 0, E, 199, 200, 0, 0, true, kNever},
    {kEfectHeadSign35, 0, 0, 0, 256, 192, 0, E, 200, 200, 0, 0, true, 1},
    {kEfectHeadSign35, 0, 0, 0, 256, 192, 0, P, 200, 200, 0, 0, true, kNever},
    {kEfectHeadSign38, 0, 0, 0, 256, 192, 0, E, 900, 200, 0, 0, true, 1},
    {kEfectMemberFigure, 2, 4, 300, 256, 0, 0, E, 299, kNoKey, 1, 0, true, kNever},
    {kEfectMemberFigure, 2, 4, 300, 256, 0, 0, E, 300, kNoKey, 1, 0, true, 1},
    {kEfectMemberFigure, 2, 4, 300, 256, 0, 0, P, 0, kNoKey, 1, 0, true, 1},
    {kEfectHeadSign52, 0, 0, 0, 256, 192, 0, E, 200, 200, 0, 0, true, 1},
    {kEfectPyramidFigure, 0, 0, 0, 256, 192, 0, E, 99, kNoKey, 0, 0, true, kNever},
    {kEfectPyramidFigure, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, true, 1},
    {kEfectPyramidFigureTurning, 0, 0, 0, 256, 192, 0, E, 100, kNoKey, 0, 0, true, 1},
    {kEfectHeadSign58, 0, 0, 0, 256, 192, 0, E, 400, 200, 0, 0, true, 1},
    {kEfectHeadSign62, 0, 0, 0, 256, 192, 0, E, 200, 200, 0, 0, true, 1},
    {kEfectHeadSign69, 0, 0, 0, 256, 192, 0, E, 5000, 200, 0, 0, true, kNever},
    {kEfectHeadSign69, 0, 0, 0, 256, 192, 0, P, 0, 200, 0, 0, true, 1},
    {kEfectFlyingOff, 0, 0, 0, 256, 192, 0, E, 99, 200, 0, 0, true, kNever},
    {kEfectFlyingOff, 0, 0, 0, 256, 192, 0, E, 100, 200, 0, 0, true, 240},
    {kEfectTrainSparks, 0, 0, 0, 256, 192, 0, E, 0, kNoKey, 0, 0, true, 28},
    {kEfectTrainSparks, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 0, 0, true, kNever},
    {kEfectVanish, 0, 0, 0, 256, 192, 0, E, 0, kNoKey, 1, 0, true, kNever},
    {kEfectCarpenterBlink, 0, 0, 0, 256, 192, 0, E, 2000, 200, 0, 0, true, 1},
    {kEfectOrb, 0, 0, 0, 256, 192, 0, E, 0, kNoKey, 1, 0, true, kNever},
    {kEfectOrb, 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, true, kNever},
    {kEfectRingLight, 0, 100, 200, 256, 192, 0, E, 199, 120, 0, 0, true, kNever},
    {kEfectRingLight, 0, 100, 200, 256, 192, 0, E, 200, 120, 0, 0, true, 1},
    {kEfectRingBurst, 500, 0, 0, 256, 192, 0, E, 500, 110, 0, 0, true, 98},  // 20 grow, 26 brighten, 1, 51 fade
    {kEfectRingBurst, 500, 0, 0, 256, 192, 0, E, 499, 110, 0, 0, true, kNever},
    {kEfectSeal, 0, 0, 0, 256, 192, 0, E, 1900, kNoKey, 0, -24, true, 1},
    {kEfectVision, 0, 100, 0, 256, 192, 0, E, 100, 1000, 0, 0, true, 44},
    {kEfectGatheringLight, 4, 0, 0, 256, 192, 0, E, 650, kNoKey, 1, 0, true, kNever},
    {kEfectGatheringLight, 4, 0, 0, 256, 192, 0, E, 700, kNoKey, 1, 0, true, 1},
    {kEfectGapLanding, 0, 0, 0, 256, 192, 0, E, 1100, 110, 0, 0, true, 1},
    // No such kind: plain defaults, never ends.
    {static_cast<EfectKind>(40), 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, kNever},
    {static_cast<EfectKind>(172), 0, 0, 0, 256, 192, 0, P, 0, kNoKey, 1, 0, false, kNever},
};

class EfectKindsTest : public GameFixture {};

// Every row is built and checked, then updated up to 600 times under its mode and cue, recording
// the first update with lifeState 2.
TEST_F(EfectKindsTest, EachKindIsBuiltAndEndsOnTheUpdateOfItsRow) {
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " p1 " << c.p1 << " mode " << c.mode
                                    << " cue " << c.cue);
    ResetSceneForTest();  // flat map; deletes the children of the previous case
    auto e = std::make_unique<C_efect>(c.kind, c.p1, c.p2, c.p3, 0, c.x, c.y, 0.0, c.floor, 0.0,
                                       0.0, 0.0, 0.0);
    // A kind with a fixed key keeps it (keepDepthKeys 1), as Spring holds 2490 on the flat map.
    // The others start at INT_MIN and leave their keys to the scene.
    if (c.fixedKey == kNoKey) {
      EXPECT_EQ(e->depthKey, INT_MIN);
      EXPECT_EQ(e->keepDepthKeys, 0);
    } else {
      EXPECT_EQ(e->depthKey, c.fixedKey);
      EXPECT_EQ(e->keepDepthKeys, 1);
    }
    EXPECT_EQ(e->castsShadow, c.shadow);
    EXPECT_EQ(e->depthBias, c.bias);
    // Every row whose kind lacks modeEnabled[ModeEvent] runs in play mode in this table.
    EXPECT_EQ(e->modeEnabled[ModeEvent], c.events ? 1 : 0);

    // The mode and cue take effect only now, after the built fields are checked. This is where the
    // table's cue thresholds show: HeadSign35 stays at cue 199, ends on update 1 at cue 200, and
    // never ends in play mode.
    g_updateMode = c.mode;
    g_eventPhase = c.cue;
    int endedOn = kNever;
    // An event kind whose cue has already passed ends on update 1. The loop stops at the first
    // ending, so later lifeState values are never read.
    for (int update = 1; update <= 600 && endedOn == kNever; ++update) {
      e->Update();
      if (e->lifeState == 2) endedOn = update;
    }
    EXPECT_EQ(endedOn, c.endsOn);
  }
  // Resets the cue so later tests start below every cue threshold.
  g_eventPhase = 0;
}

// ScatteredPiece, which ends on update 90 in play mode, gets 200 updates in each other mode.
// frameCounter 0, x 100 and lifeState 1 show it was neither aged, moved nor ended; mode 0 is
// checked along with the named modes.
TEST_F(EfectKindsTest, NoEffectMovesFadesOrAgesOutsidePlayAndEventMode) {
  for (int mode : {0, static_cast<int>(ModePauseMenu), static_cast<int>(ModeFreeze),
                   static_cast<int>(ModeHitFreeze), static_cast<int>(ModeTransition)}) {
    C_efect e(kEfectScatteredPiece, 0, 0, 0, 0, 100, 100, 0, 45, 0, 0, 0, 0);
    g_updateMode = mode;
    for (int i = 0; i < 200; ++i) e.Update();
    EXPECT_EQ(e.frameCounter, 0) << "mode " << mode;
    EXPECT_EQ(e.x, 100);
    EXPECT_EQ(e.lifeState, 1);
  }
}

// Both kinds are built in each pass after ClearDebugText. With debug off, neither writes text
// holding 40; with debug on, the text holds it.
TEST_F(EfectKindsTest, AnUnknownKindSaysSoInDebugModeOnly) {
  for (unsigned char debug : {0, 1}) {
    ClearDebugText();
    g_debugMode = debug;
    C_efect unknown(static_cast<EfectKind>(40), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    C_efect known(kEfectSparkle, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(HeadlessDebugText().find("40") != std::string::npos, debug == 1);
  }
  // Debug mode is global, so it is put back for later tests.
  g_debugMode = 0;
}

// Loads the real sample sheets so SheetCell gives real handles, and skips the test without them.
// Each row builds a kind under g_language and compares its image.
TEST_F(EfectKindsTest, PicturesFollowParametersAndLanguage) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr) GTEST_SKIP() << "no sample data";
  // Paths are code page 932 bytes; the folder's own name is plain ASCII.
  const std::string gazo = std::string(dir) + "/gazo/";
  LoadImageSheet((gazo + "敵小.png").c_str(), 576, 24, 24, 128, 128, g_sheetEnemySmall, 0);
  LoadImageSheet((gazo + "ザコ敵.png").c_str(), 600, 24, 25, 128, 128, g_sheetMobEnemy, 0);
  LoadImageSheet((gazo + "ザコ敵2.png").c_str(), 576, 24, 24, 128, 128, g_sheetMobEnemy2, 0);
  LoadImageSheet((gazo + "村人.png").c_str(), 552, 24, 23, 64, 96, g_sheetVillager, 0);
  LoadImageSheet((gazo + "rud.png").c_str(), 448, 16, 28, 160, 160, g_sheetVizov, 0);
  LoadImageSheet((gazo + "パン屋.png").c_str(), 416, 16, 26, 160, 160, g_sheetPanya, 0);
  g_blankImage = LoadImageFile((gazo + "ダミー.png").c_str(), 0);
  struct Look {
    EfectKind kind;
    int p1, p2, language;
    int expected;
  };
  // Rows pair parameters with cells. For example, QuizSign with p1 3 and p2 2 gives cell 11 of the
  // second mob sheet, and MemberFigure takes its picture from the Panya or Vizov sheet depending
  // on its parameters.
  const Look looks[] = {
      {kEfectWeaknessWord, 0, 0, 0, SheetCell(Sheet::EnemySmall, 303)},
      {kEfectWeaknessWord, 0, 0, 1, SheetCell(Sheet::EnemySmall, 304)},
      {kEfectSorrySign, 0, 0, 1, SheetCell(Sheet::MobEnemy, 13)},
      {kEfectPipe, 4, 0, 0, SheetCell(Sheet::MobEnemy, 426)},
      {kEfectPipe, 5, 0, 0, g_blankImage},  // a shape beyond the list
      {kEfectMuralDecoy, 400, 0, 0, g_blankImage},  // cell 641 lies beyond the sheet
      {kEfectQuizSign, 3, 2, 0, SheetCell(Sheet::MobEnemy2, 11)},
      {kEfectSideSign, 2, 0, 0, SheetCell(Sheet::MobEnemy2, 147)},
      {kEfectMemberFigure, 3, 6, 0, g_sheetPanya[199]},
      {kEfectMemberFigure, 0, 2, 0, g_sheetVizov[65]},
      {kEfectRingLight, 7, 0, 0, SheetCell(Sheet::MobEnemy2, 509)},
      {kEfectGatheringLight, 2, 0, 0, SheetCell(Sheet::Villager, 494)},
      {kEfectDashAfterimage, 12345, 0, 0, 12345},  // the creator's own handle
  };
  // Without real sheets both cells could hold the same handle, and the language rows could not
  // tell 303 from 304.
  ASSERT_NE(SheetCell(Sheet::EnemySmall, 303), SheetCell(Sheet::EnemySmall, 304)) << "the sample sheets are loaded";
  for (const Look& l : looks) {
    g_language = l.language;
    C_efect e(l.kind, l.p1, l.p2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.image, l.expected) << "kind " << static_cast<int>(l.kind) << " p1 " << l.p1;
  }
  // Language is global, so it goes back to 0 for later tests.
  g_language = 0;
}

// Pieces of shape 0 and shape 1 are placed at y 100 with floor 150. Within 100 updates, only shape
// 0 sets a 5-frame screen shake and starts a sound, each once.
TEST_F(EfectKindsTest, PipePieceShakesAndSoundsOnlyForTheFirstShape) {
  for (int shape : {0, 1}) {
    HeadlessClearLogs();
    g_screenShakeFrames = 0;
    C_efect e(kEfectPipe, shape, 200, 0, 0, 256, 100, 0, 150, 0, 0, 0, 0);
    g_updateMode = ModePlay;
    int shakes = 0;
    for (int i = 0; i < 100; ++i) {
      e.Update();
      // Each time the shake value reads 5 it is counted and cleared, so a second setting would be
      // counted again.
      if (g_screenShakeFrames == 5) {
        ++shakes;
        g_screenShakeFrames = 0;
      }
    }
    EXPECT_EQ(e.y, 140) << "stands on the floor line";
    EXPECT_EQ(shakes, shape == 0 ? 1 : 0);
    int plays = 0;
    for (const RecordedCall& call : HeadlessSoundLog())
      if (call.op == "StartSoundPlayback") ++plays;
    EXPECT_EQ(plays, shape == 0 ? 1 : 0);
  }
}

// Map 0 is resized to 20 × 20 × 5 and cell (100, 100, 30) is set to block 7, so the crumble built
// there has a block to act on. The map info and the cell are restored at the end.
TEST_F(EfectKindsTest, BlockBreakerEmptiesItsCellAndPutsABlockBack) {
  MapInfoRecord saved = g_mapInfoTable[0];
  g_mapInfoTable[0].sizeX = 20;
  g_mapInfoTable[0].sizeY = 20;
  g_mapInfoTable[0].sizeZ = 5;
  g_map.SetCellAt(100, 100, 30, 0, 7);
  C_efect e(kEfectFloorCrumble, 0, 0, 0, 0, 100, 100, 30, 0, 0, 0, 0, 0);
  g_updateMode = ModePlay;
  for (int update = 1; update <= 300; ++update) {
    e.Update();
    const MapCell cell = g_map.CellAt(100, 100, 30);
    // Block 7 stays until update 59 and the cell is empty (-1) from 60 to 299. On update 300, the
    // one on which FloorCrumble ends in the table, block 1450 with variant 0 is put there.
    const int expected = update < 60 ? 7 : update < 300 ? -1 : 1450;
    EXPECT_EQ(cell.blockId, expected) << "update " << update;
  }
  EXPECT_EQ(g_map.CellAt(100, 100, 30).blockId, 1450);
  EXPECT_EQ(g_map.CellAt(100, 100, 30).variant, 0);
  EXPECT_EQ(e.lifeState, 2);
  g_map.SetCellAt(100, 100, 30, 0, 0);
  g_mapInfoTable[0] = saved;
}

TEST_F(EfectKindsTest, EmittersPlaceTheirChildren) {
  g_updateMode = ModePlay;
  // Kind 28 appends its falling letters at the back, the others at the front.
  auto* letters = Spawn(new C_efect(kEfectWeaknessWords, 1, 0, 0, 0, 256, 192, 0, 0, 0, 0, 0, 0));
  for (int i = 0; i < 10; ++i) letters->Update();
  ASSERT_EQ(g_liveObjectList.size(), 2u);
  EXPECT_EQ(g_liveObjectList.front(), letters);
  EXPECT_EQ(static_cast<C_efect*>(g_liveObjectList.back())->kind, kEfectWeaknessWord);
  ResetSceneForTest();

  // Kind 22's ring: seven stars 5 updates apart with delays 0, 5, ..., 30.
  auto* ring = Spawn(new C_efect(kEfectPowerUpShow, 0, 0, 0, 0, 256, 192, 0, 0, 0, 0, 0, 0));
  // Each star is recorded once, on the first update it is seen, with intParam1 as its delay; seen
  // keeps later updates from adding it again.
  std::vector<std::pair<int, int>> stars;  // update, delay
  std::set<C_obj*> seen;
  for (int update = 1; update <= 160; ++update) {
    ring->Update();
    for (C_obj* o : g_liveObjectList) {
      auto* child = static_cast<C_efect*>(o);
      if (child->kind == kEfectPowerUpStar && seen.insert(child).second) stars.push_back({update, child->intParam1});
    }
  }
  // The first star appears on update 121 and the seventh on 151, each with a delay 5 more than the
  // last. This matches the star test below, where delay d returns to full alpha on update 75 minus
  // d.
  const std::vector<std::pair<int, int>> expected = {{121, 0},  {126, 5},  {131, 10}, {136, 15},
                                                     {141, 20}, {146, 25}, {151, 30}};
  EXPECT_EQ(stars, expected);
}

TEST_F(EfectKindsTest, EmittersScatterTheirChildrenDrawingXBeforeY) {
  struct Scatter {
    EfectKind emitter, child;
    int firstOn;      // the update that makes the first child
    int drawX, drawY;  // the forced random results, in draw order
    double x, y;      // where the child stands
  };
  // The rows fit reading each forced result as an offset from the low end of its range, times the
  // step in the row comments. For Sparkles, 0 in -6..6 gives -6 × 4 = -24 in x, and 16 in -8..8
  // gives 8 × 4 = 32 in y, so a swapped draw order would move the child.
  const Scatter cases[] = {
      {kEfectSparkles, kEfectSparkle, 6, 0, 16, 256 - 24, 192 + 32},   // 4 r(-6..6), 4 r(-8..8)
      {kEfectPowerUpShow, kEfectPowerUpSmoke, 6, 0, 6, 256 - 40, 192 + 30},  // 10 r(-4..4), 10 r(-3..3)
  };
  g_updateMode = ModePlay;
  for (const Scatter& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.emitter));
    ResetSceneForTest();
    auto* emitter = Spawn(new C_efect(c.emitter, 0, 0, 0, 0, 256, 192, 0, 0, 0, 0, 0, 0));
    // Runs up to the update before the first child and checks the list still holds only the
    // emitter, so the forced results go to that child.
    for (int update = 1; update < c.firstOn; ++update) emitter->Update();
    ASSERT_EQ(g_liveObjectList.size(), 1u);
    ForceRandomResults({c.drawX, c.drawY});
    emitter->Update();
    ASSERT_EQ(g_liveObjectList.size(), 2u);
    // Children of these emitters go to the front of the list.
    auto* child = static_cast<C_efect*>(g_liveObjectList.front());
    EXPECT_EQ(child->kind, c.child);
    EXPECT_EQ(child->x, c.x);
    EXPECT_EQ(child->y, c.y);
  }
  // Empties the forced results so later tests draw unforced.
  ForceRandomResults({});
}

// HeadSign ends on update 60 in event mode. Here it gets 30 event updates, then 100 play updates
// that leave frameCounter at 30, then ends on the 30th further event update, so its life counts
// only event updates.
TEST_F(EfectKindsTest, AnEventEffectLeftAfterItsEventResumesItsLifeInTheNext) {
  C_efect sign(kEfectHeadSign, 0, 0, 0, 0, 256, 192, 0, 0, 0, 0, 0, 0);
  g_updateMode = ModeEvent;
  for (int i = 0; i < 30; ++i) sign.Update();
  g_updateMode = ModePlay;
  for (int i = 0; i < 100; ++i) sign.Update();
  EXPECT_EQ(sign.frameCounter, 30) << "play mode leaves it as it is";
  g_updateMode = ModeEvent;
  int endedOn = kNever;
  for (int update = 1; update <= 60 && endedOn == kNever; ++update) {
    sign.Update();
    if (sign.lifeState == 2) endedOn = update;
  }
  EXPECT_EQ(endedOn, 30);
}

// Seven stars with delays 0 to 30 in steps of 5. Each update looks for the step from alpha 200 to
// 255, which comes on update 75 minus the delay.
TEST_F(EfectKindsTest, StarsMadeTogetherReturnToFullAlphaFiveUpdatesApart) {
  g_updateMode = ModePlay;
  std::vector<std::unique_ptr<C_efect>> stars;
  for (int delay = 0; delay <= 30; delay += 5)
    stars.push_back(std::make_unique<C_efect>(kEfectPowerUpStar, delay, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  std::vector<int> returnedOn(stars.size(), 0);
  for (int update = 1; update <= 80; ++update) {
    for (size_t i = 0; i < stars.size(); ++i) {
      const int before = stars[i]->alpha;
      stars[i]->Update();
      if (before == 200 && stars[i]->alpha == 255) returnedOn[i] = update;
    }
  }
  EXPECT_EQ(returnedOn, (std::vector<int>{75, 70, 65, 60, 55, 50, 45}));
}

}  // namespace
