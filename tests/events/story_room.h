// The story scripts' room: ScriptRoom with the chores of a story scene's
// test. A scene starts at its progress with the party the story gives there;
// Play runs it with the other participants' cues answered by hand and every
// battle won at once; the keys of a block are written as a run.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "script_room.h"
#include "ui/seni_feedio.h"

class StoryRoom : public ScriptRoom {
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

  // Frames until the event ends, its map change is queued or the script
  // reaches stopAtStep. The other participants of the scene answer the cues
  // of `cueReplies`, and every battle is won on its next frame; the
  // encounters fought are recorded.
  int Play(const std::map<int, int>& cueReplies = {}, int limit = 4000) {
    for (int frame = 1; frame <= limit; ++frame) {
      const int step = player->eventStep;
      Frame();
      if (player->eventStep != step && g_battleResult == 0 && g_encounterId != 0) {
        fought.push_back(g_encounterId);
        g_encounterId = 0;
        g_battleResult = 1;
      }
      if (const auto reply = cueReplies.find(g_eventPhase); reply != cueReplies.end())
        g_eventPhase = reply->second;
      if (g_eventId == 0 || CountMapChanges() > 0 || player->eventStep == stopAtStep) return frame;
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

  // The keys block + first .. block + last, two digits each.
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
  int stopAtStep = -1;
};
