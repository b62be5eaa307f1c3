// The pause menu driven frame by frame with scripted buttons: the opening
// reset, the key items, consumables, equipment, the carpet, the compass, the
// phone, advice, status and jewels.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/chapters.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "field/gimmick_state.h"
#include "screens/pause_menu.h"
#include "screens_fixture.h"

namespace {

class PauseMenu : public ScreensFixture {
 protected:
  // Every member is in the party at level 10 and fully recovered. Player 0 is in control and the
  // story is at the start. The menu is built on the spawned player, and its first frame in
  // ModePauseMenu runs the opening reset.
  void SetUp() override {
    ScreensFixture::SetUp();
    ResetSceneForTest();
    for (int& f : g_eventFlags) f = 0;
    for (int c = 0; c < kPartySize; ++c) {
      g_partyMembership[c] = 1;
      g_partyRecords[c].level = 10;
      FullRecover(c);
    }
    g_controlledMember = 0;
    g_storyProgress = 0;
    player = Spawn(new C_kikuo(200, 100, 100));
    menu = Spawn(new C_pauseMenu(player));
    g_updateMode = ModePauseMenu;
    Frame();  // the opening reset
  }
  // Play mode and the test-play flag are restored because some tests change them.
  void TearDown() override {
    g_updateMode = ModePlay;
    g_testPlayMode = 0;
    ScreensFixture::TearDown();
  }

  // One update of the menu with exactly these buttons pressed this frame.
  void Frame(std::vector<int> pressed = {}) {
    for (int b = 0; b < kGameButtonCount; ++b) g_padHold[g_buttonPadMap[b]] = 0;
    for (int b : pressed) g_padHold[g_buttonPadMap[b]] = 1;
    menu->Update();
  }
  void Press(int button) { Frame({button}); }

  // Counts the logged StartSoundPlayback calls whose handle is the effect's. The tests clear the
  // logs just before the step they check.
  int Sounds(int effect) const {
    int n = 0;
    for (const auto& c : HeadlessSoundLog()) n += c.op == "StartSoundPlayback" && c.handle == g_seHandles[effect];
    return n;
  }
  // The dialogue keys the menu has queued, in queue order.
  std::vector<std::string> QueuedKeys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < menu->talkCount; ++i) keys.push_back(menu->talkEntries[i].dialogueKey);
    return keys;
  }

  C_kikuo* player = nullptr;
  C_pauseMenu* menu = nullptr;
};

TEST_F(PauseMenu, OpeningSetsTheTakeOffCountsByTheKindMarkerClampedAsASaveMayHoldAnything) {
  struct Case {
    int marker;
    int counts[6];  // ids 100..105 after opening
  };
  // The first three take-off ids always end at 4, and each step of the marker enables one more: 0
  // gives 100..102, 3 gives all six. Disabled ids become 0. Out-of-range markers are clamped, so
  // -5 acts as 0 and 74 acts as 3.
  const Case cases[] = {
      {0, {4, 4, 4, 0, 0, 0}}, {1, {4, 4, 4, 4, 0, 0}}, {2, {4, 4, 4, 4, 4, 0}},
      {3, {4, 4, 4, 4, 4, 4}}, {-5, {4, 4, 4, 0, 0, 0}}, {74, {4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    // Writing 77 first proves that opening rewrites every one of the six counts.
    for (int id = 100; id < 106; ++id) g_equipCounts[id] = 77;
    g_eventFlags[kFlagEquipKindMarker] = c.marker;
    menu->state = PauseOpening;
    Frame();
    EXPECT_EQ(menu->state, PauseTopMenu);
    EXPECT_EQ(menu->topCursor, 0);
    EXPECT_GE(menu->equipKindMarker, 0);
    EXPECT_LE(menu->equipKindMarker, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_equipCounts[100 + i], c.counts[i]) << "id " << 100 + i;
  }
}

TEST_F(PauseMenu, KeyItemsAreOwnedByProgressAndFlagsAtEveryOpening) {
  struct Case {
    int progress;
    std::vector<int> flags;  // event flags set to 1
    unsigned char testPlay;
    int owned[12];
  };
  const Case cases[] = {
      {0, {}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
      {90, {}, 0, {0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
      {100, {5}, 0, {1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0}},
      {190, {11, 28, 30, 34}, 0, {1, 0, 1, 0, 1, 0, 0, 0, 3, 2, 0, 0}},
      {280, {37}, 1, {1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 1}},
      {320, {}, 0, {1, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0}},
      {430, {}, 0, {1, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0}},
      {440, {}, 0, {1, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0}},
      {670, {}, 0, {1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
      {729, {}, 0, {1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
      {730, {}, 0, {1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    for (int& f : g_eventFlags) f = 0;
    for (int f : c.flags) g_eventFlags[f] = 1;
    g_storyProgress = c.progress;
    g_testPlayMode = c.testPlay;
    // Every key item is set to 9 first, so each expected value must come from the opening itself.
    for (int& k : g_keyItemOwned) k = 9;
    menu->state = PauseOpening;
    Frame();
    for (int i = 0; i < kKeyItemCount; ++i) EXPECT_EQ(g_keyItemOwned[i], c.owned[i]) << "key item " << i;
  }
}

TEST_F(PauseMenu, TheJewelEntryIsReachedFromProgress50AndTheCursorWrapsBothWays) {
  struct Case {
    int progress;
    int button;
    int from, to;
  };
  // The cursor wraps 0 to 6 and 6 to 0. Below progress 50 it skips entry 5 (4 to 6 and back); from
  // 50 entry 5 can be reached.
  const Case cases[] = {
      {0, GameButton::Left, 0, 6},   {0, GameButton::Right, 6, 0},  {0, GameButton::Right, 4, 6},
      {0, GameButton::Left, 6, 4},   {50, GameButton::Right, 4, 5}, {50, GameButton::Left, 6, 5},
  };
  for (const Case& c : cases) {
    // The trace packs progress, start and end into one number: 50, 6, 5 becomes 5065.
    SCOPED_TRACE(c.progress * 100 + c.from * 10 + c.to);
    g_storyProgress = c.progress;
    menu->state = PauseOpening;
    Frame();
    menu->topCursor = c.from;
    Press(c.button);
    EXPECT_EQ(menu->topCursor, c.to);
  }
  HeadlessClearLogs();
  // The last case leaves the cursor on entry 5, the jewels. Choosing it there is refused with the
  // miss sound.
  Press(GameButton::Action);  // on the jewels: refused, the menu stays on the top row
  EXPECT_EQ(menu->state, PauseTopMenu);
  EXPECT_EQ(Sounds(kSeGourdMiss), 1);
}

TEST_F(PauseMenu, ConsumablesHealWithinTheMaximaRefuseRevivingAndCuringAndRunOut) {
  // Character 1's maxima come from level stats. The assertion above 50 keeps the first case's 10 +
  // 40 = 50 from being capped.
  const int maxHp = GetLevelStat(1, 0), maxMp = GetLevelStat(1, 1);
  ASSERT_GT(maxHp, 50);
  struct Case {
    int slot, count;
    int hpBefore, mpBefore;
    int hpAfter, mpAfter;  // of character 1
    int countAfter, stateAfter;
  };
  // Healing is capped at the maximum: maxHp - 5 + 40 becomes maxHp. Refused items stay in the list
  // with their count unchanged. Using the last copy switches to PauseItemUsedUp.
  const Case cases[] = {
      {0, 3, 10, 0, 50, 0, 2, PauseItemTarget},              // +40 HP
      {0, 1, maxHp - 5, 0, maxHp, 0, 0, PauseItemUsedUp},    // capped; the last copy
      {3, 2, 10, 1, 10, std::min(41, maxMp), 1, PauseItemTarget},
      {13, 5, 1, 0, 1, 0, 5, PauseItemList},                 // sweet potato (revive): refused
      {12, 5, 1, 0, 1, 0, 5, PauseItemList},                 // hamburger (cure): refused
      {0, 1200, 10, 0, 50, 0, 999, PauseItemTarget},         // a count beyond 999 comes back in range
      {14, 1, 1, 0, maxHp, maxMp, 0, PauseItemUsedUp},       // garlic: both to the maximum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot * 10000 + c.count);
    // Only the case's slot is owned, so the list's cursor opens on it.
    for (int& n : g_itemCounts) n = 0;
    g_itemCounts[c.slot] = c.count;
    g_partyRecords[1].hp = c.hpBefore;
    g_partyRecords[1].mp = c.mpBefore;
    menu->state = PauseOpening;
    Frame();
    menu->topCursor = EntryItems;
    Press(GameButton::Action);
    ASSERT_EQ(menu->state, PauseItemList);
    ASSERT_EQ(menu->itemList.cursor, c.slot);
    HeadlessClearLogs();
    Press(GameButton::Action);
    // Reaching the target state means the item asks for a member. Any other state means Action was
    // refused, which must have played the miss sound.
    if (menu->state == PauseItemTarget) {
      Press(GameButton::Down);  // character 1
      ASSERT_EQ(menu->memberCursor, 1);
      Press(GameButton::Action);
    } else {
      EXPECT_EQ(Sounds(kSeGourdMiss), 1);
    }
    EXPECT_EQ(g_partyRecords[1].hp, c.hpAfter);
    EXPECT_EQ(g_partyRecords[1].mp, c.mpAfter);
    EXPECT_EQ(g_itemCounts[c.slot], c.countAfter);
    EXPECT_EQ(menu->state, c.stateAfter);
  }
  // Used up: 90 frames later the list is back, here empty.
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_EQ(menu->state, PauseItemList);
  EXPECT_EQ(menu->hasItems, 0);
}

TEST_F(PauseMenu, AnItemForAllHealsEveryMemberOnceAndTheMenuStaysWhileCopiesRemain) {
  for (int& n : g_itemCounts) n = 0;
  // Members 2 and 3 are outside the party and keep 1 HP. Members 0 and 1 go from 1 to 41. One copy
  // is left, so the menu stays on the target choice.
  g_itemCounts[6] = 2;  // sushi L, +40 HP to all
  g_partyMembership[2] = g_partyMembership[3] = 0;
  for (int c = 0; c < kPartySize; ++c) g_partyRecords[c].hp = 1;
  menu->state = PauseOpening;
  Frame();
  menu->topCursor = EntryItems;
  Press(GameButton::Action);
  Press(GameButton::Action);
  ASSERT_EQ(menu->allMembersTargeted, 1);
  Press(GameButton::Action);
  EXPECT_EQ(g_partyRecords[0].hp, 41);
  EXPECT_EQ(g_partyRecords[1].hp, 41);
  EXPECT_EQ(g_partyRecords[2].hp, 1);
  EXPECT_EQ(g_itemCounts[6], 1);
  EXPECT_EQ(menu->state, PauseItemTarget);
}

TEST_F(PauseMenu, AThirdWearerOfAPieceWithTwoCopiesIsRefusedWithText36) {
  int id = -1;
  // The first piece under 100 that has a slot and that all four characters may wear.
  for (int i = 0; i < 100 && id < 0; ++i) {
    const EquipRecord r = GetEquipRecord(i, nullptr);
    if (r.slot >= 0 && r.wearable[0] && r.wearable[1] && r.wearable[2] && r.wearable[3]) id = i;
  }
  ASSERT_GE(id, 0) << "no piece every character may wear";
  const int slot = GetEquipRecord(id, nullptr).slot;
  // Every member is set to the take-off entry 100 + slot, so nobody wears the piece at the start.
  for (PartyRecord& r : g_partyRecords) r.equipped[slot] = 100 + slot;
  for (int& n : g_equipCounts) n = 0;
  g_equipCounts[id] = 2;
  menu->state = PauseOpening;
  Frame();
  struct Step {
    int member;
    bool worn;
  };
  // With two copies, members 0 and 1 put it on and member 2 is refused with text 36. Member 0
  // choosing it again keeps it but plays the miss sound.
  for (const Step s : {Step{0, true}, Step{1, true}, Step{2, false}, Step{0, false}}) {
    SCOPED_TRACE(s.member);
    menu->memberCursor = s.member;
    menu->equipList.wearer = s.member;
    // EnterState and the cursor fields jump straight to this wearer's list with the piece
    // selected.
    menu->EnterState(PauseEquipList);
    menu->equipList.cursor = id;
    HeadlessClearLogs();
    Press(GameButton::Action);
    EXPECT_EQ(g_partyRecords[s.member].equipped[slot], s.worn ? id : (s.member == 0 ? id : 100 + slot));
    EXPECT_EQ(Sounds(s.worn ? kSeTrumpet2 : kSeGourdMiss), 1);
    if (!s.worn && s.member == 2) {
      EXPECT_EQ(menu->descriptionText, UiText(36));
    }
  }
  // A take-off entry empties the slot.
  menu->memberCursor = 0;
  menu->equipList.cursor = 100 + slot;
  Press(GameButton::Action);
  EXPECT_EQ(g_partyRecords[0].equipped[slot], 100 + slot);
}

TEST_F(PauseMenu, TheCarpetOffersThePlacesReachedInOneToThreeColumns) {
  struct Case {
    int flag0;
    int places, columns, rows;
  };
  // The places are the flag plus one, kept within 2..24: -7 and 0 give 2, 500 gives 24. There are
  // at most eight rows, and columns are places / 8 rounded up: 9 gives 2 columns, 17 gives 3.
  const Case cases[] = {{0, 2, 1, 2}, {1, 2, 1, 2}, {5, 6, 1, 6}, {8, 9, 2, 8},
                        {16, 17, 3, 8}, {23, 24, 3, 8}, {500, 24, 3, 8}, {-7, 2, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag0);
    g_eventFlags[kFlagSavePointsReached] = c.flag0;
    menu->ResetMenu();
    menu->BuildWarpOptions();
    menu->LayoutWarpMenu();
    EXPECT_EQ(menu->optionCount, c.places);
    EXPECT_EQ(menu->columns, c.columns);
    EXPECT_EQ(menu->rows, c.rows);
  }
  // Place 17 leads to map 242. The out-of-range ids 24 and -1 both give map 1.
  EXPECT_EQ(CarpetPlaceMap(17), 242);
  EXPECT_EQ(CarpetPlaceMap(24), 1);
  EXPECT_EQ(CarpetPlaceMap(-1), 1);
}

TEST_F(PauseMenu, TheCarpetAt220SpeaksTwoLinesAndDoesNotFly) {
  g_storyProgress = 220;
  menu->state = PauseOpening;
  Frame();
  menu->topCursor = EntryValuables;
  Press(GameButton::Action);
  // Key item 0, the carpet, heads the list. At progress 220, using it makes the menu busy and
  // queues its two lines on the next frame.
  ASSERT_EQ(menu->keyItemList.cursor, 0);
  Press(GameButton::Action);
  EXPECT_EQ(menu->state, PauseKeyItemUse);
  EXPECT_EQ(menu->busy, 1);
  Frame();
  EXPECT_EQ(QueuedKeys(), (std::vector<std::string>{"MEV020734", "MEV020735"}));
}

TEST_F(PauseMenu, TheCompassNamesTheOctantOfTheGoal) {
  struct Case {
    double degrees;
    const char* key;
  };
  // Each key covers a 45-degree sector, with the first sector running from 337.5 to 22.5. A NaN
  // angle gives "DUMMY".
  const Case cases[] = {
      {0, "OUK000004"},       {22.4999, "OUK000004"}, {22.5, "OUK000003"},   {67.5, "OUK000002"},
      {112.5, "OUK000001"},   {157.5, "OUK000008"},   {180, "OUK000008"},    {202.5, "OUK000007"},
      {247.5, "OUK000006"},   {292.5, "OUK000005"},   {337.4999, "OUK000005"}, {337.5, "OUK000004"},
      {359.99, "OUK000004"},  {std::nan(""), "DUMMY"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(CompassKey(c.degrees), c.key) << c.degrees;
  }

  // On map 72 the goal is cell (37, 17): standing left of it at its depth
  // the goal lies along +x, standing right of it along -x.
  g_currentMap = 72;
  g_storyProgress = 280;
  struct Place {
    double dx;
    const char* key;
  };
  for (const Place p : {Place{-100, "OUK000004"}, Place{100, "OUK000008"}}) {
    // A cell is 32 wide and 24 deep. Cell (37, 17) is centred at x = 37 * 32 - 16 = 1168 and z =
    // 17 * 24 - 12 = 396. Offsetting x by -100 or +100 puts the goal at 0 or 180 degrees.
    player->x = 37 * 32 - 16 + p.dx;
    player->z = 17 * 24 - 12;
    menu->state = PauseOpening;
    Frame();
    menu->EnterState(PauseKeyItemList);
    // Key item 3 is the compass. Its line is queued on the frame after Action.
    menu->keyItemList.cursor = 3;
    Press(GameButton::Action);
    Frame();
    EXPECT_EQ(QueuedKeys(), std::vector<std::string>{p.key});
    EXPECT_EQ(menu->busy, 1);
  }
}

TEST_F(PauseMenu, ThePhoneChoosesTheChapterByMapAndProgress) {
  struct Case {
    int map, progress, chapter;
  };
  // On map 5, progress 110 gives the map's own chapter but 120 gives chapter 2, so progress can
  // decide the chapter. Map 242 has no chapter (-1).
  const Case cases[] = {{13, 0, 0},   {5, 110, ChapterOfMap(5)}, {5, 120, 2}, {7, 240, 5},
                        {81, 0, 6},   {4, 330, 8}, {112, 0, 9}, {8, 380, 11}, {160, 470, 13},
                        {205, 0, 14}, {242, 0, -1}, {334, 0, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map * 1000 + c.progress);
    g_currentMap = c.map;
    g_storyProgress = c.progress;
    EXPECT_EQ(PhoneChapterIndex(), c.chapter);
  }
}

TEST_F(PauseMenu, ThePhonesTripCostsATenthOfTheMoneyAndMarksTheAssist) {
  struct Case {
    int money, left;
    int clearRate, assist;
    int chapter, progressAfter;
  };
  // The cost is a tenth rounded up: 9 loses 1, and 99999999 loses 10000000. An empty purse pays 0.
  // The assist is marked except at a clear rate of 100, and each chapter sets its own progress.
  const Case cases[] = {
      {1000, 900, 0, 1, 1, 110},  {9, 8, 99, 1, 6, 280},      {99999999, 89999999, 100, 0, 0, 50},
      {0, 0, 0, 1, 21, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    g_money = c.money;
    g_slotClearRate = c.clearRate;
    g_assistUsed = 0;
    g_storyProgress = 50;
    g_pushBlockReset = 0;
    menu->phoneChapter = c.chapter;
    menu->keyItemList.cursor = 10;
    menu->state = PauseKeyItemUse;
    // warpStep 1300 runs the step that applies the trip directly, without the dialogue before it.
    menu->warpStep = 1300;
    Frame();
    EXPECT_EQ(g_money, c.left);
    EXPECT_EQ(g_assistUsed, c.assist);
    EXPECT_EQ(g_storyProgress, c.progressAfter);
    // Only chapter 6 sets g_pushBlockReset.
    EXPECT_EQ(g_pushBlockReset, c.chapter == 6 ? 1 : 0);
  }
  // No chapter: nothing happens, back to the list.
  g_money = 1000;
  menu->phoneChapter = -1;
  menu->state = PauseKeyItemUse;
  menu->warpStep = 1300;
  Frame();
  EXPECT_EQ(g_money, 1000);
  EXPECT_EQ(menu->state, PauseKeyItemList);
}

TEST_F(PauseMenu, ThePhoneOnMap242SaysOnlyTheGreetingAndNoChapter) {
  g_currentMap = 242;
  menu->keyItemList.cursor = 10;
  menu->state = PauseKeyItemUse;
  // On map 242 the phone queues only the greeting lines and moves on to warpStep 100.
  menu->warpStep = 0;
  Frame();
  EXPECT_EQ(QueuedKeys(), (std::vector<std::string>{"TANUDEN01", "TANUDEN03"}));
  EXPECT_EQ(menu->warpStep, 100);
}

TEST_F(PauseMenu, AdviceTakesThePlaceThenTheProgressThenTheFallback) {
  struct Case {
    int map, progress;
    double x, y, z;
    std::vector<std::string> keys;
  };
  // The map and position win over the progress, and IKS000000 is the fallback. On map 105, x 479
  // gets the fallback and x 480 gets the place's lines. On map 235 at 580, x 600 and x 700 choose
  // different lines.
  const Case cases[] = {
      {13, 400, 0, 0, 0, {"IK0100000"}},
      {105, 0, 479, 0, 0, {"IKS000000"}},
      {105, 0, 480, 0, 0, {"IK0400071", "IK0400072"}},
      {3, 0, 0, 0, 0, {"IKS000000"}},
      {3, 15, 0, 0, 0, {"IKS000000"}},
      {81, 300, 0, 0, 0, {"IKS030500"}},
      {81, 280, 0, 0, 0, {"IK0302002", "IK0302003"}},
      {235, 580, 600, 0, 0, {"IKS060800", "IKS060801", "IKS060802", "IKS060803"}},
      {235, 580, 700, 0, 0, {"IKS060804"}},
      {3, 530, 0, 0, 0, {"IKS060600", "IKS060602"}},
      {9, 10, 0, 0, 0, {"IKS000101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map * 1000 + c.progress);
    g_currentMap = c.map;
    g_storyProgress = c.progress;
    std::vector<std::string> keys;
    for (const AdviceLine& line : ChooseAdvice(c.x, c.y, c.z)) keys.push_back(line.key);
    EXPECT_EQ(keys, c.keys);
  }
  // The fourth line of progress 580 goes to the lower window and hides.
  g_currentMap = 235;
  g_storyProgress = 580;
  const std::vector<AdviceLine> lines = ChooseAdvice(0, 0, 0);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].windowSlot, 1);
  EXPECT_EQ(lines[3].hideWhenDone, 1);
  EXPECT_EQ(lines[0].windowSlot, 0);
}

TEST_F(PauseMenu, AdviceKeepsTheMenuOpenUntilThePartyHasSpoken) {
  g_currentMap = 13;
  menu->topCursor = EntryAdvice;
  Press(GameButton::Action);
  ASSERT_EQ(menu->state, PauseAdvice);
  EXPECT_EQ(menu->busy, 1);
  // While advice is busy, Pause does not set the next update mode, so the menu stays open until
  // the lines are spoken.
  Press(GameButton::Pause);
  EXPECT_EQ(g_nextUpdateMode, 0);
  EXPECT_EQ(QueuedKeys(), std::vector<std::string>{"IK0100000"});
}

TEST_F(PauseMenu, StatusShowsNullAtLevel99AndJewelsHideFrom670To729) {
  EXPECT_EQ(ExpToNextText(99, 0), "ＮＵＬＬ");
  EXPECT_NE(ExpToNextText(98, 0), "ＮＵＬＬ");
  struct Case {
    int progress, jewels;
  };
  // The visible jewel masks grow with progress: 0x01 at 120, 0x3F at 669, and 0x7F from 730. None
  // are shown from 670 to 729.
  const Case cases[] = {{0, 0}, {120, 0x01}, {669, 0x3F}, {670, 0}, {700, 0}, {729, 0}, {730, 0x7F}};
  for (const Case& c : cases) {
    EXPECT_EQ(VisibleJewels(c.progress), c.jewels) << c.progress;
  }
}

TEST_F(PauseMenu, TheLeaderSwapHandsTheChoiceToThePlayerAndCloses) {
  menu->topCursor = EntrySwapLeader;
  Press(GameButton::Action);
  ASSERT_EQ(menu->state, PauseLeaderSwap);
  // Down moves to the next member and Action hands the swap to the player and closes the menu.
  Press(GameButton::Down);
  Press(GameButton::Action);
  EXPECT_EQ(player->memberSwitchRequest, 1);
  EXPECT_EQ(menu->closing, 1);
  // A party of one refuses the swap.
  g_partyMembership[1] = g_partyMembership[2] = g_partyMembership[3] = 0;
  menu->state = PauseOpening;
  Frame();
  EXPECT_EQ(menu->descriptionText, UiText(86));
  HeadlessClearLogs();
  Press(GameButton::Action);
  EXPECT_EQ(menu->state, PauseTopMenu);
  EXPECT_EQ(Sounds(kSeGourdMiss), 1);
}

}  // namespace
