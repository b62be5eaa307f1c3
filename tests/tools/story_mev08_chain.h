// The last chapter's scenes played on the sample world (support/story_chain.h),
// as the two chain tests share them: a scene is a start, the events that run,
// the floors written and the maps the party is on, in order.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_flags.h"
#include "core/game_state.h"
#include "support/story_chain.h"

struct Mev08Scene {
  std::vector<int> events;  // in the order they ran
  std::string start;
  int talkTo;
  std::string party;        // the party of the story at the start
  int frames;
  std::vector<int> floors;  // the floors written on the field, in order
  std::vector<int> maps;    // in the order the party was on them
};

// Plays the scenes in turn from progress `from`: each starts at the floor
// the one before wrote, writes each floor with the party the story gives
// there, and ends with no event running. A scene that ends on the title
// (map 0) must have shown the ending at progress 810. Returns the progress
// reached on the field.
inline int PlayMev08Scenes(const std::filesystem::path& sample, const std::filesystem::path& scratch,
                           const std::vector<Mev08Scene>& scenes, int from) {
  const std::vector<std::string> fighters = {"decide", "attack", "guard"};
  int progress = from;
  for (const Mev08Scene& sc : scenes) {
    SCOPED_TRACE(sc.start);
    ChainScene s;
    s.start = sc.start;
    s.talkTo = sc.talkTo;
    s.party = sc.party;
    s.bots = fighters;
    s.frames = sc.frames;
    std::vector<int> events, maps, floors;
    bool partyOfTheStory = true;
    int lastProgress = -1, framesOnTitle = 0, progressAtTheEnding = -1;
    s.eachFrame = [&](int frame) {
      if (frame == 0) g_eventFlags[kFlagEventActorTalked] = 1;
      if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
        events.push_back(EventNumber(g_eventId));
      if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
      // The title clears the story: the floors are those of the field.
      if (g_currentMap == 0) {
        ++framesOnTitle;
        return;
      }
      if (g_currentMap == 410) progressAtTheEnding = g_storyProgress;
      if (frame == 0 || g_storyProgress != lastProgress) {
        if (frame > 0) floors.push_back(g_storyProgress);
        if (!MembershipIsTheStorys()) partyOfTheStory = false;
        lastProgress = g_storyProgress;
      }
    };
    const ChainResult r = PlayScene(sample, scratch, s);
    EXPECT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(events, sc.events);
    EXPECT_EQ(maps, sc.maps);
    EXPECT_EQ(floors, sc.floors);
    EXPECT_TRUE(partyOfTheStory);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(sc.start.substr(sc.start.rfind(':') + 1), std::to_string(progress));
    if (sc.maps.back() == 0) {
      EXPECT_GT(framesOnTitle, 0);
      EXPECT_EQ(progressAtTheEnding, 810);
    } else {
      progress = r.progress;
    }
  }
  return progress;
}
