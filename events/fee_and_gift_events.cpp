// The crane game's fee (event 91, map 247: plays bought as credits), the gift
// for breaking the blocks of map 249 (event 92) and the one-time equipment
// gift of map 76 (event 127).
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/master_access.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "field/gimmick_state.h"

namespace {

// The crane's credits are the gimmicks' switch 0.
int& CraneCredits() { return g_gimmickSwitches[0]; }

// Pairs a menu choice with its price and the credits it grants. For example, choice 2 costs 500
// and sets the credits to 6.
struct CranePlan {
  int choice;  // of "MEV060623"
  int price;
  int credits;
};
constexpr CranePlan kCranePlans[] = {{1, 100, 1}, {2, 500, 6}};

// Null for any choice without a plan, such as an answer outside 1 and 2.
const CranePlan* PlanOf(int choice) {
  for (const CranePlan& plan : kCranePlans)
    if (plan.choice == choice) return &plan;
  return nullptr;
}

// Each talk step waits for the lines queued by the step just before it. Because the steps are
// tested in order within one call, a step set earlier in the call acts in the same frame.
enum { kOffer = 100, kOfferTalk = 200, kTooPoor = 300, kTooPoorTalk = 310, kNotYet = 1000,
       kNotYetTalk = 1010, kPlaysLeft = 2000, kPlaysLeftTalk = 2010 };

constexpr int kBlockGiftItem = 14;
constexpr int kEquipGift = 43;

}  // namespace

// The first frame picks one branch. Before story progress 610 and without the key-prize flag, the
// not-yet line is shown. With credits left, the plays-left line is shown. Otherwise the offer
// picture is shown. The branch's lines are queued in that same frame.
int RunEvent091CraneGameFee(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    if (g_storyProgress < 610 && g_eventFlags[kFlagCraneKeyPrize] == 0) {
      p.eventStep = kNotYet;
    } else if (CraneCredits() != 0) {
      p.eventStep = kPlaysLeft;
    } else {
      ShowPicture(1);
      p.eventStep = kOffer;
    }
  }
  if (p.eventStep == kOffer) {
    QueueLines(p, {"MEV060623"});
    p.eventStep = kOfferTalk;
  }
  if (p.eventStep == kOfferTalk && TalkDone(p)) {
    const CranePlan* plan = PlanOf(ChoiceMade(p));
    // With no plan the price check is skipped and the script ends with nothing paid. With 300
    // money and choice 2 (price 500), the too-poor line follows.
    if (plan != nullptr && g_money < plan->price) {
      p.eventStep = kTooPoor;
    } else {
      CloseTalk(p);
      if (plan != nullptr) {
        AddMoney(-plan->price);
        // This is an assignment, not an addition; the offer is only reached while the credits are
        // 0.
        CraneCredits() = plan->credits;
        PlaySe(kSeMoney);
        ShowPicture(0);
      }
      EndScript(p);
    }
  }
  if (p.eventStep == kTooPoor) {
    QueueLines(p, {"MEV060624"});
    p.eventStep = kTooPoorTalk;
  }
  if (p.eventStep == kTooPoorTalk && TalkDone(p)) {
    CloseTalk(p);
    ShowPicture(0);
    EndScript(p);
  }
  if (p.eventStep == kNotYet) {
    QueueLines(p, {"MEV060625"});
    p.eventStep = kNotYetTalk;
  }
  if (p.eventStep == kPlaysLeft) {
    QueueLines(p, {"MEV060626"});
    p.eventStep = kPlaysLeftTalk;
  }
  if ((p.eventStep == kNotYetTalk || p.eventStep == kPlaysLeftTalk) && TalkDone(p)) {
    CloseTalk(p);
    EndScript(p);
  }
  return 1;
}

int RunEvent092(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    p.eventStep = 100;
  }
  // Waits 60 frames after the first call before the four lines start.
  if (p.eventStep == 100 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060627", "MEV060628", "MEV060629", "MEV060630"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    // The item and the flag are given only once all four lines are read.
    AddItemCount(kBlockGiftItem, 1);
    g_eventFlags[kFlagBlockGift] = 1;
    CloseTalk(p);
    EndScript(p);
  }
  return 1;
}

int RunEvent127(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    // A clear flag leads to step 1000 with the seven gift lines. A set flag leads to step 100,
    // which has a single line and no gift.
    p.eventStep = g_eventFlags[kFlagEquipGift] == 0 ? 1000 : 100;
    if (p.eventStep == 100)
      QueueLines(p, {"HIT031107"});
    else
      QueueLines(p, {"HIT031100", "HIT031101", "HIT031102", "HIT031103", "HIT031104", "HIT031105",
                     "HIT031106"});
  }
  EndWhenRead(p, 100);
  // The equipment is given after the lines are read, and the flag set here sends every later run
  // to step 100.
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    AddEquipCount(kEquipGift, 1);
    g_eventFlags[kFlagEquipGift] = 1;
    RaiseEquipKindMarker(kEquipGift, &p);
    EndScript(p);
  }
  return 1;
}
