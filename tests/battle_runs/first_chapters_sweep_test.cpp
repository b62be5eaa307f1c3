// The battles of the first chapters (encounters 0..23, 141 and 142) and of the
// middle chapters (24..65), of the enemies of kinds 45 to 62 (66..114 and
// 123), of kinds 63 to 65, 67 to 73 (115..117, 119..122, 124..140), of the
// bosses of kinds 66 and 74 to 76 (118, 143..145, 149) and of the final boss
// (146..148) played to their end through the real frame loop with playrun's
// bots, two ways:
//   - guarded: the party attacks and the guard bot blocks every hit it can;
//     the party wins and takes no damage from a hit that could be guarded;
//   - unguarded: nobody guards and the party does nothing of use, so the
//     enemies win where they can hurt anyone at all; where they cannot, the
//     party attacks and wins without losing HP.
// By default each encounter plays one seed guarded and another unguarded, a
// different choice from encounter to encounter; most encounters from 24 on
// play only one of the two (oneRun), the long battles from 66 guarded on even
// encounters and unguarded on odd ones, except the two bosses, the duel and
// the storytellers (who cannot win). BATTLE_RUNS_ALL=1 plays every seed 1..5
// both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "tools/playrun/battle.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr int kGameOverMap = 411;
constexpr int kSeedCount = 5;

struct Encounter {
  int id;
  // The enemies can hurt the party: of these only the skulls (never attack)
  // and the uncle (every hit does 0) cannot.
  bool enemiesCanWin;
  // The level of the guarded party: low, so the enemies get their turns, but
  // high enough to beat the bosses and the tough chest within the frame limit.
  int level;
  // The idle party: this many members at level 1. The new graduate hits for
  // 2 about once a round (20 s), and waits a minute for his cue on his first
  // turn: against him only one member falls within the frame limit.
  int idleMembers = 2;
  // By default only one run: guarded where guardedByDefault, else unguarded.
  bool oneRun = false;
  bool guardedByDefault = false;
  // The idle party's first character: the police of 117 never shoot
  // character 1, so their idle party is one without it.
  int idleFirst = 0;
  int frameLimit = kFrameLimit;
  // The boss ends the battle itself: no victory phase, one way out, and no
  // music on the field after it.
  bool endsItself = false;
};

constexpr Encounter kEncounters[] = {
    {0, true, 1}, {1, true, 1}, {2, true, 1, 1}, {3, true, 1},
    {4, true, 1}, {5, true, 1}, {6, true, 1}, {7, true, 4},
    {8, true, 1}, {9, true, 1}, {10, true, 1}, {11, false, 1},
    {12, true, 1}, {13, true, 1}, {14, false, 1}, {15, true, 1},
    {16, true, 1}, {17, true, 1}, {18, true, 6}, {19, true, 1},
    {20, true, 1}, {21, true, 1}, {22, true, 4}, {23, true, 1},
    {141, true, 1}, {142, true, 1},
    // The middle chapters: the pyramid, the seaside and the bamboo grove. Apart
    // from the three bosses each plays one way by default: guarded (the long
    // run) in one encounter of every kind, unguarded in the others.
    {24, true, 3, 2, true, true}, {25, true, 3, 2, true}, {26, true, 3, 2, true},
    {27, true, 3, 2, true}, {28, true, 3, 2, true}, {29, true, 3, 2, true, true},
    {30, true, 3, 2, true, true}, {31, true, 3, 2, true}, {32, true, 8},
    {33, true, 6, 2, true, true}, {34, true, 6, 2, true, true}, {35, false, 6, 2, true},
    {36, true, 6, 2, true}, {37, true, 6, 2, true}, {38, true, 6, 2, true, true},
    {39, true, 6, 2, true, true}, {40, true, 6, 2, true}, {41, true, 6, 2, true},
    {42, true, 6, 2, true}, {43, true, 6, 2, true}, {44, true, 6, 2, true},
    {45, true, 6, 2, true}, {46, true, 6, 2, true, true}, {47, true, 6, 2, true},
    {48, true, 16}, {49, true, 8, 2, true}, {50, true, 8, 2, true}, {51, true, 8, 2, true},
    {52, true, 8, 2, true, true}, {53, true, 8, 2, true}, {54, true, 8, 2, true},
    {55, true, 8, 2, true}, {56, true, 8, 2, true}, {57, true, 8, 2, true},
    {58, true, 8, 2, true}, {59, true, 8, 2, true}, {60, true, 8, 2, true, true},
    {61, true, 8, 2, true}, {62, true, 8, 2, true}, {63, true, 8, 2, true},
    {64, true, 8, 2, true}, {65, true, 16},
    // Kinds 45 to 62: the storytellers of 68 only put members to sleep.
    {66, true, 12, 2, true, true}, {67, true, 12, 2, true}, {68, false, 12},
    {69, true, 12, 2, true}, {70, true, 12, 2, true, true}, {71, true, 12, 2, true},
    {72, true, 12, 2, true, true}, {73, true, 12, 2, true}, {74, true, 12, 2, true, true},
    {75, true, 12, 2, true}, {76, true, 12, 2, true, true}, {77, true, 12, 2, true},
    {78, true, 12, 2, true, true}, {79, true, 20}, {80, true, 12, 2, true, true},
    {81, true, 12, 2, true}, {82, true, 12, 2, true, true}, {83, true, 12, 2, true},
    {84, true, 12, 2, true, true}, {85, true, 12, 2, true}, {86, true, 12, 2, true, true},
    {87, true, 12, 2, true}, {88, true, 12, 2, true, true}, {89, true, 40},
    {90, true, 12, 2, true, true}, {91, true, 12, 2, true}, {92, true, 12, 2, true, true},
    {93, true, 12, 2, true}, {94, true, 12, 2, true, true}, {95, true, 12, 2, true},
    {96, true, 12, 2, true, true}, {97, true, 12, 2, true}, {98, true, 12, 2, true, true},
    {99, true, 12, 2, true}, {100, true, 12, 2, true, true}, {101, true, 30},
    {102, true, 20, 2, true, true}, {103, true, 20, 2, true}, {104, true, 20, 2, true, true},
    {105, true, 20, 2, true}, {106, true, 20, 2, true, true}, {107, true, 40, 2, true},
    {108, true, 20, 2, true, true}, {109, true, 20, 2, true}, {110, true, 20, 2, true, true},
    {111, true, 20, 2, true}, {112, true, 20, 2, true, true}, {113, true, 20, 2, true},
    {114, true, 20, 2, true, true}, {123, true, 12, 2, true},
    // Kinds 63 to 65, 67 and 68, and the workers (69 to 73). The idle party of
    // 117 stands without character 1, whom the police never shoot. The
    // encounters of one kind play both ways; the mixed ones one way each.
    {115, true, 50}, {116, true, 50}, {117, true, 50, 2, false, false, 2},
    {119, true, 50}, {120, true, 50}, {121, true, 50, 2, true, true},
    {122, true, 50, 2, true}, {124, true, 50}, {125, true, 50},
    {126, true, 50}, {127, true, 50}, {128, true, 50},
    {129, true, 50, 2, true, true}, {130, true, 50, 2, true}, {131, true, 50, 2, true, true},
    {132, true, 50, 2, true}, {133, true, 50, 2, true, true}, {134, true, 50, 2, true},
    {135, true, 50, 2, true, true}, {136, true, 50, 2, true}, {137, true, 50, 2, true, true},
    {138, true, 50, 2, true}, {139, true, 50, 2, true, true}, {140, true, 60},
    // The bosses of kinds 66, 74, 75, 76 and 80.
    {118, true, 60}, {143, true, 30}, {144, true, 40}, {145, true, 30}, {149, true, 60},
    // The final boss. Its first form cannot be beaten in encounter 146 and
    // ends the battle on its fifth turn. The last form of 148 has 5000 HP and
    // two long actions a turn (its four shots alone hold it some 800 frames),
    // and its defeat adds some 880 frames: even a party at level 99 needs
    // about 24,000 frames, so it gets twice the usual frame limit.
    {146, true, 20, 2, false, false, 0, kFrameLimit, true},
    {147, true, 99, 2, false, false, 0, kFrameLimit, true},
    {148, true, 99, 2, false, false, 0, 2 * kFrameLimit, true},
};

void PrintTo(const Encounter& e, std::ostream* os) { *os << "encounter " << e.id; }

const C_batoruMaster* Controller() {
  for (const C_obj* o : g_liveObjectList)
    if (auto* m = dynamic_cast<const C_batoruMaster*>(o); m != nullptr && m->lifeState == 1) return m;
  return nullptr;
}

// The attack bot everywhere but on the command ring, where it takes (and
// confirms) the command that does nothing.
class IdleBot : public PlayrunAttackBot {
 protected:
  int ChooseMenu() override {
    const C_batoruMaster* m = Controller();
    if (m != nullptr && m->phase == PhaseNoMeaningConfirm) return GameButton::Action;
    if (m == nullptr || m->phase != PhaseCommandRing) return PlayrunAttackBot::ChooseMenu();
    if (m->helpShown) return GameButton::Jump;
    return m->commandIndex == CommandNoMeaning ? GameButton::Action : GameButton::Right;
  }
};

struct Outcome {
  int frames = -1;          // frames until the battle was over; -1 never
  bool won = false, lost = false;
  long long hpLost = 0;     // summed over every member and frame
  int guardableHitsTaken = 0;
  std::string takenFrom;    // "attacker:direction " per guardable hit taken
  int hitsTaken = 0;
  int lastPhase = -1;       // the controller's phase when the battle was last seen
  bool victoryShown = false;  // the controller reached its victory phase
  int leaveTransitions = 0;   // leave-battle transitions made
  MusicTrack musicAfter = kBgmNone;  // the track playing once the field has faded in
};

// How the party plays: attack and guard, attack without guarding, or do
// nothing and never guard.
enum class Policy { Guarded, AttackOnly, Idle };

Outcome Play(int encounter, uint32_t seed, Policy policy,
             const std::vector<PlayrunPartyMember>& party, int frameLimit) {
  Outcome out;
  HeadlessEnable(true);
  HeadlessDrawPixels(false);  // the outcome counts, not the pictures
  SeedRandom(seed);
  HeadlessClearLogs();
  if (StartUp() != 0) return out;
  ResetSceneForTest();
  g_sceneState = SceneStateEnter;
  BeginPlayrunBattle(encounter, -1, party);
  PlayrunAttackBot attack;
  IdleBot idle;
  PlayrunGuardBot guard;
  unsigned char wasPending[4] = {};
  int lastHp[4];
  for (int c = 0; c < 4; ++c) lastHp[c] = g_partyRecords[c].hp;
  std::set<std::uint64_t> leaves;  // by serial: the scene's ids start again with a battle
  for (int frame = 0; frame < frameLimit; ++frame) {
    int held = policy == Policy::Idle ? idle.Buttons(frame) : attack.Buttons(frame);
    if (policy == Policy::Guarded) held |= guard.Buttons(frame);
    for (int b = 0; b < kGameButtonCount; ++b) HeadlessSetKey(g_buttonKeyMap[b], (held >> b) & 1);
    if (!RunOneFrame()) break;
    if (const C_batoruMaster* m = Controller()) {
      out.lastPhase = m->phase;
      out.victoryShown |= m->phase == PhaseVictory;
    }
    for (const C_obj* o : g_liveObjectList) {
      const auto* t = dynamic_cast<const C_SeniFeedio*>(o);
      if (t != nullptr && t->mode == TransitionLeaveBattle) leaves.insert(o->Serial());
    }
    for (int c = 0; c < 4; ++c) {
      if (g_partyRecords[c].hp < lastHp[c]) out.hpLost += lastHp[c] - g_partyRecords[c].hp;
      lastHp[c] = g_partyRecords[c].hp;
      const C_bPlayer* m = GetBattleMember(c);
      if (m == g_fallbackPlayer) {
        wasPending[c] = 0;
        continue;
      }
      // The frame a pending hit is judged: guarded (1) or taken (2).
      if (wasPending[c] && !m->guardPending && m->guardResult == 2) {
        ++out.hitsTaken;
        if (GuardButtonFor(m->incomingDirection) >= 0) {
          ++out.guardableHitsTaken;
          const C_bChara* a = m->incomingAttacker.Get();
          out.takenFrom += (a ? a->name : std::string("gone")) + ":" +
                           std::to_string(m->incomingDirection) + " ";
        }
      }
      wasPending[c] = m->guardPending;
    }
    if (PlayrunBattleOver()) {
      out.frames = frame;
      // The field fades in and takes its music (or none).
      for (int i = 0; i < 120 && RunOneFrame(); ++i) {
      }
      out.musicAfter = g_currentBgm;
      break;
    }
  }
  out.leaveTransitions = static_cast<int>(leaves.size());
  out.won = g_battleResult == 1 && g_currentMap != kGameOverMap;
  out.lost = g_currentMap == kGameOverMap;
  HeadlessReleaseAllKeys();
  ResetSceneForTest();
  ShutdownLibrary();
  return out;
}

class FirstChaptersSweep : public ::testing::TestWithParam<Encounter> {};

bool Chosen(const Encounter& e, uint32_t seed, bool guarded) {
  if (std::getenv("BATTLE_RUNS_ALL") != nullptr) return true;
  const uint32_t first = 1 + static_cast<uint32_t>(e.id) % kSeedCount;
  if (e.oneRun && guarded != e.guardedByDefault) return false;
  if (guarded) return seed == first;
  return seed == 1 + (first + 2) % kSeedCount;
}

TEST_P(FirstChaptersSweep, GuardedWinsUnhurtAndUnguardedLosesWhereItCan) {
  const Encounter e = GetParam();
  // Guarded, the whole party wins in the end; unguarded and idle, a weak party
  // at level 1 loses.
  const std::vector<PlayrunPartyMember> party = {{0, e.level}, {1, e.level}, {2, e.level},
                                                 {3, e.level}};
  std::vector<PlayrunPartyMember> weakParty;
  for (int c = e.idleFirst; c < e.idleFirst + e.idleMembers; ++c) weakParty.push_back({c, 1});
  for (uint32_t seed = 1; seed <= kSeedCount; ++seed) {
    for (bool guarded : {true, false}) {
      if (!Chosen(e, seed, guarded)) continue;
      SCOPED_TRACE(::testing::Message() << "encounter " << e.id << " seed " << seed
                                        << (guarded ? " guarded" : " unguarded"));
      const Policy policy = guarded            ? Policy::Guarded
                            : e.enemiesCanWin ? Policy::Idle
                                              : Policy::AttackOnly;
      // The idle party is a weak one, so the enemies finish it off quickly.
      const Outcome o =
          Play(e.id, seed, policy, policy == Policy::Idle ? weakParty : party, e.frameLimit);
      ASSERT_GE(o.frames, 0) << "the battle did not end within " << e.frameLimit
                             << " frames (phase " << o.lastPhase << ", " << o.hitsTaken
                             << " hits taken)";
      if (guarded) {
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.guardableHitsTaken, 0) << o.takenFrom;
        if (e.endsItself) {
          EXPECT_FALSE(o.victoryShown);
          EXPECT_EQ(o.leaveTransitions, 1);
          EXPECT_EQ(o.musicAfter, kBgmNone);
        }
      } else if (e.enemiesCanWin) {
        EXPECT_TRUE(o.lost);
        EXPECT_GT(o.hitsTaken, 0);
        EXPECT_GT(o.hpLost, 0);
      } else {
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.hpLost, 0);
      }
    }
  }
}

std::string EncounterName(const ::testing::TestParamInfo<Encounter>& info) {
  return "encounter_" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Encounters, FirstChaptersSweep, ::testing::ValuesIn(kEncounters),
                         EncounterName);

// The bosses the story sends one member against alone: the clown (143) meets
// character 3, the returned Titan (144) character 2 and the secretary (145)
// character 1. Guarding, that member wins alone without losing HP to a hit
// that could be guarded; idle at level 1, it loses. By default one seed each
// way, a different one from boss to boss; BATTLE_RUNS_ALL=1 plays 1..5.
struct LoneRun {
  int encounter;
  int character;
  int level;  // of the guarded member
};

constexpr LoneRun kLoneRuns[] = {{143, 3, 45}, {144, 2, 40}, {145, 1, 40}};

void PrintTo(const LoneRun& r, std::ostream* os) {
  *os << "encounter " << r.encounter << " character " << r.character;
}

class LoneMemberSweep : public ::testing::TestWithParam<LoneRun> {};

TEST_P(LoneMemberSweep, GuardedWinsUnhurtAndIdleLoses) {
  const LoneRun r = GetParam();
  const Encounter asEncounter{r.encounter, true, r.level};
  for (uint32_t seed = 1; seed <= kSeedCount; ++seed) {
    for (bool guarded : {true, false}) {
      if (!Chosen(asEncounter, seed, guarded)) continue;
      SCOPED_TRACE(::testing::Message() << "encounter " << r.encounter << " seed " << seed
                                        << (guarded ? " guarded" : " idle"));
      const Outcome o = Play(r.encounter, seed, guarded ? Policy::Guarded : Policy::Idle,
                             {{r.character, guarded ? r.level : 1}}, kFrameLimit);
      ASSERT_GE(o.frames, 0) << "the battle did not end within " << kFrameLimit
                             << " frames (phase " << o.lastPhase << ")";
      if (guarded) {
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.guardableHitsTaken, 0) << o.takenFrom;
      } else {
        EXPECT_TRUE(o.lost);
        EXPECT_GT(o.hpLost, 0);
      }
    }
  }
}

std::string LoneRunName(const ::testing::TestParamInfo<LoneRun>& info) {
  return "encounter_" + std::to_string(info.param.encounter) + "_alone";
}

INSTANTIATE_TEST_SUITE_P(Bosses, LoneMemberSweep, ::testing::ValuesIn(kLoneRuns), LoneRunName);

}  // namespace
