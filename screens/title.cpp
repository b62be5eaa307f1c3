// The title's construction, its menu machine up to the file menu, and the
// load and new game that leave it.
#include "screens/title.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

// Values of subState while state is TitleFileMenu, which StepFileMenu dispatches on. DrawFileMenu
// tests the literal 2600 for the delete questions, so FileDelete has to keep that value.
enum FileSubState {
  FileSelect = 2100,
  FileCommands = 2200,
  FileContinueSavePoint = 2300,
  FileContinueAutosave = 2400,
  FileChangeMode = 2500,
  FileDelete = 2600,
  FileNewGame = 2700,
};

// kStepDone and kStepIdle park step at a value that no Step function handles, so the current
// sub-step sits still until an entry point sets step back to 0. kBlinkFrames is the number of
// frames between flips of the active cursor's one-pixel shift.
enum { kStepDone = 99999, kStepIdle = 999, kBlinkFrames = 30 };

}  // namespace

C_title::C_title() {
  x = y = z = 0;
  halfX = 16;
  halfY = 16;
  halfZ = 10;
  name = "title";
  depthKey = 2000;
  keepDepthKeys = 1;
  castsShadow = 0;
  image = g_blankImage;
  PrefetchSceneSheets(SceneSheets::Title);
  modeEnabled[ModeEvent] = 1;
  darkColour = PackColor(20, 20, 20);
  greyColour = PackColor(120, 120, 120);
  midGreyColour = PackColor(150, 150, 150);
  redColour = PackColor(255, 0, 0);
  whiteColour = PackColor(255, 255, 255);
  pinkColour = PackColor(255, 128, 128);
  FillMenuTexts(menuTexts);

  ResetNewGameState();

  // SlotRecord finds kind k of slot s at k*kSlotCount+s, so this layout makes kind 0 the save
  // point and kind 1 the automatic save. With three slots, slot 2's automatic save sits at index
  // 5.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SlotContents c = ReadSlot(slot);
    records[slot] = c.savePoint;
    records[kSlotCount + slot] = c.autosave;
    sides[slot] = c.side;
    clearRate[slot] = c.clearRate;
    clearBadge[slot] = c.clearBadge;
  }

  // Only the first title since start-up: the options and the title music.
  // Later titles (after a game over or the ending) keep the music playing.
  if (ReadOptionsOnce()) {
    StopBgm();
    PlayBgm(kBgmMainTheme);
  }
}

// Only the state's own Step runs each frame. The blink runs in every state but the press-button
// one, whose picture has no cursor: after 30 frames blinkOffset flips between 0 and 1, and
// DrawCursor adds it to the active cursor's x.
void C_title::Update() {
  switch (state) {
    case TitlePressButton: StepPressButton(); break;
    case TitleTopMenu: StepTopMenu(); break;
    case TitleFileMenu: StepFileMenu(); break;
    case TitleOptions: StepOptions(); break;
    default: break;
  }
  if (state != TitlePressButton && ++blinkCounter >= kBlinkFrames) {
    blinkCounter = 0;
    blinkOffset = 1 - blinkOffset;
  }
}

void C_title::StepPressButton() {
  if (ButtonPressed(GameButton::Action)) {
    topCursor = 0;
    state = TitleTopMenu;
    PlaySe(kSeDecide);
  }
}

// Entry 0 opens the file menu and entry 1 the options. The Enter call runs before state changes,
// so the new state's first Step sees freshly reset cursors and flags.
void C_title::StepTopMenu() {
  if (ButtonPressed(GameButton::Up)) {
    topCursor = WrapIndex(topCursor - 1, 2);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Down)) {
    topCursor = WrapIndex(topCursor + 1, 2);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    if (topCursor == 0) {
      EnterFileMenu();
      state = TitleFileMenu;
    } else {
      EnterOptions();
      state = TitleOptions;
    }
    PlaySe(kSeDecide);
  }
}

void C_title::ClearMessages() {
  for (std::string& line : messages) line.clear();
}

// Every file-menu field is reset here, including loadStarted and newGameStarted. Because of that,
// each visit to the file menu can start one load or one new game again.
void C_title::EnterFileMenu() {
  fileCursor = 0;
  commandCursor = 0;
  commandsShown = 0;
  commandCursorActive = 0;
  startMap = 0;
  loadStarted = 0;
  newGameStarted = 0;
  difficultyCursor = 0;
  sideRecordWritten = 0;
  newGameDialog = 0;
  chosenDifficulty = 0;
  dialogResult = 0;
  difficultyDialogShown = 0;
  deleteCursor = 0;
  fileCursorActive = 1;
  startHold = 10;
  startMusic = kBgmNone;
  ClearMessages();
  messages[0] = MenuText(82);
  subState = FileSelect;
}

// ClearMessages runs first, so a command with one help line leaves none of the automatic save's
// three lines behind.
void C_title::UpdateFileHelp() {
  ClearMessages();
  switch (commandCursor) {
    case 0: messages[0] = MenuText(83); break;
    case 1:
      messages[0] = MenuText(84);
      messages[1] = MenuText(85);
      messages[2] = MenuText(86);
      break;
    case 2: messages[0] = MenuText(87); break;
    case 3: messages[0] = MenuText(88); break;
    case 4: messages[0] = MenuText(89); break;
    default: break;
  }
}

void C_title::StepFileMenu() {
  switch (subState) {
    case FileSelect: StepFileSelect(); break;
    case FileCommands: StepFileCommands(); break;
    case FileContinueSavePoint: StepContinue(SaveKindSavePoint); break;
    case FileContinueAutosave: StepContinue(SaveKindAutosave); break;
    case FileChangeMode: StepChangeMode(); break;
    case FileDelete: StepDeleteFile(); break;
    case FileNewGame: StepNewGame(); break;
    default: break;
  }
}

// Rows 0..2 are the slots and row 3 goes back. Choosing a slot sets g_saveSlot for every later
// save call. For example, slot 1 with both record ids 0 goes straight to FileNewGame at step 0,
// and StepNewGame opens the difficulty dialog on the next frame. A slot with any record opens the
// commands with their first help text.
void C_title::StepFileSelect() {
  if (ButtonPressed(GameButton::Up)) {
    fileCursor = WrapIndex(fileCursor - 1, 4);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Down)) {
    fileCursor = WrapIndex(fileCursor + 1, 4);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    if (fileCursor == 3) {
      topCursor = 0;
      state = TitleTopMenu;
    } else {
      g_saveSlot = fileCursor;
      fileCursorActive = 0;
      if (SlotRecord(SaveKindSavePoint, fileCursor).saveId == 0 &&
          SlotRecord(SaveKindAutosave, fileCursor).saveId == 0) {
        step = 0;
        subState = FileNewGame;
      } else {
        commandCursor = 0;
        commandsShown = 1;
        commandCursorActive = 1;
        ClearMessages();
        messages[0] = MenuText(83);
        subState = FileCommands;
      }
    }
    PlaySe(kSeDecide);
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeDecide);  // the file list backs out with the decide sound
    topCursor = 0;
    state = TitleTopMenu;
  }
}

// Action resets step to 0 so the chosen sub-step starts at its entry branch. Command 3 backs out
// with the decide sound, while Jump uses the cancel sound.
void C_title::StepFileCommands() {
  const auto backToFiles = [this] {
    commandsShown = 0;
    fileCursorActive = 1;
    ClearMessages();
    messages[0] = MenuText(82);
    subState = FileSelect;
  };
  if (ButtonPressed(GameButton::Up)) {
    commandCursor = WrapIndex(commandCursor - 1, 5);
    UpdateFileHelp();
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Down)) {
    commandCursor = WrapIndex(commandCursor + 1, 5);
    UpdateFileHelp();
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    step = 0;
    switch (commandCursor) {
      case 0: subState = FileContinueSavePoint; break;
      case 1: subState = FileContinueAutosave; break;
      case 2:
        commandCursorActive = 0;
        subState = FileChangeMode;
        break;
      case 3: backToFiles(); break;
      case 4:
        commandCursorActive = 0;
        subState = FileDelete;
        break;
      default: break;
    }
    PlaySe(kSeDecide);
  } else if (ButtonPressed(GameButton::Jump)) {
    backToFiles();
    PlaySe(kSeCancel);
  }
}

// Step 0 chooses a branch once: 100 if the chosen record has an id, otherwise 1000. Say the save
// point is empty and the automatic save has id 7: step goes 0 to 1000, g_saveId becomes 7 and a
// new game starts. After a success, kStepDone keeps later frames from calling anything again.
void C_title::StepContinue(int kind) {
  const int other = kind == SaveKindSavePoint ? SaveKindAutosave : SaveKindSavePoint;
  if (step == 0) {
    step = SlotRecord(kind, g_saveSlot).saveId != 0 ? 100 : 1000;
  } else if (step == 100) {
    if (LoadSlotAndStart(kind)) {
      step = kStepDone;
    } else {
      // A record play cannot start from: back to the commands.
      commandCursorActive = 1;
      subState = FileCommands;
      step = kStepIdle;
    }
  } else if (step == 1000) {
    // Continuing from the empty record starts a new game in the same game.
    g_saveId = SlotRecord(other, g_saveSlot).saveId;
    StartNewGame();
    step = kStepDone;
  }
}

// Only one button counts per frame, checked in the order Up, Down, Action, Jump. Cursor 0 stores
// difficulty 1 and cursor 1 stores 0; DrawSlotRow shows text 8 for difficulty 1. Both the decide
// and the back path clear difficultyDialogShown, which ends the dimmed dialog in DrawFileMenu.
int C_title::StepDifficultyChoice() {
  if (ButtonPressed(GameButton::Up)) {
    difficultyCursor = WrapIndex(difficultyCursor - 1, 3);
    PlaySe(kSeCursor);
    return 0;
  }
  if (ButtonPressed(GameButton::Down)) {
    difficultyCursor = WrapIndex(difficultyCursor + 1, 3);
    PlaySe(kSeCursor);
    return 0;
  }
  if (ButtonPressed(GameButton::Action)) {
    PlaySe(kSeDecide);
    difficultyDialogShown = 0;
    if (difficultyCursor == 2) return 2;
    chosenDifficulty = difficultyCursor == 0 ? 1 : 0;
    // g_saveSlot is a global, so the index is range-checked before sides is written.
    if (g_saveSlot >= 0 && g_saveSlot < kSlotCount) sides[g_saveSlot].difficulty = chosenDifficulty;
    return 1;
  }
  if (ButtonPressed(GameButton::Jump)) {
    difficultyDialogShown = 0;
    PlaySe(kSeCancel);
    return 2;
  }
  return 0;
}

// sideRecordWritten is cleared here so that each opened dialog writes the side record at most
// once. Step 100 makes the caller's next frame read the choices.
void C_title::OpenDifficultyDialog(int forNewGame) {
  difficultyCursor = 0;
  sideRecordWritten = 0;
  newGameDialog = forNewGame;
  chosenDifficulty = 0;
  dialogResult = 0;
  difficultyDialogShown = 1;
  step = 100;
}

// On a choice, a side record without an id takes the slot's game id. When both records have an id,
// the automatic save's id is assigned last and so wins. Whether the player chose or backed out,
// the cursor returns to the commands with step idle.
void C_title::StepChangeMode() {
  if (step == 0) {
    OpenDifficultyDialog(0);
  } else if (step == 100) {
    dialogResult = StepDifficultyChoice();
    if (dialogResult == 0) return;
    if (dialogResult == 1 && g_saveSlot >= 0 && g_saveSlot < kSlotCount) {
      SlotSideRecord& side = sides[g_saveSlot];
      if (side.saveId == 0) {
        // The side record joins the game of the slot, the automatic save's last.
        if (SlotRecord(SaveKindSavePoint, g_saveSlot).saveId > 0)
          side.saveId = SlotRecord(SaveKindSavePoint, g_saveSlot).saveId;
        if (SlotRecord(SaveKindAutosave, g_saveSlot).saveId > 0)
          side.saveId = SlotRecord(SaveKindAutosave, g_saveSlot).saveId;
        side.clearGrade = 0;
      }
      if (sideRecordWritten == 0) WriteSlotSideRecord();
    }
    commandCursorActive = 1;
    subState = FileCommands;
    step = kStepIdle;
  }
}

// Deleting takes two Yes answers: step 2610 is the first question and 2620 the second. The cursor
// is put back on No between them, so the second question also starts on No. No, or Jump, returns
// to the commands without writing anything. Step 2630 does the writing on the following frame.
void C_title::StepDeleteFile() {
  if (step == 0) {
    deleteCursor = 0;
    step = 2610;
    return;
  }
  if (step == 2610 || step == 2620) {
    const auto backToCommands = [this] {
      commandCursorActive = 1;
      subState = FileCommands;
      step = kStepDone;
    };
    if (ButtonPressed(GameButton::Up)) {
      if (deleteCursor > 0) {
        deleteCursor = 0;
        PlaySe(kSeCursor);
      }
    } else if (ButtonPressed(GameButton::Down)) {
      if (deleteCursor < 1) {
        deleteCursor = 1;
        PlaySe(kSeCursor);
      }
    } else if (ButtonPressed(GameButton::Action)) {
      if (deleteCursor == 1) {
        if (step == 2610) {
          deleteCursor = 0;
          step = 2620;
        } else {
          step = 2630;
        }
      } else {
        backToCommands();
      }
      PlaySe(kSeDecide);
    } else if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      backToCommands();
    }
    return;
  }
  if (step == 2630) {
    const int slot = g_saveSlot;
    if (slot >= 0 && slot < kSlotCount) {
      // Each copy shows the slot as deleted only once its file says so too.
      for (int kind = 0; kind < 2; ++kind) {
        SaveRecord cleared = records[kind * kSlotCount + slot];
        cleared.saveId = 0;
        if (WriteSaveRecord(cleared, kind)) records[kind * kSlotCount + slot] = cleared;
      }
      SlotSideRecord& side = sides[slot];
      // The side file is written with id 0 but keeps its clear grade and difficulty. Only after
      // that write succeeds is the kept copy's id cleared.
      if (WriteSubdataFile(0, side.clearGrade, side.difficulty)) side.saveId = 0;
    }
    commandsShown = 0;
    fileCursorActive = 1;
    subState = FileSelect;
    step = kStepDone;
  }
}

// Backing out returns to the file list, not the commands, because this path is reached only from a
// slot with no records. A choice gives the slot a fresh id and a clear grade of 0, writes the side
// record, and starts the game.
void C_title::StepNewGame() {
  if (step == 0) {
    OpenDifficultyDialog(1);
  } else if (step == 100) {
    dialogResult = StepDifficultyChoice();
    if (dialogResult == 0) return;
    if (dialogResult == 2) {
      fileCursorActive = 1;
      subState = FileSelect;
      step = kStepIdle;
      return;
    }
    g_saveId = NewSaveId();
    if (g_saveSlot >= 0 && g_saveSlot < kSlotCount) {
      sides[g_saveSlot].saveId = g_saveId;
      sides[g_saveSlot].clearGrade = 0;
    }
    if (sideRecordWritten == 0) WriteSlotSideRecord();
    StartNewGame();
    step = kStepIdle;
  }
}

// --- Saves ---

const SaveRecord& C_title::SlotRecord(int kind, int slot) const {
  // Out-of-range arguments get fallbackRecord. The reference points into this object, so it stays
  // valid for as long as the title exists.
  if (kind < 0 || kind > 1 || slot < 0 || slot >= kSlotCount) return fallbackRecord;
  return records[kind * kSlotCount + slot];
}

SlotSideRecord C_title::GetSlotSideRecord(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return fallbackSide;
  return sides[slot];
}

// sideRecordWritten is set only when the file write succeeds.
bool C_title::WriteSlotSideRecord() {
  if (!WriteSideRecordFile(GetSlotSideRecord(g_saveSlot), g_saveSlot)) return false;
  sideRecordWritten = 1;
  return true;
}

void C_title::UnpackSaveRecord(const SaveRecord& record) {
  ApplySaveRecord(record);
  startMap = record.startMap;
  startHold = record.startHold;
  startMusic = static_cast<MusicTrack>(record.startMusic);  // checked: -1..46
}

// The order matters. The record is validated before anything is used, then checked, unpacked
// (which sets startMap, startHold and startMusic) and finished with the slot's side record. Only
// after that is the transition queued with those start fields. Once loadStarted is 999, further
// calls return true without queuing a second transition.
bool C_title::LoadSlotAndStart(int kind) {
  if (loadStarted != 0) return true;
  SaveRecord record = SlotRecord(kind, g_saveSlot);
  // A record that names no field map, or whose arrival would not land the
  // leader on it (off the map, in a wall, over no floor), is refused before
  // any of it is used: both records and the side record stay.
  if (!IsPlayableStart(record)) {
    PrintDebugText("SaveLoad ERROR");
    PlaySe(kSeCancel);
    return false;
  }
  CheckSaveRecord(record);
  UnpackSaveRecord(record);
  FinishLoad(GetSlotSideRecord(g_saveSlot));
  // The clear rate comes from what the constructor read for this slot.
  if (g_saveSlot >= 0 && g_saveSlot < kSlotCount) g_slotClearRate = clearRate[g_saveSlot];
  StopBgm();
  g_liveObjectList.push_front(
      new C_SeniFeedio(TransitionMapChange, startHold, 10, startMap, startMusic));
  loadStarted = 999;
  return true;
}

// The guard stops a second new game being started. The slot's side record is passed in, so the
// chosen difficulty reaches the new game's state.
void C_title::StartNewGame() {
  if (newGameStarted != 0) return;
  ApplyNewGameState(GetSlotSideRecord(g_saveSlot));
  StopBgm();
  // The first map, silent until its own music starts.
  RequestMapChange(kNewGameArrivalX, kMapHome, kBgmNone, 10, 5, kFacingDown, kNewGameArrivalY, kNewGameArrivalZ);
  newGameStarted = 999;
}
