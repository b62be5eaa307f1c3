// The advice on map 247 tells how to work the crane: which floor button moves
// the claw back and which to the right, how long to stand on each, and where
// the prize comes out. Followed to the frame (the player put on a button for
// the seconds it says, then off), it brings the claw over the key prize, which
// the claw carries home and lets go; the prize comes out and, touched, is won.
// Needs the sample data (skipped without it).
//
// This file is compiled for code page 932, as the master file is written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/kikuo.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "field/ev_sikake.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "ui/dialogue_table.h"

namespace {

// The text as one row: the window's codes (@ a new row, B I a new page),
// which stand where a space was, become spaces. Code page 932 is read a
// character at a time, since a second byte may look like a code.
std::string OneRow(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      out += text.substr(i, 2);
      i += 2;
    } else if (c == '@' || (c == 'B' && i + 1 < text.size() && text[i + 1] == 'I')) {
      out += "　";
      i += c == '@' ? 1 : 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The seconds after the first "やく" from `from` on: "やく３．２びょう" gives 3.2.
double SecondsAfter(const std::string& text, size_t* from) {
  const size_t at = text.find("やく", *from);
  if (at == std::string::npos) return -1;
  std::string digits;
  size_t i = at + std::string("やく").size();
  for (; i + 1 < text.size(); i += 2) {
    const unsigned char lead = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0x82 && b >= 0x4F && b <= 0x58) digits += static_cast<char>('0' + b - 0x4F);
    else if (lead == 0x81 && b == 0x44) digits += '.';  // ．
    else break;
  }
  *from = i;
  return digits.empty() ? -1 : std::stod(digits);
}

// The crane's buttons: type 30, subtype 2 moves the claw back, the other right.
C_evSikake* Button(bool back) {
  for (C_obj* o : g_liveObjectList)
    if (auto* g = dynamic_cast<C_evSikake*>(o); g != nullptr && g->lifeState == 1 && g->GimmickType == 30 &&
                                                (g->subtype == 2) == back)
      return g;
  return nullptr;
}

C_evSikake* KeyPrize() {
  for (C_obj* o : g_liveObjectList)
    if (auto* g = dynamic_cast<C_evSikake*>(o); g != nullptr && g->lifeState == 1 && g->GimmickType == 31 && g->subtype == 0)
      return g;
  return nullptr;
}

// Puts the player on a gimmick (its feet at the gimmick's), or at a spot away.
void PutPlayer(double x, double z, double bottom) {
  auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr) return;
  p->x = x;
  p->z = z;
  p->y = bottom - p->halfY;
  p->speedY = 0;
}

class CraneAdvice : public SampleRunTest {};

TEST_F(CraneAdvice, FollowedToTheFrameItWinsTheKeyPrize) {
  DialogueTable table;
  ASSERT_TRUE(LoadDialogueFile((sample_.string() + "/csv/セリフマスタ.csv").c_str(), table));
  const std::string advice = OneRow(table["IK0602030"].textJa);  // the pause menu's advice on map 247
  size_t at = 0;
  const double back = SecondsAfter(advice, &at), right = SecondsAfter(advice, &at);
  ASSERT_GT(back, 0) << advice;
  ASSERT_GT(right, 0) << advice;
  const bool backSaidLeft = advice.find("ひだりの　ゆかの　ボタン（↑）") != std::string::npos;
  ASSERT_TRUE(backSaidLeft || advice.find("みぎの　ゆかの　ボタン（↑）") != std::string::npos) << advice;

  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:247:12:30:5:600";
  o.frames = 1800;
  o.bots = {"decide"};  // the prize's line
  constexpr int kStart = 30;  // the field has settled
  const int backFrames = static_cast<int>(std::lround(back * 60)), rightFrames = static_cast<int>(std::lround(right * 60));
  const int rightStart = kStart + backFrames + 20, rightEnd = rightStart + rightFrames;
  bool buttonsWhereSaid = false, held = false, wonFlag = false;
  double awayX = 0, awayZ = 0, floor = 0;
  o.afterFrame = [&](int frame) {
    C_evSikake* b = Button(true);
    C_evSikake* r = Button(false);
    if (b == nullptr || r == nullptr) return;
    if (frame == kStart - 1) {
      buttonsWhereSaid = (b->x < r->x) == backSaidLeft;
      const C_chara* p = g_fieldPlayer.Get();
      awayX = p->x;
      awayZ = p->z;
      floor = p->y + p->halfY;
    }
    // On the back button for its seconds, off, on the right one for its seconds, off.
    if (frame >= kStart && frame < kStart + backFrames) PutPlayer(b->x, b->z, floor);
    if (frame == kStart + backFrames || frame == rightEnd) PutPlayer(awayX, awayZ, floor);
    if (frame >= rightStart && frame < rightEnd) PutPlayer(r->x, r->z, floor);
    C_evSikake* prize = KeyPrize();
    if (prize != nullptr && prize->state == 10) held = true;
    // Once it rests out of the machine, the player walks into it.
    if (prize != nullptr && held && prize->state == 0 && frame > rightEnd) PutPlayer(prize->x, prize->z, prize->y + prize->halfY);
    if (g_eventFlags[kFlagCraneKeyPrize] == 1) wonFlag = true;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_TRUE(buttonsWhereSaid) << "the ↑ button is not on the side the advice names";
  EXPECT_TRUE(held) << "the claw did not take the key prize";
  EXPECT_TRUE(wonFlag) << "the key prize was not won";
}

}  // namespace
