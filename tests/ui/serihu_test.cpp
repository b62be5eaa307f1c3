// The dialogue window: layout, typing, control codes, wrapping, scrolling,
// waits, choices, voice blips and the camera shake.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text_fixture.h"
#include "ui/serihu.h"

namespace {

using SerihuTest = TextTest;

// Builds a record from the placeholder with the same text in both languages, so a test sees the
// same bytes whatever g_language is. The delay is 0 unless given, and the tests below show that a
// delay of 0 types everything up to the first wait in one update.
DialogueRecord Line(const std::string& text, int delay = 0) {
  DialogueRecord r = MakePlaceholderDialogue();
  r.textJa = text;
  r.textEn = text;
  r.charDelay = delay;
  return r;
}

// Runs the window for a fixed number of updates with whatever buttons are currently set.
void Updates(C_serihu& w, int updates) {
  for (int i = 0; i < updates; ++i) w.Update();
}

// Presses the decide button for one update.
void Decide(C_serihu& w) {
  // Counter 1 is the pressed-this-frame state; ReleaseButtons afterwards keeps the next update
  // from seeing the button as held.
  SetButton(GameButton::Action, 1);
  w.Update();
  ReleaseButtons();
}

// The shown lines from the top row down (rows without text left out).
std::vector<std::string> Shown(C_serihu& w) {
  // One slot per row. Pieces of text that share a row are joined, and empty rows are dropped
  // below, so clearing or scrolling shows up as fewer entries.
  std::vector<std::string> byRow(kDialogueLineCount);
  for (int i = 0; i < kDialogueLineCount; ++i) {
    // GetLine's row field, not the index i, decides where the text goes, since scrolling moves
    // lines to other rows.
    const DialogueLine line = w.GetLine(i);
    if (!line.text.empty()) byRow[line.row] += line.text;
  }
  std::vector<std::string> out;
  for (const std::string& s : byRow)
    if (!s.empty()) out.push_back(s);
  return out;
}

using Lines = std::vector<std::string>;

// Slot 7 is neither named slot and gets the upper slot's y of 58, while the lower slot sits at
// 326. The third constructor argument is what shows up as hideWhenDone.
TEST_F(SerihuTest, WindowStartsInItsSlotWithTheRecordsSettings) {
  C_serihu upper(Line("あ"), WindowSlotUpper, 0);
  C_serihu lower(Line("あ"), WindowSlotLower, 1);
  C_serihu other(Line("あ"), 7, 0);
  EXPECT_EQ(upper.name, "serihu");
  EXPECT_DOUBLE_EQ(upper.x, 256);
  EXPECT_DOUBLE_EQ(upper.y, 58);
  EXPECT_DOUBLE_EQ(lower.y, 326);
  EXPECT_DOUBLE_EQ(other.y, 58);
  EXPECT_EQ(upper.depthKey, 100);
  EXPECT_EQ(upper.keepDepthKeys, 1);
  EXPECT_EQ(upper.updatePriority, 100);
  // Only the first seven mode flags are compared, with modes 3 to 5 off.
  EXPECT_EQ((std::vector<int>(upper.modeEnabled, upper.modeEnabled + 7)),
            (std::vector<int>{1, 1, 1, 0, 0, 0, 1}));
  EXPECT_EQ(upper.image, kWideHandleBase);
  EXPECT_EQ(lower.hideWhenDone, 1);
  EXPECT_EQ(upper.charDelay, 0);
}

// Where the first glyph of the first line lands: its centre is half a
// character right of the text's left edge.
TEST_F(SerihuTest, PortraitNarrowsTheTextArea) {
  struct Case {
    int portrait, kind;
    int textX, width, image;
  };
  // Fields are portrait index, portrait kind, expected text left edge, text width and portrait
  // image. Index -1 means no portrait and the full width of 436. Any index of 0 or more narrows
  // the text by 42 and starts it at 80, even past the end of a sheet, where the image falls back
  // to kBlankHandle (96 on the face sheet, 90 on the villager sheet).
  const Case cases[] = {
      {-1, 0, 38, 436, kBlankHandle},
      {0, 0, 80, 394, kFaceHandleBase},
      {95, 0, 80, 394, kFaceHandleBase + 95},
      {96, 0, 80, 394, kBlankHandle},
      {2, 1, 80, 394, kVillagerHandleBase + 13},
      {90, 1, 80, 394, kBlankHandle},
  };
  for (const Case& c : cases) {
    DialogueRecord r = Line("あ");
    r.portrait = c.portrait;
    r.portraitKind = c.kind;
    C_serihu w(r, 0, 0);
    EXPECT_EQ(w.textWidth, c.width) << c.portrait;
    EXPECT_EQ(w.portraitImage, c.image) << c.portrait;
    EXPECT_EQ(w.portraitShown, c.portrait >= 0 ? 1 : 0) << c.portrait;
    w.Update();
    ImageDraws();
    w.Draw();
    bool found = false;
    for (const RecordedCall& d : ImageDraws())
      if (d.handle == kLargeHandleBase) {
        EXPECT_DOUBLE_EQ(d.a, c.textX + 10) << c.portrait;
        EXPECT_DOUBLE_EQ(d.b, 58 - 48 + 10) << c.portrait;
        found = true;
      }
    EXPECT_TRUE(found) << c.portrait;
  }
}

TEST_F(SerihuTest, DrawShowsFramePortraitMarkAndCursor) {
  DialogueRecord r = Line("あ");
  r.portrait = 12;
  r.emotionMark = 3;
  // Lower slot, so the frame is drawn at y 326, and the portrait and mark above it at 303 and 295.
  C_serihu w(r, WindowSlotLower, 0);
  Updates(w, 2);
  ImageDraws();
  w.Draw();
  std::vector<RecordedCall> d = ImageDraws();
  // Draw order is frame, portrait, emotion mark, then text; mark 3 draws from the small sheet at
  // index 234.
  ASSERT_GE(d.size(), 4u);
  EXPECT_EQ(d[0].handle, kWideHandleBase);
  EXPECT_DOUBLE_EQ(d[0].a, 256);
  EXPECT_DOUBLE_EQ(d[0].b, 326);
  EXPECT_EQ(d[1].handle, kFaceHandleBase + 12);
  EXPECT_DOUBLE_EQ(d[1].a, 49);
  EXPECT_DOUBLE_EQ(d[1].b, 303);
  EXPECT_EQ(d[2].handle, kSmallHandleBase + 234);
  EXPECT_DOUBLE_EQ(d[2].a, 58);
  EXPECT_DOUBLE_EQ(d[2].b, 295);
  EXPECT_EQ(d[3].handle, kLargeHandleBase);  // no cursor yet
  // The end wait starts once the one character is typed, and the blink counter then needs 20
  // updates before the cursor is drawn, in fourth place ahead of the text.
  Updates(w, 20);
  w.Draw();
  d = ImageDraws();
  ASSERT_GE(d.size(), 4u);
  EXPECT_EQ(d[3].handle, kSmallHandleBase);
  EXPECT_DOUBLE_EQ(d[3].a, 472);
  EXPECT_DOUBLE_EQ(d[3].b, 364);
}

TEST_F(SerihuTest, SpritePortraitOffsetsCarryOverUntilReset) {
  // For sprite portrait 8 the constructor picks villager index 384 with a y offset of -3. The
  // F1001 code read in the first update changes the image to index 37 but keeps the offset, which
  // puts the portrait draw at y 52.
  DialogueRecord r = Line("F1001");
  r.portrait = 8;
  r.portraitKind = 1;
  C_serihu w(r, 0, 0);
  EXPECT_EQ(w.portraitImage, kVillagerHandleBase + 384);
  EXPECT_DOUBLE_EQ(w.portraitOffsetY, -3);
  w.Update();
  EXPECT_EQ(w.portraitImage, kVillagerHandleBase + 37);
  EXPECT_DOUBLE_EQ(w.portraitOffsetY, -3);
  ImageDraws();
  w.Draw();
  const std::vector<RecordedCall> d = ImageDraws();
  ASSERT_GE(d.size(), 3u);
  EXPECT_DOUBLE_EQ(d[1].a, 49);
  EXPECT_DOUBLE_EQ(d[1].b, 52);
  EXPECT_EQ(d[2].handle, kEnemySmallHandleBase + 567);
  // Reopening with a plain line is what clears the carried offset and hides the portrait.
  w.Reopen(Line("あ"), 0);
  EXPECT_DOUBLE_EQ(w.portraitOffsetY, 0);
  EXPECT_EQ(w.portraitShown, 0);
}

TEST_F(SerihuTest, TypingFollowsTheCharacterDelay) {
  C_serihu w(Line("あいう", 5), 0, 0);
  std::vector<int> grew;
  size_t shown = 0;
  int endWait = 0, cursor = 0;
  for (int update = 1; update <= 40; ++update) {
    w.Update();
    if (w.GetLine(0).text.size() > shown) {
      shown = w.GetLine(0).text.size();
      grew.push_back(update);
    }
    if (endWait == 0 && w.buttonWait == 2) endWait = update;
    if (cursor == 0 && w.blinkCounter >= 20) cursor = update;
  }
  // With delay 5 the characters come on updates 1, 6 and 11, the end wait five updates later at
  // 16, and the cursor 20 updates after that at 36. The window only finishes on a decide press,
  // which also resets the blink counter.
  EXPECT_EQ(grew, (std::vector<int>{1, 6, 11}));
  EXPECT_EQ(endWait, 16);
  EXPECT_EQ(cursor, 36);
  EXPECT_EQ(w.finished, 0);
  Decide(w);
  EXPECT_EQ(w.finished, 1);
  EXPECT_EQ(w.blinkCounter, 0);
}

TEST_F(SerihuTest, DelayZeroTypesUpToTheFirstWait) {
  // B is a button wait (buttonWait 1), W with three bytes after it is a frame wait, and K is a
  // one-update character pause.
  C_serihu w(Line("あいBうえWxyzおKか"), 0, 0);
  w.Update();
  EXPECT_EQ(Shown(w), (Lines{"あい"}));
  EXPECT_EQ(w.buttonWait, 1);
  Updates(w, 5);
  EXPECT_EQ(Shown(w), (Lines{"あい"}));
  Decide(w);  // the wait ends and typing goes on in the same update
  EXPECT_EQ(Shown(w), (Lines{"あいうえ"}));
  // The wait's length reads as 0, yet it still holds typing until the next update.
  EXPECT_EQ(w.frameWaitActive, 1);
  EXPECT_EQ(w.frameWaitLength, 0);  // "xyz" reads as 0
  w.Update();
  EXPECT_EQ(Shown(w), (Lines{"あいうえお"}));
  EXPECT_EQ(w.charWaitActive, 1);
  w.Update();
  EXPECT_EQ(Shown(w), (Lines{"あいうえおか"}));
}

TEST_F(SerihuTest, SkipButtonSpeedsTypingAndFrameWaitsUnlessForbidden) {
  // Holding Jump (counter 5) types all three characters of a delay-30 line in three updates; with
  // noSkip set only the first character shows.
  for (int noSkip : {0, 1}) {
    DialogueRecord r = Line("あいう", 30);
    r.noSkip = noSkip;
    C_serihu w(r, 0, 0);
    SetButton(GameButton::Jump, 5);
    Updates(w, 3);
    EXPECT_EQ(w.GetLine(0).text, noSkip ? "あ" : "あいう") << noSkip;
    ReleaseButtons();
  }
  for (int noSkip : {0, 1}) {
    DialogueRecord r = Line("W060あ");
    r.noSkip = noSkip;
    C_serihu w(r, 0, 0);
    SetButton(GameButton::Jump, 5);
    int frames = 1;
    // Counts updates until あ appears after W060; frames - 1 drops the update that typed it. The
    // cap of 100 makes a stuck wait fail instead of hanging.
    for (w.Update(); w.GetLine(0).text.empty() && frames < 100; ++frames) w.Update();
    // The wait runs 4 frames per frame with the button held: 15 frames.
    EXPECT_EQ(frames - 1, noSkip ? 60 : 15) << noSkip;
    ReleaseButtons();
  }
  // Skipping never answers a button wait or the end of the text.
  C_serihu w(Line("あBい"), 0, 0);
  SetButton(GameButton::Jump, 5);
  Updates(w, 10);
  EXPECT_EQ(Shown(w), (Lines{"あ"}));
  Decide(w);
  SetButton(GameButton::Jump, 5);
  Updates(w, 10);
  EXPECT_EQ(w.buttonWait, 2);
  EXPECT_EQ(w.finished, 0);
}

TEST_F(SerihuTest, AutoCloseFinishesOneUpdateAfterTheText) {
  DialogueRecord r = Line("あW003");
  r.autoClose = 1;
  // The third argument 1 hides the window when it finishes, so Draw then records nothing.
  C_serihu w(r, 0, 1);
  int finishedAt = 0;
  for (int update = 1; update <= 10 && finishedAt == 0; ++update) {
    w.Update();
    if (w.finished) finishedAt = update;
  }
  // 1: あ and the wait; 4: the wait ends at the end of the text, which starts
  // the end wait; 5: done.
  EXPECT_EQ(finishedAt, 5);
  EXPECT_EQ(w.visible, 0);
  ImageDraws();
  w.Draw();
  EXPECT_TRUE(ImageDraws().empty());
}

TEST_F(SerihuTest, LinesWrapAtTheTextWidth) {
  std::string text;
  for (int i = 0; i < 22; ++i) text += "あ";
  struct Case {
    int portrait;
    size_t firstLineChars;
  };
  for (const Case& c : {Case{-1, 21}, Case{0, 19}}) {
    DialogueRecord r = Line(text);
    r.portrait = c.portrait;
    C_serihu w(r, 0, 0);
    w.Update();
    EXPECT_EQ(w.GetLine(0).text.size(), 2 * c.firstLineChars) << c.portrait;
    EXPECT_EQ(w.GetLine(1).text.size(), 2 * (22 - c.firstLineChars)) << c.portrait;
    EXPECT_EQ(w.GetLine(1).startPos, static_cast<int>(2 * c.firstLineChars)) << c.portrait;
  }
  // Control codes on a line take no room.
  C_serihu w(Line("S001S001S001S001S001S001" + text), 0, 0);
  w.Update();
  EXPECT_EQ(w.GetLine(0).text.size(), 42u);
}

TEST_F(SerihuTest, FullTextAreaScrollsOneRowPerNewLine) {
  const std::string text = "あ@い@う@え@お@か@き";
  struct Case {
    int size;
    Lines shown;
  };
  // sizePercent decides how many rows fit before the top row scrolls off: four at 100, three at
  // 150 and six at 80, out of seven lines.
  const Case cases[] = {
      {100, {"え", "お", "か", "き"}},
      {150, {"お", "か", "き"}},
      {80, {"い", "う", "え", "お", "か", "き"}},
  };
  for (const Case& c : cases) {
    DialogueRecord r = Line(text);
    r.sizePercent = c.size;
    C_serihu w(r, 0, 0);
    w.Update();
    EXPECT_EQ(Shown(w), c.shown) << c.size;
  }
  C_serihu w(Line("あ@い@う@え@おIか@き"), 0, 0);
  w.Update();
  EXPECT_EQ(Shown(w), (Lines{"か", "き"}));
}

// Text small enough for all fifteen rows never scrolls; when the line counter
// comes round, the window starts clean instead of writing on the old line.
TEST_F(SerihuTest, TinyTextStartsAgainAtTheTopWhenTheRowsRunOut) {
  // Sixteen lines, one more than the fifteen rows. The sixteenth, いう, lands on row 0 with the line
  // counter back at 0 and nothing else shown.
  std::string text = "あ";
  for (int i = 1; i < 16; ++i) text += "@い";
  DialogueRecord r = Line(text + "う");
  r.sizePercent = 30;
  C_serihu w(r, 0, 0);
  w.Update();
  EXPECT_EQ(Shown(w), (Lines{"いう"}));
  EXPECT_EQ(w.GetLine(0).row, 0);
  EXPECT_EQ(w.currentLine, 0);
}

TEST_F(SerihuTest, EachControlCodeDoesItsOneThing) {
  struct Case {
    const char* name;
    std::string text;
    Lines shown;
    std::vector<int> sounds;
  };
  // Each case gives a name, the text, the expected rows and the sounds played. S takes a sound
  // number from the next three bytes: with fewer than three left it plays 0, and for S1x9 it plays
  // 1. None of these codes changes the text width from 436.
  const Case cases[] = {
      {"new line", "あ@い", {"あ", "い"}, {}},
      {"clear", "あIい", {"い"}, {}},
      {"sound", "S005あ", {"あ"}, {5}},
      {"sound cut off", "あS", {"あ"}, {0}},
      {"sound cut short", "あS12", {"あ"}, {0}},
      {"sound with letters", "S1x9あ", {"あ"}, {1}},
      {"portrait removal skips seven bytes", "F9ABCDEあ", {"あ"}, {}},
      {"screen effect takes three bytes", "T05あ", {"あ"}, {}},
  };
  for (const Case& c : cases) {
    DialogueRecord r = Line(c.text);
    // Voice mode 2 makes no blips (see the voice test), so SoundsPlayed holds only the S codes.
    r.voiceMode = 2;
    C_serihu w(r, 0, 0);
    SoundsPlayed();
    w.Update();
    EXPECT_EQ(Shown(w), c.shown) << c.name;
    EXPECT_EQ(SoundsPlayed(), c.sounds) << c.name;
    EXPECT_EQ(w.textWidth, 436) << c.name;
  }

  // H003 sets a delay of 3, so two characters show after 1 + 3 updates. H-05 before う leaves the
  // delay at 0 rather than negative.
  C_serihu delay(Line("H003あいH-05う"), 0, 0);
  delay.Update();
  EXPECT_EQ(delay.charDelay, 3);
  Updates(delay, 3);
  EXPECT_EQ(Shown(delay), (Lines{"あい"}));
  Updates(delay, 3);
  EXPECT_EQ(Shown(delay), (Lines{"あいう"}));
  EXPECT_EQ(delay.charDelay, 0);  // a negative delay

  // K holds typing for one update: あ on the first, い on the second.
  C_serihu pause(Line("あKい"), 0, 0);
  pause.Update();
  EXPECT_EQ(Shown(pause), (Lines{"あ"}));
  pause.Update();
  EXPECT_EQ(Shown(pause), (Lines{"あい"}));

  // W003 keeps the line empty for three updates, and あ is typed on the fourth.
  C_serihu wait(Line("W003あ"), 0, 0);
  Updates(wait, 3);
  EXPECT_TRUE(Shown(wait).empty());
  wait.Update();
  EXPECT_EQ(Shown(wait), (Lines{"あ"}));

  // F001203 in mid-text shows face 12 with emotion mark 3 and narrows the text. Width 394 and
  // offset -176 compare with 436 and -218 without a portrait, each pair 42 apart, the same gap as
  // between left edges 80 and 38.
  C_serihu face(Line("あF001203@い"), 0, 0);
  face.Update();
  EXPECT_EQ(face.portraitImage, kFaceHandleBase + 12);
  EXPECT_EQ(face.emotionMark, 3);
  EXPECT_EQ(face.portraitShown, 1);
  EXPECT_EQ(face.textOffsetX, -176);
  EXPECT_EQ(face.textWidth, 394);
  // F100002 switches to the sprite sheet at an index with no image, so the blank handle shows. By
  // the next update the F9 after あ has removed the portrait and mark and restored the wide text
  // offset.
  face.Reopen(Line("F100002あF9"), 0);
  face.Update();
  EXPECT_EQ(face.portraitKind, 1);
  EXPECT_EQ(face.portraitImage, kBlankHandle);  // sprite portrait 0 does not exist
  face.Update();
  EXPECT_EQ(face.portraitShown, 0);
  EXPECT_EQ(face.emotionMark, 0);
  EXPECT_EQ(face.textOffsetX, -218);
}

// Camera offset per update of a T01 shake: four frames per step, ten steps
// shrinking by one, and the camera back in place on the 40th.
const std::vector<double> kShake = {10, -10, -10, 9, 9, -9, -9, 8, 8, -8, -8, 7, 7, -7,
                                    -7, 6,   6,   -6, -6, 5, 5, -5, -5, 4, 4, -4, -4, 3,
                                    3,  -3,  -3,  2,  2,  -2, -2, 1, 1, -1, -1, 0};

// The camera offset is read after every update against a starting y of 100. After the 40th update
// the effect is cleared, and one more update leaves the camera at 100.
TEST_F(SerihuTest, ShakeMovesTheCameraAndPutsItBack) {
  g_cameraY = 100;
  C_serihu w(Line("T01"), 0, 0);
  std::vector<double> offsets;
  for (size_t i = 0; i < kShake.size(); ++i) {
    w.Update();
    offsets.push_back(g_cameraY - 100);
  }
  EXPECT_EQ(offsets, kShake);
  EXPECT_EQ(w.screenEffect, 0);
  w.Update();
  EXPECT_DOUBLE_EQ(g_cameraY, 100);

  // A second T01 during the shake starts again from the saved camera.
  C_serihu again(Line("T01W005T01"), 0, 0);
  // Six updates cover the first T01 and the five-update wait. The next three offsets equal kShake
  // entries 1 to 3, and savedCameraY is still 100, not a shaken value.
  Updates(again, 6);
  offsets.clear();
  for (int i = 0; i < 3; ++i) {
    again.Update();
    offsets.push_back(g_cameraY - 100);
  }
  EXPECT_EQ(offsets, (std::vector<double>{-10, -10, 9}));
  EXPECT_DOUBLE_EQ(again.savedCameraY, 100);

  // Reopening a shaking window puts the camera back.
  again.Reopen(Line("あ"), 0);
  EXPECT_DOUBLE_EQ(g_cameraY, 100);
  EXPECT_EQ(again.screenEffect, 0);
  g_cameraY = 0;
}

TEST_F(SerihuTest, ChoicesWrapPlayTheCursorSoundAndKeepTheAnswer) {
  DialogueRecord r = Line("どれ？");
  r.choiceCount = 3;
  r.choiceJa[0] = "あか";
  r.choiceJa[1] = "あお";
  r.choiceJa[2] = "きいろ";
  r.choiceEn[0] = "ＲＥＤ";
  r.choiceEn[1] = "ＢＬＵＥ";
  r.choiceEn[2] = "ＹＥＬＬＯＷ";
  r.voiceMode = 2;
  C_serihu w(r, 0, 0);
  w.Update();
  w.Update();
  ASSERT_EQ(w.choiceActive, 1);
  SoundsPlayed();
  struct Step {
    int button;
    int cursor;
  };
  // Up from 0 wraps to 2 and Down from 2 wraps to 0; each move plays sound 121 once.
  for (Step s : {Step{GameButton::Up, 2}, Step{GameButton::Down, 0}, Step{GameButton::Down, 1},
                 Step{GameButton::Down, 2}, Step{GameButton::Down, 0}, Step{GameButton::Up, 2}}) {
    SetButton(s.button, 1);
    w.Update();
    ReleaseButtons();
    EXPECT_EQ(w.choiceCursor, s.cursor);
    EXPECT_EQ(SoundsPlayed(), (std::vector<int>{121}));
  }
  // Counter 2 is a held button, which does not move the cursor.
  SetButton(GameButton::Down, 2);  // held, not pressed this frame
  w.Update();
  EXPECT_EQ(w.choiceCursor, 2);
  ReleaseButtons();

  HeadlessClearLogs();
  w.Draw();
  std::vector<std::string> rects;
  // Only DrawRectangle calls are kept, as corner pairs, which pins the boxes drawn for the
  // choices.
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawRectangle")
      rects.push_back(std::to_string(int(c.a)) + "," + std::to_string(int(c.b)) + " " +
                      std::to_string(int(c.c)) + "," + std::to_string(int(c.d)));
  EXPECT_EQ(rects, (std::vector<std::string>{"304,114 496,194", "308,118 492,190",
                                             "304,114 496,194", "307,117 493,191"}));
  // Deciding finishes the window and keeps the cursor as the answer. The window stays visible
  // because it was opened with third argument 0.
  Decide(w);
  EXPECT_EQ(w.finished, 1);
  EXPECT_EQ(w.choiceCursor, 2);
  EXPECT_EQ(w.visible, 1);

  // In English the choices come from choiceEn, and both highlight bounds become -1 whatever the
  // record holds.
  g_language = 1;
  r.highlightStart = 0;
  r.highlightEnd = 3;
  C_serihu en(r, WindowSlotLower, 0);
  EXPECT_EQ(en.choices[1], "ＢＬＵＥ");
  EXPECT_EQ(en.highlightStart, -1);
  EXPECT_EQ(en.highlightEnd, -1);
}

TEST_F(SerihuTest, HighlightIsSplitOverTheLines) {
  std::string text;
  for (int i = 0; i < 22; ++i) text += "あ";
  struct Case {
    const char* name;
    int start, end;
    int tinted;
    double lastTintedY;
  };
  // Bounds are byte offsets. 40 to 43 cover the 21st character, the last on the first line, and
  // the 22nd, the first on the second line at y 58 - 48 + 20 + 10 = 40, so two glyphs are tinted.
  const Case cases[] = {
      {"the 21st and 22nd characters", 40, 43, 2, 58 - 48 + 20 + 10},
      // A start far below the second line's first byte still starts there.
      {"start read as the lowest int", INT_MIN, 43, 22, 58 - 48 + 20 + 10},
  };
  for (const Case& c : cases) {
    DialogueRecord r = Line(text);
    r.highlightStart = c.start;
    r.highlightEnd = c.end;
    C_serihu w(r, 0, 0);
    w.Update();
    HeadlessClearLogs();
    w.Draw();
    int tinted = 0;
    double lastTintedY = 0;
    bool red = false;
    for (const RecordedCall& d : HeadlessDrawLog()) {
      // A tint call with b equal to 64 marks the image draws after it as highlighted, until the
      // next tint call.
      if (d.op == "SetDrawTint") red = d.b == 64;
      if (d.op == "DrawImageRotatedScaled" && red) {
        ++tinted;
        lastTintedY = d.b;
      }
    }
    EXPECT_EQ(tinted, c.tinted) << c.name;
    EXPECT_DOUBLE_EQ(lastTintedY, c.lastTintedY) << c.name;
  }
}

TEST_F(SerihuTest, VoiceBlipsFollowTheVoiceMode) {
  struct Case {
    int mode, set;
    std::vector<int> forced;
    std::vector<int> sounds;
  };
  // はい、そうです。 has eight characters. Mode 0 blips six times, skipping 、 and 。; mode 1 blips on all
  // eight; mode 2 never blips. Set 6 uses sound 69. Sets 1 and 5 pick between two sounds by the
  // random result for each blip: 0 gives 102 or 109, and 1 gives 103 or 139. Set 8 plays nothing.
  const Case cases[] = {
      {0, 6, {}, {69, 69, 69, 69, 69, 69}},  // は い そ う で す: not on 、 or 。
      {1, 6, {}, {69, 69, 69, 69, 69, 69, 69, 69}},
      {2, 6, {}, {}},
      {0, 1, {0, 1, 1, 0, 0, 1}, {102, 103, 103, 102, 102, 103}},
      {0, 5, {1, 1, 0, 0, 0, 0}, {139, 139, 109, 109, 109, 109}},
      {0, 8, {}, {}},
  };
  for (const Case& c : cases) {
    DialogueRecord r = Line("はい、そうです。");
    r.voiceMode = c.mode;
    r.voiceBlip = c.set;
    C_serihu w(r, 0, 0);
    // Random results are forced after construction and before the update, so the blips are what
    // draw them.
    ForceRandomResults(c.forced);
    SoundsPlayed();
    w.Update();
    EXPECT_EQ(SoundsPlayed(), c.sounds) << c.mode << " " << c.set;
  }
}

}  // namespace
