// Who speaks each dialogue key: every mention of a key in the game's sources
// with the script it stands in, so that two scripts never speak one key (the
// generated line is credited to one of them, and a scene's last line would
// tell the other scene's next step). Also lists what a new scene may take: the
// keys of a family in use and the event ids no source names.
//
// A script is the function a key stands in; a table at namespace scope read
// by one function is that function's; a villager's talk row (T(type, ...)) is
// that villager type's and a trigger row its trigger's.
#pragma once
#include <string>
#include <vector>

#include "tools/gen_dialogue_sources.h"  // SourceText, ReadGameSources

struct KeyMention {
  std::string key;
  std::string path;
  int line = 0;
  std::string speaker;  // the script, e.g. "RunEvent049" or "kTalk, villager type 42"
};

// Every key mentioned outside a comment, in file and line order.
std::vector<KeyMention> ScanKeyMentions(const std::vector<SourceText>& files);

// One fault a key: the key, spoken by more than one script, with two of the
// places; or a key listed as shared on purpose that only one script speaks.
std::vector<std::string> KeysSpokenTwice(const std::vector<KeyMention>& mentions);

// The keys that start with prefix, each with its speakers, one a line.
std::vector<std::string> KeysInUse(const std::vector<KeyMention>& mentions, const std::string& prefix);

// The event ids from 1 below kEventIdLimit that no source names as an event:
// no script, trigger, gate, villager, event prop or named constant.
std::vector<int> FreeEventIds(const std::vector<SourceText>& files);
