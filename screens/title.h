// The title screen of map 0: press a button, then the file menu (three slots:
// continue from the save point or the automatic save, change the difficulty,
// delete, or start a new game after a difficulty choice) or the options
// (volumes, language, noodles, key and pad assignment).
//
// Built anew every time play comes back to map 0: it resets the game state for
// a new game and reads the three slots; the first title since start-up also
// reads the options file and starts the title music.
#pragma once
#include <string>

#include "actors/save_records.h"
#include "core/obj.h"
#include "core/sound_names.h"

enum TitleState {
  TitlePressButton = 0,
  TitleTopMenu = 1000,
  TitleFileMenu = 2000,
  TitleOptions = 6000,
};

enum { kTitleTextCount = 100 };

// Text n (0..99) of the title's own table in the current language; a
// full-width space for a language above 1 or a number outside the table.
std::string MenuText(const std::string (&texts)[2][kTitleTextCount], int n);
void FillMenuTexts(std::string (&texts)[2][kTitleTextCount]);

// Volumes of the eleven slider steps.
extern const int kVolumeSteps[11];

class C_title : public C_Rchara {
 public:
  C_title();
  ~C_title() override = default;

  void Update() override;
  void Draw() override;

  std::string MenuText(int n) const { return ::MenuText(menuTexts, n); }

  // --- Saves (the slot in use is g_saveSlot) ---
  // Copies a checked record into the game state and the start fields.
  void UnpackSaveRecord(const SaveRecord& record);
  // Loads the kind's record of g_saveSlot and queues the map change. False,
  // with nothing unpacked, when the record cannot start play; a second call
  // after a started load does nothing.
  bool LoadSlotAndStart(int kind);
  bool WriteSlotSideRecord();
  SlotSideRecord GetSlotSideRecord(int slot) const;
  const SaveRecord& SlotRecord(int kind, int slot) const;
  void StartNewGame();

  // --- Menu machine ---
  void StepPressButton();
  void StepTopMenu();
  void StepFileMenu();
  void StepFileSelect();
  void StepFileCommands();
  void StepContinue(int kind);
  void StepChangeMode();
  void StepDeleteFile();
  void StepNewGame();
  // The difficulty dialog opens with its cursor on the first choice, for a
  // new game (forNewGame 1) or for a change of mode (0); step 100 reads it.
  void OpenDifficultyDialog(int forNewGame);
  int StepDifficultyChoice();  // 0 waiting, 1 chosen, 2 back
  void EnterFileMenu();
  void UpdateFileHelp();
  void ClearMessages();

  // --- Options (title_options.cpp) ---
  void EnterOptions();
  void StepOptions();
  void StepOptionsTop();
  void StepMusicVolume();
  void StepEffectVolume();
  void StepLanguage();
  void StepDeviceChoice();
  void StepKeyConfig();
  void StepNoodles();
  void UpdateOptionHelp();
  void UpdateKeyConfigHelp();
  void ApplyMusicVolume();
  void ApplyEffectVolume();
  int ReadPressedKey();
  int ReadPressedPadBit();

  // --- Drawing ---
  void DrawWindow(double halfWidth, double halfHeight, double cx, double cy);
  void DrawCursor(int active, double x, double y);
  void DimScreen();
  void DrawOutline(double x1, double y1, double x2, double y2, int colour);
  void DrawFileMenu();
  void DrawSlotRow(int slot, double x, double y);
  void DrawOptions();
  void DrawVolumeSlider(int step, int active, double x, double y);
  void DrawButtonRow(int index, double x, double y);

  int state = TitlePressButton;
  int subState = 0;
  int step = 0;
  int darkColour, greyColour, midGreyColour, redColour, whiteColour, pinkColour;
  double centreX = 256, centreY = 192;
  int topCursor = 0;
  int blinkCounter = 0;
  int blinkOffset = 0;

  // Options.
  int optionCursor = 0;     // 0 music, 1 effects, 2 language, 3 buttons, 4 noodles, 5 back
  int musicStep = 10, effectStep = 10;
  int languageCursor = 0;
  int deviceCursor = 0;     // 0 keyboard, 1 game pad, 2 back
  int device = 0;           // 0 keyboard, 1 game pad
  int keyMenuCursor = 0;    // 0 assign, 1 reset, 2 back
  int assignIndex = 0;      // next button in the assignment order, 0..8
  int noodlesCursor = 0;
  unsigned char optionCursorActive = 0, musicRowActive = 0, effectRowActive = 0;
  unsigned char languageRowActive = 0, keyMenuCursorActive = 0, noodlesRowActive = 0;
  std::string lastKeyName;
  unsigned char waitForRelease = 1;

  // File menu.
  int fileCursor = 0;       // 0..2 the slots, 3 back
  unsigned char fileCursorActive = 1;
  int commandCursor = 0;    // 0 save point, 1 automatic save, 2 difficulty, 3 back, 4 delete
  unsigned char commandsShown = 0, commandCursorActive = 0;
  int startHold = 10, startMap = 0;
  MusicTrack startMusic = kBgmNone;
  int loadStarted = 0, newGameStarted = 0;  // 999 once used
  unsigned char difficultyDialogShown = 0;
  int difficultyCursor = 0;  // 0 normal, 1 easy, 2 back
  int sideRecordWritten = 0;
  int chosenDifficulty = 0;
  int newGameDialog = 0;     // 1: the dialog belongs to a new game
  int dialogResult = 0;
  int clearRate[kSlotCount] = {};
  int clearBadge[kSlotCount] = {};
  int deleteCursor = 0;      // 0 No, 1 Yes
  SlotSideRecord defaultSide{0, 0, 1};
  std::string messages[3];
  SaveRecord records[2 * kSlotCount];  // save points of slots 0..2, then automatic saves
  SlotSideRecord sides[kSlotCount];
  std::string menuTexts[2][kTitleTextCount];
  SaveRecord fallbackRecord;
  SlotSideRecord fallbackSide{0, 0, 1};
};
