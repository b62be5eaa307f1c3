// A story scene played in the script room: started at a progress with the
// party the story gives there, its actors stood in for by the cues a test
// answers, and every battle won on the frame after it starts.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "script_room.h"
#include "ui/seni_feedio.h"

class StoryScene : public ScriptRoom {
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
    fought.clear();
    Start(eventId);
  }

  // The party the story gives at the progress reached (what a game loaded
  // there would have).
  static void ExpectPartyOfTheStory() {
    int kept[kPartySize];
    std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), kept);
    SetPartyByStory();
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(g_partyMembership)))
        << "at progress " << g_storyProgress;
    std::copy(std::begin(kept), std::end(kept), std::begin(g_partyMembership));
  }

  // Each event's script has its row, and the dispatch leaves it idle while
  // another event runs (the next id of the list, the first for the last).
  void ExpectScriptsOfTheirOwnEventsOnly(std::initializer_list<int> ids) {
    const std::vector<int> events(ids);
    for (size_t i = 0; i < events.size(); ++i) {
      const EventScriptRow* row = FindEventScript(EventOf(events[i]));
      ASSERT_NE(row, nullptr) << events[i];
      ASSERT_NE(row->run, nullptr) << events[i];
      g_eventId = EventOf(events[(i + 1) % events.size()]);
      EXPECT_EQ(RunEventScriptOfRow(*row, *player), 0) << events[i];
    }
    g_eventId = kNoEvent;
  }

  // The keys block + 00 .. block + 99 from first to last.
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
};
