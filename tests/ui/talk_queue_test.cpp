// A character's talk queue driving the two dialogue windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj.h"
#include "text_fixture.h"
#include "ui/serihu.h"

namespace {

// K1 to K4 are plain lines whose text is せりふ plus the key, typed at once and silent (voice mode
// 2). ASK is K1 with three choices, and SHAKE is a T01 shake held open by a 100-update wait.
class TalkQueueTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    g_dialogueTable.clear();
    for (const char* key : {"K1", "K2", "K3", "K4"}) {
      DialogueRecord r = MakePlaceholderDialogue();
      r.textJa = std::string("せりふ") + key;
      r.charDelay = 0;
      r.voiceMode = 2;
      g_dialogueTable[key] = r;
    }
    DialogueRecord ask = g_dialogueTable["K1"];
    ask.choiceCount = 3;
    g_dialogueTable["ASK"] = ask;
    DialogueRecord shake = g_dialogueTable["K1"];
    shake.textJa = "T01W100";
    g_dialogueTable["SHAKE"] = shake;
  }
  void TearDown() override {
    // Windows opened by the queue are found in g_liveObjectList and deleted here after each test.
    for (C_obj* o : g_liveObjectList) delete o;
    g_liveObjectList.clear();
    g_dialogueTable.clear();
    TextTest::TearDown();
  }

  // Every live window, the way the scene runs them.
  static std::vector<C_serihu*> Windows() {
    std::vector<C_serihu*> out;
    // Windows are picked out of the live list by type, the same list the queue's windows join.
    for (C_obj* o : g_liveObjectList)
      if (auto* w = dynamic_cast<C_serihu*>(o)) out.push_back(w);
    return out;
  }
  static void UpdateWindows() {
    for (C_serihu* w : Windows()) w->Update();
  }

  // One frame of a script: the queue's step, then the windows, with the decide
  // button pressed this frame when asked.
  bool Frame(C_Rchara& owner, bool press) {
    // The queue steps before the windows, and the press is set only around the windows' update, so
    // the queue sees a line as accepted on the next frame.
    const bool done = owner.RunTalkQueue();
    if (press) SetButton(GameButton::Action, 1);
    UpdateWindows();
    ReleaseButtons();
    return done;
  }

  static void Start(C_Rchara& owner) {
    // talkState 0 and talkCursor 0 start the queue from its first entry; pushes alone do not start
    // it.
    owner.talkState = 0;
    owner.talkCursor = 0;
  }
};

TEST_F(TalkQueueTest, EmptyQueueIsDoneAtOnce) {
  C_Rchara owner;
  Start(owner);
  // With no entries the first step already returns true and opens no window.
  EXPECT_TRUE(owner.RunTalkQueue());
  EXPECT_TRUE(Windows().empty());
}

TEST_F(TalkQueueTest, ThreeLinesShareOneWindow) {
  C_Rchara owner;
  owner.talkCount = 0;
  for (const char* key : {"K1", "K2", "K3"}) owner.PushTalk(0, key, 0);
  Start(owner);
  std::vector<std::string> seen;
  int frames = 0;
  bool done = false;
  while (!done && frames < 100) {
    // Press on every third frame, so each line is typed before it is accepted.
    done = Frame(owner, frames % 3 == 2);
    ++frames;
    // Records each new text the window shows, so each line appears once while it is on screen.
    for (C_serihu* w : Windows())
      if (seen.empty() || seen.back() != w->text) seen.push_back(w->text);
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(seen, (std::vector<std::string>{"せりふK1", "せりふK2", "せりふK3"}));
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->text, "せりふK3");
  EXPECT_EQ(Windows()[0]->visible, 1);
  // After the last entry the state reads 100, and the cursor sits past the three entries.
  EXPECT_EQ(owner.talkState, 100);
  EXPECT_EQ(owner.talkCursor, 3);
  EXPECT_TRUE(owner.RunTalkQueue());  // stays finished until reset
}

TEST_F(TalkQueueTest, ThirtyFirstPushIsIgnored) {
  C_Rchara owner;
  // Thirty pushes of K1 fill the queue, and the K2 push leaves talkCount at 30.
  for (int i = 0; i < 31; ++i) owner.PushTalk(0, i < 30 ? "K1" : "K2", 0);
  EXPECT_EQ(owner.talkCount, 30);
  EXPECT_EQ(owner.talkEntries[29].dialogueKey, "K1");
  Start(owner);
  int accepted = 0;
  for (int frame = 0; frame < 300 && !owner.RunTalkQueue(); ++frame) {
    // Decide is pressed only while the window sits at its end wait and is not yet finished, so
    // accepted counts lines, 30 before the queue ends.
    const bool waiting =
        !Windows().empty() && Windows()[0]->buttonWait == 2 && Windows()[0]->finished == 0;
    if (waiting) ++accepted;
    SetButton(GameButton::Action, waiting ? 1 : 0);
    UpdateWindows();
    ReleaseButtons();
  }
  EXPECT_EQ(accepted, 30);
  EXPECT_EQ(Windows()[0]->text, "せりふK1");
}

TEST_F(TalkQueueTest, BadSlotEndsTheQueueAtThatEntry) {
  C_Rchara owner;
  owner.PushTalk(0, "K1", 0);
  // Slot 2 is neither window slot: the queue stops with the cursor on that entry and K3 never
  // opens. Queries and opens with bad slots (2, -1, 5) give done, -1 and no new window.
  owner.PushTalk(2, "K2", 0);
  owner.PushTalk(0, "K3", 0);
  Start(owner);
  bool done = false;
  for (int frame = 0; frame < 20 && !done; ++frame) done = Frame(owner, frame == 3);
  EXPECT_TRUE(done);
  EXPECT_EQ(owner.talkCursor, 1);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->text, "せりふK1");
  EXPECT_TRUE(owner.IsTalkWindowDone(2));
  EXPECT_EQ(owner.GetTalkChoice(-1), -1);
  owner.OpenTalkWindow(LookupDialogue("K4"), 5, 0);
  EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(TalkQueueTest, TwoSlotsAlternateAndStayOnScreen) {
  C_Rchara owner;
  owner.PushTalk(0, "K1", 0);
  owner.PushTalk(1, "K2", 0);
  owner.PushTalk(0, "K3", 0);
  // K4 goes to slot 1 with third argument 1, so its window hides once accepted, while K1 and K3
  // share the upper window.
  owner.PushTalk(1, "K4", 1);
  Start(owner);
  bool done = false;
  for (int frame = 0; frame < 100 && !done; ++frame) done = Frame(owner, frame % 3 == 2);
  ASSERT_TRUE(done);
  C_serihu* upper = owner.talkWindows[0].Get();
  C_serihu* lower = owner.talkWindows[1].Get();
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(Windows().size(), 2u);
  EXPECT_EQ(upper->text, "せりふK3");
  EXPECT_DOUBLE_EQ(upper->y, 58);
  EXPECT_EQ(upper->visible, 1);
  EXPECT_EQ(lower->text, "せりふK4");
  EXPECT_DOUBLE_EQ(lower->y, 326);
  EXPECT_EQ(lower->visible, 0);  // hidden once accepted, still alive
  EXPECT_EQ(lower->lifeState, 1);

  // CloseTalkWindows marks both windows with lifeState 2 and clears the owner's handles.
  owner.CloseTalkWindows();
  EXPECT_EQ(upper->lifeState, 2);
  EXPECT_EQ(lower->lifeState, 2);
  EXPECT_EQ(owner.talkWindows[0].Get(), nullptr);
  EXPECT_EQ(owner.talkWindows[1].Get(), nullptr);
}

TEST_F(TalkQueueTest, AnswerIsReadBackUntilTheWindowsClose) {
  C_Rchara owner;
  owner.PushTalk(0, "ASK", 0);
  Start(owner);
  // -1 means no answer, for either slot, before any window is open.
  EXPECT_EQ(owner.GetTalkChoice(0), -1);
  EXPECT_EQ(owner.GetTalkChoice(1), -1);
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Frame(owner, false));
  // Down is pressed outside Frame, so the queue does not step while the cursor moves to 1.
  SetButton(GameButton::Down, 1);
  UpdateWindows();
  ReleaseButtons();
  bool done = false;
  for (int frame = 0; frame < 5 && !done; ++frame) done = Frame(owner, frame == 1);
  ASSERT_TRUE(done);
  // The answer stays readable through slot 0 after the queue ends; slot 1 never had a window.
  EXPECT_EQ(owner.GetTalkChoice(0), 1);
  EXPECT_EQ(owner.GetTalkChoice(1), -1);
  owner.CloseTalkWindows();
  EXPECT_EQ(owner.GetTalkChoice(0), -1);
}

TEST_F(TalkQueueTest, ClosingDuringAShakePutsTheCameraBack) {
  g_cameraY = 40;
  C_Rchara owner;
  // The 100-update wait in SHAKE keeps the shake running through the six frames, so the camera is
  // off 40 when the windows close.
  owner.PushTalk(0, "SHAKE", 0);
  Start(owner);
  for (int frame = 0; frame < 6; ++frame) Frame(owner, false);
  EXPECT_NE(g_cameraY, 40);
  owner.CloseTalkWindows();
  EXPECT_DOUBLE_EQ(g_cameraY, 40);
  g_cameraY = 0;
}

// A window can be deleted behind its owner's back (a scene clear); the owner
// then sees no window instead of freed memory, and opens a new one.
TEST_F(TalkQueueTest, DeletedWindowReadsAsNoWindow) {
  C_Rchara owner;
  owner.PushTalk(0, "K1", 0);
  owner.PushTalk(0, "K2", 0);
  Start(owner);
  Frame(owner, false);
  ASSERT_EQ(Windows().size(), 1u);
  for (C_obj* o : g_liveObjectList) delete o;
  g_liveObjectList.clear();
  EXPECT_EQ(owner.talkWindows[0].Get(), nullptr);
  EXPECT_TRUE(owner.IsTalkWindowDone(0));
  EXPECT_EQ(owner.GetTalkChoice(0), -1);
  EXPECT_FALSE(owner.RunTalkQueue());  // K1 counts as done
  EXPECT_FALSE(owner.RunTalkQueue());  // K2 opens in a new window
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->text, "せりふK2");
  owner.CloseTalkWindows();  // nothing left dangling
}

}  // namespace
