// The ride the guidance names at progress 740, taken as a player reads it:
// talking to the ferryman of map 205 and giving the answer the advice says
// takes the party to the map the advice says, from where the exits lead on to
// the castle's hall. (guidance_check holds the rest of the guidance to the
// story's tables; this plays the one step no exit confirms.)
//
// This file is compiled for code page 932, as the master file is written.
#include <gtest/gtest.h>

#include <string>

#include "support/story_chain.h"
#include "ui/dialogue_table.h"

namespace {

// The text as the window shows it, one row after another: the window's codes
// (@ a new row, B I a new page) become spaces. Code page 932 is read a
// character at a time, since a second byte may look like a code.
std::string Joined(const std::string& text) {
  std::string out;
  const auto space = [&out] {
    if (!out.ends_with("　")) out += "　";
  };
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      const std::string ch = text.substr(i, 2);
      i += 2;
      if (ch == "　")
        space();
      else
        out += ch;
    } else if (c == '@') {
      space();
      ++i;
    } else if (c == 'B' && i + 1 < text.size() && text[i + 1] == 'I') {
      space();
      i += 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The number written in full-width digits at `at`; -1 for none.
int NumberAt(const std::string& s, size_t at) {
  int n = -1;
  for (; at + 1 < s.size() && s[at] == '\x82' && s[at + 1] >= '\x4F' && s[at + 1] <= '\x58'; at += 2)
    n = (n < 0 ? 0 : n * 10) + (s[at + 1] - 0x4F);
  return n;
}

class GuidanceRide : public StoryChainTest {};

TEST_F(GuidanceRide, TheAnswerTheAdviceGivesTheFerrymanTakesThePartyWhereItSays) {
  DialogueTable table;
  ASSERT_TRUE(LoadDialogueFile((sample_.string() + "/csv/セリフマスタ.csv").c_str(), table));
  // The advice of progress 740 (it serves 730 too).
  const std::string advice = Joined(table["IKS080000"].textEn);
  const std::string ride = "ｍａｐ　２０５";
  const size_t on = advice.find(ride);
  const size_t answer = advice.find("ａｎｓｗｅｒ　", on);
  const size_t to = advice.find("ｒｉｄｅ　ｔｏ　ｍａｐ　", answer);
  ASSERT_NE(on, std::string::npos) << advice;
  ASSERT_NE(answer, std::string::npos) << advice;
  ASSERT_NE(to, std::string::npos) << advice;
  const int choice = NumberAt(advice, answer + std::string("ａｎｓｗｅｒ　").size());
  const int destination = NumberAt(advice, to + std::string("ｒｉｄｅ　ｔｏ　ｍａｐ　").size());
  ASSERT_GE(choice, 1);

  ChainScene s;
  s.start = "map:205:740";
  s.talkTo = 88;  // the ferryman
  s.choice = choice - 1;
  s.frames = 600;
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(r.eventIdSeen, 78);
  EXPECT_EQ(r.map, destination);
}

}  // namespace
