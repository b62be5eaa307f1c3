// The mini-game guides: each type lives exactly while its owner is in the
// state and step it belongs to, and every type draws without a fault; the
// roulette board, the meters and the drum of names where they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/b_guide.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Fixture with two helpers: Owner returns the battle member for a character index, and DrawCount
// measures how many draw calls a single Draw of a guide records.
class Guides : public BasesFixture {
 protected:
  C_bPlayer* Owner(int character) { return GetBattleMember(character); }
  // Recording is switched on just around the one Draw, and the log is cleared first, so earlier
  // draws never add to the count. Recording is switched off again before returning, so later code
  // in the test runs unrecorded.
  int DrawCount(C_bGuide& g) {
    HeadlessRecordDraws(true);
    HeadlessDrawLog().clear();
    g.Draw();
    const int n = static_cast<int>(HeadlessDrawLog().size());
    HeadlessRecordDraws(false);
    return n;
  }
};

// Each row gives an owner state and step in which the guide must stay alive (lifeState 1) and a
// neighbouring pair in which it must end (lifeState 2). The same type with no owner, or owned by
// another character, must end on its first update.
TEST_F(Guides, EachTypeLivesWhileItsOwnerIsInItsStep) {
  MakeMembers();
  struct Case {
    int type;
    int character;  // the owner
    int aliveState, aliveStep;
    int deadState, deadStep;
  } cases[] = {
      {1, 1, MemberNormalAttack, 0, MemberSkill, 0},
      {2, 2, MemberNormalAttack, 3, MemberWaiting, 3},
      {3, 0, MemberSkill, 100, MemberSkill, 101},
      {4, 1, MemberSkill, 39, MemberSkill, 40},
      {5, 0, MemberSkill, 20, MemberSkill, 21},
      {6, 0, MemberSkill, 100, MemberSkill, 99},
      {7, 3, MemberSkill, 30, MemberSkill, 31},
      {8, 1, MemberSkill, 30, MemberNormalAttack, 30},
      {9, 2, MemberSkill, 40, MemberSkill, 50},
      {10, 3, MemberSkill, 40, MemberSkill, 41},
      {11, 3, MemberSkill, 30, MemberSkill, 0},
      {12, 1, MemberSkill, 499, MemberSkill, 150},
      {14, 2, MemberSkill, 59, MemberSkill, 60},
      {15, 3, MemberEscape, 3, ActionDone, 0},
      {16, 0, MemberSkill, 70, MemberSkill, 71},
      {17, 2, MemberSkill, 40, MemberSkill, 41},
      {18, 3, MemberSkill, 997, MemberSkill, 998},
      {19, 1, MemberSkill, 40, MemberSkill, 41},
      {20, 0, MemberSkill, 40, MemberSkill, 39},
      {21, 1, MemberSkill, 0, MemberWaiting, 0},
      {22, 2, MemberSkill, 100000, MemberSkill, 100001},
  };
  // Set once before the loop and never reset in it, so it holds for every row, including type 21.
  onna->lightningLit = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    C_bPlayer* owner = Owner(c.character);
    owner->battleState = c.aliveState;
    owner->actionStep = c.aliveStep;
    C_bGuide guide(c.type, owner);
    // Type 21 is the one row expected to sort at 1200; every other type in the table sorts at
    // 1050.
    EXPECT_EQ(guide.depthKey, c.type == 21 ? 1200 : 1050);
    // Three updates in the alive step show the guide survives more than its first frame.
    for (int frame = 0; frame < 3; ++frame) guide.Update();
    EXPECT_EQ(guide.lifeState, 1);
    owner->battleState = c.deadState;
    owner->actionStep = c.deadStep;
    guide.Update();
    EXPECT_EQ(guide.lifeState, 2);
    // Owned by a member of another class, or by nobody, it goes at once.
    owner->battleState = c.aliveState;
    owner->actionStep = c.aliveStep;
    C_bGuide orphan(c.type, nullptr);
    orphan.Update();
    EXPECT_EQ(orphan.lifeState, 2);
    // Type 15 is left out of the wrong-owner check. Every other type is given the next character,
    // (character + 1) % 4, as its owner; for example, owner 3 wraps round to 0.
    if (c.type != 15) {
      C_bGuide misowned(c.type, Owner((c.character + 1) % 4));
      misowned.Update();
      EXPECT_EQ(misowned.lifeState, 2);
    }
  }
  // Type 13 has no update at all; a type that does not exist goes at once.
  C_bGuide idle(13, vizov);
  idle.Update();
  EXPECT_EQ(idle.lifeState, 1);
  EXPECT_EQ(DrawCount(idle), 0);
  // Type 23 lies past the last type in the tables (22) and must end on its first update.
  C_bGuide unknown(23, vizov);
  unknown.Update();
  EXPECT_EQ(unknown.lifeState, 2);
  // A guide outlives its owner by no more than a frame.
  vizov->battleState = MemberSkill;
  vizov->actionStep = 20;
  // Spawned into the scene rather than built on the stack, so ReapDeadObjects can reach it. After
  // the owner is marked dead and the scene is reaped twice, one Update must leave the guide dead
  // too.
  auto* left = Spawn(new C_bGuide(5, vizov));
  vizov->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();
  left->Update();
  EXPECT_EQ(left->lifeState, 2);
}

// Each type is placed in a step where it draws, with any member fields its case needs, and must
// record at least one draw call. The second half draws type 22 once in each listed outcome step.
TEST_F(Guides, EveryTypeDraws) {
  MakeMembers();
  // Each type with its owner in a step where the guide shows everything.
  struct Case {
    int type;
    int character;
    int state, step;
    // Fills in member fields the type reads while drawing; nullptr when the fixture's defaults are
    // enough.
    std::function<void()> set;
  };
  const Case cases[] = {
      {1, 1, MemberNormalAttack, 3, [this] { onna->throwResult = 2; }},
      {2, 2, MemberNormalAttack, 2, nullptr},
      {3, 0, MemberSkill, 100, nullptr},
      {4, 1, MemberSkill, 10, nullptr},
      {5, 0, MemberSkill, 20, nullptr},
      {6, 0, MemberSkill, 100, nullptr},
      {7, 3, MemberSkill, 30, nullptr},
      {8, 1, MemberSkill, 30, nullptr},
      {9, 2, MemberSkill, 30, [this] { mazin->timerMinutes = 1; mazin->timerCentis = 99; }},
      {10, 3, MemberSkill, 40, [this] { panya->leverCursor = 9; }},  // a bad lever reads the fallback
      {11, 3, MemberSkill, 30, nullptr},
      {12, 1, MemberSkill, 120, [this] {
         // Seven entries with small repeating values (i % 4 and i % 5); for example, entry 6 gets
         // 2 and 1.
         for (int i = 0; i < 7; ++i) onna->galeEntries[i][0] = i % 4, onna->galeEntries[i][1] = i % 5;
         onna->galeCursor = 40;
         onna->galeFade = 128;
       }},
      {14, 2, MemberSkill, 10, nullptr},
      {15, 3, MemberEscape, 3, [this] { panya->rouletteSlot = 9; }},
      {16, 0, MemberSkill, 10, [this] { vizov->gaugeValue = 90; }},
      {17, 2, MemberSkill, 10, [this] { mazin->mashGauge = 0.5; }},
      {18, 3, MemberSkill, 10, [this] { panya->bazookaLevel = 96; }},
      {19, 1, MemberSkill, 10, nullptr},
      {20, 0, MemberSkill, 40, [this] { vizov->cutInX = 624; }},
      {21, 1, MemberSkill, 0, [this] { onna->lightningLit = 1; }},
      {22, 2, MemberSkill, 80, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    C_bPlayer* owner = Owner(c.character);
    owner->battleState = c.state;
    owner->actionStep = c.step;
    // The callback runs before the guide is built and updated, so both the constructor and Update
    // see the case's values.
    if (c.set) c.set();
    C_bGuide guide(c.type, owner);
    guide.Update();
    // A guide that ended in its first update would make the draw count meaningless, so the test
    // stops here rather than carrying on.
    ASSERT_EQ(guide.lifeState, 1);
    EXPECT_GT(DrawCount(guide), 0);
  }
  // Every outcome banner and picture of the wonder roulette.
  for (int c = 0; c < 4; ++c) Owner(c)->battleState = MemberSkill;
  // Each step lies inside one outcome's range (3010 is in the 3000s, for example), and each must
  // draw something.
  for (int step : {1020, 3010, 5010, 7010, 11010, 12010, 14010, 15030}) {
    SCOPED_TRACE(step);
    mazin->actionStep = step;
    mazin->frameTimer = 200;
    mazin->commercialPicture = 14;
    // Every ring is given the same size and colour, so the ring drawing has something to draw in
    // every step.
    for (auto& ring : mazin->waveRings) ring[0] = 40, ring[1] = PackColor(255, 0, 255);
    C_bGuide roulette(22, mazin);
    EXPECT_GT(DrawCount(roulette), 0);
  }
}

// Four guide types share a read-out box. The box must appear only when test play mode is 1 and
// that type's own option switch is on, and all four combinations of the two are drawn for each
// type.
TEST_F(Guides, TestPlaysReadOutBoxShowsOnlyWithItsSwitchInTestPlay) {
  MakeMembers();
  struct Case {
    int type, character, step, option;
  } cases[] = {{9, 2, 30, 3}, {17, 2, 10, 11}, {18, 3, 10, 13}, {22, 2, 70, 2}};
  // The box: a filled rectangle at (8, 328).
  auto boxDrawn = [this](C_bGuide& g) {
    HeadlessRecordDraws(true);
    HeadlessDrawLog().clear();
    g.Draw();
    bool found = false;
    for (const RecordedCall& call : HeadlessDrawLog())
      found |= call.op == "DrawRectangle" && call.a == 8 && call.b == 328 && call.f == 1;
    HeadlessRecordDraws(false);
    return found;
  };
  for (const Case& c : cases) {
    C_bPlayer* owner = Owner(c.character);
    owner->battleState = MemberSkill;
    owner->actionStep = c.step;
    C_bGuide guide(c.type, owner);
    // The same guide is drawn four times with only the globals changing between draws.
    for (unsigned char mode : {0, 1})
      for (unsigned char on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << +mode << " option " << +on);
        g_testPlayMode = mode;
        g_testPlayOptions[c.option] = on;
        EXPECT_EQ(boxDrawn(guide), mode == 1 && on == 1);
      }
    // Both globals are cleared after each type, so the next type starts with test play off.
    g_testPlayMode = 0;
    g_testPlayOptions[c.option] = 0;
  }
}

// Type 15 draws its board first at (384, 192), using cell 125 for language 0 and cell 126 for
// language 1. For slots 0 to 5 it adds a cursor at x 336; slot 6 gets no cursor.
TEST_F(Guides, RouletteBoardAndCursor) {
  MakeMembers();
  panya->battleState = MemberEscape;
  for (int language : {0, 1}) {
    g_language = language;
    for (int slot = 0; slot <= 6; ++slot) {
      SCOPED_TRACE(std::to_string(language) + " slot " + std::to_string(slot));
      panya->rouletteSlot = slot;
      C_bGuide board(15, panya);
      HeadlessRecordDraws(true);
      HeadlessDrawLog().clear();
      board.Draw();
      const auto log = HeadlessDrawLog();
      HeadlessRecordDraws(false);
      ASSERT_GE(log.size(), 1u);
      EXPECT_EQ(log[0].handle, SheetCell(Sheet::EnemySmall, language == 0 ? 125 : 126));
      EXPECT_EQ(log[0].a, 384);
      EXPECT_EQ(log[0].b, 192);
      if (slot <= 5) {
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].a, 336);
        // The cursor moves 19 pixels down per slot; for example, slot 5 gives 144 + 95 = 239.
        EXPECT_EQ(log[1].b, 144 + 19 * slot);
      } else {
        EXPECT_EQ(log.size(), 1u) << "no cursor beyond the six slots";
      }
    }
  }
}

// The type 2 meter's rectangle height equals chargeMeter. Its colour is white only at 96 with
// notOvercharged set, and red otherwise.
TEST_F(Guides, MeterFillsAndTurnsWhiteWhenFull) {
  MakeMembers();
  mazin->battleState = MemberNormalAttack;
  mazin->actionStep = 3;
  mazin->notOvercharged = 1;
  struct Case {
    int charge;
    int height;
    bool white;
  } cases[] = {{0, 0, false}, {48, 48, false}, {96, 96, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    mazin->chargeMeter = c.charge;
    C_bGuide meter(2, mazin);
    meter.Update();
    EXPECT_EQ(meter.meterColour, c.white ? PackColor(255, 255, 255) : PackColor(255, 0, 0));
    HeadlessRecordDraws(true);
    HeadlessDrawLog().clear();
    meter.Draw();
    const auto log = HeadlessDrawLog();
    HeadlessRecordDraws(false);
    // Exactly two calls are expected, and the second is the meter's rectangle.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].op, "DrawRectangle");
    EXPECT_EQ(log[1].d - log[1].b, c.height);  // y2 - y1
  }
  // Overcharged: red even at full.
  mazin->notOvercharged = 0;
  mazin->chargeMeter = 96;
  C_bGuide meter(2, mazin);
  meter.Update();
  EXPECT_EQ(meter.meterColour, PackColor(255, 0, 0));
}

// Type 22 at step 100 draws names round a drum centred on wheelX 300. Only names whose line falls
// between -87 and 71 are drawn, and the angles are chosen to put a line exactly on one edge or
// just past it.
TEST_F(Guides, DrumShowsNamesWithinItsWindow) {
  MakeMembers();
  mazin->battleState = MemberSkill;
  mazin->actionStep = 100;
  mazin->wheelX = 300;
  mazin->wheelY = 200;
  // All sixteen names get the same text, so every sector has a name to draw.
  for (int i = 0; i < 16; ++i) mazin->outcomeNames[0][i] = "あ";
  g_language = 0;
  struct Case {
    const char* what;
    double wheelAngle;
    int namesShown;
  } cases[] = {
      // Sector 0's line at exactly -87: sectors 0..9 fall within -87..71.
      {"a line exactly at -87 is shown", 246.09375, 10},
      // Sector 0's line at exactly 71; sector 6 at -89 is just outside.
      {"a line exactly at 71 is shown", 108.28125, 10},
      {"one pixel beyond drops it", 108.28125 + 22.5 / 16, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mazin->wheelAngle = c.wheelAngle;
    C_bGuide drum(22, mazin);
    HeadlessRecordDraws(true);
    HeadlessDrawLog().clear();
    drum.Draw();
    int names = 0;
    for (const RecordedCall& call : HeadlessDrawLog())
      if (call.op == "DrawImageRotatedScaled" && call.a == 300 - 102 + 4) ++names;
    HeadlessRecordDraws(false);
    EXPECT_EQ(names, c.namesShown);
  }
}

}  // namespace
