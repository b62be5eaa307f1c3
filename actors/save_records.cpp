/*
 * Converts the save record, the slot side record and the options record to and from fixed-size
 * little-endian byte images, and moves them between the game globals and the files under ./data. A
 * save runs BuildSaveRecord (globals to record), then PackSaveRecord (record to bytes at the
 * SaveOffset positions), then WriteFile. A load runs ReadFile, which accepts only a full-length
 * read, then the unpacker, CheckSaveRecord and ApplySaveRecord, and then FinishLoad, whose
 * CheckLoadedParty fixes HP, MP and the leader once levels and party membership are recomputed.
 * The clear rate adds a story score table, side-quest flags, opened chests and the clear grade.
 * BeginNewSave must follow ResetNewGameState, which zeroes g_saveSlot and g_saveId.
 */
#include "actors/save_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "actors/arrival_check.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/master_access.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "core/party_table.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"

// One options file serves all slots; WriteOptions, ReadOptions and RemoveStaleSaveTemporaries all
// use this path.
const char kOptionsFileName[] = "./data/opsave.dat";

namespace {

// Upper bounds CheckSaveRecord clamps to; kNewSaveIdRange is the argument NewSaveId passes to
// RandomUpTo before adding 1.
enum {
  kMaxMoney = 99999999,
  kMaxCount = 999,
  kMaxStory = 810,
  kMaxHold = 600,
  kMaxCounter = 9999,
  kLastSavePoint = 23,
  kMaxEquipKindMarker = 3,
  kLastField = 399,
  kNewSaveIdRange = 9999999,
};

// --- Little-endian field packing at fixed offsets ---

class Packer {
 public:
  // Writes least-significant byte first at absolute offsets into a caller-owned buffer of size
  // bytes. For example, Int(8, 0x01020304) leaves bytes 8..11 as 04 03 02 01.
  Packer(unsigned char* bytes, int size) : bytes_(bytes), size_(size) {}
  void Int(int offset, int32_t v) {
    // Going through uint32_t makes the shifts well defined for negative values, so -1 packs as FF
    // FF FF FF.
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(offset + i, static_cast<unsigned char>(u >> (8 * i)));
  }
  void Double(int offset, double v) {
    uint64_t u;
    // Takes the double's bit pattern as an integer; the shifts then emit its low byte first
    // whatever the host byte order.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) Byte(offset + i, static_cast<unsigned char>(u >> (8 * i)));
  }
  void Byte(int offset, unsigned char v) {
    // Writes outside 0..size-1 are dropped rather than running past the buffer.
    if (offset >= 0 && offset < size_) bytes_[offset] = v;
  }
  // n integers in a row, 4 bytes apart: Ints(92, v, 16) fills bytes 92..155.
  void Ints(int offset, const int32_t* v, int n) {
    for (int i = 0; i < n; ++i) Int(offset + 4 * i, v[i]);
  }

 private:
  unsigned char* bytes_;
  int size_;
};

// Mirror of Packer. Reads outside the buffer give 0, so a field past the end unpacks as zero.
class Unpacker {
 public:
  Unpacker(const unsigned char* bytes, int size) : bytes_(bytes), size_(size) {}
  int32_t Int(int offset) const {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Byte(offset + i)) << (8 * i);
    // Turns the bytes back into the signed value Int packed, so FF FF FF FF gives -1.
    return static_cast<int32_t>(u);
  }
  double Double(int offset) const {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(Byte(offset + i)) << (8 * i);
    double v;
    // Rebuilds the double from the same bit pattern Packer::Double wrote.
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  unsigned char Byte(int offset) const {
    return offset >= 0 && offset < size_ ? bytes_[offset] : 0;
  }
  void Ints(int offset, int32_t* v, int n) const {
    for (int i = 0; i < n; ++i) v[i] = Int(offset + 4 * i);
  }

 private:
  const unsigned char* bytes_;
  int size_;
};

// Offsets of the save record.
enum SaveOffset {
  // Gaps no field owns stay zero from the zeroed buffer: bytes 20..23 (start map ends at 20, water
  // level starts at 24), 78..79 after the 38-byte arrival, 156..159 after the 16 items, and
  // 1508..1511 after the 60 symbols.
  kOffSaveId = 0,
  kOffLeader = 4,
  kOffMoney = 8,
  kOffSkillPower = 12,
  kOffStartMap = 16,
  kOffWaterLevel = 24,
  kOffStory = 32,
  kOffWaterCarry = 36,
  kOffArrival = 40,
  kOffStartHold = 80,
  kOffStartMusic = 84,
  kOffAssist = 88,
  kOffItems = 92,
  // Each lever uses 8 + 4 + 1 = 13 of its 16 bytes; five levers end at 240, where the members
  // begin.
  kOffLevers = 160,  // 16 bytes each: double, int, byte
  kOffMembers = 240, // 36 bytes each: HP, MP, six equipped ids, EXP
  kOffEquipCounts = 384,
  kOffChests = 808,
  kOffCrit = 908,
  kOffGuts = 924,
  kOffFlags = 940,
  kOffSymbols = 1268,
};

// Nine ints then two flag bytes, 38 bytes in all; at kOffArrival this fills bytes 40..77.
void PackExit(Packer& p, int at, const ExitRecord& e) {
  const int32_t ints[9] = {e.destinationMap, e.destinationExit, e.x, e.y, e.z,
                           e.width, e.height, e.depth, e.facingKind};
  p.Ints(at, ints, 9);
  p.Byte(at + 36, e.arrivalPending);
  p.Byte(at + 37, e.present);
}

// Field order and offsets must match PackExit exactly, or every field after a mismatch shifts.
ExitRecord UnpackExit(const Unpacker& u, int at) {
  ExitRecord e;
  e.destinationMap = u.Int(at);
  e.destinationExit = u.Int(at + 4);
  e.x = u.Int(at + 8);
  e.y = u.Int(at + 12);
  e.z = u.Int(at + 16);
  e.width = u.Int(at + 20);
  e.height = u.Int(at + 24);
  e.depth = u.Int(at + 28);
  e.facingKind = u.Int(at + 32);
  e.arrivalPending = u.Byte(at + 36);
  e.present = u.Byte(at + 37);
  return e;
}

template <class T>
T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

void ClampAll(int32_t* values, int n, int lo, int hi) {
  for (int i = 0; i < n; ++i) values[i] = Clamp<int32_t>(values[i], lo, hi);
}

// Any nonzero result from WriteDataFile counts as failure; the debug text is the same one SaveGame
// prints when building fails.
bool WriteFile(const std::string& path, const unsigned char* bytes, int size) {
  if (WriteDataFile(path.c_str(), bytes, size) == 0) return true;
  PrintDebugText("save error");
  return false;
}

// The whole record or nothing: a shorter file counts as missing.
template <size_t N>
bool ReadFile(const std::string& path, std::array<unsigned char, N>& bytes) {
  // The zero fill means a short read never leaves stale bytes behind; only a read of exactly N
  // bytes counts as success.
  bytes.fill(0);
  return ReadDataFile(path.c_str(), bytes.data(), static_cast<int>(N)) == static_cast<int>(N);
}

// The box sizes may be 0 up to the full grid dimension on each axis.
void ClampArrivalBox(ExitRecord& a) {
  a.width = Clamp<int32_t>(a.width, 0, kGridColumns);
  a.height = Clamp<int32_t>(a.height, 0, kGridRows);
  a.depth = Clamp<int32_t>(a.depth, 0, kGridLevels);
}

// The equipment an id names in slot kind slot, or the slot's take-off item.
int CheckedEquipped(int id, int slot) {
  // An id out of table range, or an id for another slot kind, becomes that slot's take-off item;
  // for example, id -1 in slot 2 gives kUnequipBase + 2.
  if (id >= 0 && id < kEquipCount && g_equipTable[id].slot == slot) return id;
  return kUnequipBase + slot;
}

}  // namespace

// --- Byte layouts ---

SaveRecordBytes PackSaveRecord(const SaveRecord& r) {
  // The zero-initialized array is what keeps the unowned gaps at zero.
  SaveRecordBytes bytes{};
  Packer p(bytes.data(), kSaveRecordSize);
  p.Int(kOffSaveId, r.saveId);
  p.Int(kOffLeader, r.leader);
  p.Int(kOffMoney, r.money);
  p.Int(kOffSkillPower, r.growingSkillPower);
  p.Int(kOffStartMap, r.startMap);
  p.Double(kOffWaterLevel, r.waterLevel);
  p.Int(kOffStory, r.storyProgress);
  p.Int(kOffWaterCarry, r.waterCarryMap);
  PackExit(p, kOffArrival, r.arrival);
  p.Int(kOffStartHold, r.startHold);
  p.Int(kOffStartMusic, r.startMusic);
  p.Int(kOffAssist, r.assistUsed);
  p.Ints(kOffItems, r.itemCounts, 16);
  // Lever i starts at 160 + 16i; lever 2, for example, occupies 192..204.
  for (int i = 0; i < 5; ++i) {
    const int at = kOffLevers + 16 * i;
    p.Double(at, r.levers[i].position);
    p.Int(at + 8, r.levers[i].pulled);
    // Only one byte of winner is stored.
    p.Byte(at + 12, r.levers[i].winner);
  }
  for (int c = 0; c < 4; ++c) {
    const SavedMember& m = r.members[c];
    // Member c starts at 240 + 36c; member 3 fills 348..383 and ends exactly where the equipment
    // counts begin.
    const int at = kOffMembers + 36 * c;
    p.Int(at, m.hp);
    p.Int(at + 4, m.mp);
    p.Ints(at + 8, m.equipped, 6);
    p.Int(at + 32, m.exp);
  }
  // 106 counts of 4 bytes fill 384..807, ending at kOffChests.
  p.Ints(kOffEquipCounts, r.equipCounts, 106);
  // One byte per chest; ComputeClearRate counts only the bytes equal to 1.
  for (int i = 0; i < 100; ++i) p.Byte(kOffChests + i, r.openedChests[i]);
  p.Ints(kOffCrit, r.critCounters, 4);
  p.Ints(kOffGuts, r.gutsRollCounters, 4);
  p.Ints(kOffFlags, r.eventFlags, 82);
  p.Ints(kOffSymbols, r.defeatedSymbols, 60);
  return bytes;
}

SaveRecord UnpackSaveRecordBytes(const SaveRecordBytes& bytes) {
  // Every field is overwritten from its offset, so this function and PackSaveRecord must list the
  // same offsets.
  SaveRecord r;
  Unpacker u(bytes.data(), kSaveRecordSize);
  r.saveId = u.Int(kOffSaveId);
  r.leader = u.Int(kOffLeader);
  r.money = u.Int(kOffMoney);
  r.growingSkillPower = u.Int(kOffSkillPower);
  r.startMap = u.Int(kOffStartMap);
  r.waterLevel = u.Double(kOffWaterLevel);
  r.storyProgress = u.Int(kOffStory);
  r.waterCarryMap = u.Int(kOffWaterCarry);
  r.arrival = UnpackExit(u, kOffArrival);
  r.startHold = u.Int(kOffStartHold);
  r.startMusic = u.Int(kOffStartMusic);
  r.assistUsed = u.Int(kOffAssist);
  u.Ints(kOffItems, r.itemCounts, 16);
  for (int i = 0; i < 5; ++i) {
    const int at = kOffLevers + 16 * i;
    r.levers[i].position = u.Double(at);
    r.levers[i].pulled = u.Int(at + 8);
    r.levers[i].winner = u.Byte(at + 12);
  }
  for (int c = 0; c < 4; ++c) {
    SavedMember& m = r.members[c];
    const int at = kOffMembers + 36 * c;
    m.hp = u.Int(at);
    m.mp = u.Int(at + 4);
    u.Ints(at + 8, m.equipped, 6);
    m.exp = u.Int(at + 32);
  }
  u.Ints(kOffEquipCounts, r.equipCounts, 106);
  for (int i = 0; i < 100; ++i) r.openedChests[i] = u.Byte(kOffChests + i);
  u.Ints(kOffCrit, r.critCounters, 4);
  u.Ints(kOffGuts, r.gutsRollCounters, 4);
  u.Ints(kOffFlags, r.eventFlags, 82);
  u.Ints(kOffSymbols, r.defeatedSymbols, 60);
  return r;
}

namespace {

// The slot side record and the options record hold only 32-bit integers. Each
// lists its fields once, for packing and unpacking alike: the offset, the
// first integer and how many follow.
constexpr auto kSlotSideFields = [](auto& r, auto field) {
  // The auto& parameter binds a const record when packing and a mutable one when unpacking, so
  // this single list drives both directions. Offsets 0, 4 and 8 fill all 12 bytes.
  field(0, &r.saveId, 1);
  field(4, &r.clearGrade, 1);
  field(8, &r.difficulty, 1);
};

constexpr auto kOptionsFields = [](auto& r, auto field) {
  field(0, &r.bgmVolume, 1);
  field(4, &r.seVolume, 1);
  field(8, &r.language, 1);
  field(12, &r.noodles, 1);
  // keyMap takes bytes 16..47 and padMap takes 48..79, which ends at kOptionsRecordSize (80).
  field(16, r.keyMap, 8);
  field(48, r.padMap, 8);
};

template <size_t Size, class Record, class Fields>
std::array<unsigned char, Size> PackIntFields(const Record& r, Fields fields) {
  std::array<unsigned char, Size> bytes{};
  Packer p(bytes.data(), Size);
  // The callback turns each listed field into a run of packed ints in the zeroed array.
  fields(r, [&p](int at, const int32_t* v, int n) { p.Ints(at, v, n); });
  return bytes;
}

template <class Record, size_t Size, class Fields>
Record UnpackIntFields(const std::array<unsigned char, Size>& bytes, Fields fields) {
  Unpacker u(bytes.data(), Size);
  Record r;
  // Each field listed in fields is read from its offset; any other member keeps its default.
  fields(r, [&u](int at, int32_t* v, int n) { u.Ints(at, v, n); });
  return r;
}

}  // namespace

SlotSideRecordBytes PackSlotSideRecord(const SlotSideRecord& r) {
  return PackIntFields<kSlotSideRecordSize>(r, kSlotSideFields);
}

SlotSideRecord UnpackSlotSideRecordBytes(const SlotSideRecordBytes& bytes) {
  return UnpackIntFields<SlotSideRecord>(bytes, kSlotSideFields);
}

OptionsRecordBytes PackOptionsRecord(const OptionsRecord& r) {
  return PackIntFields<kOptionsRecordSize>(r, kOptionsFields);
}

OptionsRecord UnpackOptionsRecordBytes(const OptionsRecordBytes& bytes) {
  return UnpackIntFields<OptionsRecord>(bytes, kOptionsFields);
}

// --- File names ---

std::string SaveFileName(int kind, int slot) {
  char name[64];
  // Kind 0 (save point) maps to savedata and every other kind to autodata. The slot is padded to
  // three digits, so slot 1 gives "./data/savedata001.dat".
  std::snprintf(name, sizeof name, kind == SaveKindSavePoint ? "./data/savedata%03d.dat"
                                                             : "./data/autodata%03d.dat",
                slot);
  return name;
}

std::string SideFileName(int slot) {
  char name[64];
  std::snprintf(name, sizeof name, "./data/subdata%03d.dat", slot);
  return name;
}

// --- Building and writing ---

bool BuildSaveRecord(int kind, const ExitTaken& exit, SaveRecord& r) {
  // The record starts from its defaults, so any field the branches below leave unset is written as
  // its default value.
  r = SaveRecord{};
  r.saveId = g_saveId;
  r.leader = g_controlledMember;
  r.money = g_money;
  r.growingSkillPower = g_growingSkillPower;
  // A water-level switch still moving the water: keep where it will settle.
  r.waterLevel = g_targetWaterLevel >= 0 ? g_targetWaterLevel : g_waterLevel;
  r.storyProgress = g_storyProgress;
  // The water-carry map is taken from g_previousMap, and ApplySaveRecord restores it there.
  r.waterCarryMap = g_previousMap;
  r.assistUsed = g_assistUsed;
  std::copy(std::begin(g_itemCounts), std::end(g_itemCounts), r.itemCounts);
  std::copy(std::begin(g_leverRecords), std::end(g_leverRecords), r.levers);
  for (int c = 0; c < 4; ++c) {
    const PartyRecord& p = g_partyRecords[c];
    r.members[c].hp = p.hp;
    r.members[c].mp = p.mp;
    std::copy(std::begin(p.equipped), std::end(p.equipped), r.members[c].equipped);
    r.members[c].exp = p.exp;
  }
  std::copy(std::begin(g_equipCounts), std::end(g_equipCounts), r.equipCounts);
  std::copy(std::begin(g_openedChests), std::end(g_openedChests), r.openedChests);
  std::copy(std::begin(g_critCounters), std::end(g_critCounters), r.critCounters);
  std::copy(std::begin(g_gutsRollCounters), std::end(g_gutsRollCounters), r.gutsRollCounters);
  std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), r.eventFlags);
  std::copy(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), r.defeatedSymbols);

  // A save-point save resumes on the current map at that map's recorded save-point position.
  if (kind == SaveKindSavePoint) {
    const MapInfoRecord& info = GetMapInfo(g_currentMap);
    r.startMap = g_currentMap;
    ExitRecord a;
    a.destinationMap = -1;
    a.destinationExit = -1;
    a.x = info.savePointX;
    a.y = info.savePointY;
    a.z = info.savePointZ - 2;  // two levels nearer the viewer than the save point
    a.facingKind = 0;
    a.arrivalPending = 1;
    a.present = 0;
    r.arrival = a;
    // A hold of 10 frames, the same value CheckSaveRecord substitutes for an out-of-range hold.
    r.startHold = 10;
    r.startMusic = static_cast<int32_t>(g_currentBgm);
    return true;
  }
  // An automatic save leads where the exit leads; without a known exit there
  // is nothing to resume from, and the previous automatic save stays.
  if (!MapInTable(g_currentMap) || exit.exitIndex < 0 || exit.exitIndex >= kExitSlots) return false;
  // Both the current map and the exit's destination must pass MapInTable before the destination
  // becomes the start map.
  const int destination = g_exitTable[g_currentMap][exit.exitIndex].destinationMap;
  if (!MapInTable(destination)) return false;
  r.startMap = destination;
  // Whatever g_arrivalExit holds at the moment of saving is stored as the arrival.
  r.arrival = g_arrivalExit;
  r.startHold = exit.holdFrames;
  r.startMusic = static_cast<int32_t>(exit.music);
  return true;
}

bool SaveGame(int kind, const ExitTaken& exit) {
  SaveRecord record;
  // On a failed build nothing is written, so the slot's previous file stays as it was.
  if (!BuildSaveRecord(kind, exit, record)) {
    PrintDebugText("save error");
    return false;
  }
  return WriteSaveRecord(record, kind);
}

bool WriteSaveRecord(const SaveRecord& record, int kind) {
  const SaveRecordBytes bytes = PackSaveRecord(record);
  // The slot always comes from g_saveSlot; there is no slot parameter.
  return WriteFile(SaveFileName(kind, g_saveSlot), bytes.data(), kSaveRecordSize);
}

bool WriteSideRecordFile(const SlotSideRecord& record, int slot) {
  const SlotSideRecordBytes bytes = PackSlotSideRecord(record);
  return WriteFile(SideFileName(slot), bytes.data(), kSlotSideRecordSize);
}

bool WriteSubdataFile(int saveId, int clearGrade, int difficulty) {
  // Writes a new side record for the current slot, replacing whatever that slot's side file held.
  return WriteSideRecordFile(SlotSideRecord{saveId, clearGrade, difficulty}, g_saveSlot);
}

bool WriteOptions() {
  OptionsRecord r;
  r.bgmVolume = g_bgmVolume;
  r.seVolume = g_seVolume;
  r.language = g_language;
  r.noodles = g_noodlesOption;
  std::copy(std::begin(g_buttonKeyMap), std::end(g_buttonKeyMap), r.keyMap);
  std::copy(std::begin(g_buttonPadMap), std::end(g_buttonPadMap), r.padMap);
  const OptionsRecordBytes bytes = PackOptionsRecord(r);
  return WriteFile(kOptionsFileName, bytes.data(), kOptionsRecordSize);
}

void RemoveStaleSaveTemporaries() {
  // Covers the save-point file, the autosave file and the side file of every slot, plus the
  // options file.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    RemoveStaleDataTemporaries(SaveFileName(SaveKindSavePoint, slot).c_str());
    RemoveStaleDataTemporaries(SaveFileName(SaveKindAutosave, slot).c_str());
    RemoveStaleDataTemporaries(SideFileName(slot).c_str());
  }
  RemoveStaleDataTemporaries(kOptionsFileName);
}

// --- Reading ---

bool ReadSaveRecordFile(int kind, int slot, SaveRecord& out) {
  SaveRecordBytes bytes;
  // The record comes back unchecked; callers must run CheckSaveRecord before using it. On failure,
  // out is left untouched.
  if (!ReadFile(SaveFileName(kind, slot), bytes)) return false;
  out = UnpackSaveRecordBytes(bytes);
  return true;
}

bool ReadSideRecordFile(int slot, SlotSideRecord& out) {
  SlotSideRecordBytes bytes;
  if (!ReadFile(SideFileName(slot), bytes)) return false;
  out = UnpackSlotSideRecordBytes(bytes);
  // Difficulty and clear grade are forced into range before the caller sees them.
  CheckSlotSideRecord(out);
  return true;
}

bool ReadOptions() {
  OptionsRecordBytes bytes;
  // A missing or short file returns here, before any global is touched.
  if (!ReadFile(kOptionsFileName, bytes)) return false;
  OptionsRecord r = UnpackOptionsRecordBytes(bytes);
  CheckOptionsRecord(r);
  g_bgmVolume = r.bgmVolume;
  g_seVolume = r.seVolume;
  g_language = r.language;
  // After CheckOptionsRecord, noodles is 0 or 1 here.
  g_noodlesOption = r.noodles;
  // One bad entry makes the whole map suspect: it goes back to the defaults.
  if (IsValidKeyMap(r.keyMap))
    std::copy(std::begin(r.keyMap), std::end(r.keyMap), g_buttonKeyMap);
  else
    ResetKeyMap();
  if (IsValidPadMap(r.padMap))
    std::copy(std::begin(r.padMap), std::end(r.padMap), g_buttonPadMap);
  else
    ResetPadMap();
  return true;
}

SlotContents ReadSlot(int slot) {
  SlotContents c;
  // A missing file becomes a default record, whose saveId of 0 marks the slot as empty.
  if (!ReadSaveRecordFile(SaveKindSavePoint, slot, c.savePoint)) c.savePoint = SaveRecord{};
  if (!ReadSaveRecordFile(SaveKindAutosave, slot, c.autosave)) c.autosave = SaveRecord{};
  // A side record with save id 0 is treated the same as a missing one.
  if (!ReadSideRecordFile(slot, c.side) || c.side.saveId == 0) c.side = SlotSideRecord{0, 0, 1};
  // The ids only have to be nonzero here; ComputeClearBadge then checks whether they match.
  if (c.savePoint.saveId != 0 && c.side.saveId != 0) {
    c.clearRate = ComputeClearRate(c.savePoint, c.side);
    c.clearBadge = ComputeClearBadge(c.savePoint, c.side, c.clearRate);
  }
  return c;
}

bool ReadOptionsOnce() {
  // g_titleShown is set on the first call, so only that call reads the file.
  if (g_titleShown != 0) return false;
  g_titleShown = 1;
  ReadOptions();
  // When ReadOptions finds no file it changes nothing, so this brings any earlier value back to 0
  // or 1.
  if (g_noodlesOption != 0 && g_noodlesOption != 1) g_noodlesOption = 0;
  return true;
}

// --- Checks ---

void CheckSlotSideRecord(SlotSideRecord& r) {
  // Anything other than 0 or 1 becomes 1; for example, a difficulty of 7 becomes 1.
  if (r.difficulty != 0 && r.difficulty != 1) r.difficulty = 1;
  if (r.clearGrade < 0 || r.clearGrade > 2) r.clearGrade = 0;
}

void CheckOptionsRecord(OptionsRecord& r) {
  // A volume of 300 becomes 255 and -4 becomes 0.
  r.bgmVolume = Clamp<int32_t>(r.bgmVolume, 0, 255);
  r.seVolume = Clamp<int32_t>(r.seVolume, 0, 255);
  if (r.language != 0 && r.language != 1) r.language = 0;
  if (r.noodles != 0 && r.noodles != 1) r.noodles = 0;
}

bool IsValidKeyMap(const int32_t* keys) {
  // A single entry outside 0..kKeyHoldCount-1 fails the whole map.
  return std::all_of(keys, keys + kGameButtonCount,
                     [](int k) { return k >= 0 && k < kKeyHoldCount; });
}

bool IsValidPadMap(const int32_t* bits) {
  return std::all_of(bits, bits + kGameButtonCount,
                     [](int b) { return b >= 0 && b < kPadHoldCount; });
}

namespace {

// The character who leads once the record is loaded: its leader while the
// party of its story progress has that character, else the first member
// (CheckLoadedParty).
int LeaderAfterLoad(const SaveRecord& checked) {
  // Saves the story progress and the membership, overwrites them to run SetPartyByStory, and
  // restores both afterwards. Without the restore, the check would leave the saved game's party in
  // the live state.
  const int story = g_storyProgress;
  int membership[kPartySize];
  std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), membership);
  g_storyProgress = checked.storyProgress;
  SetPartyByStory();
  const int leader = checked.leader;
  // The saved leader counts only if the index is in range and that member has membership 1.
  const int leads = leader >= 0 && leader < kPartySize && g_partyMembership[leader] == 1
                        ? leader
                        : FirstActiveMember();
  g_storyProgress = story;
  std::copy(std::begin(membership), std::end(membership), g_partyMembership);
  return leads;
}

}  // namespace

bool IsPlayableStart(const SaveRecord& record) {
  const int map = record.startMap;
  // Maps outside 1..kLastField are rejected before any check runs.
  if (map < 1 || map > kLastField) return false;
  // The record as the load will use it: checked, with the leader it settles on.
  SaveRecord checked = record;
  CheckSaveRecord(checked);
  // The landing test uses the checked record, the leader the load will settle on and the checked
  // story flags.
  return ArrivalLandsOnMap(map, checked.arrival, LeaderAfterLoad(checked),
                           ArrivalStory{checked.storyProgress, checked.eventFlags});
}

void CheckSaveRecord(SaveRecord& r) {
  // Money is clamped to 0..99,999,999.
  r.money = Clamp<int32_t>(r.money, 0, kMaxMoney);
  // NaN or infinity becomes -1.0, the same water level ResetNewGameState sets.
  if (!std::isfinite(r.waterLevel)) r.waterLevel = -1.0;
  // Clamped, then cut down to a multiple of 10: 357 becomes 350, 900 becomes 810 and -5 becomes 0.
  r.storyProgress = Clamp<int32_t>(r.storyProgress, 0, kMaxStory) / 10 * 10;
  ExitRecord& a = r.arrival;
  // Cell 0 along x or z is the one beyond a wall that wall exits stand on.
  a.x = Clamp<int32_t>(a.x, 0, kGridColumns);
  // Rows above the map stay: an opening above drops the player in from there
  // (the world's go up to 16 rows above), and a record of such an arrival
  // moved down to row 1 would put the feet of a player on a map two rows
  // high below its bottom.
  a.y = Clamp<int32_t>(a.y, -kGridRows, kGridRows);
  a.z = Clamp<int32_t>(a.z, 0, kGridLevels);
  // The box sizes are clamped after the position, each axis on its own.
  ClampArrivalBox(a);
  // The player only ever tests these bytes for 1.
  if (a.arrivalPending != 1) a.arrivalPending = 0;
  if (a.present != 1) a.present = 0;
  // An out-of-range hold is replaced rather than clamped, so 700 becomes 10, not 600.
  if (r.startHold < 0 || r.startHold > kMaxHold) r.startHold = 10;
  // -1 (no music) is kept; kBgmCount or anything above it becomes -1.
  if (r.startMusic < -1 || r.startMusic >= kBgmCount) r.startMusic = -1;
  ClampAll(r.itemCounts, 16, 0, kMaxCount);
  ClampAll(r.equipCounts, 106, 0, kMaxCount);
  // HP and MP are left alone here, because their limits depend on the levels.
  for (SavedMember& m : r.members) {
    m.exp = Clamp<int32_t>(m.exp, 0, kMaxExp);
    // Each equipped id has to belong to the slot kind it sits in.
    for (int slot = 0; slot < kEquipSlots; ++slot)
      m.equipped[slot] = CheckedEquipped(m.equipped[slot], slot);
  }
  ClampAll(r.critCounters, 4, 0, kMaxCounter);
  ClampAll(r.gutsRollCounters, 4, 0, kMaxCounter);
  // Only these two flags have ranges; every other event flag is loaded as stored.
  r.eventFlags[kFlagSavePointsReached] =
      Clamp<int32_t>(r.eventFlags[kFlagSavePointsReached], 0, kLastSavePoint);
  r.eventFlags[kFlagEquipKindMarker] =
      Clamp<int32_t>(r.eventFlags[kFlagEquipKindMarker], 0, kMaxEquipKindMarker);
}

void CheckLoadedParty() {
  for (int c = 0; c < kPartySize; ++c) {
    PartyRecord& p = g_partyRecords[c];
    // The caps come from GetLevelStat, so this has to run after RecomputeLevelsAndSkills.
    p.hp = Clamp(p.hp, 0, GetLevelStat(c, StatMaxHp));
    p.mp = Clamp(p.mp, 0, GetLevelStat(c, StatMaxMp));
  }
  const int leader = g_controlledMember;
  // The leader must be 0..3 and a current member; otherwise the first active member leads.
  if (leader < 0 || leader > 3 || g_partyMembership[leader] != 1)
    g_controlledMember = FirstActiveMember();
}

// The record is taken by value. The leader is copied unchecked, to be fixed later by
// CheckLoadedParty.
void ApplySaveRecord(SaveRecord r) {
  g_saveId = r.saveId;
  g_controlledMember = r.leader;
  g_money = r.money;
  g_growingSkillPower = r.growingSkillPower;
  g_waterLevel = r.waterLevel;  // the target level stays as the new-game reset left it
  g_storyProgress = r.storyProgress;
  g_previousMap = r.waterCarryMap;
  g_arrivalExit = r.arrival;
  g_assistUsed = r.assistUsed;
  std::copy(std::begin(r.itemCounts), std::end(r.itemCounts), g_itemCounts);
  std::copy(std::begin(r.levers), std::end(r.levers), g_leverRecords);
  for (int c = 0; c < 4; ++c) {
    PartyRecord& p = g_partyRecords[c];
    p.hp = r.members[c].hp;
    p.mp = r.members[c].mp;
    std::copy(std::begin(r.members[c].equipped), std::end(r.members[c].equipped), p.equipped);
    p.exp = r.members[c].exp;
  }
  std::copy(std::begin(r.equipCounts), std::end(r.equipCounts), g_equipCounts);
  std::copy(std::begin(r.openedChests), std::end(r.openedChests), g_openedChests);
  std::copy(std::begin(r.critCounters), std::end(r.critCounters), g_critCounters);
  std::copy(std::begin(r.gutsRollCounters), std::end(r.gutsRollCounters), g_gutsRollCounters);
  std::copy(std::begin(r.eventFlags), std::end(r.eventFlags), g_eventFlags);
  std::copy(std::begin(r.defeatedSymbols), std::end(r.defeatedSymbols), g_defeatedSymbols);
}

// --- Clear rate ---

namespace {

// Story score by story progress / 10 (0..75); 760 and above are handled apart.
constexpr int kStoryScore[76] = {
    0,  0,  1,  1,  1,  2,  2,  3,  3,  4,   // 0..90
    5,  5,  6,  7,  8,  8,  8,  8,  10, 10,  // 100..190
    11, 11, 11, 11, 14, 14, 16, 17, 17, 18,  // 200..290
    21, 21, 22, 22, 25, 26, 26, 28, 30, 33,  // 300..390
    33, 34, 34, 34, 34, 35, 38, 39, 42, 42,  // 400..490
    42, 43, 43, 44, 45, 46, 47, 48, 48, 50,  // 500..590
    51, 54, 54, 56, 58, 59, 59, 61, 63, 64,  // 600..690
    65, 66, 67, 67, 67, 67,                  // 700..750
};

// At 760 each completed pair of side flags raises the score, the last
// save point most of all.
struct FinalStoryRule {
  int flagA, flagB;
  int score;
};
constexpr FinalStoryRule kFinalStoryRules[] = {
    {kFlagCastleButton1, kFlagCastleButton2, 70}, {kFlagCastleButton3, kFlagCastleButton4, 72},
    {kFlagCastleButton5, kFlagCastleButton6, 74}, {kFlagCastleButton7, kFlagCastleButton8, 76},
    {kFlagCastleButton9, kFlagCastleButton10, 78},
};

int StoryScore(const SaveRecord& r) {
  const int story = r.storyProgress;
  // Only multiples of 10 below 760 index the table, so 350 gives kStoryScore[35]. Any other value
  // except 760, such as 355 or 780, scores 0.
  if (story >= 0 && story < 760 && story % 10 == 0) return kStoryScore[story / 10];
  if (story != 760) return 0;
  // The rules rise in score, so the last completed pair wins; with pairs 1–2 and 5–6 done the
  // score is 74.
  int score = 69;
  for (const FinalStoryRule& rule : kFinalStoryRules)
    if (r.eventFlags[rule.flagA] != 0 && r.eventFlags[rule.flagB] != 0) score = rule.score;
  // Reaching the last save point sets 80 whatever pairs are done.
  if (r.eventFlags[kFlagSavePointsReached] >= kLastSavePoint) score = 80;
  return score;
}

int SideQuestScore(const SaveRecord& r) {
  const int* f = r.eventFlags;
  // Each test adds 0 or 1, for at most 8. Prize wins count only when they equal exactly 3.
  return (f[kFlagRhythmFirstEquipment] != 0) + (f[kFlagVillagerGiftGiven] != 0) +
         (f[kFlagPrizeWins] == 3) + (f[kFlagEquipGift] != 0) + (f[kFlagRequest62Met] != 0) +
         (f[kFlagRequest63Met] != 0) + (f[kFlagRequest64Met] != 0) + (f[kFlagRequest73Met] != 0);
}

}  // namespace

int ComputeClearRate(const SaveRecord& record, const SlotSideRecord& side) {
  // Only bytes equal to 1 count, so 100 opened chests give 10 points after the division by 10.
  const int chests =
      static_cast<int>(std::count(std::begin(record.openedChests), std::end(record.openedChests), 1));
  // The highest possible sum is 80 + 8 + 10 + 2 = 100; with a story score of 67 and everything
  // else complete, the sum is 67 + 8 + 10 + 2 = 87.
  const int sum = StoryScore(record) + SideQuestScore(record) + chests / 10 +
                  (side.clearGrade != 0 ? 2 : 0);
  return Clamp(sum, 0, 100);
}

int ComputeClearBadge(const SaveRecord& savePoint, const SlotSideRecord& side, int clearRate) {
  // A side record from another game (its save id differs) gives no badge, whatever its grade.
  if (side.saveId != savePoint.saveId || side.clearGrade == 0) return 0;
  if (clearRate < 100) return 1;
  // Badge 3 needs grade 2 and no recorded assist use in the save-point record; 100 without both
  // gives 2.
  if (side.clearGrade == 2 && savePoint.assistUsed == 0) return 3;
  return 2;
}

// --- New game ---

int NewSaveId() { return RandomUpTo(kNewSaveIdRange) + 1; }

// The write's result is ignored; the side record is returned either way.
SlotSideRecord BeginNewSave(int slot, int difficulty) {
  g_saveSlot = slot;
  g_saveId = NewSaveId();
  const SlotSideRecord side{g_saveId, 0, difficulty};
  WriteSideRecordFile(side, slot);
  return side;
}

void ResetNewGameState() {
  // With the target at -1, BuildSaveRecord saves g_waterLevel itself.
  g_waterLevel = -1.0;
  g_targetWaterLevel = -1.0;
  g_previousMap = -1;
  g_arrivalExit = ExitRecord{};
  // Starting EXP for members 0..3, in order.
  constexpr int kStartExp[4] = {0, 80, 1250, 9720};
  for (int c = 0; c < kPartySize; ++c) {
    PartyRecord& p = g_partyRecords[c];
    p.level = 1;
    p.hp = 1;
    p.mp = 1;
    for (int slot = 0; slot < kEquipSlots; ++slot) p.equipped[slot] = kUnequipBase + slot;
    p.powerPercent = 0;
    p.exp = kStartExp[c];
  }
  g_controlledMember = 0;
  g_money = 0;
  g_leaderVariant = 0;
  g_fallFacing = kFacingDown;
  g_storySideState = 0;
  g_rhythmDifficulty = 0;
  g_rhythmResult = 0;
  g_pushBlockReset = 0;
  g_difficulty = 1;
  const int membership[4] = {1, 0, 0, 0};
  std::copy(std::begin(membership), std::end(membership), g_partyMembership);
  std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
  // -1 fills every defeated-symbol entry.
  std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);
  std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
  for (int slot = 0; slot < kEquipSlots; ++slot) g_equipCounts[kUnequipBase + slot] = 4;
  for (LeverRecord& lever : g_leverRecords) {
    lever.pulled = 1;
    lever.winner = 0;
  }
  g_growingSkillPower = 150;
  std::fill(std::begin(g_critCounters), std::end(g_critCounters), 0);
  std::fill(std::begin(g_gutsRollCounters), std::end(g_gutsRollCounters), 0);
  std::fill(std::begin(g_keyItemOwned), std::end(g_keyItemOwned), 0);
  std::fill(std::begin(g_openedChests), std::end(g_openedChests), 0);
  std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
  g_eventFlags[kFlagAreaReached] = -1;
  g_storyProgress = 0;
  // The slot and save id are cleared here, so BeginNewSave has to run after this function.
  g_saveSlot = 0;
  g_saveId = 0;
  g_assistUsed = 0;
  g_clearGrade = 0;
  g_slotClearRate = 0;
}

void ApplyNewGameState(const SlotSideRecord& side) {
  g_money = 500;
  g_itemCounts[0] = 5;
  g_equipCounts[0] = 1;
  // Each marker is raised after its equipment count is set.
  RaiseEquipKindMarker(0, nullptr);
  g_equipCounts[9] = 1;
  RaiseEquipKindMarker(9, nullptr);
  // Levels are recomputed before the first member's HP and MP are read from the level stats.
  RecomputeLevelsAndSkills(nullptr);
  PartyRecord& first = g_partyRecords[0];
  first.hp = GetLevelStat(0, StatMaxHp);
  first.mp = GetLevelStat(0, StatMaxMp);
  first.equipped[SlotWeapon] = 0;
  first.equipped[SlotArmor] = 9;
  // Leaves the story progress alone unless it is negative.
  if (g_storyProgress < 0) g_storyProgress = 0;
  g_difficulty = side.difficulty;
  g_clearGrade = side.clearGrade;
}

void FinishLoad(const SlotSideRecord& side) {
  g_clearGrade = side.clearGrade;
  g_difficulty = side.difficulty;
  // The order matters: levels first, then the party by story, then CheckLoadedParty, which needs
  // both for its HP and MP caps and the leader check.
  RecomputeLevelsAndSkills(nullptr);
  SetPartyByStory();
  CheckLoadedParty();
}
