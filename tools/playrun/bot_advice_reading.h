// Reading the guidance the game shows, for the advice bot: the sentences of
// the pause menu's advice and of the scenes' last lines that name the next
// goal ("Next talk to ＫＯＮＡ (figure 84) on map 1." / "つぎは　マップ１の
// コナ（え８４）に　はなしかけよう。"), the way there ("Way  map 4 ↓ map 3
// ↓ map 1." / "みち　マップ４　↓マップ３　↓マップ１。") and the questions
// (a sum to compute, choices that name maps). Texts come in as UTF-8, in
// either language, the lines of a window joined; each sentence form is a
// row of a table, so a new form is a new row.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class AdviceGoalKind {
  Talk,        // talk to the villager with that figure number (or name)
  Examine,     // examine the spot on the map
  GoInto,      // go on into the map (a scene when a spot comes in view)
  WalkAcross,  // walk on across the map (a scene past a line)
  GoTo,        // be on the map
  PickUp,      // pick up the thing lying on the map
  PushBlocks,  // push the numbered blocks onto their pedestals
  Crane,       // win a prize (the key prize) at the crane on the map
  Ride,        // talk to the villager and give the answer that takes the party to another map
};

struct AdviceGoal {
  AdviceGoalKind kind = AdviceGoalKind::GoTo;
  int map = -1;
  int figure = -1;    // Talk, Ride: the number its figure shows; -1 when none is named (a member)
  std::string name{};  // Talk, Ride: the name as written, in ASCII lower case where it is Latin
  int option = 0;     // the "(1)", "(2)" of the block it stands in; 0: none
  bool then = false;  // "Then ...": it follows the goal before, in the same block
  std::string place{};  // where on the map, as written ("inthemiddle"); empty when not said
  int count = -1, total = -1;  // "with 5 of the 7 prizes": the goals before it, done first
  int answer = 0;     // Ride: the answer to give, 1 the first choice
  int rideTo = -1;    // Ride: the map it takes the party to
  // A part of a map's location advice: current only after the story scene on
  // this map ("After the scene on map 76."); -1 always.
  int afterScene = -1;
  bool operator==(const AdviceGoal&) const = default;
};

// Which side's EXIT mat a step of a way takes.
enum class AdviceSide { Far, Near, Left, Right, Hole, Opening };

// Where a way's count counts from where the party came onto the map: to the
// right or left (columns: the far and near sides) or up or down (levels, up
// the farther: the left and right sides).
enum class AdviceCount { Right, Left, Up, Down };

struct AdviceWayStep {
  AdviceSide side = AdviceSide::Far;
  int rank = 0;  // "(1 right)": the first label to the right of where the party came in; 0: none given
  int map = -1;  // the map it leads to
  AdviceCount from = AdviceCount::Right;  // where the count counts from
  bool operator==(const AdviceWayStep&) const = default;
};

struct AdviceWay {
  int from = -1;  // the map the way starts on
  std::vector<AdviceWayStep> steps;
  bool operator==(const AdviceWay&) const = default;
};

struct AdviceReading {
  std::vector<AdviceGoal> goals;  // in the order written
  std::vector<AdviceWay> ways;    // in the order written; a way follows each goal where all have one
  int here = -1;  // the map an advice of a place names ("This is map 13."), which tells no goal
  int sceneSeen = -1;  // the map of the last story scene the text says it is ("A scene on map 60.")
};

// The text as the parser compares it: full-width letters, digits and signs
// as ASCII (letters in lower case), no blanks or line breaks, and no name
// row (【...】).
std::string NormalisedShownText(const std::string& utf8);

// The goals and ways the text names.
AdviceReading ReadGuidance(const std::string& utf8);

// The reading without the parts that are current after another story scene
// than the last one read (`lastScene`, -1 for none yet), and without their ways.
AdviceReading CurrentParts(AdviceReading reading, int lastScene);

// Where on its map a goal's place (AdviceGoal::place) puts it: the middle of
// the third of the map's width and depth the place names, as fractions (0 the
// left and the near edge, 1 the right and the far); none for a place told by
// what stands there (the save crystal, an exit) or none told.
std::optional<std::pair<double, double>> PlaceOnMap(const std::string& place);

// The value of the sum a question asks ("１＋２は　いくつ？", "What is 1+2?"),
// or -1 when it asks none.
int SumAsked(const std::string& utf8);

// The choice (0 the first) to give a question: the choice that is the sum
// the question asks; else the one that names the first of `wantMaps` that
// any choice names (a ride's destinations); else the first.
int ChoiceFor(const std::string& question, const std::vector<std::string>& choices,
              const std::vector<int>& wantMaps);
