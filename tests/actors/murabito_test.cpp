// Villagers: what each type is built as, what it says in the ordinary talk,
// how the talk scripts run (for every villager of the talked-to type, with
// answers read from the window), the hidden villager, the save point's
// number, and which villager the player talks to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/scene.h"
#include "player_room.h"
#include "ui/efect_decorations.h"
#include "ui/serihu.h"

namespace {

// Each sheet's cells are filled from its own base, so an image handle tells sheet and cell at
// once. For example, 20037 is cell 37 of the villager sheet, and 30546 is cell 546 of the mob
// sheet.
constexpr int kVillagerBase = 20000, kMobBase = 30000, kEnemySmallBase = 40000;
// A negative handle that no filled cell can have, so a blank villager is told apart from any drawn
// one.
constexpr int kBlank = -77;

// For each case, the villager, mob and small-enemy sheets are refilled with base plus cell index,
// and the real handles go back afterwards. Reveal mode, talk target and every event flag start and
// end at their cleared values, so cases do not see each other's state.
class Villagers : public PlayerRoom {
 protected:
  void SetUp() override {
    PlayerRoom::SetUp();
    // The real handles are saved before being overwritten, so TearDown can put them back for later
    // tests.
    std::copy(std::begin(g_sheetVillager), std::end(g_sheetVillager), savedVillager_);
    std::copy(std::begin(g_sheetMobEnemy2), std::end(g_sheetMobEnemy2), savedMob_);
    std::copy(std::begin(g_sheetEnemySmall), std::end(g_sheetEnemySmall), savedEnemySmall_);
    savedBlank_ = g_blankImage;
    for (int i = 0; i < SheetCells(Sheet::Villager); ++i) g_sheetVillager[i] = kVillagerBase + i;
    for (int i = 0; i < SheetCells(Sheet::MobEnemy2); ++i) g_sheetMobEnemy2[i] = kMobBase + i;
    for (int i = 0; i < SheetCells(Sheet::EnemySmall); ++i) g_sheetEnemySmall[i] = kEnemySmallBase + i;
    g_blankImage = kBlank;
    g_revealMode = 0;
    g_talkTargetId = -1;
    for (int& f : g_eventFlags) f = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
  }
  void TearDown() override {
    std::copy(std::begin(savedVillager_), std::end(savedVillager_), g_sheetVillager);
    std::copy(std::begin(savedMob_), std::end(savedMob_), g_sheetMobEnemy2);
    std::copy(std::begin(savedEnemySmall_), std::end(savedEnemySmall_), g_sheetEnemySmall);
    g_blankImage = savedBlank_;
    g_revealMode = 0;
    g_talkTargetId = -1;
    for (int& f : g_eventFlags) f = 0;
    PlayerRoom::TearDown();
  }

  // A villager of the type standing on the floor at (x, z).
  C_murabito* Villager(int type, double x = 320, double z = 108) {
    // Spawned 8 above the floor top. The build test expects every type to end with y + halfY on
    // the floor, whatever its half height.
    return Spawn(new C_murabito(type, x, kFloorTop - 8, z));
  }
  // Each queued entry becomes its key plus "/lower" for window slot 1 and "/hide" for
  // hide-when-done, in queue order. A whole talk then compares as one vector, such as
  // "HIT060404/lower/hide".
  static std::vector<std::string> QueuedKeys(const C_murabito& v) {
    std::vector<std::string> keys;
    for (int i = 0; i < v.talkCount; ++i) {
      const TalkEntry& e = v.talkEntries[i];
      keys.push_back(e.dialogueKey + (e.windowSlot == 1 ? "/lower" : "") +
                     (e.hideWhenDone == 1 ? "/hide" : ""));
    }
    return keys;
  }
  // Starts a talk as the field player does.
  static void StartTalk(C_murabito& v, int side = 4) {
    // The reap comes first so closed windows leave the list. Every object's step is then zeroed so
    // each script starts from its beginning. Event id, phase, variables and parameter are taken
    // fresh from the villager, and only villagers with setsTalkTarget write their type as the talk
    // target.
    ReapDeadObjects();  // the windows closed by the last talk go, as at the end of a frame
    g_updateMode = ModeEvent;
    for (C_obj* o : g_liveObjectList) o->eventStep = 0;
    g_eventId = v.talkEventId;
    v.talkSide = side;
    g_eventPhase = g_eventVarA = g_eventVarB = 0;
    g_eventParam = v.talkParam;
    if (v.setsTalkTarget == 1) g_talkTargetId = v.villagerType;
  }
  // Runs event frames, accepting every line at once and answering every
  // question with the choice, until the villager's step leaves `from`.
  static void ReadLines(C_murabito& v, int choice) {
    // Each frame marks every open window finished with the given choice, then updates, until the
    // step leaves its entry value. The 100-frame cap bounds a script whose step never moves.
    const int from = v.eventStep;
    for (int frame = 0; frame < 100 && v.eventStep == from; ++frame) {
      for (auto& slot : v.talkWindows)
        if (C_serihu* w = slot.Get()) {
          w->finished = 1;
          w->choiceCursor = choice;
        }
      v.Update();
    }
  }
  static void Clear() {
    // Every live object gets lifeState 2 and is reaped, leaving the list empty for the next case.
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ReapDeadObjects();
  }

 private:
  // Sized by SheetCells, so the copies in SetUp and TearDown cover each whole sheet.
  int savedVillager_[SheetCells(Sheet::Villager)];
  int savedMob_[SheetCells(Sheet::MobEnemy2)];
  int savedEnemySmall_[SheetCells(Sheet::EnemySmall)];
  int savedBlank_ = -1;
};

// Each row is one type at one progress value. Spawning at x 320 makes shiftX the constructor's
// offset: type 21 ends at 336, type 115 at 304. Front is the expected handle; type 1 on base 36
// fronts with cell 37. Type 21 wanders at 80 and 100 but not at 90, type 71 changes layout from
// 740, and type 91 draws from the mob sheet at 580.
TEST_F(Villagers, EachTypeIsBuiltFromItsRow) {
  const double given = 320;
  const struct {
    int type, progress;
    int kind, base;
    int front;  // handle of the front standing image
    double halfX, halfY, halfZ;
    double shiftX;
    int event, param, target, wanders, animates;
  } cases[] = {
      {0, 0, SpriteCustom, 0, kEnemySmallBase + 455, 16, 24, 12, 0, 18, 0, 0, 0, 0},
      {1, 0, SpriteWalk3, 36, kVillagerBase + 37, 12, 32, 12, 0, 1, 0, 1, 1, 1},
      {8, 0, SpriteWalk2, 384, kVillagerBase + 384, 12, 28, 12, 0, 1, 0, 1, 0, 1},
      {11, 0, SpriteLoop2, 396, kVillagerBase + 396, 12, 28, 12, 0, 25, 0, 1, 0, 1},
      {21, 80, SpriteLoop2, 420, kVillagerBase + 420, 12, 28, 12, 16, 35, 0, 1, 1, 1},
      {21, 90, SpriteLoop2, 420, kVillagerBase + 420, 12, 28, 12, 16, 35, 0, 1, 0, 1},
      {21, 100, SpriteLoop2, 420, kVillagerBase + 420, 12, 28, 12, 16, 35, 0, 1, 1, 1},
      {31, 0, SpriteCustom, 0, kBlank, 12, 32, 12, 0, 1, 0, 1, 0, 0},
      {36, 0, SpriteWalk3, 144, kVillagerBase + 145, 12, 32, 12, 16, 8, 4, 0, 0, 1},
      {44, 0, SpriteWalk3, 204, kVillagerBase + 205, 16, 36, 16, 16, 4, 4, 0, 0, 1},
      {71, 730, SpriteWalk2, 484, kVillagerBase + 484, 12, 30, 12, 0, 1, 0, 1, 0, 1},
      {71, 740, SpriteWalk3, 348, kVillagerBase + 349, 12, 30, 12, 0, 1, 0, 1, 0, 1},
      {76, 0, SpriteStill, 516, kVillagerBase + 516, 12, 20, 12, 0, 1, 0, 1, 0, 0},
      {83, 0, SpriteCustom, 0, kVillagerBase + 217, 16, 26, 16, 16, 64, 0, 1, 0, 1},
      {91, 580, SpriteCustom, 0, kMobBase + 546, 12, 20, 12, 0, 84, 0, 1, 0, 1},
      {91, 590, SpriteWalk3, 12, kVillagerBase + 13, 12, 32, 12, 0, 84, 0, 1, 0, 1},
      {115, 0, SpriteWalk3, 84, kVillagerBase + 85, 12, 32, 12, -16, 121, 0, 1, 0, 1},
      // Outside 0..126 every default holds: blank, ordinary talk, wanders.
      {127, 0, SpriteCustom, 0, kBlank, 12, 32, 12, 0, 1, 0, 1, 1, 1},
      {-1, 0, SpriteCustom, 0, kBlank, 12, 32, 12, 0, 1, 0, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at progress " << c.progress);
    g_storyProgress = c.progress;
    C_murabito* v = Villager(c.type, given);
    EXPECT_EQ(v->spriteKind, c.kind);
    // A custom sprite sets its images itself, so its base is not checked.
    if (c.kind != SpriteCustom) {
      EXPECT_EQ(v->spriteBase, c.base);
    }
    EXPECT_EQ(v->image, c.front);
    EXPECT_EQ(v->standImages[StandFront], c.front);
    EXPECT_EQ(v->halfX, c.halfX);
    EXPECT_EQ(v->halfY, c.halfY);
    EXPECT_EQ(v->halfZ, c.halfZ);
    EXPECT_EQ(v->x - given, c.shiftX);
    EXPECT_EQ(v->y + v->halfY, kFloorTop);  // feet on the floor of the row
    EXPECT_EQ(v->talkEventId, EventOf(c.event));
    EXPECT_EQ(v->talkParam, c.param);
    EXPECT_EQ(v->setsTalkTarget, c.target);
    EXPECT_EQ(v->wanders, c.wanders);
    EXPECT_EQ(v->animates, c.animates);
    // Cleared so the next case's villager stands alone in the list.
    Clear();
  }
}

// From progress 40, type 15 is built 192 further along z and 32 higher than from the same spawn
// point before.
TEST_F(Villagers, Type15StandsElsewhereFromProgress40) {
  g_storyProgress = 30;
  C_murabito* before = Villager(15);
  g_storyProgress = 40;
  C_murabito* after = Villager(15);
  EXPECT_EQ(after->z - before->z, 192);
  EXPECT_EQ(before->y - after->y, 32);
}

// Groups follow the order facing 2, 0, 3, 1 from the base. Type 2 (base 12, three cells) runs
// 12..14 facing 2 and 21..23 facing 1. Type 8 (base 384, two cells) runs 386..387 facing 0.
TEST_F(Villagers, WalkingSetsAnimateTheGroupOfTheirFacing) {
  const struct {
    int type, facing, first, last;
  } cases[] = {
      {2, 0, 15, 17}, {2, 1, 21, 23}, {2, 2, 12, 14}, {2, 3, 18, 20},  // three cells a side
      {8, 0, 386, 387}, {8, 1, 390, 391}, {8, 2, 384, 385}, {8, 3, 388, 389},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << c.facing);
    C_murabito* v = Villager(c.type);
    v->wanderFacing = c.facing;
    // One animation step picks the group, and the image must then lie inside it.
    v->StepVillagerAnimation();
    EXPECT_EQ(v->animFirst, c.first);
    EXPECT_EQ(v->animLast, c.last);
    EXPECT_EQ(v->animMode, AnimPingPong);
    EXPECT_GE(v->image, kVillagerBase + c.first);
    EXPECT_LE(v->image, kVillagerBase + c.last);
    Clear();
  }
}

// Each row fixes progress, controlled member, flag 22 and reveal mode, and lists the keys the
// ordinary talk queues. Type 8 changes lines at 59, 119, 219 and 220, and says HIT000902 again at
// 310. Type 42 shares its opener and differs by member, with member 1's last line in the lower
// window. Type 63 gives three lines with flag 22 at 1 and two with it at 0.
TEST_F(Villagers, OrdinaryTalkQueuesTheKeysOfTypeProgressMemberAndFlags) {
  const struct {
    int type, progress, member, flag22, reveal;
    std::vector<std::string> keys;
  } cases[] = {
      {1, 800, 0, 0, 0, {"HIT000000"}},
      {1, 810, 0, 0, 0, {"HIT000003"}},
      {8, 59, 0, 0, 0, {"HIT000900"}},
      {8, 119, 0, 0, 0, {"HIT000901"}},
      {8, 219, 0, 0, 0, {"HIT000902"}},
      {8, 220, 0, 0, 0, {"HIT000903", "HIT000904"}},
      {8, 310, 0, 0, 0, {"HIT000902"}},
      {8, 810, 0, 0, 0, {"HIT000905"}},
      {31, 0, 1, 0, 0, {"HIT020900"}},
      {31, 0, 1, 0, 1, {"HIT020901"}},
      {42, 0, 1, 0, 0, {"HIT040000", "HIT040002", "HIT040004/lower"}},
      {42, 0, 0, 0, 0, {"HIT040000", "HIT040001", "HIT040003"}},
      {42, 0, 2, 0, 0, {"HIT040000", "HIT040001", "HIT040005"}},
      {42, 0, 3, 0, 0, {"HIT040000", "HIT040001", "HIT040006"}},
      {58, 450, 0, 0, 0, {"HIT050001", "HIT050002", "HIT050003", "HIT050004/lower"}},
      {63, 500, 0, 1, 0, {"HIT060402", "HIT060403", "HIT060404/lower/hide"}},
      {63, 500, 0, 0, 0, {"HIT060400", "HIT060401"}},
      {63, 510, 0, 5, 0, {"HIT060405"}},
      {100, 0, 0, 0, 0, {"HIT071300", "HIT071305", "HIT071306", "HIT071307"}},
      {100, 0, 2, 0, 0, {"HIT071300", "HIT071301", "HIT071302", "HIT071303", "HIT071304"}},
      {7, 0, 0, 0, 0, {}},    // talks through its own event
      {127, 0, 0, 0, 0, {}},  // no such type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " progress " << c.progress
                                    << " member " << c.member << " flag 22 " << c.flag22
                                    << " reveal " << c.reveal);
    g_storyProgress = c.progress;
    g_controlledMember = c.member;
    g_eventFlags[kFlagQuizProgress] = c.flag22;
    g_revealMode = static_cast<unsigned char>(c.reveal);
    C_murabito* v = Villager(c.type);
    // Zeroed so only what this one call queues is counted.
    v->talkCount = 0;
    QueueVillagerTalk(*v);
    EXPECT_EQ(QueuedKeys(*v), c.keys);
    Clear();
  }
}

// Talking to one type-2 villager starts the talk in every type-2 villager, each with the same
// line, while the type-3 one stays at step 0. Once the line is read, the event ends, the talk
// target is cleared and the next mode is play.
TEST_F(Villagers, EveryVillagerOfTheTalkedToTypeRunsTheTalk) {
  C_murabito* a = Villager(2, 100);
  C_murabito* b = Villager(2, 400);
  C_murabito* other = Villager(3, 250);
  StartTalk(*a, 1);
  // All three get one update within the same talk.
  for (C_murabito* v : {a, b, other}) v->Update();
  EXPECT_EQ(a->eventStep, 100);
  EXPECT_EQ(b->eventStep, 100);
  EXPECT_EQ(other->eventStep, 0);
  EXPECT_EQ(QueuedKeys(*a), std::vector<std::string>{"HIT000100"});
  EXPECT_EQ(QueuedKeys(*b), std::vector<std::string>{"HIT000100"});
  EXPECT_EQ(a->image, a->standImages[StandLeft]);  // turned to the player on its left
  EXPECT_TRUE(VillagerCarriesEvent());
  ReadLines(*a, 0);
  EXPECT_EQ(a->eventStep, kScriptDone);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_talkTargetId, -1);
  EXPECT_EQ(g_nextUpdateMode, ModePlay);
}

// Type 127 queues no lines, as the ordinary-talk cases show, so its script finishes in the first
// update and ends the event.
TEST_F(Villagers, AVillagerWithoutLinesEndsItsTalkOnTheFirstFrame) {
  C_murabito* v = Villager(127);
  StartTalk(*v);
  v->Update();
  EXPECT_EQ(v->eventStep, kScriptDone);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_talkTargetId, -1);
}

// Type 10 at progress 50 asks two questions. Choice 1 to the first ends at once. Yes then choice 0
// gives HIT002413 and no flag. Yes then choice 1 gives HIT002411 and HIT002412, and sets the flag
// only once those are read. After that it says only HIT002412.
TEST_F(Villagers, TheTwoQuestionsSetTheFlagOnlyForTheRightSecondAnswer) {
  g_storyProgress = 50;
  C_murabito* v = Villager(10);
  // A no to the first question closes at once.
  StartTalk(*v);
  v->Update();
  EXPECT_EQ(QueuedKeys(*v).front(), "HIT002400");
  ReadLines(*v, 1);
  EXPECT_EQ(v->eventStep, kScriptDone);
  EXPECT_EQ(g_eventFlags[kFlagPhoneGot], 0);
  // Yes, then the first choice to the second: wrong.
  StartTalk(*v);
  v->Update();
  ReadLines(*v, 0);
  EXPECT_EQ(QueuedKeys(*v).back(), "HIT002410");
  ReadLines(*v, 0);
  EXPECT_EQ(QueuedKeys(*v), std::vector<std::string>{"HIT002413"});
  ReadLines(*v, 0);
  EXPECT_EQ(g_eventFlags[kFlagPhoneGot], 0);
  // Yes, then the second choice: right, and the flag is set once it is read.
  StartTalk(*v);
  v->Update();
  ReadLines(*v, 0);
  ReadLines(*v, 1);
  EXPECT_EQ(QueuedKeys(*v), (std::vector<std::string>{"HIT002411", "HIT002412"}));
  // The flag is still 0 while the reward lines are on screen.
  EXPECT_EQ(g_eventFlags[kFlagPhoneGot], 0);
  ReadLines(*v, 1);
  EXPECT_EQ(g_eventFlags[kFlagPhoneGot], 1);
  // Afterwards only the last line.
  StartTalk(*v);
  v->Update();
  EXPECT_EQ(QueuedKeys(*v), std::vector<std::string>{"HIT002412"});
}

// A flag of -1 means no flag is checked. Traced: type 18 at 10 moves the story to 20 and at 0
// leaves it. Type 61 raises flag 22 from 2 to 3, but leaves 1, and leaves 2 at progress 510. Type
// 111 sets flag 54 to 1, or to 2 when flags 52 to 57 are all set.
TEST_F(Villagers, ProgressTalkersMoveTheStoryOnlyFromTheirValue) {
  const struct {
    int type, story, flag22;
    bool flags52To57;
    int storyAfter, flag, flagAfter;
  } cases[] = {
      {18, 10, 0, false, 20, -1, 0},
      {18, 0, 0, false, 0, -1, 0},
      {25, 120, 0, false, 130, -1, 0},
      {25, 140, 0, false, 140, -1, 0},
      {26, 130, 0, false, 140, -1, 0},
      {62, 500, 1, false, 500, 22, 2},
      {62, 500, 2, false, 500, 22, 2},
      {61, 500, 2, false, 500, 22, 3},
      {61, 500, 1, false, 500, 22, 1},
      {61, 510, 2, false, 510, 22, 2},
      {111, 810, 0, false, 810, 54, 1},
      {111, 810, 0, true, 810, 54, 2},
      {109, 810, 0, false, 810, 52, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.story);
    g_storyProgress = c.story;
    // The six flags are set together, the one condition type 111 is checked against.
    for (int f = 52; f <= 57; ++f) g_eventFlags[f] = c.flags52To57 ? 1 : 0;
    g_eventFlags[kFlagQuizProgress] = c.flag22;
    C_murabito* v = Villager(c.type);
    StartTalk(*v);
    v->Update();
    ReadLines(*v, 0);
    EXPECT_EQ(v->eventStep, kScriptDone);
    EXPECT_EQ(g_storyProgress, c.storyAfter);
    if (c.flag >= 0) {
      EXPECT_EQ(g_eventFlags[c.flag], c.flagAfter);
    }
    Clear();
  }
}

// The caller parks at step 200 with cue phase 10 and the event still open. The bystanders act only
// when updated after that cue: the type-18 villager goes (lifeState 2), and the type-16 one moves
// to x 480, z 768.
TEST_F(Villagers, TheCallerHandsEvent29OverAndTheBystandersWaitForItsCue) {
  g_storyProgress = 20;
  C_murabito* caller = Villager(9, 200);
  C_murabito* leaver = Villager(18, 300);
  C_murabito* mover = Villager(16, 360);
  StartTalk(*caller);
  for (C_murabito* v : {caller, leaver, mover}) v->Update();
  // Before the cue the leaver waits at step 10 and is still alive.
  EXPECT_EQ(leaver->eventStep, 10);
  EXPECT_EQ(leaver->lifeState, 1);
  EXPECT_EQ(QueuedKeys(*caller), std::vector<std::string>{"MEV000100"});
  ReadLines(*caller, 0);
  EXPECT_EQ(caller->eventStep, 200);  // parked: the story script ends the event
  EXPECT_EQ(g_eventPhase, 10);
  EXPECT_EQ(g_eventId, kEventOpeningCall);
  EXPECT_FALSE(VillagerCarriesEvent());
  leaver->Update();
  mover->Update();
  EXPECT_EQ(leaver->lifeState, 2);
  EXPECT_EQ(mover->x, 480);
  EXPECT_EQ(mover->z, 768);
}

// In play without reveal, type 31 is blank with no shadow but stays solid. With reveal mode set it
// animates on cells 517 and 518 and casts a shadow. It blanks again as soon as reveal is cleared.
TEST_F(Villagers, TheHiddenVillagerShowsItselfOnlyToTheRevealForm) {
  C_murabito* v = Villager(31);
  g_updateMode = ModePlay;
  v->Update();
  EXPECT_EQ(v->image, kBlank);
  EXPECT_EQ(v->castsShadow, 0);
  EXPECT_EQ(v->shadowSurface, 0);
  EXPECT_EQ(v->solid, 1);  // still in the way, and can be talked to
  g_revealMode = 1;
  // 30 frames let the animation run, so the image may sit on either cell.
  for (int frame = 0; frame < 30; ++frame) v->Update();
  EXPECT_TRUE(v->image == kVillagerBase + 517 || v->image == kVillagerBase + 518) << v->image;
  EXPECT_EQ(v->castsShadow, 1);
  EXPECT_EQ(v->shadowSurface, 1);
  EXPECT_EQ(v->standImages[StandFront], kVillagerBase + 517);
  g_revealMode = 0;
  v->Update();
  EXPECT_EQ(v->image, kBlank);
  EXPECT_EQ(v->castsShadow, 0);
}

// The margin ends 32 past x 320. With the camera at 353 the airborne villager is frozen and does
// not fall, while at 352 it falls within three frames. An event talk still runs with the camera
// far away.
TEST_F(Villagers, OffScreenInPlayNothingMovesButEventScriptsRun) {
  C_murabito* v = Villager(1, 320);
  v->y -= 40;  // in the air
  const double y = v->y;
  g_cameraX = 320 + 32 + 1;  // just past its right margin
  g_updateMode = ModePlay;
  for (int frame = 0; frame < 10; ++frame) v->Update();
  EXPECT_EQ(v->y, y);
  g_cameraX = 320 + 32;
  for (int frame = 0; frame < 3; ++frame) v->Update();
  EXPECT_GT(v->y, y);
  g_cameraX = 2000;
  StartTalk(*v);
  v->Update();
  EXPECT_EQ(v->eventStep, 100);
}

// Cases traced: map 43 lifts flag 0 from 0 to 4 but leaves 9 at 9, map 391 lifts 22 to 23, and map
// 5 leaves 3 as it was.
TEST_F(Villagers, TheSavePointRaisesFlag0ToItsMapsNumber) {
  const struct {
    int map, before, after;
  } cases[] = {{43, 0, 4}, {43, 9, 9}, {391, 22, 23}, {5, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " flag " << c.before);
    g_currentMap = c.map;
    g_eventFlags[kFlagSavePointsReached] = c.before;
    Villager(kSavePointType);
    EXPECT_EQ(g_eventFlags[kFlagSavePointsReached], c.after);
    Clear();
  }
  // The map is put back so later tests see the room map.
  g_currentMap = kRoomMap;
}

TEST_F(Villagers, ThePlayerTalksToTheFirstBesideItAndIsPromptedOnlyWhenFacing) {
  // Two villagers right of the player, both within reach; the one made last
  // stands first in the list.
  C_kikuo* p = Player(144, 108, kFacingRight);
  C_murabito* farther = Villager(2, 144 + 12 + 12 + 3);
  C_murabito* nearer = Villager(3, 144 + 12 + 12 + 1);
  // Set again after spawning, so each stands exactly where given whatever offset its type adds.
  farther->x = 144 + 12 + 12 + 3;
  nearer->x = 144 + 12 + 12 + 1;
  // The nearer one was spawned last and so stands at the front of the list; ScanContacts must pick
  // it as the object in front.
  ASSERT_EQ(g_liveObjectList.front(), nearer);
  p->ScanContacts();
  EXPECT_EQ(p->objectInFront.Get(), nearer);
  const struct {
    Facing facing;
    int interaction, prompt;
  } cases[] = {{kFacingRight, 1, 2}, {kFacingLeft, 0, 0}, {kFacingDown, 0, 0}, {kFacingUpRight, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << FacingIndex(c.facing));
    p->facing = c.facing;
    p->promptKind = 0;
    p->UpdatePrompt();
    EXPECT_EQ(p->interactionKind, c.interaction);
    EXPECT_EQ(p->promptKind, c.prompt);
  }
  // The save point is examined rather than talked to.
  Clear();
  p = Player(144, 108, kFacingRight);
  C_murabito* save = Villager(kSavePointType, 144 + 12 + 16 + 1);
  save->x = 144 + 12 + 16 + 1;
  p->ScanContacts();
  p->UpdatePrompt();
  // The save point gets prompt 1, where a villager faced the same way gets prompt 2.
  EXPECT_EQ(p->promptKind, 1);
}

// Each approach walks 40 frames at speed 3, 120 units against a 60 start distance, so the
// villager's box always stops the player. frontSide records the approach: 4 from the near side, 3
// from the far side, 1 from the left, 2 from the right.
TEST_F(Villagers, APlayerStoppedByAVillagerCanTalkToItFromEverySideAndCorner) {
  // The player walks into the baker's apprentice (box 15/36/15) until it
  // stops, in line with it or with its edge level with the villager's edge.
  constexpr double kX = 320, kZ = 108, kReach = 15 + 12;  // half widths of the two
  const struct {
    const char* approach;
    double x, z;
    int button, side;
  } cases[] = {
      {"near side, in line", kX, kZ - 60, GameButton::Up, 4},
      {"near side, left corner", kX - kReach, kZ - 60, GameButton::Up, 4},
      {"near side, right corner", kX + kReach, kZ - 60, GameButton::Up, 4},
      {"far side, left corner", kX - kReach, kZ + 60, GameButton::Down, 3},
      {"left side, near corner", kX - 60, kZ - kReach, GameButton::Right, 1},
      {"right side, far corner", kX + 60, kZ + kReach, GameButton::Left, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.approach);
    C_murabito* villager = Villager(102, kX, kZ);
    C_kikuo* p = Player(c.x, c.z);
    p->walkSpeed = 3;
    for (int frame = 0; frame < 40; ++frame) {
      Buttons(*p, {}, {c.button});
      p->UpdateFacing();
      p->MoveX();
      p->ResolveX();
      p->MoveZ();
      p->ResolveZ();
    }
    // Stopped at the villager, not walked past it.
    EXPECT_LT(std::abs(p->x - kX) + std::abs(p->z - kZ), 2 * kReach + 4);
    p->ScanContacts();
    p->UpdatePrompt();
    EXPECT_EQ(p->objectInFront.Get(), villager);
    EXPECT_EQ(p->frontSide, c.side);
    EXPECT_EQ(p->interactionKind, TouchVillager);
    Clear();
  }
}

// Type 80 stands on cell 181 and lands on 189..191; type 81 stands on 193 and lands on 198..200.
// The first update sets the standing image and moves it 12 back in z. Phase 200 fires two cues in
// one frame and reaches step 300. The jump runs to step 400 with its feet at y 160. Phase 300
// shows the landing cells, and phase 400 restores standing at step 600.
TEST_F(Villagers, TheJumpersOfEvent58FollowTheCues) {
  const struct {
    int type, standing, landedFirst;
  } cases[] = {{80, 181, 189}, {81, 193, 198}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    C_murabito* v = Villager(c.type);
    const double z = v->z;
    g_updateMode = ModeEvent;
    g_eventId = EventOf(58);
    g_eventPhase = 0;
    v->eventStep = 0;
    v->Update();
    EXPECT_EQ(v->image, kVillagerBase + c.standing);
    EXPECT_EQ(v->z, z - 12);
    g_eventPhase = 200;  // both cues at once: the effect, then the jump
    v->Update();
    EXPECT_EQ(v->eventStep, 300);
    // Up to 400 frames for the jump. Where it lands is not fixed, only the height.
    for (int frame = 0; frame < 400 && v->eventStep == 300; ++frame) v->Update();
    EXPECT_EQ(v->eventStep, 400);
    EXPECT_EQ(v->y, 160 - v->halfY);  // wherever it landed
    g_eventPhase = 300;
    v->Update();
    v->Update();
    EXPECT_GE(v->image, kVillagerBase + c.landedFirst);
    EXPECT_LE(v->image, kVillagerBase + c.landedFirst + 2);
    g_eventPhase = 400;
    v->Update();
    EXPECT_EQ(v->image, kVillagerBase + c.standing);
    EXPECT_EQ(v->eventStep, 600);
    EXPECT_EQ(g_eventId, EventOf(58));  // participants never end the event
    Clear();
  }
}

// Type 60 in the bamboo event sets its flag on the first frame, reaches step 20 once its lines are
// read, then runs right until removed. With the camera at 1000 it goes only after x passes 1612,
// and the 15 bound allows one step beyond that edge. It leaves the event at phase 20.
TEST_F(Villagers, TheRunnerLeavesOnlyPastTheRightEdgeOfTheView) {
  C_murabito* v = Villager(60, 100);
  g_updateMode = ModeEvent;
  g_eventId = kEventBambooCut;
  g_eventPhase = 10;
  g_cameraX = 1000;
  v->Update();
  EXPECT_EQ(g_eventFlags[kFlagBambooCut], 1);
  ReadLines(*v, 0);
  EXPECT_EQ(v->eventStep, 20);
  int frames = 0;
  // Capped at 500 frames, so a runner that never leaves fails the checks below.
  while (v->lifeState == 1 && frames < 500) {
    v->Update();
    ++frames;
  }
  EXPECT_EQ(v->lifeState, 2);
  EXPECT_GT(v->x, 1000 + 612);
  EXPECT_LE(v->x, 1000 + 612 + 15);
  EXPECT_EQ(g_eventPhase, 20);
  EXPECT_EQ(g_eventVarA, 1);  // the bang past x 448
}

}  // namespace
