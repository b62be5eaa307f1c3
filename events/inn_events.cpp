// The inns (event 4, the fee by g_eventParam) and the paid rest of map 162
// (event 27): an offer with a yes/no answer, the fee, a night behind a black
// fade with a picture, and the whole party healed.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/feedio.h"

namespace {

constexpr int kFreeBed = 99;       // the bed at home on map 2
constexpr int kOpenFrom = 60, kClosedFrom = 810;
constexpr int kPictureOffer = 1, kPictureNight = 2, kPictureRest = 3;
constexpr int kNightFrames = 180;  // the night picture; Action cuts it short

// One inn: its fee, its lines and where the rested party stands (column and
// depth, then the nudge off that cell).
struct InnRow {
  int param;
  int fee;
  const char* offer;
  const char* tooPoor;
  int column, depth;
  double nudgeX, nudgeZ;
};
constexpr InnRow kInns[] = {
    {0, 50, "HIT000801", "HIT000803", 39, 22, 0, -12},     // map 2
    {1, 100, "HIT010200", "HIT010201", 23, 22, 0, -12},    // map 18
    {2, 300, "HIT020000", "HIT020001", 7, 22, 0, -12},     // map 34
    {3, 600, "HIT030000", "HIT030001", 26, 9, 16, 0},      // villager type 41
    {4, 1000, "HIT040100", "HIT040101", 11, 26, 16, 0},    // villager type 44
    {5, 1500, "HIT050200", "HIT050201", 53, 41, 0, 0},     // map 162
    {6, 2000, "HIT060700", "HIT060701", 55, 22, 0, -12},   // map 203
    {7, 3000, "HIT070000", "HIT070001", 7, 22, 0, -12},    // map 284
    {kFreeBed, 0, "CKE000002", nullptr, 27, 8, 0, 0},      // map 2, at home
};

const InnRow* FindInn(int param) {
  for (const InnRow& row : kInns)
    if (row.param == param) return &row;
  return nullptr;
}

bool InnOpen() { return g_storyProgress >= kOpenFrom && g_storyProgress < kClosedFrom; }

// Inn 0 offers with two lines in the early chapters and with another line later.
void QueueOffer(C_kikuo& p, const InnRow& inn) {
  if (inn.param != 0) {
    QueueLines(p, {inn.offer});
  } else if (g_storyProgress >= 60 && g_storyProgress <= 119) {
    QueueLines(p, {inn.offer, "HIT00080A"});
  } else {
    QueueLines(p, {"HIT000802"});
  }
}

void QueueClosed(C_kikuo& p) {
  if (g_eventParam == kFreeBed)
    QueueLines(p, {"CKE000000", "CKE000001"});
  else if (g_storyProgress < kOpenFrom)
    QueueLines(p, {"HIT000800"});
  else
    QueueLines(p, {"HIT000804"});
}

enum { kClosed = 100, kClosedTalk = 110, kOffer = 200, kOfferTalk = 210, kTooPoor = 300,
       kTooPoorTalk = 310, kRest = 400 };

// The answer to a paid offer: no takes the picture away and ends; yes without
// the money goes on to the too-poor line; yes pays and goes on to the rest.
void SettleOffer(C_kikuo& p, int fee) {
  if (!AnsweredYes(p)) {
    ShowPicture(0);
    CloseTalk(p);
    p.eventStep = kStepClosing;
  } else if (g_money < fee) {
    p.eventStep = kTooPoor;
  } else {
    if (fee >= 1) AddMoney(-fee);
    CloseTalk(p);
    p.eventStep = kRest;
  }
}

// The too-poor line, read and closed; nothing is paid.
void SayTooPoor(C_kikuo& p, const char* key) {
  if (p.eventStep == kTooPoor) {
    QueueLines(p, {key});
    p.eventStep = kTooPoorTalk;
  }
  if (p.eventStep == kTooPoorTalk && TalkDone(p)) {
    CloseTalk(p);
    p.eventStep = kStepClosing;
  }
}

// The night at the inn, in sub-steps of the sequence phase.
void RestAtInn(C_kikuo& p, const InnRow& inn) {
  int& sub = p.sequencePhase;
  if (sub == 0) {
    ResetFrames(p);
    StopBgm();
    PlaySe(kSeInn);
    ShowPicture(0);
    FadeThroughBlack(5, 20);
    sub = 10;
  }
  if (sub == 10 && FramesPassed(p, 60)) {
    ShowPicture(kPictureNight);
    ResetFrames(p);
    sub = 20;
  } else if (sub == 20) {
    ++p.scriptFrame;
    if (p.ControlPressed(GameButton::Action)) p.scriptFrame = kNightFrames;
    if (p.scriptFrame >= kNightFrames) {
      FadeThroughBlack(5, 20);
      ResetFrames(p);
      sub = 30;
    }
  } else if (sub == 30 && FramesPassed(p, 60)) {
    p.PlaceAtColumn(inn.column, inn.depth);
    p.x += inn.nudgeX;
    p.z += inn.nudgeZ;
    ShowPicture(0);
    SetCue(100);  // the party stands in its place
    ResetFrames(p);
    sub = 40;
  } else if (sub == 40 && FramesPassed(p, 30)) {
    FullRecover(AllCharacters);
    PlayBgm(MapTrack(g_currentMap));
    p.eventStep = kStepClosing;
  }
}

}  // namespace

int RunEvent004PayFee(C_kikuo& p) {
  const InnRow* inn = FindInn(g_eventParam);
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    p.sequencePhase = 0;
    const bool hours = g_eventParam != 0 && g_eventParam != kFreeBed;
    p.eventStep = hours || InnOpen() ? kOffer : kClosed;
    if (inn == nullptr) p.eventStep = kStepClosing;  // no such inn: nothing to offer
  }
  if (p.eventStep == kClosed) {
    QueueClosed(p);
    p.eventStep = kClosedTalk;
  }
  if (p.eventStep == kClosedTalk && TalkDone(p)) {
    CloseTalk(p);
    p.eventStep = kStepClosing;
  }
  if (p.eventStep == kOffer) {
    if (inn->param != kFreeBed) ShowPicture(kPictureOffer);
    QueueOffer(p, *inn);
    p.eventStep = kOfferTalk;
  }
  if (p.eventStep == kOfferTalk && TalkDone(p)) {
    SettleOffer(p, inn->fee);
    if (p.eventStep == kRest && inn->param >= 0 && inn->param <= 7)
      g_eventFlags[kFlagInn1 + inn->param] = 1;
  }
  SayTooPoor(p, inn->tooPoor);
  if (p.eventStep == kRest) RestAtInn(p, *inn);
  if (p.eventStep == kStepClosing) EndScript(p);
  return 1;
}

// The rest of map 162: 3000 for a night's picture. Character 1 sleeps
// without it.
int RunEvent027(C_kikuo& p) {
  constexpr int kFee = 3000;
  int& sub = p.sequencePhase;
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    sub = 0;
    p.eventStep = kOffer;
  }
  if (p.eventStep == kOffer) {
    ShowPicture(kPictureOffer);
    QueueLines(p, {"HIT051400"});
    p.eventStep = kOfferTalk;
  }
  if (p.eventStep == kOfferTalk && TalkDone(p)) SettleOffer(p, kFee);
  SayTooPoor(p, "HIT051401");
  if (p.eventStep == kRest) {
    if (sub == 0) {
      ResetFrames(p);
      ShowPicture(0);
      SpawnObject(new C_niniFeedio(5, 5, PackColor(0, 0, 0), 0), ListEnd::Back);
      sub = 10;
    } else if (sub == 10 && FramesPassed(p, 180)) {
      p.facing = kFacingDown;
      StandStill(p);
      if (g_controlledMember == 1) {
        g_fadeRelease = 1;
        sub = 40;
      } else {
        ShowPicture(kPictureRest);
        sub = 15;
      }
      ResetFrames(p);
    } else if (sub == 15 && FramesPassed(p, 2)) {
      g_fadeRelease = 1;
      ResetFrames(p);
      sub = 20;
    } else if (sub == 20) {
      if (p.scriptFrame < 1000) ++p.scriptFrame;
      if (p.scriptFrame > 299 && p.ControlPressed(GameButton::Action)) {
        FadeThroughBlack(5, 20);
        ResetFrames(p);
        sub = 30;
      }
    } else if (sub == 30 && FramesPassed(p, 60)) {
      ShowPicture(0);
      ResetFrames(p);
      sub = 40;
    } else if (sub == 40 && FramesPassed(p, 60)) {
      QueueLines(p, {"HIT051402"});
      sub = 50;
    } else if (sub == 50 && TalkDone(p)) {
      CloseTalk(p);
      FullRecover(AllCharacters);
      p.eventStep = kStepClosing;
    }
  }
  if (p.eventStep == kStepClosing) EndScript(p);
  return 1;
}
