#include "ui/dialogue_table.h"

#include <climits>

#include "core/game_state.h"
#include "platform/platform.h"

DialogueTable g_dialogueTable;

namespace {

constexpr int kFieldsPerRecord = 24;
constexpr int kMaxFields = 240000;    // 10,000 records
constexpr size_t kFieldLimit = 1279;  // bytes a field can hold

// Numeric columns of a record and the value an empty field gives.
struct NumericColumn {
  int column;
  int DialogueRecord::*field;
  int whenEmpty;
};
constexpr NumericColumn kNumericColumns[] = {
    {1, &DialogueRecord::portrait, -1},
    {2, &DialogueRecord::portraitKind, 0},
    {4, &DialogueRecord::voiceBlip, 0},
    {5, &DialogueRecord::emotionMark, 0},
    {6, &DialogueRecord::charDelay, kDefaultCharDelay},
    {7, &DialogueRecord::sizePercent, 100},
    {8, &DialogueRecord::noSkip, 0},
    {9, &DialogueRecord::autoClose, 0},
    {10, &DialogueRecord::voiceMode, 0},
    {11, &DialogueRecord::highlightStart, -1},
    {12, &DialogueRecord::highlightEnd, -1},
    {13, &DialogueRecord::choiceCount, 0},
};

// Puts one field into the record being assembled; column 0 is the key, 23 is
// read and ignored.
void StoreField(int column, const std::string& field, std::string& key, DialogueRecord& r) {
  for (const NumericColumn& n : kNumericColumns) {
    if (n.column == column) {
      r.*n.field = field.empty() ? n.whenEmpty : ParseLeadingInt(field);
      return;
    }
  }
  if (column == 0)
    key = field;
  else if (column == 3)
    r.textJa = field;
  else if (column >= 14 && column <= 17)
    r.choiceJa[column - 14] = field;
  else if (column == 18)
    r.textEn = field;
  else if (column >= 19 && column <= 22)
    r.choiceEn[column - 19] = field;
}

enum class FieldEnd { Separator, EndOfFile, EndByte };

// Reads one field into buf. A "/" drops what the field holds so far and skips
// the rest of its line; the field then starts afresh on the next line.
FieldEnd ReadField(int handle, std::string& buf) {
  buf.clear();
  for (;;) {
    const int c = ReadFileChar(handle);
    if (c < 0) return FieldEnd::EndOfFile;
    if (c == 0xFF) return FieldEnd::EndByte;
    if (c == '/') {
      int d;
      do {
        d = ReadFileChar(handle);
        if (d < 0) return FieldEnd::EndOfFile;
        if (d == 0xFF) return FieldEnd::EndByte;
      } while (d != '\n');
      buf.clear();
      continue;
    }
    if (c == ',' || c == '\n') return FieldEnd::Separator;
    if (buf.size() >= kFieldLimit) {
      // The byte that overflows is lost; the next byte begins the next field.
      buf.clear();
      if (g_debugMode == 1)
        PrintDebugText("%s", "文字数上限を超えてます。テキストを見直してください。");
      return FieldEnd::Separator;
    }
    buf.push_back(static_cast<char>(c));
  }
}

}  // namespace

int ParseLeadingInt(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  long long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

bool LoadDialogueFile(const char* path, DialogueTable& table) {
  const int handle = FileRead_open(path, 0);
  if (handle <= 0) {
    PrintDebugText("read error\n");
    return false;
  }
  for (;;) {  // the header line
    const int c = ReadFileChar(handle);
    if (c < 0 || c == 0xFF) {
      CloseReadFile(handle);
      return true;
    }
    if (c == '\n') break;
  }
  std::string field, key;
  DialogueRecord record;
  int column = 0;
  for (int fields = 0; fields < kMaxFields;) {
    const FieldEnd end = ReadField(handle, field);
    if (end != FieldEnd::Separator) {
      // A last record whose ignored final field runs into the end of the file
      // is complete; anything shorter is dropped, and so is everything at an
      // end byte.
      if (end == FieldEnd::EndOfFile && column == kFieldsPerRecord - 1) table[key] = record;
      break;
    }
    ++fields;
    StoreField(column, field, key, record);
    if (++column == kFieldsPerRecord) {
      table[key] = record;
      column = 0;
    }
  }
  CloseReadFile(handle);
  return true;
}

void LoadDialogueMaster() { LoadDialogueFile("./csv/セリフマスタ.csv", g_dialogueTable); }

DialogueRecord MakePlaceholderDialogue() {
  DialogueRecord r;
  r.textJa = "・・・。";
  r.textEn = "・・・。";
  r.portrait = -1;
  r.sizePercent = 100;
  r.charDelay = kDefaultCharDelay;
  r.highlightStart = -1;
  r.highlightEnd = -1;
  return r;
}

DialogueRecord LookupDialogue(std::string key) {
  if (key.empty()) return MakePlaceholderDialogue();
  auto it = g_dialogueTable.find(key);
  return it == g_dialogueTable.end() ? MakePlaceholderDialogue() : it->second;
}
