// What the advice bot sees on the screen: the dialogue windows' lines as
// typed so far and a question's choices (in UTF-8), the number on each
// villager's figure, and the maps the exit mats of the map lead to.
#pragma once
#include <string>
#include <vector>

class C_murabito;

struct ShownDialogue {
  const void* window = nullptr;      // tells one window from another
  std::string text;                  // the lines typed so far, a '\n' between two
  std::vector<std::string> choices;  // of a question on screen
  bool waits = false;                // for Action: a page or the text is done
  bool asks = false;                 // a question waits for its answer
  int cursor = 0;                    // the question's cursor
};

// The dialogue windows on screen, newest first.
std::vector<ShownDialogue> DialoguesShown();

// The name on the face of a villager's figure, in both languages (UTF-8,
// as the window's name row shows them); none for a figure without a face.
std::vector<std::string> FaceNamesOf(const C_murabito& villager);
