// A talk scene drawn headless with the sample pictures: a line typed out in a
// window with a face portrait, then a three-way choice answered with scripted
// key presses. The frames are written next to the test when it fails (or when
// KEEP_SCENE_FRAMES is set).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/obj.h"
#include "text_fixture.h"
#include "ui/serihu.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeyZ = 44;     // Action
constexpr int kKeyDown = 208;

class DialogueSceneTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    HeadlessRecordDraws(false);
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !fs::exists(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
    // Paths are code page 932 bytes; the folder's own name is plain ASCII.
    const std::string gazo = std::string(dir) + "/gazo/";
    LoadImageSheet((gazo + "文字.png").c_str(), 660, 30, 22, 36, 32, g_bitmapFont.largeGlyphHandles, 0);
    LoadImageSheet((gazo + "よこなが.png").c_str(), 8, 4, 2, 512, 192, g_sheetWide, 0);
    LoadImageSheet((gazo + "中物.png").c_str(), 96, 16, 6, 64, 64, g_sheetObjectMedium, 0);
    LoadImageSheet((gazo + "小物.png").c_str(), 304, 16, 19, 32, 32, g_sheetObjectSmall, 0);
    g_blankImage = LoadImageFile((gazo + "ダミー.png").c_str(), 0);
    ASSERT_GT(g_bitmapFont.largeGlyphHandles[0], 0);
    ASSERT_GT(g_sheetWide[0], 0);

    DialogueRecord hello = MakePlaceholderDialogue();
    hello.textJa = "W010ようこそ、ステラのまちへ！";
    hello.portrait = 5;
    hello.charDelay = 1;
    g_dialogueTable["SCENE0001"] = hello;
    DialogueRecord ask = MakePlaceholderDialogue();
    ask.textJa = "どれにする？";
    ask.charDelay = 0;
    ask.choiceCount = 3;
    ask.choiceJa[0] = "あか";
    ask.choiceJa[1] = "あお";
    ask.choiceJa[2] = "きいろ";
    g_dialogueTable["SCENE0002"] = ask;
  }
  void TearDown() override {
    if (HasFailure() || std::getenv("KEEP_SCENE_FRAMES") != nullptr) {
      for (size_t i = 0; i < saved_.size(); ++i)
        WriteFramePng("dialogue_scene_" + std::to_string(i) + ".png", saved_[i].data());
    }
    for (C_obj* o : g_liveObjectList) delete o;
    g_liveObjectList.clear();
    g_dialogueTable.clear();
    HeadlessReleaseAllKeys();
    TextTest::TearDown();
  }

  // One frame of the game loop for this scene; true once the queue is done.
  bool Frame(C_Rchara& owner) {
    ClearScreen(nullptr);
    UpdateKeyHold();
    UpdatePadHold();
    const bool done = owner.RunTalkQueue();
    for (C_obj* o : g_liveObjectList) o->Update();
    for (C_obj* o : g_liveObjectList) o->Draw();
    PresentFrame();
    return done;
  }
  std::vector<uint32_t> Keep() {
    saved_.push_back(HeadlessPresentedFrame());
    return saved_.back();
  }

  std::vector<std::vector<uint32_t>> saved_;
};

int PixelsDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x0, int y0,
                    int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += a[y * kFrameWidth + x] != b[y * kFrameWidth + x];
  return n;
}

TEST_F(DialogueSceneTest, LineTypesOutAndAThreeWayChoiceIsAnswered) {
  C_Rchara owner;
  owner.talkCount = 0;
  owner.PushTalk(WindowSlotUpper, "SCENE0001", 0);
  owner.PushTalk(WindowSlotUpper, "SCENE0002", 0);
  owner.talkState = 0;
  owner.talkCursor = 0;

  Frame(owner);
  const std::vector<uint32_t> empty = Keep();
  ASSERT_EQ(g_liveObjectList.size(), 1u);
  auto* window = dynamic_cast<C_serihu*>(g_liveObjectList.front());
  ASSERT_NE(window, nullptr);

  // The portrait sits left of the text, which starts at x 80.
  window->portraitShown = 0;
  ClearScreen(nullptr);
  window->Draw();
  PresentFrame();
  const std::vector<uint32_t> noPortrait = Keep();
  window->portraitShown = 1;
  EXPECT_GT(PixelsDiffering(empty, noPortrait, 17, 3, 80, 67), 100);

  int frames = 0;
  while (window->buttonWait != 2 && frames++ < 300) Frame(owner);
  const std::vector<uint32_t> typed = Keep();
  EXPECT_EQ(window->GetLine(0).text, "ようこそ、ステラのまちへ！");
  EXPECT_GT(PixelsDiffering(empty, typed, 80, 10, 360, 30), 100);
  EXPECT_EQ(PixelsDiffering(empty, typed, 17, 3, 80, 67), 0);

  // Accept the line, then pick the third choice: Down, Down, decide.
  const int presses[] = {kKeyZ, kKeyDown, kKeyDown, kKeyZ};
  bool done = false;
  for (int key : presses) {
    frames = 0;
    if (key == kKeyDown)
      while (window->choiceActive != 1 && frames++ < 60) done = Frame(owner);
    HeadlessSetKey(key, true);
    done = Frame(owner);
    HeadlessSetKey(key, false);
    done = Frame(owner);
  }
  const std::vector<uint32_t> chosen = Keep();
  for (int i = 0; i < 5 && !done; ++i) done = Frame(owner);
  EXPECT_TRUE(done);
  EXPECT_EQ(owner.GetTalkChoice(WindowSlotUpper), 2);
  EXPECT_EQ(g_liveObjectList.size(), 1u);  // the same window, refilled

  // The inner choice box is light grey where no text or cursor lies.
  const uint32_t box = chosen[154 * kFrameWidth + 485];
  for (int shift : {16, 8, 0}) EXPECT_NEAR(static_cast<int>((box >> shift) & 0xFF), 150, 8) << shift;
  owner.CloseTalkWindows();
}

}  // namespace
