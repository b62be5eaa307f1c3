// What the game's sources say about each dialogue key: which keys exist (the
// string literals of the key's shape), where the first mention stands (file,
// the event whose script or the villager type whose talk row holds it, what
// that script raises the story to or plays at), and which keys are questions
// and with how many choices.
#pragma once
#include <string>
#include <vector>

struct KeySource {
  std::string key;
  std::string file;       // below the source tree, e.g. "events/story_mev02.cpp"; "" for a listed extra
  int eventId = -1;       // the event whose script names it (-1: none)
  int villagerType = -1;  // the villager type whose talk row or script condition names it (-1: none)
  int map = -1;           // the map of the trigger row that names it (signboards)
  int function = -1;      // the function it stands in (an index within the scan)
  int raisesTo = -1;      // the story progress that function raises the story to (-1: none)
  int playsAt = -1;       // the story progress that function plays at (g_storyProgress == N; -1: none)
  int order = 0;          // place of the first mention in the scan
};

struct SourceText {
  std::string path;  // below the source tree, e.g. "events/story_mev03.cpp"
  std::string text;
};

// The game folders' sources (.cpp and .h): folder by folder, each folder's
// files sorted by name, the same order on every file system.
std::vector<SourceText> ReadGameSources(const std::string& sourceDir);

// Every key the game folders of the source tree name, with the listed extras
// the code builds at run time, sorted by key.
std::vector<KeySource> ScanDialogueKeys(const std::string& sourceDir);
// The same of sources already read (ReadGameSources), in their order.
std::vector<KeySource> ScanDialogueKeys(const std::vector<SourceText>& sources);

// Dialogue keys are nine ASCII characters: a family of capitals and a number
// (a scene's key may end in one more capital).
bool IsDialogueKey(const std::string& s);

// -1 for a key without a question, 0 for yes / no, else the count of numbered choices.
int QuestionChoices(const std::string& key);
