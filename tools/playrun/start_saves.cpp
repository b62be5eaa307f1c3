// The starts of play the title leads to: a new game, and a slot continued
// from its save-point or automatic save. Each takes the options file as the
// first title would, and enters its map at once (no title, no fade).
#include <charconv>
#include <string>

#include "actors/save_records.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/map_ids.h"
#include "tools/playrun.h"
#include "ui/map_change.h"

namespace {

// A new game's first map, entered at once and silent, as after the title's fade.
void EnterNewGameMap() {
  SetArrivalTile(kNewGameArrivalX, kNewGameArrivalY, kNewGameArrivalZ, kFacingDown);
  g_currentMap = kMapHome;
  StopBgm();
}

bool BeginNewGame(const PlayrunStartArgs& args, std::string* error) {
  int difficulty = 1;
  if (args.argument == "easy") {
    difficulty = 0;
  } else if (!args.argument.empty() && args.argument != "normal") {
    *error = "new-game takes normal or easy";
    return false;
  }
  ReadOptionsOnce();
  ResetNewGameState();
  // As the title's new game on file 1: the side record first, then the
  // new-game state.
  ApplyNewGameState(BeginNewSave(0, difficulty));
  EnterNewGameMap();
  return true;
}

bool BeginLoad(const PlayrunStartArgs& args, std::string* error) {
  const std::string& a = args.argument;
  const std::string slotText = a.substr(0, a.find(':'));
  const std::string kindText = a.find(':') == std::string::npos ? "" : a.substr(a.find(':') + 1);
  int slot = -1;
  const auto [end, ec] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
  if (ec != std::errc() || end != slotText.data() + slotText.size() || slot < 0 ||
      slot >= kSlotCount || (kindText != "" && kindText != "auto")) {
    *error = "load takes a slot 0..2, optionally followed by :auto";
    return false;
  }
  const int kind = kindText == "auto" ? SaveKindAutosave : SaveKindSavePoint;
  ReadOptionsOnce();
  ResetNewGameState();
  g_saveSlot = slot;
  const SlotContents contents = ReadSlot(slot);
  SaveRecord record = kind == SaveKindAutosave ? contents.autosave : contents.savePoint;
  if (record.saveId == 0) {
    // As on the title: continuing from an empty record starts a new game that
    // keeps the other record's save id, at the slot's difficulty.
    const SaveRecord& other = kind == SaveKindAutosave ? contents.savePoint : contents.autosave;
    g_saveId = other.saveId;
    ApplyNewGameState(contents.side);
    EnterNewGameMap();
    return true;
  }
  if (!IsPlayableStart(record)) {
    *error = "the save of slot " + slotText + " starts on map " +
             std::to_string(record.startMap) +
             ", which is not a field map, or arrives where the player would not come to rest on it";
    return false;
  }
  CheckSaveRecord(record);
  ApplySaveRecord(record);
  FinishLoad(contents.side);
  g_slotClearRate = contents.clearRate;
  g_currentMap = record.startMap;
  if (record.startMusic >= 0)
    PlayBgm(static_cast<MusicTrack>(record.startMusic));
  else
    StopBgm();
  return true;
}

const PlayrunStartRow kNewGameStart{
    "new-game",
    "new-game[:easy]   a new game on slot 0 (normal unless easy): map 2 with the new-game state",
    &BeginNewGame};
const PlayrunStartRow kLoadStart{
    "load",
    "load:S[:auto]     slot S (0..2, ./data/savedata00S.dat) continued from its save point, or its "
    "automatic save; an empty one starts a new game as the title does",
    &BeginLoad};

}  // namespace
