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
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tools/gen_dialogue_story.h"

// A record of a dialogue master file: its key and its two texts as the
// file lays them out (UTF-8, with the window's codes).
struct MasterLine {
  std::string key, ja, en;
};
// Every record of the dialogue master file DATA_DIR/csv/セリフマスタ.csv;
// empty when the file cannot be read.
std::vector<MasterLine> ReadMasterLines(const std::string& dataDir);

// The English of every record of a dialogue master file, by key, in ASCII
// (full-width letters, digits and signs narrowed; the arrows kept) with the
// name row dropped and rows and pages joined by spaces. Empty when the file
// cannot be read.
std::map<std::string, std::string> ReadEnglishLines(const std::string& dataDir);
std::map<std::string, std::string> EnglishLines(const std::vector<MasterLine>& master);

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

// ---- The scenes of a recorded run ----

// What a recorded run showed where control came back to the player after a
// stretch of scenes, talks, battles or map changes: the story progress
// before and after it, and the last line a dialogue window showed in it (the
// name row and every page, UTF-8, rows and pages parted by '\n' as the
// state log's `shown` field gives them; empty when no window opened).
struct SceneEndSeen {
  int frame = 0;  // the frame control came back in
  int map = -1;
  int progressBefore = 0, progressAfter = 0;
  std::string lastLine;
};

// Control is back once the player has walked freely this many frames: play
// mode, no event, no battle, a field player and no dialogue window.
inline constexpr int kControlBackFrames = 8;

// The stretches of a playrun state log (--state): one JSON object a line, of
// which frame, map, progress, mode, event, battle, player and shown are
// read; a line stands for the frames up to the next line's, so a log may
// leave out the frames that change none of these. Pages are told apart as a
// player tells them: a window whose text does not go on from what it showed
// has turned a page, and a page that starts with a name row (【...】) starts
// a line. False with *error set for a line that is not such an object.
bool ReadSceneEnds(std::istream& log, std::vector<SceneEndSeen>* ends, std::string* error);

// The faults of the scenes' ends: wherever the story progress rose and a
// window opened, the last line shown before control came back must be a
// line of the master (in either language) whose English is the guidance of
// the progress reached, as CheckGuidance holds the advice to it.
std::vector<std::string> CheckSceneEnds(const std::vector<SceneEndSeen>& ends,
                                        const std::vector<MasterLine>& master);

// A master text as a window shows it: the codes of a new row (@) and a new
// page (BI) become '\n'.
std::string ShownText(const std::string& laidOut);
