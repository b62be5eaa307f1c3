/*
 * Records one enemy turn frame by frame for the trace tests. The fixture stands the four members
 * on a two-by-two grid and gives every sound effect a handle of its own. RunTurn then drives
 * SceneUpdate until the enemy reaches EnemyTurnOver or the frame cap passes, logging step entries,
 * newly seen objects, guard contacts and talk keys as they appear. Sounds are read from the
 * headless log only after the loop, and the EnemyTrace accessors work on the finished vectors.
 * TearDown releases the Action button and puts back the handles SetUp saved, so the two must pair.
 */
#include "enemy_trace.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "core/assets.h"
#include "core/input.h"
#include "core/scene.h"
#include "enemies/be_tama.h"
#include "ui/efect.h"
#include "platform/headless.h"
#include "ui/serihu.h"

std::vector<int> EnemyTrace::StepSequence() const {
  std::vector<int> out;
  for (const TraceStep& s : steps) out.push_back(s.step);
  return out;
}

int EnemyTrace::FramesIn(int step) const {
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].step != step) continue;
    // A step ends on the next step's entry frame, and the last step one past the final frame;
    // entries at frames 5 and 35 give the first step 30 frames. Only the first matching entry is
    // measured.
    const int end = i + 1 < steps.size() ? steps[i + 1].frame : frames + 1;
    return end - steps[i].frame;
  }
  // -1 means the step was never entered.
  return -1;
}

std::vector<std::string> EnemyTrace::CreatedNames() const {
  std::vector<std::string> out;
  for (const TraceObject& o : created) out.push_back(o.name);
  return out;
}

int EnemyTrace::CountCreated(const std::string& name, int kind) const {
  return std::count_if(created.begin(), created.end(),
                       [&](const TraceObject& o) { return o.name == name && o.kind == kind; });
}

std::vector<int> EnemyTrace::SoundsAmong(std::initializer_list<int> wanted) const {
  std::vector<int> out;
  for (int s : sounds)
    if (std::find(wanted.begin(), wanted.end(), s) != wanted.end()) out.push_back(s);
  return out;
}

namespace {
constexpr int kSeHandleBase = 70000;
}  // namespace

void EnemyTraceFixture::SetUp() {
  BasesFixture::SetUp();
  MakeMembers();
  for (int c = 0; c < kBattleMemberCount; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    m->x = 112 - 40 * (c % 2);
    m->z = 108 + 50 * (c / 2) - 25;
    m->y = 384 - m->halfY;
  }
  // Each sound effect a handle of its own, so the log tells them apart.
  savedSeHandles_.assign(std::begin(g_seHandles), std::end(g_seHandles));
  // Handles start at kSeHandleBase, so SoundIndexOf can turn a logged handle back into its effect
  // index.
  for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeHandleBase + i;
}

void EnemyTraceFixture::TearDown() {
  g_padHold[g_buttonPadMap[GameButton::Action]] = 0;
  std::copy(savedSeHandles_.begin(), savedSeHandles_.end(), std::begin(g_seHandles));
  BasesFixture::TearDown();
}

namespace {
int SoundIndexOf(int handle) {
  // Any handle outside the marked range maps to -1 rather than to an index.
  return handle >= kSeHandleBase && handle < kSeHandleBase + kSeCount ? handle - kSeHandleBase : -1;
}

bool TalkWindowWaits() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* w = dynamic_cast<const C_serihu*>(o);
    // Only a live window that has not finished counts, so Action is tapped just while a line is on
    // screen.
    if (w != nullptr && w->lifeState == 1 && w->finished == 0) return true;
  }
  return false;
}

std::vector<std::string> TalkQueueOf(const C_bEnemy& e) {
  std::vector<std::string> keys;
  // The count is clamped to 0..kTalkQueueSize, so a negative or oversized talkCount never reads
  // past the entries.
  for (int i = 0; i < std::min(std::max(e.talkCount, 0), static_cast<int>(kTalkQueueSize)); ++i)
    keys.push_back(e.talkEntries[i].dialogueKey);
  return keys;
}
}  // namespace

EnemyTrace EnemyTraceFixture::RunTurn(C_bEnemy& e, int guardInput, int frameCap) {
  // Wraps the fixed input in a policy that ignores the enemy, so both overloads share one loop.
  return RunTurn(e, [guardInput](const C_bEnemy&) { return guardInput; }, frameCap);
}

EnemyTrace EnemyTraceFixture::RunTurn(C_bEnemy& e, const GuardPolicy& guardInput, int frameCap) {
  EnemyTrace t;
  std::set<std::uint64_t> seen;  // serials of the objects already there or traced
  unsigned char wasPending[kBattleMemberCount] = {};
  // Objects already live before the turn are marked as seen, so only those the turn creates are
  // traced.
  for (const C_obj* o : g_liveObjectList) seen.insert(o->Serial());
  for (int c = 0; c < kBattleMemberCount; ++c)
    GetBattleMember(c)->battleState = MemberEnemyPhaseStart;
  HeadlessClearLogs();
  // A fresh guard window, as the controller opens for each enemy.
  g_guardInputState = 0;
  g_guardInputFrames = 0;
  // Keys already queued before the turn are the baseline and are not reported as new.
  std::vector<std::string> queue = TalkQueueOf(e);
  e.battleState = EnemyTurnStart;
  int lastStep = -1;
  for (int frame = 1; frame <= frameCap; ++frame) {
    g_guardInput = guardInput(e);
    // A reader who taps Action through every line of talk.
    g_padHold[g_buttonPadMap[GameButton::Action]] = TalkWindowWaits() && frame % 2 == 1 ? 1 : 0;
    SceneUpdate();
    t.frames = frame;
    // A step is logged only while acting and only when it changes: one held over many frames is
    // logged once, but one entered again after another step is logged again.
    if (e.actionStep != lastStep && e.battleState == EnemyActing) {
      t.steps.push_back({frame, e.actionStep});
      lastStep = e.actionStep;
    }
    for (const C_obj* o : g_liveObjectList) {
      // insert reports true only the first time a serial appears, so each object is traced once,
      // on its first frame.
      if (seen.insert(o->Serial()).second) {
        const auto* c = dynamic_cast<const C_bChara*>(o);
        int kind = 0, param = 0, param2 = 0;
        // Effects and bullets supply their kind and two parameters; any other object keeps 0 for
        // all three.
        if (const auto* efect = dynamic_cast<const C_efect*>(o)) {
          kind = static_cast<int>(efect->kind);
          param = efect->intParam1;
          param2 = efect->intParam2;
        }
        if (const auto* bullet = dynamic_cast<const C_beTama*>(o)) {
          kind = bullet->kind;
          param = bullet->p1;
          param2 = bullet->p2;
        }
        t.created.push_back({frame, o->name, o->x, o->y, o->z, c ? c->attackDirection : 0,
                             c ? c->attackTarget : 0, kind, param, param2});
      }
    }
    // A contact is the pass in which a member's guard check takes an object.
    for (int m = 0; m < kBattleMemberCount; ++m) {
      const C_bPlayer* p = GetBattleMember(m);
      // Only the rising edge of guardPending counts, so a guard held pending for several frames is
      // one contact; a vanished attacker is logged as "(gone)" with target -1.
      if (p->guardPending == 1 && wasPending[m] == 0) {
        const C_bChara* a = p->incomingAttacker.Get();
        t.contacts.push_back({frame, a ? a->name : std::string("(gone)"), m,
                              p->incomingDirection, a ? a->attackTarget : -1, p->incomingPower,
                              p->incomingFixedDamage, p->incomingEffect, p->incomingAilment,
                              p->incomingAilmentChance});
      }
      wasPending[m] = p->guardPending;
    }
    // Keys queued this frame: the queue grew, or was emptied and refilled.
    const std::vector<std::string> now = TalkQueueOf(e);
    if (now != queue) {
      size_t same = 0;
      while (same < now.size() && same < queue.size() && now[same] == queue[same]) ++same;
      t.talkKeys.insert(t.talkKeys.end(), now.begin() + same, now.end());
      queue = now;
    }
    // Dead objects are reaped after this frame's records are taken, so an object killed this frame
    // is still traced.
    ReapDeadObjects();
    if (e.battleState == EnemyTurnOver) {
      t.finished = true;
      break;
    }
  }
  // The log was cleared when the turn began, so only this turn's playback starts are turned into
  // effect indexes.
  for (const RecordedCall& call : HeadlessSoundLog())
    if (call.op == "StartSoundPlayback") t.sounds.push_back(SoundIndexOf(call.handle));
  return t;
}
