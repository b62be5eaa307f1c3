// What the advice bot reads in the dialogue windows on the screen: their
// lines as typed so far and a question's choices (in UTF-8).
#pragma once
#include <string>
#include <vector>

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
