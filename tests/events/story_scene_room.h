// The story scenes' room: a script room in which a scene is started at its
// story progress with the party the story gives there, and played until it
// ends or queues its map change, the other participants answering its cues
// and every battle won on its next frame.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "script_room.h"

class StorySceneRoom : public ScriptRoom {
 protected:
  void TearDown() override {
    DropMapChanges();
    ScriptRoom::TearDown();
  }

  void StartAt(int eventId, int progress) {
    g_storyProgress = progress;
    SetPartyByStory();
    g_eventPhase = 0;
    g_encounterId = 0;
    Start(eventId);
  }

  // Frames until the event ends or its map change is queued. The other
  // participants of the scene answer the cues of `cueReplies`, and every
  // battle is won on its next frame; the encounters fought and the keys
  // queued for the lower window (hidden when done) are recorded.
  int Play(const std::map<int, int>& cueReplies = {}, int limit = 4000) {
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
      if (g_eventId == 0 || CountMapChanges() > 0) return frame;
    }
    return limit;
  }

  // The party the story gives at the progress reached.
  static void ExpectPartyOfTheStory() {
    int kept[kPartySize];
    std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), kept);
    SetPartyByStory();
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(g_partyMembership)))
        << "at progress " << g_storyProgress;
  }

  // The map change queued (the battles leave fades of their own).
  static const C_SeniFeedio* QueuedMapChange() {
    for (const C_obj* o : g_liveObjectList)
      if (const auto* t = dynamic_cast<const C_SeniFeedio*>(o);
          t != nullptr && t->lifeState == 1 && t->mode == TransitionMapChange)
        return t;
    return nullptr;
  }

  // block + two digits, first..last: Keys("MEV0401", 0, 3) is MEV040100..MEV040103.
  static std::vector<std::string> Keys(const char* block, int first, int last) {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) {
      char key[16];
      std::snprintf(key, sizeof key, "%s%02d", block, n);
      keys.push_back(key);
    }
    return keys;
  }
  static void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
  }

  std::vector<int> fought;
  std::set<std::string> lowerKeys;
};
