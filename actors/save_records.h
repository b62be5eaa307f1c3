// What the game keeps on disk under ./data: the save record of a game in
// progress (a save-point save and an automatic save per slot), the small side
// record of each slot and the options record; their byte layouts, the writers
// and readers, the checks a loaded record goes through, and the clear rate.
//
// The files are fixed-size little-endian images with no header, byte for byte
// those players already have. Every field is packed at its offset; bytes no
// field owns are zeros. Every write goes through WriteDataFile (temporary file,
// flush, rename), so a failed write leaves the old file as it was.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/exit_table.h"
#include "core/map_ids.h"
#include "core/master_records.h"
#include "core/sound_names.h"

enum { kSlotCount = 3 };
enum { kSaveRecordSize = 1512, kSlotSideRecordSize = 12, kOptionsRecordSize = 80 };

// Where a new game begins on kMapHome: tile (27, 5, 10).
enum { kNewGameArrivalX = 27, kNewGameArrivalY = 5, kNewGameArrivalZ = 10 };

enum SaveKind { SaveKindSavePoint = 0, SaveKindAutosave = 1 };

// Per party character: HP, MP, the six equipped ids (one per slot kind), EXP.
struct SavedMember {
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t equipped[6] = {};
  int32_t exp = 0;
};

struct SaveRecord {
  int32_t saveId = 0;         // 0 = empty slot
  int32_t leader = 0;         // g_controlledMember
  int32_t money = 0;
  int32_t growingSkillPower = 0;
  int32_t startMap = 0;       // the map play resumes on
  double waterLevel = 0;
  int32_t storyProgress = 0;
  int32_t waterCarryMap = 0;  // g_previousMap
  ExitRecord arrival;
  int32_t startHold = 0;      // frames the screen stays black before the map
  int32_t startMusic = 0;     // a MusicTrack by its number, -1 none
  int32_t assistUsed = 0;
  int32_t itemCounts[16] = {};
  LeverRecord levers[5];
  SavedMember members[4];
  int32_t equipCounts[106] = {};
  unsigned char openedChests[100] = {};
  int32_t critCounters[4] = {};
  int32_t gutsRollCounters[4] = {};
  int32_t eventFlags[82] = {};
  int32_t defeatedSymbols[60] = {};
};

struct SlotSideRecord {
  int32_t saveId = 0;      // the save id of the game it belongs to; 0 none
  int32_t clearGrade = 0;  // 0 not cleared, 1 cleared, 2 cleared without assistance
  int32_t difficulty = 1;  // 1 normal, 0 easy
};

struct OptionsRecord {
  int32_t bgmVolume = 255;
  int32_t seVolume = 255;
  int32_t language = 0;
  int32_t noodles = 0;
  int32_t keyMap[8] = {};  // GameButton order
  int32_t padMap[8] = {};
};

using SaveRecordBytes = std::array<unsigned char, kSaveRecordSize>;
using SlotSideRecordBytes = std::array<unsigned char, kSlotSideRecordSize>;
using OptionsRecordBytes = std::array<unsigned char, kOptionsRecordSize>;

SaveRecordBytes PackSaveRecord(const SaveRecord& record);
SaveRecord UnpackSaveRecordBytes(const SaveRecordBytes& bytes);
SlotSideRecordBytes PackSlotSideRecord(const SlotSideRecord& record);
SlotSideRecord UnpackSlotSideRecordBytes(const SlotSideRecordBytes& bytes);
OptionsRecordBytes PackOptionsRecord(const OptionsRecord& record);
OptionsRecord UnpackOptionsRecordBytes(const OptionsRecordBytes& bytes);

// "./data/savedata000.dat" and so on; kind 0 the save-point file, any other
// the automatic-save file.
std::string SaveFileName(int kind, int slot);
std::string SideFileName(int slot);
extern const char kOptionsFileName[];

// What the field player knows of the exit it is leaving by, for the automatic
// save: the exit's index on the current map, the hold frames and the music of
// the destination.
struct ExitTaken {
  int exitIndex = -1;
  int holdFrames = 20;
  MusicTrack music = kBgmNone;
};

// The record of the game in progress as SaveGame would write it. False for an
// automatic save whose destination cannot be known (no record then).
bool BuildSaveRecord(int kind, const ExitTaken& exit, SaveRecord& out);

// Writers: true once the file is on disk. A failure prints "save error" to the
// debug text and leaves the previous file untouched.
bool SaveGame(int kind, const ExitTaken& exit = ExitTaken{});
bool WriteSaveRecord(const SaveRecord& record, int kind);  // for g_saveSlot
bool WriteSubdataFile(int saveId, int clearGrade, int difficulty);  // for g_saveSlot
bool WriteSideRecordFile(const SlotSideRecord& record, int slot);
bool WriteOptions();

// Removes what a write of a save, side or options file stopped before its
// rename left in ./data (the game's own temporaries of those names, nothing
// else); the game does it when it starts.
void RemoveStaleSaveTemporaries();

// Readers: false when the file is missing or shorter than its record (a
// longer file gives its first bytes). The side record comes back checked.
bool ReadSaveRecordFile(int kind, int slot, SaveRecord& out);
bool ReadSideRecordFile(int slot, SlotSideRecord& out);
// Reads the options file into the option globals, checked; false (and nothing
// changed) when there is none.
bool ReadOptions();
// The first title since start-up reads the options file (the noodles option
// settles to 0 without one) and answers true; later calls do nothing and
// answer false, so a title reached again keeps the options as they are.
bool ReadOptionsOnce();

// The checks between a file and the game state. Values inside their range are
// never changed.
void CheckSlotSideRecord(SlotSideRecord& record);
// Volumes, language and noodles; the two maps are taken whole or not at all.
void CheckOptionsRecord(OptionsRecord& record);
bool IsValidKeyMap(const int32_t* keys);  // every entry a key code 0..255
bool IsValidPadMap(const int32_t* bits);  // every entry a pad counter 0..15
// Everything a save record can be checked for on its own (HP and MP need the
// levels, the leader the party: CheckLoadedParty does those after the load).
void CheckSaveRecord(SaveRecord& record);
void CheckLoadedParty();
// A record play can start from: its start map is a field map 1..399 and the
// character who will lead, placed at its arrival as CheckSaveRecord leaves it,
// lies inside that map and comes to rest on its ground (ArrivalLandsOnMap,
// actors/arrival_check.h).
bool IsPlayableStart(const SaveRecord& record);

// Copies a checked record into the game state (the start map, hold and music
// stay with the caller).
void ApplySaveRecord(SaveRecord record);

// A slot as the title shows it: both records (save id 0 when missing), the
// side record (the default {0, 0, 1} when missing or without a save id), and
// the clear rate and badge, computed only when the save-point record and the
// side record both have a save id.
struct SlotContents {
  SaveRecord savePoint;
  SaveRecord autosave;
  SlotSideRecord side;
  int clearRate = 0;
  int clearBadge = 0;
};
SlotContents ReadSlot(int slot);

// 0..100: story, side quests, chests and the clear bonus.
int ComputeClearRate(const SaveRecord& record, const SlotSideRecord& side);
// 0 none, 1 cleared, 2 cleared at 100, 3 cleared at 100 without assistance.
int ComputeClearBadge(const SaveRecord& savePoint, const SlotSideRecord& side, int clearRate);

// A new game's save id, 1..10,000,000 (0 stays the empty slot's).
int NewSaveId();
// Gives the game in progress a new save id on `slot` (0..2) and writes the
// slot's side record for it, clear grade 0 at `difficulty`, as choosing a new
// game on the title does; the side record it wrote.
SlotSideRecord BeginNewSave(int slot, int difficulty);

// The game state of a new game, before its first map.
void ResetNewGameState();
// What a new game adds once its slot and difficulty are chosen: the starting
// money, items and equipment, the first character's HP and MP, and the
// slot's difficulty and clear grade.
void ApplyNewGameState(const SlotSideRecord& side);
// The rest of a load once the record is in the game state: the slot's clear
// grade and difficulty, levels and skills, the party by story, and the checks
// that need them (HP, MP, the leader).
void FinishLoad(const SlotSideRecord& side);
