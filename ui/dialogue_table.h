// The dialogue table: every line of dialogue, read once at start-up from the
// dialogue master file ./csv/セリフマスタ.csv and looked up by its key
// ("MEV010408", "HIT002500", ...). Texts are code page 932 byte strings.
#pragma once
#include <map>
#include <string>

// Frames between two typed characters of a line that sets no delay of its own.
inline constexpr int kDefaultCharDelay = 5;

struct DialogueRecord {
  std::string textJa;
  std::string textEn;
  int portrait = -1;       // kind 0: cell of the 中物 sheet; kind 1: sprite portrait 1..89
  int sizePercent = 100;
  int charDelay = kDefaultCharDelay;  // frames between typed characters
  int voiceBlip = 0;       // blip sound set 0..7
  int choiceCount = 0;     // 0..4
  std::string choiceJa[4];
  std::string choiceEn[4];
  int highlightStart = -1; // byte positions in textJa, inclusive; Japanese only
  int highlightEnd = -1;
  int portraitKind = 0;    // 0 face, 1 sprite
  int autoClose = 0;       // 1: the end of the text needs no button
  int noSkip = 0;          // 1: the skip button does nothing
  int emotionMark = 0;     // 1..7
  int voiceMode = 0;       // 0 no blip on "、" "。" "　" "？" "！"; 1 every character; 2 none
};

using DialogueTable = std::map<std::string, DialogueRecord>;

extern DialogueTable g_dialogueTable;

// Reads ./csv/セリフマスタ.csv into g_dialogueTable. An unopenable file prints
// "read error\n" and leaves the table empty.
void LoadDialogueMaster();
// Reads the file at path (code page 932) into table; false when it cannot be opened.
bool LoadDialogueFile(const char* path, DialogueTable& table);

// A copy of the line, or the "・・・。" placeholder for an empty or unknown key.
DialogueRecord LookupDialogue(std::string key);
DialogueRecord MakePlaceholderDialogue();

// The decimal number at the start of a field, read the way the C run time's
// atoi reads it (leading white space, a sign, digits up to the first other
// byte; 0 without digits), but clamped to the int range instead of overflowing.
int ParseLeadingInt(const std::string& field);
