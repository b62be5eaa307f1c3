// The rhythm game's one song: the bar table with both cue lanes, the notes
// derived from the cues, and the step patterns.
#include <string_view>

#include "screens/rizumu_game.h"

namespace {

// A cue lane lists the steps 0..15 of a bar that hold a cue; every bar plays
// the same cues again at steps 32..47. -1 ends a list.
struct RhythmBarRow {
  int tracks[3];  // step pattern of tracks 0..2, -1 silent
  int laneCues[kRhythmLanes][8];
};

constexpr RhythmBarRow kBars[kRhythmBars] = {
    {{6, 5, -1}, {{-1}, {-1}}},  // count-in
    {{0, 4, 5}, {{0, 4, 8, 12, -1}, {0, 4, 8, 10, 12, -1}}},
    {{1, 4, 5}, {{0, 4, 8, 12, -1}, {0, 4, 8, 10, 12, -1}}},
    {{0, 4, 5}, {{0, 4, 8, 10, 12, -1}, {0, 4, 6, 8, 10, 12, -1}}},
    {{1, 4, 5}, {{0, 4, 8, 10, 12, -1}, {0, 4, 6, 8, 10, 12, -1}}},
    {{2, 4, 5}, {{0, 8, -1}, {12, -1}}},
    {{3, 4, 5}, {{0, 8, -1}, {12, -1}}},
    {{0, 4, 5}, {{0, 4, 8, 10, 12, -1}, {0, 2, 4, 6, 8, 10, 12, -1}}},
    {{1, 4, 5}, {{0, 4, 8, 10, 12, -1}, {0, 2, 4, 6, 8, 10, 12, -1}}},
    {{0, 4, 5}, {{0, 4, 8, 12, -1}, {0, 4, 8, 12, -1}}},
    {{1, 4, 5}, {{0, 4, 8, 12, -1}, {0, 4, 8, 12, -1}}},
    {{0, 4, 5}, {{0, 4, 6, 8, 12, -1}, {2, 6, 10, 14, -1}}},
    {{1, 4, 5}, {{0, 4, 6, 8, 12, -1}, {2, 6, 10, 14, -1}}},
    {{2, 4, 5}, {{4, 12, -1}, {14, -1}}},
    {{3, 4, 5}, {{4, 12, -1}, {14, -1}}},
    {{0, 4, 5}, {{0, 4, 6, 8, 12, -1}, {0, 2, 4, 6, 7, 10, 12, -1}}},
    {{1, 4, 5}, {{0, 4, 6, 8, 12, -1}, {0, 2, 4, 6, 7, 10, 12, -1}}},
};

// One character per step: '.' silence, A..Z rhythm sounds 0..25, a..k 26..36.
// Patterns 7..9 are silent.
constexpr const char* kPatterns[7] = {
    "S.S.S.BS..Q.g..." "Q.Q.Q.GQ..P.e..." "P.P.P.EP..O.J.O." "f...............",
    "S.S.S.BS..Q.g..." "T.T.T.IT..M.S.S." "M.M.M.HM..S.Q.P." "d...............",
    "J.J.J.CK..O.P.O." "K.J.J.Ac........" "O.O.O.DO..P.Q.P." "h...............",
    "S.S.S.BS..M.N.M." "S.R.R.Eh........" "Q.Q.Q.FQ..P.i..." "P.P.P.CP..Q.S.Q.",
    "a.Z.a.Z.Y.X.Y.X." "W.V.W.V.Y.X.Y.X." "a.Z.a.Z.Y.X.Y.X." "W.V.W.V.Y.X.Y.X.",
    "..b.b...b..b..b." "..b.b...b..b..b." "..b.b...b..b..b." "..b.b...b..b..b.",
    "k...k...k...k..." "k...k...k...k..." "j...k...j...k..." "j...j...j...j...",
};

constexpr bool PatternsFillABar() {
  for (const char* p : kPatterns)
    if (std::string_view(p).size() != kRhythmSteps) return false;
  return true;
}
static_assert(PatternsFillABar());

int SoundOfChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'k') return 26 + (c - 'a');
  return -1;
}

}  // namespace

void BuildRhythmSong(RhythmSong* song, int (*patterns)[kRhythmSteps]) {
  song->barCount = kRhythmBars;
  song->stepsPerBar = kRhythmSteps;
  song->framesPerStep = 6;
  song->trackCount = 3;
  for (int b = 0; b < kRhythmBars; ++b) {
    for (int t = 0; t < kRhythmTracks; ++t) song->patterns[b][t] = t < 3 ? kBars[b].tracks[t] : -1;
    for (int l = 0; l < kRhythmLanes; ++l) {
      for (int& mark : song->lanes[l][b]) mark = RhythmNothing;
      for (int s : kBars[b].laneCues[l]) {
        if (s < 0) break;
        song->lanes[l][b][s] = RhythmCue;
        song->lanes[l][b][s + 32] = RhythmCue;
      }
    }
  }
  // Every cue is answered sixteen steps later.
  for (int l = 0; l < kRhythmLanes; ++l)
    for (int b = 0; b < kRhythmBars; ++b)
      for (int s = 0; s < 48; ++s)
        if ((s < 16 || s >= 32) && song->lanes[l][b][s] == RhythmCue) song->lanes[l][b][s + 16] = RhythmNote;

  for (int p = 0; p < kRhythmPatterns; ++p)
    for (int s = 0; s < kRhythmSteps; ++s) patterns[p][s] = -1;
  for (int p = 0; p < 7; ++p) {
    for (int s = 0; s < kRhythmSteps; ++s) patterns[p][s] = SoundOfChar(kPatterns[p][s]);
  }
}
