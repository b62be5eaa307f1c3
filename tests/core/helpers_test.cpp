// The shared helpers: money, decks, chests, distances, launch speeds, walking,
// shaking, full-width digits, substrings, off-screen culling and event ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Headless mode and library start-up let the tests read the debug text, which is cleared along
// with debug mode and the camera.
class Helpers : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessEnable(true);
    InitLibrary();
    ClearDebugText();
    g_debugMode = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
  }
  void TearDown() override {
    // Leave the game state as a fresh start has it for tests that run after these.
    g_debugMode = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
    g_money = 0;
    std::copy(kStartMembership, kStartMembership + 4, g_partyMembership);
    g_talkTargetId = -1;
    g_eventId = kNoEvent;
    g_nextUpdateMode = 0;
    g_nextUpdateModeFrames = -1;
    ShutdownLibrary();
  }
  // At a fresh start only the first party member is active.
  static constexpr int kStartMembership[4] = {1, 0, 0, 0};
};

TEST_F(Helpers, MoneyStaysWithinItsRange) {
  struct Case {
    int start, delta, expected;
  };
  const Case cases[] = {
      {0, -1, 0},
      {99999999, 1, 99999999},
      {100, -30, 70},
      {99999998, INT_MAX, 99999999},  // would overflow an int add
      {5, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    g_money = c.start;
    AddMoney(c.delta);
    EXPECT_EQ(g_money, c.expected) << c.start << " + " << c.delta;
  }
}

// -1 marks a dealt entry. Five draws must give 0..4 once each and leave every slot at -1.
TEST_F(Helpers, DeckDealsEveryIndexOnceThenReshuffles) {
  C_chara owner;
  int deck[6] = {-1, -1, -1, -1, -1, 12345};  // the last entry is outside the deck
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(DrawFromDeck(deck, &owner, 5));
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(deck[i], -1) << i;
  // Empty: the next draw shuffles a fresh deck.
  const int next = DrawFromDeck(deck, &owner, 5);
  EXPECT_TRUE(next >= 0 && next < 5);
  EXPECT_EQ(std::count(deck, deck + 5, -1), 1);
  EXPECT_EQ(deck[5], 12345);
}

TEST_F(Helpers, ShuffleTakesEachRandomPickFromWhatIsLeft) {
  C_chara owner;
  int deck[3] = {};
  // Pool 0 1 2: pick slot 2 (2), then slot 0 of 0 1 (0), and 1 is left.
  ForceRandomResults({2, 0});
  ShuffleDeck(3, &owner, deck);
  EXPECT_EQ(std::vector<int>(deck, deck + 3), (std::vector<int>{2, 0, 1}));

  // 99 is the largest size accepted, and it must still come out as a permutation of 0..98.
  int big[99];
  ShuffleDeck(99, &owner, big);
  std::vector<int> sorted(big, big + 99);
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 99; ++i) EXPECT_EQ(sorted[i], i);
}

TEST_F(Helpers, DeckSizesOutsideOneTo99TouchNothing) {
  C_chara owner;
  // For a size of 0, -1, 100 or INT_MAX, a draw returns 0 and neither call writes to the deck. A
  // one-entry deck always deals 0.
  for (int n : {0, -1, 100, INT_MAX}) {
    SCOPED_TRACE(n);
    int deck[4] = {-1, 7, 7, 7};
    EXPECT_EQ(DrawFromDeck(deck, &owner, n), 0);
    EXPECT_EQ(std::vector<int>(deck, deck + 4), (std::vector<int>{-1, 7, 7, 7}));
    ShuffleDeck(n, &owner, deck);
    EXPECT_EQ(std::vector<int>(deck, deck + 4), (std::vector<int>{-1, 7, 7, 7}));
  }
  int one[1] = {-1};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DrawFromDeck(one, &owner, 1), 0);
}

TEST_F(Helpers, ChestContentsComeFromTheTable) {
  struct Case {
    int chest, kind, index;
  };
  const Case cases[] = {
      {1, 0, 3},   {12, 1, 85}, {46, 1, 79}, {74, 1, 89}, {87, 0, 15}, {99, 0, 11},
      {0, 0, 0},   {100, 0, 0}, {-1, 0, 0},  {INT_MIN, 0, 0},
  };
  for (const Case& c : cases) {
    const ChestContent got = ChestContents(c.chest);
    EXPECT_EQ(got.kind, c.kind) << "chest " << c.chest;
    EXPECT_EQ(got.index, c.index) << "chest " << c.chest;
  }
}

TEST_F(Helpers, DistancesAndAnglesPointFromTheSecondPointToTheFirst) {
  EXPECT_DOUBLE_EQ(Distance2D(3, 0, 4, 0), 5.0);

  C_chara c;
  double heading = 9, pitch = 9;
  // The distance is 5 from the 3 and 4 offsets alone. The -5 vertical offset shows up only in the
  // pitch, atan2(-5, 5).
  DistanceAndAngles(0, 3, -5, 0, 0, 4, &c, &heading, &pitch);
  EXPECT_DOUBLE_EQ(c.distance, 5.0);
  EXPECT_DOUBLE_EQ(heading, std::atan2(-4.0, -3.0));
  EXPECT_DOUBLE_EQ(pitch, std::atan2(-5.0, 5.0));

  // Without both outputs nothing is written.
  c.distance = 1;
  DistanceAndAngles(0, 3, 0, 0, 0, 4, &c, &heading, nullptr);
  EXPECT_EQ(c.distance, 1);

  g_cameraX = 1;
  g_cameraY = 2;
  g_cameraZ = 3;
  // sqrt(4 + 9 + 36) = 7.
  EXPECT_DOUBLE_EQ(DistanceFromCamera(3, 5, 9), 7.0);  // 2, 3, 6
}

TEST_F(Helpers, NegativeSquareRootsGiveZeroAndWarnOnlyInDebugMode) {
  // Outside debug mode a negative argument gives 0 and writes no text.
  EXPECT_EQ(GuardedSqrt(-1.0), 0.0);
  EXPECT_EQ(HeadlessDebugText(), "");
  g_debugMode = 1;
  EXPECT_EQ(ReportNegativeSqrt(), 0.0);
  EXPECT_EQ(HeadlessDebugText(), "エラー：sqrtの引数が負の値です。\n");
  EXPECT_DOUBLE_EQ(GuardedSqrt(2.25), 1.5);
}

TEST_F(Helpers, LaunchSpeedAcrossLevelGroundKeepsTheVerticalSpeed) {
  C_chara c;
  c.speedY = -8;
  // h = 50: |0.5 x 50 / -8| / 2
  EXPECT_DOUBLE_EQ(CalcSpdForVy(0, 30, 100, 100, 0, 40, 0.5, &c), 1.5625);
  EXPECT_EQ(c.speedY, -8);
}

TEST_F(Helpers, LaunchTooWeakForAHigherTargetIsRaised) {
  C_chara c;
  c.speedY = -2;
  g_debugMode = 1;
  // Gravity 1: a launch of 2 rises 2 + 1 = 3 pixels, the target is 10 up.
  // Raised 3, 4, 5 until the sum 3 + 4 + 5 = 12 exceeds 10 - 3 + 2.
  const double speed = CalcSpdForVy(0, 10, 0, -10, 0, 0, 1.0, &c);
  EXPECT_EQ(c.speedY, -5);
  // The flight lands on the way down: -5 T + T (T - 1) / 2 = -10.
  const double frames = (11 + std::sqrt(41.0)) / 2;
  EXPECT_NEAR(speed, 10 / frames, 1e-12);
  // Because debug mode is on, the raise is reported and names the function.
  EXPECT_NE(HeadlessDebugText().find("CalcSpdForVy"), std::string::npos);
}

TEST_F(Helpers, LaunchAndHopSpeedsStayFiniteWhenADivisorIsZero) {
  struct Case {
    double vy, gravity, yTo;
  };
  // Zero vertical speed on level ground, zero gravity with a height to cover.
  for (Case k : {Case{0, 0.5, 0}, Case{-4, 0, 0}, Case{-4, 0, 30}, Case{0, 0, 30}}) {
    C_chara c;
    c.speedY = k.vy;
    // Each case has a zero vertical speed or zero gravity. The result only has to be finite,
    // without any particular value.
    const double s = CalcSpdForVy(0, 30, 0, k.yTo, 0, 40, k.gravity, &c);
    EXPECT_TRUE(std::isfinite(s)) << k.vy << " " << k.gravity << " " << k.yTo;
  }
  EXPECT_EQ(HopSpeedForDistance(0, 30, 0, 40, 2), -6);  // -floor(50 / 2 / 4)
  // A zero last argument gives 0 instead of a division.
  EXPECT_EQ(HopSpeedForDistance(0, 30, 0, 40, 0), 0);
}

TEST_F(Helpers, WalkToStepsAlongTheHeadingAndSnapsOnArrival) {
  C_chara c;
  c.x = 0;
  c.z = 0;
  c.y = 7;
  c.heading = 0;
  c.walkSteps = 0;
  // Heading 0 moves along +x, 4 per call: first 4, then 8. The third call covers the remaining 2,
  // snaps to 10 and returns 1, leaving y alone.
  EXPECT_EQ(c.WalkTo(10, 0, 4), 0);
  EXPECT_DOUBLE_EQ(c.x, 4);
  EXPECT_EQ(c.walkSteps, 1);
  EXPECT_EQ(c.WalkTo(10, 0, 4), 0);
  EXPECT_EQ(c.WalkTo(10, 0, 4), 1);  // 2 left, within one step
  EXPECT_EQ(c.x, 10);
  EXPECT_EQ(c.y, 7);

  // A heading that never reaches the target snaps after 301 steps.
  c.x = c.z = 0;
  c.heading = M_PI;  // away from it
  c.walkSteps = 0;
  int calls = 0;
  while (c.WalkTo(100, 100, 1) == 0) ASSERT_LT(++calls, 1000);
  // calls counts only the calls that return 0, so the snap comes on the 302nd call.
  EXPECT_EQ(calls, 301);
  EXPECT_EQ(c.x, 100);
  EXPECT_EQ(c.z, 100);
}

TEST_F(Helpers, ShakeFlipsEveryTwoFramesAndLastsFourPerShake) {
  C_chara c;
  c.shakesLeft = 2;
  c.shakePhase = 0;
  c.shakeOffset = 3;
  // The sign flips every two frames across eight frames for the two shakes. Once shakesLeft
  // reaches 0, the offset holds at 3.
  const int expected[] = {3, -3, -3, 3, 3, -3, -3, 3, 3, 3};
  for (int frame = 0; frame < 10; ++frame) {
    c.StepShake();
    EXPECT_EQ(c.shakeOffset, expected[frame]) << "frame " << frame;
  }
  EXPECT_EQ(c.shakesLeft, 0);
}

TEST_F(Helpers, FullWidthDigits) {
  struct Case {
    int value;
    const char* text;
    int length;
  };
  const Case cases[] = {
      {0, "０", 0},          {9, "９", 0},      {10, "１０", 1},
      {105, "１０５", 2},    {-5, "０", 0},     {INT_MIN, "０", 0},
      {INT_MAX, "２１４７４８３６４７", 9},
  };
  C_chara c;
  for (const Case& k : cases) {
    EXPECT_EQ(c.ToFullWidthDigits(k.value), k.text) << k.value;
    EXPECT_EQ(c.digitText, k.text);
    EXPECT_EQ(c.digitTextLength, k.length) << k.value;
  }
}

TEST_F(Helpers, SubstringOrDefault) {
  struct Case {
    int length, pos;
    const char* expected;
  };
  const Case cases[] = {
      {3, 1, "bcd"},  // reaches exactly the end
      {4, 1, "def"},  // one byte more
      {4, 0, "abcd"}, {0, 0, "def"}, {1, -1, "def"}, {1, 4, "def"}, {INT_MAX, 1, "def"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SubstrOrDefault(c.length, "abcd", c.pos, "def"), c.expected)
        << c.length << " at " << c.pos;
}

TEST_F(Helpers, ObjectsBeyondTheViewAndItsMarginsAreMarkedDying) {
  g_cameraX = 100;
  g_cameraY = 50;
  g_cameraZ = 20;
  struct Case {
    double x, y, z;
    int lifeState;
  };
  // Margins 10 and 20; screen y = y - z - 50 + 20.
  const Case cases[] = {
      {300, 200, 0, 1},
      {622, 200, 0, 1},  // x - 10 = camera x + 512
      {623, 200, 0, 2},
      {90, 200, 0, 1},
      {89, 200, 0, 2},
      {300, 434, 0, 1},  // screen y 404 - 20 = 384
      {300, 435, 0, 2},
      {300, 10, 0, 1},   // screen y -20 + 20 = 0
      {300, 10, 1, 2},
  };
  for (const Case& k : cases) {
    C_chara c;
    c.x = k.x;
    c.y = k.y;
    c.z = k.z;
    c.CullOffscreen(10, 20);
    EXPECT_EQ(c.lifeState, k.lifeState) << k.x << ", " << k.y << ", " << k.z;
  }
}

TEST_F(Helpers, EndEventAsksForPlayModeAtTheEndOfThePass) {
  g_talkTargetId = 4;
  g_eventId = EventOf(33);
  g_nextUpdateMode = 0;
  g_nextUpdateModeFrames = -1;
  // Ending an event clears the talk target and event id and requests play mode after 0 frames.
  EndEvent();
  EXPECT_EQ(g_talkTargetId, -1);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_nextUpdateMode, ModePlay);
  EXPECT_EQ(g_nextUpdateModeFrames, 0);
}

TEST_F(Helpers, FirstActiveMember) {
  struct Case {
    int membership[4];
    int expected;
  };
  // Only a value of exactly 1 counts as active: {0, 2, 0, 1} gives 3. With no active member the
  // result is 0.
  const Case cases[] = {{{1, 0, 0, 0}, 0}, {{0, 0, 1, 1}, 2}, {{0, 0, 0, 0}, 0}, {{0, 2, 0, 1}, 3}};
  for (const Case& c : cases) {
    std::copy(c.membership, c.membership + 4, g_partyMembership);
    EXPECT_EQ(FirstActiveMember(), c.expected);
  }
}

}  // namespace
