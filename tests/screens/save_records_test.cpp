// The three records on disk: their byte layouts, a save that comes back whole,
// damaged files, a write that fails half-way, and the clear rate and badge.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/exit_table.h"
#include "core/map_info_record.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "core/sound_names.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"
#include "screens/screens_fixture.h"
#include "screens/title.h"
#include "ui/seni_feedio.h"

namespace {

// --- Byte layouts: every field at its documented offset, little-endian ---

template <size_t N>
void Put32(std::array<unsigned char, N>& b, int at, int32_t v) {
  // Writes v least significant byte first: byte i takes bits 8i to 8i+7 of the unsigned value. For
  // example, 0x01020304 gives 04 03 02 01, and -1 gives four 0xFF bytes.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
}
// Copies the double's bit pattern into a 64-bit integer and writes it low byte first, in the same
// order as Put32.
template <size_t N>
void PutDouble(std::array<unsigned char, N>& b, int at, double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  for (int i = 0; i < 8; ++i) b[at + i] = static_cast<unsigned char>(u >> (8 * i));
}

// A record whose every field holds a different value.
SaveRecord SampleRecord() {
  SaveRecord r;
  r.saveId = 0x01020304;
  r.leader = 2;
  r.money = 123456;
  r.growingSkillPower = 250;
  r.startMap = 30;
  r.waterLevel = 312.5;
  r.storyProgress = 450;
  r.waterCarryMap = 29;
  // The first nine values are ints, which the golden layout places at 40 to 75. The last two are
  // single bytes, at 76 and 77.
  r.arrival = ExitRecord{29, 3, 11, 12, 13, 1, 2, 3, 4, 1, 1};
  r.startHold = 20;
  r.startMusic = 7;
  r.assistUsed = 1;
  for (int i = 0; i < 16; ++i) r.itemCounts[i] = 100 + i;
  // Each lever is a double, an int and a byte, and the golden layout gives each lever 16 bytes.
  for (int i = 0; i < 5; ++i) r.levers[i] = LeverRecord{10.25 * (i + 1), i + 1, static_cast<unsigned char>(i)};
  for (int c = 0; c < 4; ++c) {
    r.members[c].hp = 40 + c;
    r.members[c].mp = 20 + c;
    for (int s = 0; s < 6; ++s) r.members[c].equipped[s] = 100 + s;
    r.members[c].exp = 5000 + c;
  }
  for (int i = 0; i < 106; ++i) r.equipCounts[i] = i % 7;
  for (int i = 0; i < 100; ++i) r.openedChests[i] = i % 2;
  for (int i = 0; i < 4; ++i) r.critCounters[i] = 30 + i;
  for (int i = 0; i < 4; ++i) r.gutsRollCounters[i] = 40 + i;
  for (int i = 0; i < 82; ++i) r.eventFlags[i] = i * 3 - 1;
  // Only the first ten symbols hold values; the other fifty are -1, which packs as four 0xFF bytes
  // each.
  for (int i = 0; i < 60; ++i) r.defeatedSymbols[i] = i < 10 ? i + 200 : -1;
  return r;
}

// Builds the expected bytes by hand and compares them with the packer's output byte by byte.
// Unpacking those bytes and packing them again must then give the same bytes back.
TEST(SaveRecordLayout, EveryFieldSitsAtItsOffsetAndUnownedBytesAreZero) {
  const SaveRecord r = SampleRecord();
  // Value-initialised, so any byte that no Put call touches stays zero. A packer that writes
  // outside the listed fields differs there.
  SaveRecordBytes golden{};
  Put32(golden, 0, r.saveId);
  Put32(golden, 4, 2);
  Put32(golden, 8, 123456);
  Put32(golden, 12, 250);
  Put32(golden, 16, 30);
  // Bytes 20 to 23 stay zero because the double starts at 24.
  PutDouble(golden, 24, 312.5);
  Put32(golden, 32, 450);
  Put32(golden, 36, 29);
  const int32_t arrival[9] = {29, 3, 11, 12, 13, 1, 2, 3, 4};
  for (int i = 0; i < 9; ++i) Put32(golden, 40 + 4 * i, arrival[i]);
  // Bytes 78 and 79 stay zero; the start hold follows at 80.
  golden[76] = 1;
  golden[77] = 1;
  Put32(golden, 80, 20);
  Put32(golden, 84, 7);
  Put32(golden, 88, 1);
  for (int i = 0; i < 16; ++i) Put32(golden, 92 + 4 * i, 100 + i);
  for (int i = 0; i < 5; ++i) {
    // Lever i has its double at 160+16i, its int at +8 and its byte at +12, with three zero bytes
    // filling out the 16.
    PutDouble(golden, 160 + 16 * i, 10.25 * (i + 1));
    Put32(golden, 168 + 16 * i, i + 1);
    golden[172 + 16 * i] = static_cast<unsigned char>(i);
  }
  for (int c = 0; c < 4; ++c) {
    // Member c takes 36 bytes from 240: hp, mp, six equipped ints and exp. Four members end at
    // 384, where the equipment counts start.
    Put32(golden, 240 + 36 * c, 40 + c);
    Put32(golden, 244 + 36 * c, 20 + c);
    for (int s = 0; s < 6; ++s) Put32(golden, 248 + 36 * c + 4 * s, 100 + s);
    Put32(golden, 272 + 36 * c, 5000 + c);
  }
  // 106 ints run from 384 to 807. The chests follow at 808, one byte each, and end at 908, where
  // the crit counters start.
  for (int i = 0; i < 106; ++i) Put32(golden, 384 + 4 * i, i % 7);
  for (int i = 0; i < 100; ++i) golden[808 + i] = static_cast<unsigned char>(i % 2);
  for (int i = 0; i < 4; ++i) Put32(golden, 908 + 4 * i, 30 + i);
  for (int i = 0; i < 4; ++i) Put32(golden, 924 + 4 * i, 40 + i);
  for (int i = 0; i < 82; ++i) Put32(golden, 940 + 4 * i, i * 3 - 1);
  // The defeated symbols end at 1508.
  for (int i = 0; i < 60; ++i) Put32(golden, 1268 + 4 * i, i < 10 ? i + 200 : -1);

  const SaveRecordBytes packed = PackSaveRecord(r);
  // On a mismatch the message names the first byte that differs, so a misplaced field shows up by
  // its offset.
  for (int i = 0; i < kSaveRecordSize; ++i) ASSERT_EQ(packed[i], golden[i]) << "byte " << i;

  // Nothing the packer writes may be lost on the way back through UnpackSaveRecordBytes.
  const SaveRecordBytes again = PackSaveRecord(UnpackSaveRecordBytes(packed));
  EXPECT_EQ(again, packed);
}

// The side record is three ints and the options record is sixteen. In brace order the side record
// is save id, clear grade and difficulty, as the later tests read it.
TEST(SaveRecordLayout, SideAndOptionsRecordsAreTheirIntsInOrder) {
  SlotSideRecordBytes side{};
  Put32(side, 0, 4242);
  Put32(side, 4, 2);
  Put32(side, 8, 0);
  EXPECT_EQ(PackSlotSideRecord(SlotSideRecord{4242, 2, 0}), side);
  EXPECT_EQ(PackSlotSideRecord(UnpackSlotSideRecordBytes(side)), side);

  OptionsRecord o;
  o.bgmVolume = 77;
  o.seVolume = 230;
  o.language = 1;
  o.noodles = 1;
  const int32_t keys[8] = {19, 17, 16, 18, 20, 21, 22, 23};
  // The pad entries include 15, the highest value the mutation test accepts, and it must pack
  // unchanged.
  const int32_t pads[8] = {1, 2, 3, 0, 5, 9, 4, 15};
  std::copy(std::begin(keys), std::end(keys), o.keyMap);
  std::copy(std::begin(pads), std::end(pads), o.padMap);
  OptionsRecordBytes golden{};
  Put32(golden, 0, 77);
  Put32(golden, 4, 230);
  Put32(golden, 8, 1);
  Put32(golden, 12, 1);
  // Keys fill 16 to 47 and pads fill 48 to 79, which makes the record 80 bytes. That is the length
  // the later test needs before ReadOptions accepts a file.
  for (int i = 0; i < 8; ++i) Put32(golden, 16 + 4 * i, keys[i]);
  for (int i = 0; i < 8; ++i) Put32(golden, 48 + 4 * i, pads[i]);
  EXPECT_EQ(PackOptionsRecord(o), golden);
  EXPECT_EQ(PackOptionsRecord(UnpackOptionsRecordBytes(golden)), golden);
}

// --- Saving and loading through the files and the title ---

class SaveFiles : public ScreensFixture {
 protected:
  // A title as map 0's scene makes it; it reads the three slots.
  C_title* MakeTitle() { return Spawn(new C_title()); }

  // A valid save-point record on slot 0 with its side record.
  SaveRecord ValidRecord() {
    SaveRecord r;
    // Matches the id of the side record that the damaged-file test writes next to this save.
    r.saveId = 777;
    r.leader = 0;
    r.money = 1000;
    r.growingSkillPower = 150;
    r.startMap = 30;
    r.waterLevel = -1;
    r.storyProgress = 450;  // all four members
    r.waterCarryMap = -1;
    // Arrives at cell (5, 6, 7) with an all-zero box. The damaged-file cases compare the loaded
    // arrival against these coordinates.
    r.arrival = ExitRecord{-1, -1, 5, 6, 7, 0, 0, 0, 0, 1, 0};
    // The "hold 10^9" case later expects 10 after the load.
    r.startHold = 10;
    r.startMusic = 3;
    for (int c = 0; c < 4; ++c) {
      r.members[c].hp = 1;
      r.members[c].mp = 1;
      for (int s = 0; s < 6; ++s) r.members[c].equipped[s] = 100 + s;
      r.members[c].exp = 0;
    }
    for (int& s : r.defeatedSymbols) s = -1;
    return r;
  }

  // Through the title's menu: file 1, continued from the save point (2300)
  // or from the automatic save (2400).
  static void ContinueFileOne(C_title& title, int continueSubState) {
    // Places the title straight in its file menu rather than stepping through the menus. Slot 0 is
    // the menu's file 1.
    title.state = TitleFileMenu;
    title.EnterFileMenu();
    g_saveSlot = 0;
    title.subState = continueSubState;
    title.step = 0;
    // After these two updates a refused load is back at sub-state 2200, and an accepted one has
    // its fade first in the live list.
    title.Update();
    title.Update();
  }

  // The field player the start map's room makes once the fade is over: it
  // places itself at the pending arrival and must stand on the map.
  struct Spot {
    // The player's position in pixels.
    double x, y, z;
  };
  // Spawns a field player at the origin. It moves itself to the pending arrival and must end
  // inside the map. A tile is 32 pixels along x, 24 along z and 16 in height.
  void ExpectPlayerPlacedOnMap(int map, Spot* placed = nullptr) {
    g_currentMap = map;
    const C_kikuo* p = Spawn(new C_kikuo(0, 0, 0));
    const MapInfoRecord m = GetMapInfo(map);
    EXPECT_GE(p->x, 0);
    EXPECT_LT(p->x, m.sizeX * 32);
    EXPECT_GE(p->z, 0);
    EXPECT_LT(p->z, m.sizeZ * 24);
    // There is no lower bound on y, because an arrival above the map (negative y) is a drop-in and
    // allowed.
    EXPECT_LT(p->y, m.sizeY * 16);
    if (placed) *placed = Spot{p->x, p->y, p->z};
  }
};

TEST_F(SaveFiles, ASavePointSaveComesBackAsTheWholeState) {
  g_currentMap = 30;
  // The save point is at (8, 9, 6); after the load the arrival is expected at (8, 9, 4), with only
  // z moved by two.
  g_mapInfoTable[30].savePointX = 8;
  g_mapInfoTable[30].savePointY = 9;
  g_mapInfoTable[30].savePointZ = 6;
  PlayBgm(kBgmNoisyVillage);
  g_saveSlot = 1;
  g_saveId = 4711;
  g_storyProgress = 450;
  g_controlledMember = 2;
  g_money = 98765;
  g_growingSkillPower = 300;
  g_waterLevel = 100;
  g_targetWaterLevel = 180;  // a switch still moving the water: the save keeps 180
  g_previousMap = -1;
  g_assistUsed = 1;
  for (int i = 0; i < 16; ++i) g_itemCounts[i] = i * 3;
  for (int i = 0; i < 106; ++i) g_equipCounts[i] = (i * 7) % 20;
  for (int i = 0; i < 100; ++i) g_openedChests[i] = (i % 3) == 0;
  for (int i = 0; i < 82; ++i) g_eventFlags[i] = i % 5;
  // Both values are kept because they lie inside the ranges the load checks. The damaged-file test
  // shows 99 and 8 being changed.
  g_eventFlags[kFlagSavePointsReached] = 12;
  g_eventFlags[kFlagEquipKindMarker] = 2;
  for (int i = 0; i < 60; ++i) g_defeatedSymbols[i] = i < 5 ? 300 + i : -1;
  for (int i = 0; i < 4; ++i) g_critCounters[i] = 10 + i;
  for (int i = 0; i < 4; ++i) g_gutsRollCounters[i] = 20 + i;
  g_leverRecords[2] = LeverRecord{84, 0, 1};
  const int exps[4] = {12000, 15000, 30000, 40000};
  for (int c = 0; c < 4; ++c) g_partyRecords[c].exp = exps[c];
  // Levels are recomputed first so that GetLevelStat returns each member's maximum HP and MP for
  // its exp. The hp and mp set below then lie within those maximums and come back unchanged.
  RecomputeLevelsAndSkills(nullptr);
  for (int c = 0; c < 4; ++c) {
    g_partyRecords[c].hp = GetLevelStat(c, StatMaxHp) - c;
    g_partyRecords[c].mp = GetLevelStat(c, StatMaxMp) / 2;
  }
  // Member 0's slots 0 and 1 are given values the load keeps, since the party's equipped arrays
  // must come back equal.
  g_partyRecords[0].equipped[0] = 0;
  g_partyRecords[0].equipped[1] = 9;
  // Writes slot 1's save-point file. The side record (id 4711, grade 1, difficulty 0) is written
  // separately, and the load reports it as g_clearGrade 1 and g_difficulty 0.
  ASSERT_TRUE(SaveGame(SaveKindSavePoint));
  ASSERT_TRUE(WriteSideRecordFile(SlotSideRecord{4711, 1, 0}, 1));

  // Keep what was saved, then load it back into a fresh game.
  const int items[16] = {g_itemCounts[0], g_itemCounts[1], g_itemCounts[2], g_itemCounts[3],
                         g_itemCounts[4], g_itemCounts[5], g_itemCounts[6], g_itemCounts[7],
                         g_itemCounts[8], g_itemCounts[9], g_itemCounts[10], g_itemCounts[11],
                         g_itemCounts[12], g_itemCounts[13], g_itemCounts[14], g_itemCounts[15]};
  // These copies are taken before MakeTitle resets the globals.
  std::vector<int> equip(std::begin(g_equipCounts), std::end(g_equipCounts));
  std::vector<int> flags(std::begin(g_eventFlags), std::end(g_eventFlags));
  std::vector<int> symbols(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols));
  std::vector<unsigned char> chests(std::begin(g_openedChests), std::end(g_openedChests));
  PartyRecord party[4] = {g_partyRecords[0], g_partyRecords[1], g_partyRecords[2], g_partyRecords[3]};

  C_title* title = MakeTitle();  // resets the game state for a new game
  EXPECT_EQ(g_money, 0);
  g_saveSlot = 1;
  // Reads slot 1 into the globals and puts a fade to the start map at the front of the live list.
  ASSERT_TRUE(title->LoadSlotAndStart(SaveKindSavePoint));

  EXPECT_EQ(g_saveId, 4711);
  EXPECT_EQ(g_controlledMember, 2);
  EXPECT_EQ(g_money, 98765);
  EXPECT_EQ(g_growingSkillPower, 300);
  // 180 and not 100: the saved water level is the target the switch was still moving toward.
  EXPECT_EQ(g_waterLevel, 180);
  EXPECT_EQ(g_storyProgress, 450);
  EXPECT_EQ(g_assistUsed, 1);
  EXPECT_EQ(g_difficulty, 0);
  EXPECT_EQ(g_clearGrade, 1);
  EXPECT_TRUE(std::equal(std::begin(items), std::end(items), g_itemCounts));
  EXPECT_TRUE(std::equal(equip.begin(), equip.end(), g_equipCounts));
  EXPECT_TRUE(std::equal(flags.begin(), flags.end(), g_eventFlags));
  EXPECT_TRUE(std::equal(symbols.begin(), symbols.end(), g_defeatedSymbols));
  EXPECT_TRUE(std::equal(chests.begin(), chests.end(), g_openedChests));
  EXPECT_EQ(g_critCounters[3], 13);
  EXPECT_EQ(g_gutsRollCounters[1], 21);
  // LeverRecord{84, 0, 1} is the double, then pulled 0, then winner 1, in the layout test's field
  // order.
  EXPECT_EQ(g_leverRecords[2].pulled, 0);
  EXPECT_EQ(g_leverRecords[2].winner, 1);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(g_partyRecords[c].exp, party[c].exp) << c;
    EXPECT_EQ(g_partyRecords[c].level, party[c].level) << c;
    EXPECT_EQ(g_partyRecords[c].hp, party[c].hp) << c;
    EXPECT_EQ(g_partyRecords[c].mp, party[c].mp) << c;
    EXPECT_TRUE(std::equal(std::begin(party[c].equipped), std::end(party[c].equipped),
                           g_partyRecords[c].equipped)) << c;
  }
  // The player arrives two levels in front of the save point, after a short
  // hold, with the music that was playing.
  EXPECT_EQ(g_arrivalExit.x, 8);
  EXPECT_EQ(g_arrivalExit.y, 9);
  // 4 is the save point's z of 6 minus the two levels.
  EXPECT_EQ(g_arrivalExit.z, 4);
  EXPECT_EQ(g_arrivalExit.destinationMap, -1);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  // The fade carries the record's start map, hold and music.
  auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetMap, 30);
  EXPECT_EQ(fade->holdFrames, 10);
  EXPECT_EQ(fade->fadeSpeed, 10);
  EXPECT_EQ(fade->music, kBgmNoisyVillage);
  // Loading runs once per title.
  title->LoadSlotAndStart(SaveKindSavePoint);
  EXPECT_EQ(std::count_if(g_liveObjectList.begin(), g_liveObjectList.end(),
                          [](C_obj* o) { return o->name == "SeniFeedio"; }),
            1);
}

TEST_F(SaveFiles, AnAutomaticSaveResumesAtTheExitsDestination) {
  g_currentMap = 40;
  // Map 40's exit 3 leads to map 41. The arrival is taken from map 41's exit 0.
  SetExit(40, 3, 41, 0, 2, 3, 4, 1, 1, 1, 6);
  g_arrivalExit = g_exitTable[41][0];
  g_arrivalExit.arrivalPending = 1;
  g_saveId = 9;
  // An automatic save records where the taken exit leads: start map 41, hold 20, and the music
  // kBgmFriend stored as 14.
  ASSERT_TRUE(SaveGame(SaveKindAutosave, ExitTaken{3, 20, kBgmFriend}));
  SaveRecord back;
  ASSERT_TRUE(ReadSaveRecordFile(SaveKindAutosave, 0, back));
  EXPECT_EQ(back.startMap, 41);
  EXPECT_EQ(back.startHold, 20);
  EXPECT_EQ(back.startMusic, 14);
  EXPECT_EQ(back.arrival.arrivalPending, 1);

  // An exit nobody knows writes nothing and keeps the last automatic save.
  const auto before = ReadBytes("data/autodata000.dat");
  HeadlessClearLogs();
  g_saveId = 10;
  // Exit 14 of map 40 and exit -1 both return false, write nothing and log "save error".
  EXPECT_FALSE(SaveGame(SaveKindAutosave, ExitTaken{14, 20, kBgmFriend}));
  EXPECT_FALSE(SaveGame(SaveKindAutosave, ExitTaken{-1, 20, kBgmFriend}));
  EXPECT_EQ(ReadBytes("data/autodata000.dat"), before);
  EXPECT_NE(HeadlessDebugText().find("save error"), std::string::npos);
}

TEST_F(SaveFiles, AWriteThatFailsHalfWayLeavesThePreviousFileAsItWas) {
  g_currentMap = 30;
  g_saveId = 1;
  g_money = 100;
  ASSERT_TRUE(SaveGame(SaveKindSavePoint));
  const auto before = ReadBytes("data/savedata000.dat");
  // 1512 bytes is the whole save file.
  ASSERT_EQ(before.size(), 1512u);

  g_money = 200;
  // Makes the next data write fail. 700 lies inside the 1512-byte record, so the failure comes
  // part-way through the save.
  HeadlessFailNextDataWrite(700);
  EXPECT_FALSE(SaveGame(SaveKindSavePoint));
  // The previous file must be unchanged, and no ".tmp" file may be left beside it.
  EXPECT_EQ(ReadBytes("data/savedata000.dat"), before);
  EXPECT_FALSE(std::filesystem::exists("data/savedata000.dat.tmp"));
  EXPECT_NE(HeadlessDebugText().find("save error"), std::string::npos);

  // The options and side records go the same way.
  ASSERT_TRUE(WriteOptions());
  const auto options = ReadBytes("data/opsave.dat");
  g_bgmVolume = 26;
  // 40 lies inside the 80-byte options record.
  HeadlessFailNextDataWrite(40);
  EXPECT_FALSE(WriteOptions());
  EXPECT_EQ(ReadBytes("data/opsave.dat"), options);
  // With 0 the side write fails before anything is written, and no side file appears at all.
  HeadlessFailNextDataWrite(0);
  EXPECT_FALSE(WriteSubdataFile(5, 0, 1));
  EXPECT_FALSE(std::filesystem::exists("data/subdata000.dat"));
}

// One damaged input per row: what the file holds and what the game makes of it.
struct CorruptCase {
  // Shown by SCOPED_TRACE, so a failing expectation names its row.
  const char* name;
  std::function<void(SaveFiles&, SaveRecord&)> damage;  // may write files itself
  // Runs after the title has read the slot and, when the save record was accepted, after the load.
  std::function<void(C_title&)> check;
};

// Each row starts from an empty data directory, a valid side record and a valid save, applies one
// kind of damage, and checks what the title or the loaded globals make of it. Out-of-range values
// come back clamped or replaced by defaults rather than reaching the game.
TEST_F(SaveFiles, DamagedFilesAreCheckedBeforeTheyReachTheGame) {
  const CorruptCase cases[] = {
      {"empty save file", [](SaveFiles&, SaveRecord&) { WriteBytes("data/savedata000.dat", {}); },
       [](C_title& t) { EXPECT_EQ(t.SlotRecord(0, 0).saveId, 0); }},
      {"save file one byte short",
       [](SaveFiles&, SaveRecord& r) {
         auto bytes = PackSaveRecord(r);
         WriteBytes("data/savedata000.dat", std::vector<unsigned char>(bytes.begin(), bytes.end() - 1));
       },
       [](C_title& t) { EXPECT_EQ(t.SlotRecord(0, 0).saveId, 0); }},
      {"side file of 11 bytes",
       [](SaveFiles&, SaveRecord&) { WriteBytes("data/subdata000.dat", std::vector<unsigned char>(11, 9)); },
       [](C_title& t) {
         EXPECT_EQ(t.GetSlotSideRecord(0).saveId, 0);
         EXPECT_EQ(t.GetSlotSideRecord(0).difficulty, 1);
       }},
      {"side difficulty 5 and grade 9",
       [](SaveFiles&, SaveRecord&) { WriteRecord("data/subdata000.dat", PackSlotSideRecord({777, 9, 5})); },
       [](C_title& t) {
         EXPECT_EQ(t.GetSlotSideRecord(0).difficulty, 1);
         EXPECT_EQ(t.GetSlotSideRecord(0).clearGrade, 0);
       }},
      {"leader -1", [](SaveFiles&, SaveRecord& r) { r.leader = -1; r.storyProgress = 660; },
       [](C_title&) { EXPECT_EQ(g_controlledMember, 1); }},  // only character 1 at 660
      {"leader 7", [](SaveFiles&, SaveRecord& r) { r.leader = 7; },
       [](C_title&) { EXPECT_EQ(g_controlledMember, 0); }},
      {"leader 3 in the party", [](SaveFiles&, SaveRecord& r) { r.leader = 3; },
       [](C_title&) { EXPECT_EQ(g_controlledMember, 3); }},
      {"money -5", [](SaveFiles&, SaveRecord& r) { r.money = -5; },
       [](C_title&) { EXPECT_EQ(g_money, 0); }},
      {"money 2^31-1", [](SaveFiles&, SaveRecord& r) { r.money = INT_MAX; },
       [](C_title&) { EXPECT_EQ(g_money, 99999999); }},
      {"story 815", [](SaveFiles&, SaveRecord& r) { r.storyProgress = 815; },
       [](C_title&) { EXPECT_EQ(g_storyProgress, 810); }},
      {"story 55", [](SaveFiles&, SaveRecord& r) { r.storyProgress = 55; },
       [](C_title&) { EXPECT_EQ(g_storyProgress, 50); }},
      {"item -1 and 5000", [](SaveFiles&, SaveRecord& r) { r.itemCounts[2] = -1; r.itemCounts[3] = 5000; },
       [](C_title&) {
         EXPECT_EQ(g_itemCounts[2], 0);
         EXPECT_EQ(g_itemCounts[3], 999);
       }},
      {"equipment count 5000", [](SaveFiles&, SaveRecord& r) { r.equipCounts[50] = 5000; },
       [](C_title&) { EXPECT_EQ(g_equipCounts[50], 999); }},
      {"equipped -1, 300 and a wrong slot",
       [](SaveFiles&, SaveRecord& r) {
         r.members[0].equipped[0] = -1;
         r.members[0].equipped[1] = 300;
         r.members[0].equipped[2] = 9;  // clothes in the headband slot
         r.members[1].equipped[0] = 0;  // a weapon where it belongs stays
       },
       [](C_title&) {
         EXPECT_EQ(g_partyRecords[0].equipped[0], 100);
         EXPECT_EQ(g_partyRecords[0].equipped[1], 101);
         EXPECT_EQ(g_partyRecords[0].equipped[2], 102);
         EXPECT_EQ(g_partyRecords[1].equipped[0], 0);
       }},
      {"HP above the maximum", [](SaveFiles&, SaveRecord& r) { r.members[0].hp = 1000000; r.members[0].mp = -4; },
       [](C_title&) {
         EXPECT_EQ(g_partyRecords[0].hp, GetLevelStat(0, StatMaxHp));
         EXPECT_EQ(g_partyRecords[0].mp, 0);
       }},
      {"EXP above the cap", [](SaveFiles&, SaveRecord& r) { r.members[2].exp = INT_MAX; },
       [](C_title&) { EXPECT_EQ(g_partyRecords[2].exp, 99999999); }},
      {"NaN water level",
       [](SaveFiles&, SaveRecord& r) { r.waterLevel = std::numeric_limits<double>::quiet_NaN(); },
       [](C_title&) { EXPECT_EQ(g_waterLevel, -1.0); }},
      {"arrival box of 2^31-1 and -2^31",
       [](SaveFiles&, SaveRecord& r) {
         r.arrival.width = INT_MAX;
         r.arrival.height = INT_MIN;
         r.arrival.depth = INT_MAX;
         r.arrival.present = 1;
         r.arrival.facingKind = 12;  // dropped in: the box moves him no further
       },
       [](C_title&) {
         EXPECT_EQ(g_arrivalExit.width, kGridColumns);
         EXPECT_EQ(g_arrivalExit.height, 0);
         EXPECT_EQ(g_arrivalExit.depth, kGridLevels);
       }},
      {"hold 10^9", [](SaveFiles&, SaveRecord& r) { r.startHold = 1000000000; },
       [](C_title& t) { EXPECT_EQ(t.startHold, 10); }},
      {"music 99", [](SaveFiles&, SaveRecord& r) { r.startMusic = 99; },
       [](C_title& t) { EXPECT_EQ(t.startMusic, kBgmNone); }},
      // Off the map's sides or below it is refused (see below); above it is
      // a drop-in, which falls in from where it is, as the world's drops do.
      {"arrival above the map and a stray flag byte",
       [](SaveFiles&, SaveRecord& r) { r.arrival.y = -3; r.arrival.arrivalPending = 7; },
       [](C_title&) {
         EXPECT_EQ(g_arrivalExit.x, 5);
         EXPECT_EQ(g_arrivalExit.y, -3);
         EXPECT_EQ(g_arrivalExit.z, 7);
         EXPECT_EQ(g_arrivalExit.arrivalPending, 0);
       }},
      {"flag 0 = 99 and flag 74 = 8", [](SaveFiles&, SaveRecord& r) { r.eventFlags[0] = 99; r.eventFlags[74] = 8; r.eventFlags[5] = 12345; },
       [](C_title&) {
         EXPECT_EQ(g_eventFlags[kFlagSavePointsReached], 23);
         EXPECT_EQ(g_eventFlags[kFlagEquipKindMarker], 3);
         EXPECT_EQ(g_eventFlags[kFlagTablet1], 12345);  // other flags are only compared
       }},
      {"crit counter 20000", [](SaveFiles&, SaveRecord& r) { r.critCounters[1] = 20000; r.gutsRollCounters[0] = -2; },
       [](C_title&) {
         EXPECT_EQ(g_critCounters[1], 9999);
         EXPECT_EQ(g_gutsRollCounters[0], 0);
       }},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears files from the previous row so they cannot leak into this one.
    std::filesystem::remove_all("data");
    SaveRecord r = ValidRecord();
    WriteRecord("data/subdata000.dat", PackSlotSideRecord({777, 0, 1}));
    c.damage(*this, r);
    // Rows whose damage wrote their own save file keep it; otherwise the damaged record is packed
    // and written here.
    if (!std::filesystem::exists("data/savedata000.dat")) WriteRecord("data/savedata000.dat", PackSaveRecord(r));
    C_title* title = MakeTitle();
    g_saveSlot = 0;
    // Only a slot the title accepted is loaded. A rejected file reads as save id 0, and the check
    // then looks at the title alone.
    if (title->SlotRecord(0, 0).saveId != 0) {
      EXPECT_TRUE(title->LoadSlotAndStart(SaveKindSavePoint));
      EXPECT_EQ(g_liveObjectList.front()->name, "SeniFeedio");
    }
    c.check(*title);
    // Clears the live objects before the next row.
    ResetSceneForTest();
  }
}

// Each world exit row that leads to a map from 1 to 399 gives an arrival that IsPlayableStart must
// accept.
TEST_F(SaveFiles, EveryArrivalOfTheWorldIsAPlaceASaveMayStartFrom) {
  // Exits beyond a wall and drops from above the top row included.
  int arrivals = 0;
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& from = kWorldExitRows[i];
    // Maps outside 1 to 399 are the starts the next test refuses (0, 400, 412, -1).
    if (from.destinationMap < 1 || from.destinationMap > 399) continue;
    SaveRecord r = ValidRecord();
    r.startMap = from.destinationMap;
    r.arrival = g_exitTable[from.destinationMap][from.destinationExit];
    EXPECT_TRUE(IsPlayableStart(r)) << "map " << from.map << " exit " << from.exit;
    ++arrivals;
  }
  // More than 500 arrivals shows the loop covered the exit table rather than skipping it.
  EXPECT_GT(arrivals, 500);
}

// Each row is a start map outside 1 to 399 or an arrival cell beyond the map. Map 1's wall exits
// lie one tile beyond a wall and are allowed; two tiles past the east or far wall, or one row
// below the bottom, is refused.
TEST_F(SaveFiles, ARecordWithoutAFieldMapOrArrivingOffItIsRefusedBeforeAnythingIsUnpacked) {
  const MapInfoRecord m = GetMapInfo(30);
  const struct {
    const char* what;
    int map, x, y, z;
  } cases[] = {
      {"map 412", 412, 5, 6, 7},
      {"map 0", 0, 5, 6, 7},
      {"map 400", 400, 5, 6, 7},
      {"map -1", -1, 5, 6, 7},
      {"below the bottom row", 30, 5, m.sizeY + 1, 7},
      {"far below", 30, 5, INT_MAX, 7},
      {"two past the east wall", 30, m.sizeX + 2, 6, 7},
      {"west of the west wall", 30, -1, 6, 7},
      {"two past the far wall", 30, 5, 6, m.sizeZ + 2},
      {"before the near wall", 30, 5, 6, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveRecord r = ValidRecord();
    r.startMap = c.map;
    r.arrival.x = c.x;
    r.arrival.y = c.y;
    r.arrival.z = c.z;
    WriteRecord("data/savedata000.dat", PackSaveRecord(r));
    C_title* title = MakeTitle();
    HeadlessClearLogs();
    ContinueFileOne(*title, 2300);  // from the save point
    EXPECT_EQ(g_money, 0);  // nothing unpacked
    // On a refusal the title logs "SaveLoad ERROR", returns to sub-state 2200 with the command
    // cursor active, and makes nothing but itself.
    EXPECT_NE(HeadlessDebugText().find("SaveLoad ERROR"), std::string::npos);
    EXPECT_EQ(title->subState, 2200);
    EXPECT_EQ(title->commandCursorActive, 1);
    bool cancel = false;
    for (const RecordedCall& call : HeadlessSoundLog())
      cancel |= call.op == "StartSoundPlayback" && call.handle == g_seHandles[120];
    // The cancel cue is required only when its sound handle is loaded, that is, positive.
    EXPECT_TRUE(cancel || g_seHandles[120] <= 0);
    EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"title"});
    ResetSceneForTest();
  }
}

// The x cell 43 is 1,376 pixels in. Moving east by 2,056 gives 3,432, past the map's 2,432, and
// moving west gives a negative x. The z cell 55 is 1,320 pixels in; adding 1,544 gives 2,864, past
// 1,440, and subtracting it gives a negative z. Those four rows are refused.
TEST_F(SaveFiles, AnArrivalBoxThatPlacesThePlayerOffTheMapIsRefusedAndTheSlotKeepsTheRest) {
  // An otherwise playable save on map 1 (76 x 18 x 60 tiles, 2,432 x 1,440
  // pixels across): the player arrives two levels in front of its save point
  // at an exit box of the row's facing kind. The checks clamp each side to
  // the grid (128 along x and z, 80 in height), and the placement moves the
  // player by the clamped box: 2,056 pixels along x, 1,544 along z.
  constexpr int kHuge = 1 << 28, kNegative = -(1 << 30);
  const struct {
    const char* what;
    int kind, width, height, depth;
    bool refused;
  } cases[] = {
      {"kind 2, width 2^28: far east of the map", 2, kHuge, 0, 0, true},
      {"kind 6, width 2^28: west of it", 6, kHuge, 0, 0, true},
      {"kind 0, depth 2^28: before its near wall", 0, 0, 0, kHuge, true},
      {"kind 4, depth 2^28: past its far wall", 4, 0, 0, kHuge, true},
      // A side the kind does not move along shifts the player half a tile.
      {"kind 2, height 2^28", 2, 0, kHuge, 0, false},
      {"kind 2, depth 2^28", 2, 0, 0, kHuge, false},
      {"kind 6, height 2^28", 6, 0, kHuge, 0, false},
      {"kind 0, width 2^28", 0, kHuge, 0, 0, false},
      {"kind 4, height 2^28", 4, 0, kHuge, 0, false},
      // A negative side is no box at all: he stands beside the cell.
      {"kind 0, all sides -2^30", 0, kNegative, kNegative, kNegative, false},
      {"kind 2, all sides -2^30", 2, kNegative, kNegative, kNegative, false},
      {"kind 4, all sides -2^30", 4, kNegative, kNegative, kNegative, false},
      {"kind 6, all sides -2^30", 6, kNegative, kNegative, kNegative, false},
  };
  // The slot's automatic save arrives at map 1 through its exit 3.
  SaveRecord autosave = ValidRecord();
  autosave.startMap = 1;
  autosave.money = 2000;
  autosave.arrival = g_exitTable[1][3];
  autosave.arrival.arrivalPending = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("data");
    SaveRecord r = ValidRecord();
    r.startMap = 1;
    // Cell (43, 12, 55) with the case's box and facing kind. The last two values are both 1.
    r.arrival = ExitRecord{-1, -1, 43, 12, 55, c.width, c.height, c.depth, c.kind, 1, 1};
    WriteRecord("data/savedata000.dat", PackSaveRecord(r));
    WriteRecord("data/autodata000.dat", PackSaveRecord(autosave));
    WriteRecord("data/subdata000.dat", PackSlotSideRecord({777, 1, 0}));
    // The snapshot lets a refusal be shown to have written none of the three files.
    const std::vector<unsigned char> files[3] = {ReadBytes("data/savedata000.dat"),
                                                 ReadBytes("data/autodata000.dat"),
                                                 ReadBytes("data/subdata000.dat")};
    C_title* title = MakeTitle();
    HeadlessClearLogs();
    ContinueFileOne(*title, 2300);  // from the save point
    if (!c.refused) {
      ASSERT_EQ(g_liveObjectList.front()->name, "SeniFeedio");
      EXPECT_EQ(g_money, 1000);
      // An accepted box loads the record (money 1000) and places the player within the map's
      // bounds.
      ExpectPlayerPlacedOnMap(1);
      ResetSceneForTest();
      continue;
    }
    // Refused as a bad start: back to the commands with nothing unpacked.
    EXPECT_NE(HeadlessDebugText().find("SaveLoad ERROR"), std::string::npos);
    EXPECT_EQ(title->subState, 2200);
    EXPECT_EQ(title->commandCursorActive, 1);
    EXPECT_EQ(g_money, 0);
    EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"title"});
    // Nothing else is lost: the files are as they were, and the automatic
    // save still continues, at its difficulty.
    EXPECT_EQ(ReadBytes("data/savedata000.dat"), files[0]);
    EXPECT_EQ(ReadBytes("data/autodata000.dat"), files[1]);
    EXPECT_EQ(ReadBytes("data/subdata000.dat"), files[2]);
    // Continues the same slot from its automatic save, which is unaffected by the refusal.
    ContinueFileOne(*title, 2400);
    EXPECT_EQ(g_money, 2000);
    // The side record's third value is 0, which the load gives as the difficulty.
    EXPECT_EQ(g_difficulty, 0);
    auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->targetMap, 1);
    ResetSceneForTest();
  }
}

// For each of map 1's four wall exits, loads a record arriving there and places a player. The
// player must stand at the same x and z as one placed straight from the exit table, so the load
// keeps a cell that lies one tile beyond a wall.
TEST_F(SaveFiles, AnAutomaticSaveArrivingThroughAWallExitStandsWhereThatExitPlacesHim) {
  // Map 1's four wall exits: their cells lie one tile beyond the west, east,
  // near and far walls (x 0, x 77, z 61, z 0).
  for (int exit = 0; exit < 4; ++exit) {
    SCOPED_TRACE(testing::Message() << "map 1 exit " << exit);
    std::filesystem::remove_all("data");
    SaveRecord r = ValidRecord();
    r.startMap = 1;
    r.arrival = g_exitTable[1][exit];
    r.arrival.arrivalPending = 1;
    WriteRecord("data/savedata000.dat", PackSaveRecord(r));
    C_title* title = MakeTitle();
    g_saveSlot = 0;
    ASSERT_TRUE(title->LoadSlotAndStart(SaveKindSavePoint));
    EXPECT_EQ(g_arrivalExit.x, g_exitTable[1][exit].x);
    EXPECT_EQ(g_arrivalExit.z, g_exitTable[1][exit].z);
    Spot placed{};
    ExpectPlayerPlacedOnMap(1, &placed);
    // Places a second player from the exit table itself, for comparison.
    g_arrivalExit = g_exitTable[1][exit];
    g_arrivalExit.arrivalPending = 1;
    Spot byExit{};
    ExpectPlayerPlacedOnMap(1, &byExit);
    EXPECT_EQ(placed.x, byExit.x);
    EXPECT_EQ(placed.z, byExit.z);
    ResetSceneForTest();
  }
}

// The base record uses key map {19, ...} and pad map {5, 2, 3, 0, 7, 6, 4, 8}, with Left first.
// Volumes are clamped separately. A bad key or pad entry resets its whole map to the defaults (pad
// Left 1 and Action 7, key Left 203 and Up 200), and the other map is kept.
TEST_F(SaveFiles, DamagedOptionsGiveTheirDefaultsWholeOrPerValue) {
  struct Case {
    const char* name;
    std::function<void(OptionsRecord&)> damage;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"volume 300 and -4", [](OptionsRecord& o) { o.bgmVolume = 300; o.seVolume = -4; },
       [] {
         EXPECT_EQ(g_bgmVolume, 255);
         EXPECT_EQ(g_seVolume, 0);
       }},
      {"language 7", [](OptionsRecord& o) { o.language = 7; }, [] { EXPECT_EQ(g_language, 0); }},
      {"noodles 999", [](OptionsRecord& o) { o.noodles = 999; }, [] { EXPECT_EQ(g_noodlesOption, 0); }},
      {"pad entry 16", [](OptionsRecord& o) { o.padMap[4] = 16; },
       [] {
         EXPECT_EQ(g_buttonPadMap[GameButton::Left], 1);  // the whole map, not just the entry
         EXPECT_EQ(g_buttonPadMap[GameButton::Action], 7);
         EXPECT_EQ(g_buttonKeyMap[GameButton::Left], 19);  // the key map is fine and kept
       }},
      {"pad entry -1", [](OptionsRecord& o) { o.padMap[0] = -1; },
       [] { EXPECT_EQ(g_buttonPadMap[GameButton::Left], 1); }},
      {"key 300", [](OptionsRecord& o) { o.keyMap[2] = 300; },
       [] {
         EXPECT_EQ(g_buttonKeyMap[GameButton::Left], 203);
         EXPECT_EQ(g_buttonKeyMap[GameButton::Up], 200);
         EXPECT_EQ(g_buttonPadMap[GameButton::Left], 5);
       }},
      {"good values stay", [](OptionsRecord&) {},
       [] {
         EXPECT_EQ(g_bgmVolume, 77);
         EXPECT_EQ(g_language, 1);
         EXPECT_EQ(g_noodlesOption, 1);
         EXPECT_EQ(g_buttonKeyMap[GameButton::Left], 19);
         EXPECT_EQ(g_buttonPadMap[GameButton::Left], 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the default maps so a previous case's maps cannot carry over into this one.
    ResetInputMap();
    OptionsRecord o;
    o.bgmVolume = 77;
    o.seVolume = 128;
    o.language = 1;
    o.noodles = 1;
    const int32_t keys[8] = {19, 17, 16, 18, 20, 21, 22, 23};
    const int32_t pads[8] = {5, 2, 3, 0, 7, 6, 4, 8};
    std::copy(std::begin(keys), std::end(keys), o.keyMap);
    std::copy(std::begin(pads), std::end(pads), o.padMap);
    c.damage(o);
    WriteRecord(kOptionsFileName, PackOptionsRecord(o));
    ASSERT_TRUE(ReadOptions());
    c.check();
  }

  // A short options file counts as missing: nothing changes.
  ResetInputMap();
  g_bgmVolume = 255;
  // 79 bytes is one short of the record, so the read fails and the volume and pad map keep their
  // prior values.
  WriteBytes(kOptionsFileName, std::vector<unsigned char>(79, 1));
  EXPECT_FALSE(ReadOptions());
  EXPECT_EQ(g_bgmVolume, 255);
  EXPECT_EQ(g_buttonPadMap[GameButton::Action], 7);
  // A longer one gives its first 80 bytes.
  OptionsRecord o;
  o.bgmVolume = 51;
  ResetInputMap();
  // Copies the default maps so only the volume differs from the defaults.
  std::copy(std::begin(g_buttonKeyMap), std::end(g_buttonKeyMap), o.keyMap);
  std::copy(std::begin(g_buttonPadMap), std::end(g_buttonPadMap), o.padMap);
  auto bytes = PackOptionsRecord(o);
  std::vector<unsigned char> longer(bytes.begin(), bytes.end());
  // Bytes past the first 80 are ignored.
  longer.resize(200, 0xEE);
  WriteBytes(kOptionsFileName, longer);
  EXPECT_TRUE(ReadOptions());
  EXPECT_EQ(g_bgmVolume, 51);
}

// --- Clear rate and badge ---

TEST(ClearRate, ScoresStorySideQuestsChestsAndTheClear) {
  // Story progress scores only at multiples of ten up to 760 (69 at 760, 0 at 305 and 770). Pairs
  // of flags, save points, side quests, chests and the clear grade add more, for 100 with
  // everything.
  struct Case {
    const char* name;
    int story;
    std::function<void(SaveRecord&)> setup;
    int grade;
    int rate;
  };
  const auto allPairs = [](SaveRecord& r) {
    // Flags 38 to 47 form the pairs.
    for (int f = 38; f <= 47; ++f) r.eventFlags[f] = 1;
  };
  const Case cases[] = {
      {"new game", 0, [](SaveRecord&) {}, 0, 0},
      {"a table row", 300, [](SaveRecord&) {}, 0, 21},
      {"a range row", 430, [](SaveRecord&) {}, 0, 34},
      {"not a multiple of ten", 305, [](SaveRecord&) {}, 0, 0},
      {"750", 750, [](SaveRecord&) {}, 0, 67},
      {"760 alone", 760, [](SaveRecord&) {}, 0, 69},
      {"760, all pairs, flag 0 at 22", 760, [&](SaveRecord& r) { allPairs(r); r.eventFlags[0] = 22; }, 0, 78},
      {"760, one flag of a pair missing", 760, [&](SaveRecord& r) { allPairs(r); r.eventFlags[47] = 0; }, 0, 76},
      {"760, the last save point", 760, [](SaveRecord& r) { r.eventFlags[0] = 23; }, 0, 80},
      {"770 scores no story", 770, [](SaveRecord& r) { r.eventFlags[0] = 23; }, 0, 0},
      {"side quests", 0,
       [](SaveRecord& r) {
         for (int f : {15, 36, 61, 62, 63, 64, 73}) r.eventFlags[f] = 1;
         r.eventFlags[58] = 3;
       },
       0, 8},
      {"flag 58 must be 3", 0, [](SaveRecord& r) { r.eventFlags[58] = 1; }, 0, 0},
      {"chests: only bytes of 1, by tens", 0,
       [](SaveRecord& r) {
         for (int i = 0; i < 29; ++i) r.openedChests[i] = 1;
         for (int i = 29; i < 60; ++i) r.openedChests[i] = 2;
       },
       0, 2},
      {"clear bonus", 100, [](SaveRecord&) {}, 1, 7},
      {"everything", 760,
       [](SaveRecord& r) {
         r.eventFlags[0] = 23;
         for (int f : {15, 36, 61, 62, 63, 64, 73}) r.eventFlags[f] = 1;
         r.eventFlags[58] = 3;
         for (unsigned char& c : r.openedChests) c = 1;
       },
       2, 100},
  };
  for (const Case& c : cases) {
    SaveRecord r;
    r.storyProgress = c.story;
    c.setup(r);
    // The side record has id 1, the case's grade and difficulty 1.
    EXPECT_EQ(ComputeClearRate(r, SlotSideRecord{1, c.grade, 1}), c.rate) << c.name;
  }
}

// The badge is 0 unless the two save ids match and the grade is above 0. It is 1 for a rate below
// 100 and 2 at 100. It reaches 3 only with grade 2, a rate of 100 and no assistance; grade 1 at
// 100 stays 2.
TEST(ClearBadge, NeedsTheSameGameAClearAndAFullRate) {
  struct Case {
    int saveId, sideId, grade, rate, assist, badge;
  };
  const Case cases[] = {
      {5, 5, 0, 100, 0, 0},  // not cleared
      {5, 6, 2, 100, 0, 0},  // the side record belongs to another game
      {5, 5, 1, 99, 0, 1},   // cleared
      {5, 5, 2, 99, 0, 1},
      {5, 5, 1, 100, 0, 2},  // cleared at 100
      {5, 5, 2, 100, 1, 2},  // assisted
      {5, 5, 2, 100, 0, 3},  // cleared at 100 without assistance
  };
  for (const Case& c : cases) {
    SaveRecord r;
    r.saveId = c.saveId;
    r.assistUsed = c.assist;
    EXPECT_EQ(ComputeClearBadge(r, SlotSideRecord{c.sideId, c.grade, 1}, c.rate), c.badge)
        << c.saveId << " " << c.sideId << " " << c.grade << " " << c.rate << " " << c.assist;
  }
}

}  // namespace
