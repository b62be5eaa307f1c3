// The crane bot plays one game of the crane machine on its map: it walks onto
// the depth button and stands there until the arm has come level with the
// prize it aims at, steps off, does the same on the right button, waits for
// the drop and the return, then walks to the prize that slid out of the chute
// and touches it. Run it with the decide bot, which answers the prize's line:
//   playrun --start map:247:12:30:5 --bot crane --bot decide
#include <cmath>

#include "actors/kikuo.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/ufo_arm.h"
#include "tools/playrun.h"

namespace {

enum { kMotion = 1 };
constexpr int kButtonType = 30, kPrizeType = 31, kDepthButton = 2;
// The arm keeps moving while the player steps off a button (about ten
// frames): half a pixel a frame in depth, one in x.
constexpr double kDepthLead = 5, kRightLead = 10;
constexpr double kNear = 2;  // close enough to a walking target

enum Phase {
  ToDepthButton, HoldDepth, OffDepth, ToRightButton, HoldRight, OffRight, AwaitPrize, FetchPrize, Done
};

template <class T>
T* Find(bool (*match)(const T&)) {
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<T*>(o); t != nullptr && o->lifeState == 1 && match(*t)) return t;
  return nullptr;
}

bool IsArm(const C_ufoArm&) { return true; }
bool IsDepthButton(const C_evSikake& g) { return g.GimmickType == kButtonType && g.subtype == kDepthButton; }
bool IsRightButton(const C_evSikake& g) { return g.GimmickType == kButtonType && g.subtype != kDepthButton; }
// The prize the bot aims at: the key prize while it is there, else the first.
bool IsKeyPrize(const C_evSikake& g) { return g.GimmickType == kPrizeType && g.subtype == 0; }
bool IsPrize(const C_evSikake& g) { return g.GimmickType == kPrizeType; }
// A prize out of the machine: resting at the player's own floor.
bool IsPrizeOut(const C_evSikake& g) {
  const C_chara* p = g_fieldPlayer.Get();
  return g.GimmickType == kPrizeType && g.state == 0 && p != nullptr &&
         std::fabs((g.y + g.halfY) - (p->y + p->halfY)) < 4;
}

int WalkToward(const C_chara& p, double x, double z) {
  int held = 0;
  if (p.x < x - kNear) held |= PlayrunButton(GameButton::Right);
  if (p.x > x + kNear) held |= PlayrunButton(GameButton::Left);
  if (p.z < z - kNear) held |= PlayrunButton(GameButton::Up);
  if (p.z > z + kNear) held |= PlayrunButton(GameButton::Down);
  return held;
}

class CraneBot : public PlayrunBot {
 public:
  int Buttons(int) override {
    const C_chara* p = g_fieldPlayer.Get();
    const C_ufoArm* arm = Find<C_ufoArm>(&IsArm);
    if (p == nullptr || arm == nullptr || g_updateMode != 1) return 0;
    if (!aimed_) {
      const C_evSikake* prize = Find<C_evSikake>(&IsKeyPrize);
      if (prize == nullptr) prize = Find<C_evSikake>(&IsPrize);
      if (prize == nullptr) return 0;
      aimX_ = prize->x;
      aimZ_ = prize->z;
      aimed_ = true;
    }
    const C_evSikake* depth = Find<C_evSikake>(&IsDepthButton);
    const C_evSikake* right = Find<C_evSikake>(&IsRightButton);
    if (depth == nullptr || right == nullptr) return 0;
    switch (phase_) {
      case ToDepthButton:
        if (g_gimmickSwitches[kMotion] == 1) phase_ = HoldDepth;
        return WalkToward(*p, depth->x, depth->z);
      case HoldDepth:
        if (arm->z >= aimZ_ - kDepthLead || g_gimmickSwitches[kMotion] != 1) phase_ = OffDepth;
        return 0;
      case OffDepth:
        if (g_gimmickSwitches[kMotion] == 0) phase_ = ToRightButton;
        return PlayrunButton(GameButton::Down);
      case ToRightButton:
        if (g_gimmickSwitches[kMotion] == 2) phase_ = HoldRight;
        return WalkToward(*p, right->x, right->z);
      case HoldRight:
        if (arm->x >= aimX_ - kRightLead || g_gimmickSwitches[kMotion] != 2) phase_ = OffRight;
        return 0;
      case OffRight:
        if (g_gimmickSwitches[kMotion] == 0) phase_ = AwaitPrize;
        return PlayrunButton(GameButton::Down);
      case AwaitPrize:
        // The arm is home again and a prize lies out on the floor.
        if (arm->state == UfoSteered && Find<C_evSikake>(&IsPrizeOut) != nullptr) phase_ = FetchPrize;
        return 0;
      case FetchPrize: {
        if (g_eventId == kEventCranePrize) {
          phase_ = Done;
          return 0;
        }
        const C_evSikake* prize = Find<C_evSikake>(&IsPrizeOut);
        return prize == nullptr ? 0 : WalkToward(*p, prize->x, prize->z);
      }
      default:
        return 0;
    }
  }

 private:
  int phase_ = ToDepthButton;
  bool aimed_ = false;
  double aimX_ = 0, aimZ_ = 0;
};

const PlayrunBotRow kCraneBot{
    "crane", "plays the crane game of the map once: both buttons, the drop, then fetches the prize",
    &MakePlayrunBot<CraneBot>};

}  // namespace
