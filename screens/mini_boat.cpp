/*
 * Runs the boat-race minigame as a state machine over C_miniBoat's fields. Update calls the step
 * of each state in a fixed order, and a step may change the state, so a later step can run in the
 * same frame; a confirmed bet, for example, starts the race at once. The else branches keep a step
 * just entered from reading the same press. The constructor copies kBoatRows into the boats.
 * PrepareRace fills the speed table by class and deals each boat a class by its weight, MoveBoat
 * reads that table by class and segment, and Draw renders from the state.
 */
#include "screens/mini_boat.h"

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/sheet_draw.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/feedio.h"
#include "ui/map_change.h"

namespace {

// One boat's fixed data: the lane offset subtracted from y when drawn, the odds that multiply the
// bet, the percent weight for the fastest class, four animation cells per speed mode and the
// frames each cell is held.
struct BoatRow {
  double laneDepth;
  int odds;
  int weight;
  int cells[kBoatSpeedModes][4];  // stall, normal, fast
  int frameDurations[kBoatSpeedModes];
};
constexpr BoatRow kBoatRows[kBoatCount] = {
    {312, 3, 33, {{524, 525, 524, 525}, {522, 523, 522, 523}, {522, 523, 522, 523}}, {2, 6, 2}},
    {240, 4, 25, {{527, 528, 529, 530}, {526, 527, 526, 527}, {526, 527, 526, 527}}, {2, 6, 2}},
    {168, 5, 19, {{531, 531, 531, 531}, {531, 531, 531, 531}, {531, 531, 531, 531}}, {60, 60, 60}},
    {96, 6, 17, {{534, 547, 534, 547}, {532, 533, 532, 533}, {532, 533, 532, 533}}, {2, 6, 2}},
    {24, 16, 6, {{538, 539, 540, 539}, {535, 536, 537, 536}, {535, 536, 537, 536}}, {2, 4, 2}},
};
// The cell each boat shows before the race and after a reset.
constexpr int kFirstCells[kBoatCount] = {522, 526, 531, 532, 535};

// DealClasses reads the weights as percents of the first draw, so they must sum to 100 (33 + 25 +
// 19 + 17 + 6).
constexpr bool WeightsMakeAHundred() {
  int sum = 0;
  for (const BoatRow& row : kBoatRows) sum += row.weight;
  return sum == 100;
}
static_assert(WeightsMakeAHundred());

// The way out to the park.
enum { kParkTileX = 7, kParkTileY = 13, kParkTileZ = 6 };

// Bets move in steps of 100 up to 1000, and the statue is only given while story progress is below
// 610.
enum { kBetStep = 100, kBetMax = 1000, kStatueBefore = 610 };
enum { kStallFrames = 64, kFinishWait = 120 };
// Segments are 128 pixels long, so the course from 320 to 1600 is exactly the ten segments of the
// speed table.
constexpr double kSegmentLength = 128, kCameraStop = 1184;
enum { kEntryAsk = 0, kEntryPoor = 10, kLeft = 9999 };
enum { kBetBoat = 0, kBetAmount = 10, kBetConfirm = 20 };
enum { kRaceStart = 0, kRaceWait = 10, kRaceCount = 20, kRaceRun = 30 };

struct Message {
  const char* japanese[2];
  const char* english[2];
};
constexpr Message kChooseBoat = {{"ボートをえらんで", "ね"}, {"ＳＥＬＥＣＴ", "ＢＯＡＴ"}};
constexpr Message kChooseBet = {{"かけきんをきめて", "ね"}, {"ＳＥＬＥＣＴ", "ＢＥＴ"}};
constexpr Message kConfirm = {{"ＯＫならけってい", "ボタンをおしてね"}, {"ＯＫ？", ""}};
constexpr Message kBetZero = {{"かけきん０はでき", "ません"}, {"ＮＯＴ　０", ""}};

// A panel cell of the 敵巨大 sheet by language: the Japanese one, or the next.
int Panel(int japaneseCell) { return SheetCell(Sheet::EnemyHuge, japaneseCell + (g_language == 0 ? 0 : 1)); }

}  // namespace

// Copies each row of kBoatRows into the matching boat and picks the language-dependent panels and
// statue line once; a later language change does not reach them.
C_miniBoat::C_miniBoat() {
  name = "miniBoat";
  depthKey = 60;
  keepDepthKeys = 1;
  castsShadow = 0;
  solid = 0;
  halfX = 1;
  halfY = 1;
  halfZ = 6;
  image = g_blankImage;
  statueLine = g_language == 0 ? "スタチューをてにいれた！" : "ＧＥＴ　ＴＯＲＯＦＩ";
  for (int i = 0; i < kBoatCount; ++i) {
    const BoatRow& row = kBoatRows[i];
    BoatRecord& b = boats[i];
    b.laneDepth = row.laneDepth;
    b.odds = row.odds;
    b.weight = row.weight;
    // cells is a contiguous 3×4 array, so its twelve values copy as one run.
    std::copy(&row.cells[0][0], &row.cells[0][0] + kBoatSpeedModes * 4, &b.cells[0][0]);
    std::copy(row.frameDurations, row.frameDurations + kBoatSpeedModes, b.frameDurations);
    b.image = SheetCell(Sheet::EnemySmall, kFirstCells[i]);
  }
  std::fill(std::begin(shuffleDeck), std::end(shuffleDeck), -1);
  moneyPanel = Panel(24);
  poorPanel = Panel(42);
  betPanel = SheetCell(Sheet::ExtraLarge, 24 + (g_language == 0 ? 0 : 1));
  quitPanel = Panel(44);
  winPanel = Panel(46);
  lossPanel = Panel(48);
}

void C_miniBoat::SetMessage(const char* japaneseFirst, const char* japaneseSecond,
                            const char* englishFirst, const char* englishSecond) {
  // Keeps only the strings of the current language; lines[2] and lines[3] are left as they were.
  lines[0] = g_language == 0 ? japaneseFirst : englishFirst;
  lines[1] = g_language == 0 ? japaneseSecond : englishSecond;
}

void C_miniBoat::ClearMessages() {
  for (std::string& line : lines) line.clear();
}

namespace {
void Show(C_miniBoat& race, const Message& m) {
  race.SetMessage(m.japanese[0], m.japanese[1], m.english[0], m.english[1]);
}
}  // namespace

// Every state change goes through here except the fade-out's return to BoatReset. Messages are
// cleared first, then each state sets its own sub-step and counters.
void C_miniBoat::EnterState(int next) {
  ClearMessages();
  state = next;
  switch (next) {
    case BoatQuitMenu:
      subStep = 0;
      quitCursor = 0;
      break;
    case BoatBetting:
      chosenBoat = 0;
      subStep = kBetBoat;
      bet = 0;
      Show(*this, kChooseBoat);
      break;
    case BoatResult:
      subStep = 0;
      won = 0;
      payout = 0;
      paid = 0;
      // A boat index outside 0..4 never wins.
      if (chosenBoat >= 0 && chosenBoat < kBoatCount && boats[chosenBoat].finished &&
          boats[chosenBoat].rank == 1) {
        won = 1;
        // The result is settled on entry. For example, boat 4 (odds 16) coming first with a bet of
        // 500 gives a payout of 8000. paid goes back to 0, so this payout is booked only once.
        payout = boats[chosenBoat].odds * bet;
      }
      break;
    default:
      subStep = 0;
      break;
  }
}

void C_miniBoat::Update() {
  if (state == BoatReset) StepReset();
  if (state == BoatEntry) StepEntry();
  // Because of the else, entering betting from the quit menu skips StepBet this frame, so the
  // Action that chose to go on is not also taken as choosing a boat.
  if (state == BoatQuitMenu)
    StepQuitMenu();
  else if (state == BoatBetting)
    StepBet();
  if (state == BoatRacing) StepRace();
  // Because of the else, StepResult entering BoatStatue skips StepStatue this frame, so one press
  // cannot both show and close the statue.
  if (state == BoatResult)
    StepResult();
  else if (state == BoatStatue)
    StepStatue();
  if (state == BoatFadeOut) StepFadeOut();
}

// Puts the camera, the counters and every boat back at the start line. segment -1 makes the first
// MoveBoat read segment 0's speed. This ends in BoatEntry, whose step runs in this same Update.
void C_miniBoat::StepReset() {
  g_cameraX = 256;
  g_cameraY = -176;
  g_cameraZ = 0;
  frameCounter = subStep = finishCounter = 0;
  ClearMessages();
  quitCursor = chosenBoat = bet = confirmBlinkCounter = confirmBlink = 0;
  won = 0;
  payout = resultBlinkCounter = resultBlink = paid = 0;
  countdown = -1;
  nextRank = 1;
  std::fill(std::begin(shuffleDeck), std::end(shuffleDeck), -1);
  for (int i = 0; i < kBoatCount; ++i) {
    BoatRecord& b = boats[i];
    b.x = startLineX;
    b.animCounter = b.animFrame = 0;
    b.speedMode = BoatNormal;
    b.finished = 0;
    b.rank = 0;
    b.segment = -1;
    b.stallCounter = 0;
    b.speedClass = 0;
    b.image = SheetCell(Sheet::EnemySmall, kFirstCells[i]);
  }
  PlayBgm(kBgmBrave);
  EnterState(BoatEntry);
}

void C_miniBoat::Leave() {
  StopBgm();
  RequestMapChange(kParkTileX, kMapBoatLanding, kBgmAmusementPark, 10, 5, kFacingDown, kParkTileY, kParkTileZ);
  // kLeft matches no sub-step of StepEntry or StepQuitMenu, so later presses do nothing while the
  // map change runs.
  subStep = kLeft;
}

void C_miniBoat::StepEntry() {
  if (subStep == kEntryAsk) {
    // The player can race only with money for one bet step (100); otherwise the poor panel waits
    // for Action and then leaves.
    if (g_money >= kBetStep)
      EnterState(BoatBetting);
    else
      subStep = kEntryPoor;
  } else if (subStep == kEntryPoor && ButtonPressed(GameButton::Action)) {
    Leave();
  }
}

void C_miniBoat::StepQuitMenu() {
  if (subStep != 0) return;
  if (ButtonPressed(GameButton::Up)) {
    // The cursor wraps between 0 (leave) and 1 (go on), and going on resets the chosen boat and
    // the bet.
    if (--quitCursor < 0) quitCursor = 1;
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Down)) {
    if (++quitCursor > 1) quitCursor = 0;
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    if (quitCursor == 0)
      Leave();
    else
      EnterState(BoatBetting);
  }
}

// Has three sub-steps: choose a boat, choose an amount, confirm. Jump walks one sub-step back, and
// from boat choice it opens the quit menu. Money is only taken on confirm.
void C_miniBoat::StepBet() {
  if (subStep == kBetBoat) {
    if (ButtonPressed(GameButton::Up)) {
      if (--chosenBoat < 0) chosenBoat = kBoatCount - 1;
      PlaySe(kSeCursor);
    } else if (ButtonPressed(GameButton::Down)) {
      if (++chosenBoat >= kBoatCount) chosenBoat = 0;
      PlaySe(kSeCursor);
    } else if (ButtonPressed(GameButton::Action)) {
      Show(*this, kChooseBet);
      PlaySe(kSeDecide);
      subStep = kBetAmount;
    } else if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      EnterState(BoatQuitMenu);
    }
  } else if (subStep == kBetAmount) {
    if (ButtonPressed(GameButton::Up)) {
      // A raise needs room under 1000 and money for the new bet: with 350 money and a bet of 300,
      // Up does nothing. Draw shows the up arrow on the same test.
      if (bet < kBetMax && static_cast<long long>(g_money) >= bet + kBetStep) {
        PlaySe(kSeCursor);
        bet += kBetStep;
      }
    } else if (ButtonPressed(GameButton::Down)) {
      if (bet > 0) {
        PlaySe(kSeCursor);
        bet -= kBetStep;
      }
    } else if (ButtonPressed(GameButton::Action)) {
      if (bet > 0) {
        PlaySe(kSeDecide);
        Show(*this, kConfirm);
        confirmBlinkCounter = confirmBlink = 0;
        paid = 0;
        subStep = kBetConfirm;
      } else {
        PlaySe(kSeGourdMiss);
        Show(*this, kBetZero);
      }
    } else if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      Show(*this, kChooseBoat);
      subStep = kBetBoat;
    }
  } else if (subStep == kBetConfirm) {
    if (++confirmBlinkCounter >= 4) {
      confirmBlinkCounter = 0;
      confirmBlink ^= 1;
    }
    if (ButtonPressed(GameButton::Action)) {
      if (paid == 0) {
        // paid keeps the bet from being taken twice, and the race starts in this same Update.
        AddMoney(-bet);
        paid = 1;
      }
      PlaySe(kSeConfirm);
      ClearMessages();
      EnterState(BoatRacing);
    } else if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      Show(*this, kChooseBet);
      subStep = kBetAmount;
    }
  }
}

// Each class c gets five Fast segments from one shuffle; then c + 2 picks from a second shuffle
// lower a segment one mode, Fast to Normal and Normal to Stall. So class 0 takes two lowerings and
// class 4 takes six, and a segment picked by both shuffles ends Normal. The deck entries are used
// as indexes 0..9.
void C_miniBoat::PrepareRace() {
  for (auto& row : speedTable) std::fill(std::begin(row), std::end(row), BoatNormal);
  for (int c = 0; c < kBoatCount; ++c) {
    ShuffleDeck(kBoatSegments, nullptr, shuffleDeck);
    for (int k = 0; k < 5; ++k) speedTable[c][shuffleDeck[k]] = BoatFast;
    // Slower classes lose more segments: class c has c + 2 slowed ones.
    ShuffleDeck(kBoatSegments, nullptr, shuffleDeck);
    for (int k = 0; k < c + 2; ++k) --speedTable[c][shuffleDeck[k]];
  }
  DealClasses();
}

// A weighted draw without replacement. Classes 0..3 go one by one to a boat not yet dealt, with a
// chance proportional to its weight among the boats left, and the last boat gets class 4. Example:
// r = 40 on the first draw passes boat 0 (reach 33) and stops at boat 1 (reach 58), so boat 1 is
// fastest.
void C_miniBoat::DealClasses() {
  bool dealt[kBoatCount] = {};
  for (int i = 0; i < kBoatCount; ++i) boats[i].speedClass = i;
  for (int cls = 0; cls < kBoatCount - 1; ++cls) {
    int sum = 0, last = -1;
    for (int i = 0; i < kBoatCount; ++i)
      if (!dealt[i]) {
        sum += boats[i].weight;
        last = i;
      }
    const int r = RandomUpTo(sum - 1);
    // chosen starts at the last undealt boat, the fallback if r reaches past every weight.
    int chosen = last, reach = 0;
    for (int i = 0; i < kBoatCount; ++i) {
      if (dealt[i]) continue;
      reach += boats[i].weight;
      if (r < reach) {
        chosen = i;
        break;
      }
    }
    boats[chosen].speedClass = cls;
    dealt[chosen] = true;
  }
  for (int i = 0; i < kBoatCount; ++i)
    if (!dealt[i]) boats[i].speedClass = kBoatCount - 1;
}

// A boat's speed mode is fixed on entering a segment: x 600 with the start at 320 gives floor(280
// / 128) = segment 2. Fast moves 2 pixels a frame and Normal 1. A stall holds for 64 frames and
// then runs Normal to the segment's end.
void C_miniBoat::MoveBoat(BoatRecord& boat) {
  segment = std::clamp(static_cast<int>(std::floor((boat.x - startLineX) / kSegmentLength)), 0,
                       kBoatSegments - 1);
  if (segment != boat.segment) {
    boat.segment = segment;
    // A class outside 0..4 stalls at the start of every segment.
    const bool known = boat.speedClass >= 0 && boat.speedClass < kBoatCount;
    boat.speedMode = known ? speedTable[boat.speedClass][segment] : BoatStall;
    if (boat.speedMode == BoatStall) boat.stallCounter = 0;
  }
  if (boat.speedMode == BoatFast) {
    boat.x += 2;
  } else if (boat.speedMode == BoatNormal) {
    boat.x += 1;
  } else if (++boat.stallCounter >= kStallFrames) {
    boat.speedMode = BoatNormal;  // for the rest of the segment
  }
}

void C_miniBoat::StepRace() {
  if (subStep == kRaceStart) {
    frameCounter = finishCounter = countdown = 0;
    PrepareRace();
    StopBgm();
    subStep = kRaceWait;
  } else if (subStep == kRaceWait) {
    if (++frameCounter >= 60) {
      frameCounter = 0;
      subStep = kRaceCount;
    }
  } else if (subStep == kRaceCount) {
    // countdown is already 0 at the start, so its first cell shows during the 60-frame wait. It
    // then rises every 60 frames, with a note on 1 and 2, and the race runs at 3.
    if (++frameCounter >= 60) {
      frameCounter = 0;
      ++countdown;
      if (countdown == 1 || countdown == 2) PlaySe(kSeNoteDo);
      if (countdown == 3) {
        PlaySe(kSeNoteHighDo);
        subStep = kRaceRun;
      }
    }
  } else if (subStep == kRaceRun) {
    // frameCounter stops rising at 100, so the switch to the race music at 60 frames happens once;
    // hiding the countdown removes its last cell.
    if (frameCounter < 100 && ++frameCounter == 60) {
      StopBgm();
      PlayBgm(kBgmTrain);
      countdown = -1;
    }
    // Boats move in index order, so two crossing the line in one frame are ranked by index, lower
    // first. The camera ends at the furthest boat minus 256, up to the stop.
    for (updateBoat = 0; updateBoat < kBoatCount; ++updateBoat) {
      BoatRecord& b = boats[updateBoat];
      if (b.finished) continue;
      MoveBoat(b);
      // The camera follows the leader and never moves back.
      if (g_cameraX >= kCameraStop)
        g_cameraX = kCameraStop;
      else if (b.x - 256 > g_cameraX)
        g_cameraX = b.x - 256;
      if (b.x >= finishLineX) {
        b.x = finishLineX;
        b.rank = nextRank++;
        b.finished = 1;
      }
    }
    // Every boat animates, finished or not. The mode is clamped because it indexes the cell and
    // duration arrays. With a duration of 2, the frame advances every second update.
    for (BoatRecord& b : boats) {
      const int mode = std::clamp(b.speedMode, 0, kBoatSpeedModes - 1);
      if (++b.animCounter >= b.frameDurations[mode]) {
        b.animFrame = (b.animFrame + 1) % 4;
        b.animCounter = 0;
      }
      b.image = SheetCell(Sheet::EnemySmall, b.cells[mode][b.animFrame]);
    }
    // After the fifth finish (nextRank 6) the result comes 120 frames later, and the == test fires
    // only once.
    if (nextRank > kBoatCount && ++finishCounter == kFinishWait) EnterState(BoatResult);
  }
}

void C_miniBoat::StepResultBlink() {
  if (++resultBlinkCounter >= 40) {
    resultBlinkCounter = 0;
    resultBlink ^= 1;
  }
}

// On a win, the first Action books and zeroes the payout. The next Action gives the statue once
// (its flag guards it) or fades out. On a loss, the first Action fades out.
void C_miniBoat::StepResult() {
  StepResultBlink();
  if (!ButtonPressed(GameButton::Action)) return;
  if (won && subStep == 0) {
    if (paid == 0) {
      AddMoney(payout);
      paid = 1;
    }
    PlaySe(kSeMoney);
    payout = 0;
    subStep = 10;
    return;
  }
  if (won && g_storyProgress < kStatueBefore && g_eventFlags[kFlagMagicStatue7] == 0) {
    EnterState(BoatStatue);
    PlaySe(kSeItemGet);
    g_eventFlags[kFlagMagicStatue7] = 1;
    return;
  }
  ClearMessages();
  EnterState(BoatFadeOut);
}

void C_miniBoat::StepStatue() {
  StepResultBlink();
  if (ButtonPressed(GameButton::Action)) {
    ClearMessages();
    EnterState(BoatFadeOut);
  }
}

// Spawns the black fade once, then after 53 frames sets BoatReset directly. StepReset runs on the
// next Update, since this step is last there.
void C_miniBoat::StepFadeOut() {
  if (subStep == 0) {
    frameCounter = 0;
    StopBgm();
    g_liveObjectList.push_front(new C_feedio(5, 30, PackColor(0, 0, 0)));
    subStep = 10;
  } else if (++frameCounter == 53) {
    ClearMessages();
    state = BoatReset;  // the next race is set up behind the black screen
  }
}

void C_miniBoat::Draw() {
  const int cx = static_cast<int>(g_cameraX);
  const int startX = static_cast<int>(startLineX) - cx, finishX = static_cast<int>(finishLineX) - cx;
  DrawRectangle(startX - 1, 48, startX + 1, kFrameHeight, PackColor(255, 255, 255), 1);
  DrawRectangle(finishX - 1, 48, finishX + 1, kFrameHeight, PackColor(255, 0, 0), 1);
  if (state == BoatEntry && subStep == kEntryPoor) DrawPicture(256, 192, poorPanel);
  if (state == BoatQuitMenu) {
    DrawPicture(256, 192, quitPanel);
    DrawSheetCell(Sheet::ObjectSmall, 1, 115, 194 + 21 * quitCursor);
  }
  if (state == BoatBetting) {
    DrawPicture(258, 207, betPanel);
    // The boat cursor moves 54 pixels per boat, and the quit cursor above moves 21 per row.
    DrawSheetCell(Sheet::ObjectSmall, 125, 32, 112 + 54 * chosenBoat);
    DrawNumber(bet, 4, 80, 0, 378, 131, 16);
    if (subStep == kBetAmount) {
      if (bet < kBetMax && static_cast<long long>(g_money) >= bet + kBetStep)
        DrawSheetCell(Sheet::ObjectSmall, 0, 410, 110, 3.1415926);
      if (bet > 0) DrawSheetCell(Sheet::ObjectSmall, 0, 410, 152);
    }
    if (subStep == kBetConfirm) DrawSheetCell(Sheet::EnemySmall, 541 + confirmBlink, 399, 220);
    for (int i = 0; i < 4; ++i) DrawFontText(lines[i], 1, -1, -1, 323, 288 + 20 * i, 100);
  }
  if (state == BoatBetting || state == BoatResult) {
    DrawPicture(404, 28, moneyPanel);
    // During betting the pending bet is shown as already spent, never below 0.
    shownMoney = state == BoatBetting ? std::max(g_money - bet, 0) : g_money;
    DrawNumber(shownMoney, 8, 80, 0, 360, 28, 16);
  }
  if (state == BoatRacing) {
    for (drawBoat = 0; drawBoat < kBoatCount; ++drawBoat) {
      const BoatRecord& b = boats[drawBoat];
      // Lane depths stack the boats upward. With y 192, camera y -176 and z 0, depth 312 draws
      // boat 0 at sy 56, and depth 24 draws boat 4 at 344.
      const double sx = b.x - g_cameraX, sy = b.y - b.laneDepth - g_cameraY + g_cameraZ;
      DrawPicture(sx, sy, b.image);
      if (b.finished) DrawSheetCell(Sheet::ObjectSmall, 96 + b.rank, sx + 64, sy);
      if (drawBoat == chosenBoat) DrawSheetCell(Sheet::ObjectSmall, 4, 16, sy);
    }
    // The countdown cells follow one another from 543, one per value 0..3.
    if (countdown >= 0 && countdown <= 3) DrawSheetCell(Sheet::EnemySmall, 543 + countdown, 256, 192);
  }
  if (state == BoatResult) {
    if (won) {
      DrawPicture(256, 192, winPanel);
      DrawNumber(bet, 4, 16, 0, 158, 217, 10);
      DrawNumber(chosenBoat >= 0 && chosenBoat < kBoatCount ? boats[chosenBoat].odds : 0, 2, 16, 0, 261, 217, 10);
      DrawNumber(payout, 5, 16, 0, 324, 217, 10);
    } else {
      DrawPicture(256, 192, lossPanel);
    }
  }
  if (state == BoatStatue) {
    DrawSheetCell(Sheet::EnemyHuge, 4, 256, 192);
    DrawFontText(statueLine, 1, -1, -1, 131, 180, 100);
  }
  if (state == BoatResult || state == BoatStatue)
    DrawSheetCell(Sheet::EnemySmall, 21 + resultBlink, 382, 275);
}
