// Event actors: what the room objects make inside their story windows, how an
// actor finds (and loses) the field player, the draw-order pins, the drop of
// event 29 with and without ground, and every type driven through its event's
// cues to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "events/ev_kodogu.h"
#include "field/field_objects.h"
#include "field/gimmick_fixture.h"

namespace {

constexpr double kX = 1000, kY = 2000, kZ = 3000;

struct Made {
  int type, variant;
  double dx, dy, dz;  // offset from the naming cell
};

// The actors in the order they were made (the live list holds the last first).
std::vector<C_evKodogu*> Actors() {
  std::vector<C_evKodogu*> out;
  for (auto it = g_liveObjectList.rbegin(); it != g_liveObjectList.rend(); ++it)
    if (auto* a = dynamic_cast<C_evKodogu*>(*it)) out.push_back(a);
  return out;
}

double RowFloor(double y) { return (std::floor(y / 16) + 1) * 16; }

class EvKodoguRoom : public GimmickRoom {
 protected:
  void SetUp() override {
    GimmickRoom::SetUp();
    EmptyMap(8, 8, 8);
    g_storyProgress = 0;
  }

  // One frame as the scene runs it: the actors update, and those not pinned
  // get their depth keys again.
  static void Frame() {
    for (C_evKodogu* a : Actors())
      if (a->lifeState == 1) {
        a->Update();
        if (!a->keepDepthKeys) RecomputeDepthKeys(a);
      }
  }

  // Deletes every object but the field player, and puts the event state back.
  void Clear() {
    g_liveObjectList.remove_if([this](C_obj* o) {
      if (o == player_) return false;
      delete o;
      return true;
    });
    player_->lifeState = 1;
    g_fieldPlayer.Set(player_);
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_eventPhase = g_eventVarA = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
  }

  static void StartEvent(EventId eventId) {
    g_updateMode = ModeEvent;
    g_eventId = eventId;
    g_eventPhase = 0;
    for (C_obj* o : g_liveObjectList) o->eventStep = 0;
  }
};

TEST_F(EvKodoguRoom, RoomObjectsMakeTheirActorsOnlyInsideTheirStoryWindows) {
  struct Case {
    const char* name;
    int progress;
    std::vector<Made> made;
  };
  // Fixed places (types 1, 10 and 12) are checked by the next test.
  const std::vector<Case> cases = {
      {"evkd001", 0, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},
      {"evkd001", 10, {}},
      {"evkd002", 20, {{2, 0, 16, 0, 0}, {3, 0, -64, -112, 0}, {4, 0, 16, -384, -64}}},
      {"evkd002", 30, {}},
      {"evkd003", 30, {{5, 0, 16, 0, 0}, {6, 0, 16, 0, 144}, {7, 0, 320, 0, 48},
                       {8, 0, -320, 0, -132}, {9, 0, -64 - kX, 0, -168}}},
      {"evkd004", 60, {{10, 0, 0, 0, 0}, {11, 0, 16, 0, 672}, {12, 0, 0, 0, 0}, {12, 1, 0, 0, 0},
                       {12, 2, 0, 0, 0}, {12, 3, 0, 0, 0}, {12, 4, 0, 0, 0}, {12, 5, 0, 0, 0}}},
      {"evkd004", 80, {{10, 0, 0, 0, 0}}},
      {"evkd004", 100, {}},
      {"evkd005", 90, {{13, 0, 16, 0, 0}}},
      {"evkd006", 100, {{15, 0, -320, 0, -72}, {14, 0, 16, 0, 0}}},
      {"evkd007", 110, {{16, 0, 48, 0, 0}, {17, 0, -16, 0, 0}, {18, 0, 48, 0, 0}}},
      {"evkd008", 140, {{19, 0, 0, -384, 0}}},
      {"evkd009", 160, {{20, 0, 16, 0, 0}, {21, 0, -320, 0, -72}}},
      {"evkd010", 170, {{22, 0, 16, -384, 0}}},
      {"evkd011", 200, {{23, 0, 16, 0, 0}}},
      {"evkd011", 210, {{23, 0, 16, 0, 0}}},
      {"evkd011", 220, {}},
      {"evkd012", 220, {{24, 0, 16, -384, 0}}},
      {"evkd013", 230, {{25, 0, 16, -384, 0}, {26, 0, -64, -384, 0}, {27, 0, 0, 0, 0},
                        {28, 0, 16, -250, 0}, {49, 0, 0, 0, 0}, {49, 1, 0, 0, 0}}},
      {"evkd014", 240, {{50, 0, -16, 0, 0}, {51, 0, 48, 0, 0}}},
      {"evkd015", 250, {{52, 0, -16, 0, 0}, {53, 0, 48, 0, 0}}},
      {"evkd016", 280, {{54, 0, 0, 0, -192}, {55, 0, 32, 0, -192}, {56, 0, 16, 0, 0}}},
      {"evkd017", 300, {{57, 0, 16, 0, -72}, {58, 0, 16, 0, -120}}},
      {"evkd018", 310, {{59, 0, -32, 0, 0}, {60, 0, 64, 0, 0}, {61, 0, 16, 0, 0},
                        {62, 0, 16, 32, -240}, {63, 0, 16, 32, -240}}},
      {"evkd019", 320, {{64, 0, -16, 0, 0}, {65, 0, 48, 0, 0}}},
      {"kamezu1", 360, {{66, 0, 16, 0, 0}}},
      {"kamezu4", 360, {{69, 0, 16, 0, 0}}},
      {"kamezu4", 370, {}},
      {"evkd020", 370, {{70, 0, 16, 0, -24}, {71, 0, -16, 32, -96}, {72, 0, 48, 32, -96},
                        {73, 0, -16, 32, -192}, {74, 0, 48, 32, -192}, {75, 0, -16, 32, -192},
                        {75, 1, 48, 32, -192}, {76, 0, 0, -384, 0}}},
      {"evkd021", 390, {{77, 0, -16, 0, 0}, {78, 0, 48, 0, 0}}},
      {"evkd022", 450, {{79, 0, 16, 0, 0}}},
      {"evkd023", 460, {{80, 0, 16, 0, 0}}},
      {"evkd024", 470, {{81, 0, 16, 0, -12}, {82, 0, -48, 0, 240}, {86, 0, 16, 0, -36},
                        {83, 0, 16, 16, -240}, {84, 0, 16, 16, -240}, {85, 0, 16, 16, -240}}},
      {"evkd025", 480, {{87, 0, 16, 0, 0}, {88, 0, 16, 0, 0}, {89, 0, 16, 0, 0}}},
      {"evkd026", 510, {{90, 0, 16, 0, 0}}},
      {"evkd027", 520, {}},
      {"evkd032", 580, {{91, 0, 0, 0, 0}, {92, 0, 0, 0, 0}, {93, 0, 0, 0, 0}, {94, 0, 0, 0, 12}}},
      {"evkd033", 610, {{95, 0, 0, 0, 0}, {96, 0, 0, 0, 0}, {97, 0, 0, 0, 0}, {98, 0, 16, 0, 0},
                        {99, 0, 16, 0, 120}, {100, 0, 16, -160, 120}, {101, 0, 0, 0, 0},
                        {101, 1, 0, 0, 0}}},
      {"evkd034", 620, {{102, 0, 16, -480, 0}}},
      {"evkd035", 630, {{103, 0, 0, 0, 0}, {104, 0, -32, 0, 24}, {104, 1, 32, 0, 24}}},
      {"evkd036", 650, {{106, 0, -64, 0, 0}, {105, 0, 64, 0, 0}, {107, 0, -224, 0, 0}}},
      {"evkd037", 670, {{108, 0, 0, 0, 0}}},
      {"evkd038", 700, {{109, 0, -96, 0, -48}, {110, 0, 16, -400, 0}, {111, 0, -64, -400, 0}}},
      {"evkd039", 710, {{112, 0, 0, 0, 0}}},
      {"evkd040", 720, {{113, 0, 0, 0, 0}, {114, 0, 0, 0, 0}, {115, 0, 0, 0, 0},
                        {116, 0, -16, -450, 0}, {117, 0, -16, 0, 0}, {118, 0, -16, -300, 96},
                        {119, 0, -16, 0, 0}}},
      {"evkd041", 730, {{120, 0, -8, -120, -32}}},
      {"evkd042", 39, {}},
      {"evkd042", 40, {{121, 0, 0, 0, 0}, {122, 0, 0, 0, 0}, {123, 0, 0, 0, 0}, {124, 0, 0, 0, 0},
                       {125, 0, 0, 0, 0}, {126, 0, 0, 0, 0}}},
      {"evkd042", 749, {{121, 0, 0, 0, 0}, {122, 0, 0, 0, 0}, {123, 0, 0, 0, 0}, {124, 0, 0, 0, 0},
                        {125, 0, 0, 0, 0}, {126, 0, 0, 0, 0}}},
      {"evkd042", 750, {}},
      {"evkd043", 760, {{127, 0, 0, 0, 0}, {128, 0, 0, 0, 0}, {129, 0, 0, 0, 0}, {130, 0, 0, 0, 339}}},
      {"evkd044", 770, {{131, 0, 0, 0, 0}, {132, 0, 0, 0, 0}, {133, 0, 0, 0, 384}}},
      {"evkd045", 780, {{134, 0, 0, 0, 0}, {135, 0, 0, 0, 336}}},
      {"evkd046", 790, {{136, 0, 0, 0, 0}, {137, 0, 0, 0, 0}, {138, 0, 0, 0, 0}, {139, 0, 0, -32, 312}}},
      {"evkd047", 790, {}},
      {"evkd047", 800, {{140, 0, 16, 0, 0}}},
      {"evkd047", 810, {}},
      {"evkd048", 800, {}},
      {"evkd048", 810, {{141, 0, -16, 0, 0}}},
      {"evkd048", 820, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at progress " << c.progress);
    Clear();
    g_storyProgress = c.progress;
    CreateFieldObject(c.name, kX, kY, kZ);
    const std::vector<C_evKodogu*> made = Actors();
    ASSERT_EQ(made.size(), c.made.size());
    for (size_t i = 0; i < made.size(); ++i) {
      const C_evKodogu& a = *made[i];
      const Made& m = c.made[i];
      SCOPED_TRACE(testing::Message() << "actor " << m.type << "." << m.variant);
      EXPECT_EQ(a.actorType, m.type);
      EXPECT_EQ(a.variant, m.variant);
      if (m.type == 1 || m.type == 10 || m.type == 12) continue;
      EXPECT_EQ(a.x, kX + m.dx);
      EXPECT_EQ(a.z, kZ + m.dz);
      // Either at the spawn height, or standing on the floor of that row
      // (type 139 a row lower).
      const double spawnY = kY + m.dy;
      const double feet = a.y + a.halfY;
      EXPECT_TRUE(a.y == spawnY || feet == RowFloor(spawnY) || (m.type == 139 && feet == RowFloor(spawnY) + 16))
          << "y " << a.y;
    }
  }
}

TEST_F(EvKodoguRoom, LooksAtConstructionFollowTheStoryAndTheFixedPlaces) {
  g_storyProgress = 200;
  CreateFieldObject("evkd011", kX, kY, kZ);
  EXPECT_EQ(Actors()[0]->image, g_blankImage);  // the girl appears from 210 on
  EXPECT_EQ(Actors()[0]->castsShadow, 0);
  Clear();
  g_storyProgress = 210;
  CreateFieldObject("evkd011", kX, kY, kZ);
  EXPECT_EQ(Actors()[0]->image, SheetCell(Sheet::Onna, 129));
  EXPECT_EQ(Actors()[0]->castsShadow, 1);

  Clear();
  g_storyProgress = 80;
  CreateFieldObject("evkd004", kX, kY, kZ);
  const C_evKodogu& giant = *Actors()[0];
  EXPECT_EQ(giant.image, SheetCell(Sheet::EnemyHuge, 0));
  EXPECT_EQ(giant.castsShadow, 1);
  EXPECT_EQ(giant.x, 256);
  EXPECT_EQ(giant.y, 64);
  EXPECT_EQ(giant.z, 780);
  Clear();
  g_storyProgress = 60;
  CreateFieldObject("evkd004", kX, kY, kZ);
  EXPECT_EQ(Actors()[0]->image, g_blankImage);
  const double places[6][3] = {{113, -424, 1202}, {113, -424, 1102}, {399, -424, 1202},
                               {399, -424, 1102}, {113, -424, 1152}, {399, -424, 1152}};
  for (int v = 0; v < 6; ++v) {
    const C_evKodogu& small = *Actors()[static_cast<size_t>(2 + v)];
    EXPECT_EQ(small.x, places[v][0]) << v;
    EXPECT_EQ(small.y, places[v][1]) << v;
    EXPECT_EQ(small.z, places[v][2]) << v;
  }
}

TEST_F(EvKodoguRoom, OnlyTheExistingTypesAreMadeAndEachHasAScript) {
  for (int type : {-1, 29, 35, 48, 142, 1000}) {
    EXPECT_FALSE(IsEvKodoguType(type)) << type;
    EXPECT_EQ(SpawnEvKodogu(type, 0, kX, kY, kZ), nullptr) << type;
  }
  EXPECT_TRUE(Actors().empty());
  // Every type below the limit exists but for the unused run 29 to 48, and
  // each has its script and its event.
  for (int type = 0; type < kEvKodoguTypeLimit; ++type) {
    EXPECT_EQ(IsEvKodoguType(type), type < 29 || type > 48) << type;
    if (!IsEvKodoguType(type)) continue;
    EXPECT_NE(FindEvKodoguScript(type), nullptr) << type;
    EXPECT_NE(EvKodoguEventId(type), kNoEvent) << type;
  }
}

TEST_F(EvKodoguRoom, AnActorGoesWithoutAPlayerAndWhenThePlayerGoes) {
  C_evKodogu* a = SpawnEvKodogu(0, 0, kX, kY, kZ);
  g_fieldPlayer.Set(nullptr);
  a->Update();
  EXPECT_EQ(a->lifeState, 2);

  g_fieldPlayer.Set(player_);
  C_evKodogu* b = SpawnEvKodogu(0, 0, kX, kY, kZ);
  b->Update();
  EXPECT_EQ(b->lifeState, 1);
  player_->lifeState = 2;
  b->Update();
  EXPECT_EQ(b->lifeState, 2);
}

TEST_F(EvKodoguRoom, AnActorOfAnotherEventStaysAsItIs) {
  C_evKodogu* a = SpawnEvKodogu(0, 0, kX, kY, kZ);
  const double y = a->y;
  StartEvent(kEventOpeningCall);
  g_eventPhase = 500;
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(a->lifeState, 1);
  EXPECT_EQ(a->eventStep, 0);
  EXPECT_EQ(a->x, kX);
  EXPECT_EQ(a->y, y);
}

TEST_F(EvKodoguRoom, TheTortoisesAnimateInPlayModeAndTheOthersStandStill) {
  C_evKodogu* tortoise = SpawnEvKodogu(66, 0, kX, kY, kZ);
  C_evKodogu* still = SpawnEvKodogu(0, 0, kX, kY, kZ);
  g_updateMode = ModePlay;
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    Frame();
    seen.push_back(tortoise->image);
    EXPECT_EQ(still->image, SheetCell(Sheet::EnemySmall, 161));
  }
  const int a = SheetCell(Sheet::MobEnemy, 345), b = SheetCell(Sheet::MobEnemy, 346);
  EXPECT_EQ(seen, (std::vector<int>{a, a, a, a, a, b, b, b, b, b, a, a}));
}

// Fixed depth keeps its key against the scene's recomputation and drops the
// shadow; pinned keeps the shadow; normal depth hands the key back.
TEST_F(EvKodoguRoom, PinnedActorsKeepTheirDrawOrderUntilReleased) {
  struct Case {
    int type, eventId;
    int cue;        // the cue that pins it
    int key;
    int shadow;     // the shadow flag while pinned
    int releaseCue; // 0: stays pinned
  };
  const Case cases[] = {
      {27, 48, 700, 2005, 0, 800},  // over the field, under the picture
      {75, 66, 0, 2003, 0, 0},      // from construction
      {101, 95, 0, 2003, 0, 0},
      {120, 112, 0, 110, 0, 0},     // over the picture, under the dialogue windows
      {139, 119, 1100, 200, 0, 1200},
      {49, 48, 0, 200, 0, 0},       // pinned on its first frame, shadow as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    Clear();
    C_evKodogu* a = SpawnEvKodogu(c.type, 0, kX, kY, kZ);
    const int shadowBefore = a->castsShadow;
    StartEvent(EventOf(c.eventId));
    for (int i = 0; i < 400 && a->keepDepthKeys == 0; ++i) {
      g_eventPhase = c.cue;  // held against the cues the actor writes on its way
      Frame();
    }
    EXPECT_EQ(a->depthKey, c.key);
    EXPECT_EQ(a->keepDepthKeys, 1);
    EXPECT_EQ(a->castsShadow, c.type == 49 ? shadowBefore : c.shadow);
    if (c.releaseCue == 0) continue;
    Frame();  // the scene leaves a kept key alone
    EXPECT_EQ(a->depthKey, c.key);
    g_eventPhase = c.releaseCue;
    Frame();
    EXPECT_EQ(a->keepDepthKeys, 0);
    EXPECT_EQ(a->castsShadow, 1);
    EXPECT_GT(a->depthKey, 9000);  // keyed among the field objects again
  }
}

TEST_F(EvKodoguRoom, ThePropOverTheHeadIsCarriedToThePlayerAndPinnedOverThePicture) {
  PutPlayer(200, 100, 300);
  C_evKodogu* jar = SpawnEvKodogu(18, 0, 100, 50, 200);
  StartEvent(EventOf(38));
  g_eventPhase = 500;
  Frame();
  EXPECT_EQ(jar->y, 100 - 16 - 20);  // 20 above the top of the player's box
  EXPECT_EQ(jar->image, SheetCell(Sheet::ObjectSmall, 256));
  int frames = 1;
  while (g_eventPhase != 600 && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(g_eventPhase, 600);
  EXPECT_EQ(jar->x, 200);
  EXPECT_EQ(jar->z, 300);
  EXPECT_EQ(jar->depthKey, 200);
  EXPECT_GT(frames, 120);  // it waits two seconds before it moves
  g_eventPhase = 700;
  Frame();
  EXPECT_EQ(jar->lifeState, 2);
}

// Event 29: the script drops the monster with cue 20 and waits for 30.
TEST_F(EvKodoguRoom, TheDroppedMonsterWritesItsCueWhetherOrNotItLands) {
  struct Case {
    const char* what;
    bool floor;
    int firstCue;
    bool writes30;
    int latestFrame;  // the frame by which 30 is written
  };
  const Case cases[] = {
      {"lands on the floor", true, 20, true, 150},
      {"never finds ground", false, 20, true, 301 + 61},
      {"the cue jumps past 20", true, 21, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    EmptyMap(8, 12, 8);
    if (c.floor) Floor(8, 12, 8, 8);  // rows from y 128 down are solid
    g_fieldPlayer.Set(player_);
    g_cameraX = 40;
    g_cameraY = 7;
    C_evKodogu* monster = SpawnEvKodogu(4, 0, 100, -200, 100);
    StartEvent(kEventOpeningCall);
    Sounds();
    g_eventPhase = 10;
    Frame();
    g_eventPhase = c.firstCue;
    int frame = 0;
    while (g_eventPhase != 30 && frame < 500) {
      Frame();
      ++frame;
    }
    if (!c.writes30) {
      EXPECT_NE(g_eventPhase, 30);
      EXPECT_EQ(monster->image, g_blankImage);
      continue;
    }
    EXPECT_EQ(g_eventPhase, 30);
    EXPECT_LE(frame, c.latestFrame);
    EXPECT_EQ(monster->y, 128);
    EXPECT_EQ(monster->castsShadow, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{1});  // the thud
    EXPECT_EQ(g_cameraX, 40);  // the shake ends where it began
    EXPECT_EQ(g_cameraY, 7);
    g_eventPhase = 40;
    for (int i = 0; i < 179; ++i) Frame();
    EXPECT_EQ(monster->lifeState, 1);
    Frame();
    EXPECT_EQ(monster->lifeState, 2);
  }
}

// Every type driven by its event's cues, each value held until the actor is
// quiet (neither stepping nor moving for longer than any of its timers), from
// 0 to beyond the last value any script waits for: it must reach its removal,
// or, for the types that stay in the scene, stand idle in its last step.
TEST_F(EvKodoguRoom, EveryTypeReachesItsEndThroughItsEventsCues) {
  constexpr int kStageCap = 1300;
  constexpr int kQuiet = 125;
  const std::vector<int> kStays = {5,   9,   10,  16,  17,  19,  26,  27,  64,  65,  73,  74,
                                   76,  77,  78,  81,  83,  84,  85,  87,  88,  89,  91,  92,
                                   93,  95,  96,  97,  100, 113, 114, 115, 118, 119, 127, 128,
                                   129, 131, 132, 133, 134, 135, 136, 137, 138, 139};
  for (int type = 0; type < kEvKodoguTypeLimit; ++type) {
    if (!IsEvKodoguType(type)) continue;
    SCOPED_TRACE(testing::Message() << "type " << type);
    Clear();
    EmptyMap(16, 24, 16);
    Floor(16, 24, 16, 16);  // ground at y 256
    g_fieldPlayer.Set(player_);
    PutPlayer(300, 200, 300);
    g_storyProgress = type == 13 ? 90 : (type >= 87 && type <= 89) ? 480 : 800;
    C_evKodogu* a = SpawnEvKodogu(type, type == 12 ? 3 : 1, 200, 100, 200);
    ASSERT_NE(a, nullptr);
    StartEvent(EvKodoguEventId(type));
    std::vector<int> cues = {0};
    if (EvKodoguEventId(type) == kEventOpeningCall)
      cues.insert(cues.end(), {10, 20, 40, 50});
    else
      for (int c = 100; c <= 3400; c += 100) cues.push_back(c);
    int frames = 0;
    for (int cue : cues) {
      g_eventPhase = cue;
      int quiet = 0;
      for (int i = 0; i < kStageCap && a->lifeState == 1 && quiet < kQuiet; ++i) {
        const int step = a->eventStep;
        const double x = a->x, y = a->y, z = a->z;
        Frame();
        ++frames;
        quiet = (step == a->eventStep && x == a->x && y == a->y && z == a->z) ? quiet + 1 : 0;
      }
    }
    // The last timers and moves run out.
    for (int i = 0; i < kStageCap && a->lifeState == 1; ++i) Frame();
    const bool stays = std::count(kStays.begin(), kStays.end(), type) > 0;
    EXPECT_EQ(a->lifeState, stays ? 1 : 2);
    if (a->lifeState == 1) {
      const int step = a->eventStep;
      const double x = a->x, y = a->y, z = a->z;
      for (int i = 0; i < 60; ++i) Frame();
      EXPECT_EQ(a->eventStep, step) << "still stepping";
      EXPECT_TRUE(a->x == x && a->y == y && a->z == z) << "still moving";
      EXPECT_GE(step, 10) << "never started";
    }
    EXPECT_GT(frames, 0);
  }
}

}  // namespace
