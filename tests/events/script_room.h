// Drives the field player's event scripts the way the event mode does, one
// frame at a time, in the player tests' small room, with a reader who
// finishes every open window of the player at once and answers a choice by
// its dialogue key. Every line shown is recorded.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/player_room.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "ui/seni_feedio.h"
#include "ui/serihu.h"

class ScriptRoom : public PlayerRoom {
 protected:
  static constexpr int kQueueWaiting = 100;

  void SetUp() override {
    PlayerRoom::SetUp();
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    g_money = 0;
    g_talkTargetId = -1;
    player = Player(144, 108, kFacingDown);
  }
  void TearDown() override {
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    PlayerRoom::TearDown();
  }

  void Start(int eventId, int param = 0) {
    player->StartEvent(EventOf(eventId), param);
    shown.clear();
  }

  // One event-mode frame: the reader finishes what the player shows, then
  // the scripts run; an ended event gives play mode back.
  void Frame() {
    for (ObjRef<C_serihu>& slot : player->talkWindows) {
      C_serihu* w = slot.Get();
      if (w == nullptr || w->lifeState != 1 || w->finished != 0) continue;
      const C_kikuo& p = *player;
      const bool queued = p.talkState == kQueueWaiting && p.talkCursor >= 0 &&
                          p.talkCursor < p.talkCount && p.talkCursor < kTalkQueueSize;
      const std::string line = queued ? p.talkEntries[p.talkCursor].dialogueKey : w->text;
      shown.push_back(line);
      const auto a = answers.find(line);
      w->choiceCursor = a == answers.end() ? 0 : a->second;
      w->finished = 1;
    }
    player->RunEventMode();
    if (g_eventId == kNoEvent) g_updateMode = ModePlay;
  }

  // Frames until the event ends (or the limit passes); the frames run.
  int RunToEnd(int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (g_eventId == kNoEvent) return frame;
    }
    return limit;
  }
  // Frames until a map-change fade is queued; 0 when none came.
  int RunToMapChange(int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (CountMapChanges() > 0) return frame;
    }
    return 0;
  }
  // Frames until the event ends, its map change is queued or the script
  // reaches stopAtStep (the limit when none comes). The scene's other
  // participants answer the cues of `cueReplies` (the cue given -> the cue
  // answered), and every battle is won on its next frame; the encounters
  // fought are recorded in `fought`, the keys queued for the lower window
  // (hidden when done) in `lowerKeys`.
  int Play(const std::map<int, int>& cueReplies = {}, int limit = 6000) {
    for (int frame = 1; frame <= limit; ++frame) {
      const int step = player->eventStep;
      Frame();
      for (int i = 0; i < player->talkCount && i < kTalkQueueSize; ++i) {
        const TalkEntry& e = player->talkEntries[i];
        if (e.windowSlot == 1 && e.hideWhenDone == 1) lowerKeys.insert(e.dialogueKey);
      }
      if (player->eventStep != step && g_battleResult == 0 && g_encounterId != 0) {
        fought.push_back(g_encounterId);
        g_encounterId = 0;
        g_battleResult = 1;
      }
      if (const auto reply = cueReplies.find(g_eventPhase); reply != cueReplies.end())
        g_eventPhase = reply->second;
      if (g_eventId == kNoEvent || CountMapChanges() > 0 || player->eventStep == stopAtStep) return frame;
    }
    return limit;
  }
  // Takes away the fades earlier cases queued (they outlive a scene clear).
  static void DropMapChanges() {
    for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end();) {
      if (dynamic_cast<C_SeniFeedio*>(*it) != nullptr) {
        delete *it;
        it = g_liveObjectList.erase(it);
      } else {
        ++it;
      }
    }
  }
  static int CountMapChanges() {
    int n = 0;
    for (const C_obj* o : g_liveObjectList) {
      const auto* t = dynamic_cast<const C_SeniFeedio*>(o);
      n += t != nullptr && t->lifeState == 1 && t->mode == TransitionMapChange;
    }
    return n;
  }
  static const C_SeniFeedio* MapChange() {
    for (const C_obj* o : g_liveObjectList)
      if (const auto* t = dynamic_cast<const C_SeniFeedio*>(o); t != nullptr && t->lifeState == 1)
        return t;
    return nullptr;
  }

  // The map change queued (a battle's own fades may stand before it).
  static const C_SeniFeedio* QueuedMapChange() {
    for (const C_obj* o : g_liveObjectList)
      if (const auto* t = dynamic_cast<const C_SeniFeedio*>(o);
          t != nullptr && t->lifeState == 1 && t->mode == TransitionMapChange)
        return t;
    return nullptr;
  }
  // A scene of a table is over: it ended where it is (map 0), or it queued
  // its change to map and waits for the scene change; the next case starts
  // from play mode.
  void ExpectSceneLeft(int map) {
    if (map == 0) {
      EXPECT_EQ(g_eventId, kNoEvent);
      EXPECT_EQ(CountMapChanges(), 0);
    } else {
      const C_SeniFeedio* change = QueuedMapChange();
      EXPECT_NE(change, nullptr);
      if (change != nullptr) {
        EXPECT_EQ(change->targetMap, map);
      }
      EXPECT_EQ(player->eventStep, 999999);  // the scene change ends it
    }
    g_eventId = kNoEvent;
    g_updateMode = ModePlay;
  }
  // The stage hands of a scene played without its actors, after each frame:
  // a cue that has stayed for 10 frames is answered with the next hundred.
  void AnswerQuietCue() {
    quietFrames_ = g_eventPhase == lastCue_ ? quietFrames_ + 1 : 0;
    lastCue_ = g_eventPhase;
    if (quietFrames_ >= 10) {
      g_eventPhase += 100;
      quietFrames_ = 0;
    }
  }

  std::vector<std::string> shown;
  std::map<std::string, int> answers;  // by key: the choice the reader makes (else the first)
  C_kikuo* player = nullptr;
  std::vector<int> fought;  // the encounters Play won, in order
  std::set<std::string> lowerKeys;
  int stopAtStep = -1;

 private:
  int quietFrames_ = 0, lastCue_ = 0;
};
