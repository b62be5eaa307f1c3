// The story villagers' talk: the rhythm-game host's fee and map change, the
// questions that hand their event to the story script by a cue, the villager
// who leaves, the one who throws the gimmick switch, and a scene that falls
// back to the villager's ordinary talk when it does not play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/villager_talk_driver.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "field/gimmick_state.h"
#include "ui/seni_feedio.h"

namespace {

using StoryVillagers = VillagerTalkTest;

// Returns the first object in the live list that is a C_SeniFeedio in map-change mode, or null
// when there is none. The cases below take its presence to mean "a map change was started" and
// read its target map, music and hold frames.
const C_SeniFeedio* PendingMapChange() {
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<C_SeniFeedio*>(o); t != nullptr && t->mode == TransitionMapChange)
      return t;
  return nullptr;
}

// Each row sets the money, flag 14, the story value and the two answers, then checks what the host
// took and said. Traced: "exactly the fee" starts at 100, answers yes, ends at 0 with difficulty 1
// and a change to map 117. "one short" at 99 keeps its money, ends on MEV040107 and starts no
// change.
TEST_F(StoryVillagers, TheRhythmHostTakesTheFeeAndSendsThePartyToTheGame) {
  const struct {
    const char* what;
    int money, flag14, story;
    // Indexes into the choice list, where 0 is yes since "says no" answers 1. For MEV040118, 0
    // picks difficulty 1, 1 picks difficulty 2, and 2 cancels with nothing taken.
    int yes, level;        // answers to "MEV040106" and "MEV040118"
    int moneyAfter, difficulty;
    bool playing;          // the map change to the game's map is under way
    const char* lastLine;
  } cases[] = {
      {"exactly the fee", 100, 0, 360, 0, 0, 0, 1, true, "MEV040108"},
      {"one short", 99, 0, 360, 0, 0, 99, 0, false, "MEV040107"},
      {"says no", 500, 0, 360, 1, 0, 500, 0, false, "MEV040106"},
      {"too early", 500, 0, 350, 0, 0, 500, 0, false, "MEV040104"},
      {"flag 14 before 750: one difficulty", 100, 1, 740, 0, 1, 0, 1, true, "MEV040108"},
      {"the easier game", 150, 1, 750, 0, 0, 50, 1, true, "MEV040108"},
      {"the harder game", 100, 1, 750, 0, 1, 0, 2, true, "MEV040108"},
      {"cancels the difficulty: nothing taken", 100, 1, 750, 0, 2, 100, 0, false, "MEV040118"},
      {"two difficulties, one short", 99, 1, 750, 0, 0, 99, 0, false, "MEV040107"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_money = c.money;
    g_eventFlags[kFlagRhythmSecondPrize] = c.flag14;
    g_storyProgress = c.story;
    // Both are set to values the host must overwrite when the game starts. Difficulty 0 stays 0 in
    // every refused case, and result 5 must read 0 once the party is sent off.
    g_rhythmDifficulty = 0;
    g_rhythmResult = 5;
    answers = {{"MEV040106", c.yes}, {"MEV040118", c.level}};
    C_murabito& host = *Place(80);
    Talk(host);
    // Talking alone opens event 60, before any frame of the host runs.
    EXPECT_EQ(g_eventId, EventOf(60));
    Run(host);
    EXPECT_EQ(g_money, c.moneyAfter);
    EXPECT_EQ(g_rhythmDifficulty, c.difficulty);
    EXPECT_EQ(Last(), c.lastLine);
    EXPECT_EQ(g_eventPictureId, 0);
    // The difficulty question appears only with flag 14 set, story at 750 or more and at least 100
    // money. "flag 14 before 750" gets difficulty 1 without being asked, and "two difficulties,
    // one short" is refused before the question.
    EXPECT_EQ(Showed("MEV040118"), c.flag14 == 1 && c.story >= 750 && c.money >= 100);
    const C_SeniFeedio* change = PendingMapChange();
    // ASSERT rather than EXPECT, so the pointer below is only read when a change exists.
    ASSERT_EQ(change != nullptr, c.playing);
    // When the party is sent, the fee and difficulty are settled above. What remains is the change
    // to map 117 with no music, the result cleared, and the event left open.
    if (c.playing) {
      EXPECT_EQ(change->targetMap, 117);
      EXPECT_EQ(change->music, kBgmNone);
      EXPECT_EQ(g_rhythmResult, 0);
      EXPECT_EQ(host.eventStep, 999) << "handed over to the rhythm game's map";
      EXPECT_FALSE(VillagerCarriesEvent());
      EXPECT_EQ(g_eventId, EventOf(60)) << "the new map ends the event, not the host";
    } else {
      EXPECT_EQ(g_eventId, kNoEvent) << "the host ends the event";
    }
  }
}

// Each question hands the event over by a cue on its yes and ends it itself
// on anything else.
TEST_F(StoryVillagers, QuestionsHandTheEventToTheStoryScriptByCue) {
  // Rows give the villager type, story value, flag 23 and the answers by question key. Park is the
  // step the villager stops at after its cue; 0 covers both a villager that ends the event itself
  // and a case whose step is not checked.
  const struct {
    const char* what;
    int type, story, flag23;
    std::map<std::string, int> answers;
    int phase;  // 0: no cue, the villager ended the event
    int park;
    int flag23After;
  } cases[] = {
      {"event 65, yes", 84, 0, 0, {{"MEV040429", 0}}, 100, 989, 0},
      {"event 65, no", 84, 0, 0, {{"MEV040429", 1}}, 0, 0, 0},
      {"three-way, first", 88, 590, 0, {{"MEV060123", 0}}, 100, 9898, 0},
      {"three-way, second then first", 88, 600, 0, {{"MEV060123", 1}, {"MEV060124", 0}}, 200, 9898, 0},
      {"three-way, second then second", 88, 600, 0, {{"MEV060123", 1}, {"MEV060124", 1}}, 300, 9898, 0},
      {"three-way, second then third", 88, 600, 0, {{"MEV060123", 1}, {"MEV060124", 2}}, 0, 0, 0},
      {"three-way, third", 88, 600, 0, {{"MEV060123", 2}}, 0, 0, 0},
      {"three-way at 570, more told", 88, 570, 0, {{"MEV060126", 1}}, 400, 9898, 0},
      {"three-way at 570, yes", 88, 570, 0, {{"MEV060126", 0}}, 100, 9898, 0},
      {"three-way earlier, yes", 88, 560, 0, {{"MEV060122", 0}}, 100, 9898, 0},
      {"three-way earlier, no", 88, 560, 0, {{"MEV060122", 1}}, 0, 0, 0},
      {"memory: first yes remembered", 91, 580, 0, {{"MEV060314", 0}}, 100, 9898, 1},
      {"memory: no", 91, 580, 0, {{"MEV060314", 1}}, 0, 0, 0},
      {"memory: asked again", 91, 580, 1, {{"MEV060315", 0}}, 100, 9898, 1},
      {"memory: from 590", 91, 590, 0, {{"MEV060318", 0}}, 200, 9898, 0},
      {"event 85", 92, 0, 0, {{"MEV060316", 0}}, 100, 9898, 0},
      {"event 87", 93, 0, 0, {{"MEV060520", 0}}, 100, 9898, 0},
      {"story 480: turns on cues", 87, 480, 0, {}, 100, 0, 0},
      {"after 480, yes", 87, 490, 0, {{"MEV060031", 0}}, 100, 9898, 0},
      {"before 480", 87, 470, 0, {}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_storyProgress = c.story;
    g_eventFlags[kFlagChapter6Favour] = c.flag23;
    answers = c.answers;
    C_murabito& v = *Place(c.type);
    Talk(v);
    // The id is taken right after the talk opens, so a parked villager can be shown to leave that
    // same event open.
    const EventId eventId = g_eventId;
    Run(v, 60);
    EXPECT_EQ(g_eventPhase, c.phase);
    // Type 91 sets flag 23 on a yes at 580 and asks MEV060315 once the flag is set. From 590 it
    // asks MEV060318 and leaves the flag at 0.
    EXPECT_EQ(g_eventFlags[kFlagChapter6Favour], c.flag23After);
    // There are three outcomes: parked with the event open, ended by the villager with phase 0, or
    // neither checked. "story 480" is the last kind, and the next test traces its cues.
    if (c.park != 0) {
      EXPECT_EQ(v.eventStep, c.park);
      EXPECT_EQ(g_eventId, eventId) << "the story script ends the event";
      EXPECT_FALSE(VillagerCarriesEvent());
    } else if (c.phase == 0) {
      EXPECT_EQ(g_eventId, kNoEvent) << "the villager ends the event";
    }
  }
}

// At story 480 the type-87 figure opens its event with cue phase 100 and faces front whatever side
// it was talked from. Each cue value sets a facing: 300 turns it right, and a jump straight to 900
// still leaves it facing left.
TEST_F(StoryVillagers, TheStory480FigureTurnsAtEachCueEvenWhenCuesAreSkipped) {
  g_storyProgress = 480;
  C_murabito& v = *Place(87);
  v.talkSide = 1;  // would face left; the scene faces front all the same
  Talk(v);
  Frame(v);
  EXPECT_EQ(g_eventPhase, 100);
  EXPECT_EQ(v.image, v.standImages[StandFront]);
  g_eventPhase = 300;
  Frame(v);
  EXPECT_EQ(v.image, v.standImages[StandRight]);
  g_eventPhase = 900;  // 700 and 800 in one frame
  Frame(v);
  EXPECT_EQ(v.image, v.standImages[StandLeft]);
  // The figure puts up no window of its own at any cue.
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(g_eventId, kEventJourneyBack);
}

// A scene advances the story only when it starts at its own value. Type 82 moves 350 to 360 and
// raises phase 200, but at 360 it says MEV040215 and leaves both alone. Type 51 moves 400 to 410
// and 430 to 440, and says HIT050707 again at 410 without moving.
TEST_F(StoryVillagers, ScenesMoveTheStoryOnlyFromTheirOwnValue) {
  const struct {
    int type, story, after, phase;
    const char* lastLine;
  } cases[] = {
      {82, 350, 360, 200, "MEV040214"},
      {82, 360, 360, 0, "MEV040215"},
      {51, 400, 410, 0, "HIT050707"},
      {51, 410, 410, 0, "HIT050707"},
      {51, 420, 420, 0, "HIT050700"},
      {51, 430, 440, 100, "HIT050710"},
      {86, 410, 420, 100, "HIT051507"},
      {86, 420, 420, 0, "HIT051508"},
      {86, 400, 400, 0, "HIT051500"},
      {97, 640, 650, 0, "MEV070212"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at story " << c.story);
    ResetSceneForTest();
    g_storyProgress = c.story;
    // Money starts at 5, so type 97's gift shows as 10005 and every other type is seen to take
    // nothing.
    g_money = 5;
    C_murabito& v = *Place(c.type);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_EQ(g_storyProgress, c.after);
    EXPECT_EQ(g_eventPhase, c.phase);
    EXPECT_EQ(Last(), c.lastLine);
    EXPECT_EQ(g_money, c.type == 97 ? 10005 : 5);
  }
}

// A passage villager either starts a map change itself, held 60 frames, or only raises cue phase
// 100. The second happens for type 83 once flag 17 is set. In neither case does its step reach
// kScriptDone.
TEST_F(StoryVillagers, PassagesChangeTheMapDirectlyUnlessTheStoryScriptTakesOver) {
  const struct {
    const char* what;
    int type, flag17;
    int room;  // 0: no map change
    MusicTrack music;
    int phase;
  } cases[] = {
      {"to 403", 83, 0, 403, kBgmNone, 0},
      {"to 403 with flag 17: the cue only", 83, 1, 0, kBgmNone, 100},
      {"to 263", 95, 0, 263, kBgmBrave, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_eventFlags[kFlagSeaSceneSeen] = c.flag17;
    C_murabito& v = *Place(c.type);
    Talk(v);
    Run(v);
    EXPECT_TRUE(Settled(v));
    EXPECT_NE(v.eventStep, kScriptDone);
    EXPECT_EQ(g_eventPhase, c.phase);
    const C_SeniFeedio* change = PendingMapChange();
    ASSERT_EQ(change != nullptr, c.room != 0);
    if (change != nullptr) {
      EXPECT_EQ(change->targetMap, c.room);
      EXPECT_EQ(change->music, c.music);
      EXPECT_EQ(change->holdFrames, 60);
    }
  }
}

// Only choice 1 to MEV070420 makes the villager leave: lifeState 2, the flag set, and the extra
// line MEV070421. Choice 0 keeps it at lifeState 1 with the flag at 0.
TEST_F(StoryVillagers, TheLeavingVillagerGoesOnlyOnTheSecondChoice) {
  for (int choice : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "choice " << choice);
    ResetSceneForTest();
    // Cleared here so a 1 afterwards can only come from this talk.
    g_eventFlags[kFlagPhoneGot] = 0;
    answers = {{"MEV070420", choice}};
    C_murabito& v = *Place(99);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_EQ(v.lifeState, choice == 1 ? 2 : 1);
    EXPECT_EQ(g_eventFlags[kFlagPhoneGot], choice == 1 ? 1 : 0);
    EXPECT_EQ(Showed("MEV070421"), choice == 1);
  }
}

// Flag 58 picks the villager's stage. At 0 it sets switch 0 to 1, at 1 to 2, and at 2 to 3, but
// only from story 750, since 740 gets HIT061213. At 3, and on answer 1, the switch stays -1. A
// thrown switch also blanks the villager and clears its solidity, shadow and touch kind.
TEST_F(StoryVillagers, TheSwitchVillagerThrowsTheSwitchAndVanishes) {
  const struct {
    int flag58, story, answer;
    int switchValue;  // -1: the switch is left alone
    const char* lastLine;
  } cases[] = {
      {0, 0, 0, 1, "HIT061206"},
      {1, 0, 0, 2, "HIT061211"},
      {2, 740, 0, -1, "HIT061213"},
      {2, 750, 0, 3, "HIT061215"},
      {3, 800, 0, -1, "HIT061219"},
      {0, 0, 1, -1, "HIT061206"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag 58 = " << c.flag58 << ", story " << c.story
                                    << ", answer " << c.answer);
    ResetSceneForTest();
    g_eventFlags[kFlagPrizeWins] = c.flag58;
    g_storyProgress = c.story;
    // -1 is a value no case writes, so "left alone" is seen exactly.
    g_gimmickSwitches[0] = -1;
    // Each stage asks a different key, and the same answer goes to all three so whichever comes up
    // gets it.
    answers = {{"HIT061206", c.answer}, {"HIT061211", c.answer}, {"HIT061215", c.answer}};
    C_murabito& v = *Place(116);
    // Taken before the talk: a villager that stays is compared to this image, and a vanished one
    // to the blank image.
    const int seen = v.image;
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_EQ(Last(), c.lastLine);
    EXPECT_EQ(g_gimmickSwitches[0], c.switchValue);
    const bool vanished = c.switchValue != -1;
    EXPECT_EQ(v.lifeState, 1) << "it stays, to be shown again by a story event";
    EXPECT_EQ(v.image, vanished ? g_blankImage : seen);
    EXPECT_EQ(v.solid, vanished ? 0 : 1);
    EXPECT_EQ(v.castsShadow, vanished ? 0 : 1);
    EXPECT_EQ(v.touchKind, vanished ? 0 : 1);
  }
}

constexpr int kSceneHeard = 77;  // a flag the game leaves unnamed

// A villager's scene that shares its floor, in the shape the scenes take:
// two lines at 500, once, else the villager's ordinary talk.
void SceneAt500(C_murabito& v) {
  // The condition is when the scene plays: story exactly 500 and the flag not yet set. When it is
  // false the cases expect the villager's own HIT lines. A true return here therefore means the
  // ordinary talk has taken the turn, and the scene body must not run.
  if (TalksAsUsual(v, g_storyProgress == 500 && g_eventFlags[kSceneHeard] == 0)) return;
  // Step 1 is where a talk script starts. Moving to 100 at once keeps the two lines from being
  // started again on the next frame.
  if (v.eventStep == 1) {
    StartLines(v, {{"MEV069900"}, {"MEV069901"}});
    v.eventStep = 100;
  }
  // Once both lines are read the flag is set, so a later talk at 500 falls back to the ordinary
  // lines, as the "heard" case shows. kScriptDone then ends the loop below.
  if (v.eventStep == 100 && LinesDone(v)) {
    CloseLines(v);
    g_eventFlags[kSceneHeard] = 1;
    v.eventStep = kScriptDone;
  }
}

// The four cases cover the scene playing and the three ways it falls back: flag already set, story
// before, and story after. Each falls back to that progress's ordinary lines.
TEST_F(StoryVillagers, AStorySceneThatDoesNotPlayIsTheVillagersOrdinaryTalk) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    int story, heard;
    Lines lines;
  } cases[] = {
      {"at its progress", 500, 0, {"MEV069900", "MEV069901"}},
      {"heard", 500, 1, {"HIT060400", "HIT060401"}},
      {"before", 490, 0, {"HIT060400", "HIT060401"}},
      {"after", 510, 0, {"HIT060405"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_storyProgress = c.story;
    g_eventFlags[kSceneHeard] = c.heard;
    C_murabito& v = *Place(63);
    // The ordinary talk turns to side 2 and the scene does not, which shows which of the two ran.
    v.talkSide = 2;
    Talk(v);
    v.eventStep = 1;  // as the dispatcher starts a talk script
    // Capped at 100 frames, so a script that never finishes fails the step check below instead of
    // looping forever.
    for (int frame = 0; frame < 100 && v.eventStep != kScriptDone; ++frame) {
      Read(v);
      SceneAt500(v);
    }
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_EQ(shown, c.lines);
    // Only the two 500 cases end with the flag set: the scene sets it, and "heard" already had it.
    EXPECT_EQ(g_eventFlags[kSceneHeard], c.story == 500 ? 1 : 0);
    // Ordinary lines start with "HIT" and turn the villager right for side 2; the scene's lines
    // leave it facing front.
    EXPECT_EQ(v.image, c.lines.front().starts_with("HIT") ? v.standImages[StandRight] : v.standImages[StandFront])
        << "the ordinary talk turns to the player";
  }
}

}  // namespace
