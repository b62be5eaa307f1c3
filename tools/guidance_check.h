// The check of the sample dialogue's guidance: for every progress value, the
// advice and the last lines of the scenes must name exactly the goals the
// story needs then, each with a way that starts where the party stands and
// that the exit table (or a ride a villager offers) confirms.
//
// The texts are read as a player reads them: the English of a line, its rows
// and pages joined, parsed by the sentences of the guidance grammar (tools/
// README.md); the facts come from the game's tables (story goals, exits and
// their gates, villager types) and the story scripts (tools/gen_dialogue_story.h).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/gen_dialogue_story.h"

// The English of every record of a dialogue master file, by key, in ASCII
// (full-width letters, digits and signs narrowed; the arrows kept) with the
// name row dropped and rows and pages joined by spaces. Empty when the file
// cannot be read.
std::map<std::string, std::string> ReadEnglishLines(const std::string& dataDir);

// Narrows one laid-out English text of the master file (UTF-8) as above.
std::string PlainEnglish(const std::string& laidOut);

// The faults of the guidance `text` (plain English) spoken at `progress`:
// empty when it names every goal the story needs then and no other, in
// order, each with a way from where the party stands that the exits confirm.
std::vector<std::string> CheckGuidance(int progress, const std::string& text);

// The faults of the whole master: every progress value's advice and every
// cut scene's last line. `advice` is what the pause menu says where
// (ReadAdvice, read once for any number of checks).
std::vector<std::string> CheckAllGuidance(const std::map<std::string, std::string>& english,
                                          const AdviceFacts& advice);
