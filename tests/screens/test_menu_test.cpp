// The developer test menu: its effects keep every value in range, the
// test-play switches change only in test-play mode, and its screens are
// reached and left through the pause menu's key-item use.
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "screens/pause_menu.h"
#include "screens/test_menu.h"
#include "screens_fixture.h"
#include "ui/seni_feedio.h"

namespace {

class TestMenu : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    ResetSceneForTest();
    g_testPlayMode = 1;
    player = Spawn(new C_kikuo(200, 100, 100));
    menu = Spawn(new C_pauseMenu(player));
  }
  void TearDown() override {
    g_testPlayMode = 0;
    for (unsigned char& b : g_testPlayOptions) b = 0;
    for (int& v : g_testPlayValues) v = 0;
    g_updateMode = ModePlay;
    ScreensFixture::TearDown();
  }
  void Frame(std::vector<int> pressed = {}) {
    for (int b = 0; b < kGameButtonCount; ++b) g_padHold[g_buttonPadMap[b]] = 0;
    for (int b : pressed) g_padHold[g_buttonPadMap[b]] = 1;
    menu->Update();
  }

  // Opens the machine from the key-item list: its main menu is built.
  void OpenMachine() {
    g_updateMode = ModePauseMenu;
    Frame();
    menu->EnterState(PauseKeyItemList);
    menu->keyItemList.cursor = 11;
    Frame({GameButton::Action});
    Frame();
    ASSERT_EQ(menu->warpStep, 1);
  }
  // Moves the cursor of the menu on screen to option k (column-major, the
  // cursor on option 0) and decides it.
  void Choose(int k) {
    for (int c = 0; c < k / menu->rows; ++c) Frame({GameButton::Right});
    for (int r = 0; r < k % menu->rows; ++r) Frame({GameButton::Down});
    Frame({GameButton::Action});
  }
  // The map change a decision asked for; -1 when none.
  static int RequestedMap() {
    for (C_obj* o : g_liveObjectList)
      if (auto* f = dynamic_cast<C_SeniFeedio*>(o); f != nullptr && f->lifeState == 1) return f->targetMap;
    return -1;
  }

  C_kikuo* player = nullptr;
  C_pauseMenu* menu = nullptr;
};

TEST_F(TestMenu, LevelHpAndMpStayInRange) {
  struct Case {
    int entry, option;  // entry 1 level, 2 HP, 3 MP; options -1, +1, -10, +10, -100, +100
    int level, hp, mp;  // before
    int levelAfter, hpAfter, mpAfter;  // -1: the level row's maximum
  };
  const Case cases[] = {
      {1, 3, 95, 1, 1, 99, -1, -1},  {1, 2, 5, 1, 1, 1, -1, -1},  {1, 0, 1, 1, 1, 1, -1, -1},
      {2, 4, 10, 50, 3, 10, 1, 3},   {2, 5, 10, 50, 3, 10, -1, 3}, {3, 4, 10, 50, 3, 10, 50, 0},
      {3, 5, 10, 50, 3, 10, 50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry * 100 + c.option);
    PartyRecord& r = g_partyRecords[1];
    r.level = c.level;
    r.hp = c.hp;
    r.mp = c.mp;
    menu->testCharacter = 1;
    ApplyTestMenuChoice(*menu, c.entry, c.option);
    EXPECT_EQ(r.level, c.levelAfter);
    EXPECT_EQ(r.hp, c.hpAfter < 0 ? GetLevelStat(1, 0) : c.hpAfter);
    EXPECT_EQ(r.mp, c.mpAfter < 0 ? GetLevelStat(1, 1) : c.mpAfter);
  }
  // Level 99 came with its EXP and every move learned up to it.
  g_partyRecords[1].level = 95;
  ApplyTestMenuChoice(*menu, 1, 3);
  EXPECT_EQ(g_partyRecords[1].exp, ExpForLevel(99));
  for (int move = 0; move < kSkillMoves; ++move) {
    const SkillRecord s = GetSkillRecord(1, move, nullptr);
    if (s.learnLevel >= 0 && s.learnLevel <= 99) {
      EXPECT_EQ(s.learned, 1) << move;
    }
  }
}

TEST_F(TestMenu, TheControlledCharacterStaysInThePartyAndOthersToggle) {
  g_controlledMember = 0;
  g_partyMembership[0] = 1;
  g_partyMembership[2] = 0;
  ApplyTestMenuChoice(*menu, 0, 0);
  EXPECT_EQ(g_partyMembership[0], 1);
  ApplyTestMenuChoice(*menu, 0, 2);
  EXPECT_EQ(g_partyMembership[2], 1);
  ApplyTestMenuChoice(*menu, 0, 2);
  EXPECT_EQ(g_partyMembership[2], 0);
}

TEST_F(TestMenu, EquipmentSetToNoneKeepsThePiecesWorn) {
  for (PartyRecord& r : g_partyRecords)
    for (int s = 0; s < kEquipSlots; ++s) r.equipped[s] = 100 + s;
  g_partyRecords[0].equipped[0] = 3;
  g_partyRecords[1].equipped[2] = 60;
  g_partyRecords[2].equipped[2] = 60;
  ApplyTestMenuChoice(*menu, 6, 0);
  EXPECT_EQ(g_equipCounts[3], 1);
  EXPECT_EQ(g_equipCounts[60], 2);
  EXPECT_EQ(g_equipCounts[4], 0);
  ApplyTestMenuChoice(*menu, 6, 3);
  EXPECT_EQ(g_equipCounts[4], 999);
  ApplyTestMenuChoice(*menu, 5, 2);
  for (int n : g_itemCounts) {
    EXPECT_EQ(n, 4);
  }
}

TEST_F(TestMenu, CountersAndMoneyAreClamped) {
  struct Case {
    int entry, option, repeat;
    int* value;
    int expected;
  };
  g_growingSkillPower = 150;
  g_testPlayValues[TestActionCount] = 2;
  g_testPlayValues[TestSwitchValue] = 0;
  g_money = 5;
  const Case cases[] = {
      {11, 1, 3, &g_growingSkillPower, 150},  {11, 2, 9, &g_growingSkillPower, 400},
      {11, 0, 1, &g_growingSkillPower, 150},  {11, 3, 1, &g_growingSkillPower, 400},
      {12, 2, 5, &g_testPlayValues[TestActionCount], 2},
      {12, 3, 1200, &g_testPlayValues[TestActionCount], 999},
      {28, 2, 3, &g_testPlayValues[TestSwitchValue], 0},
      {28, 3, 20, &g_testPlayValues[TestSwitchValue], 9},
      {14, 1, 10, &g_money, 0},               {14, 9, 1, &g_money, 99999999},
      {14, 8, 1, &g_money, 99999999},         {14, 0, 1, &g_money, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry * 100 + c.option);
    for (int i = 0; i < c.repeat; ++i) ApplyTestMenuChoice(*menu, c.entry, c.option);
    EXPECT_EQ(*c.value, c.expected);
  }
}

TEST_F(TestMenu, SwitchesChangeOnlyInTestPlayMode) {
  struct Case {
    int entry, option, byte;
  };
  const Case cases[] = {{4, 0, 0}, {7, 0, 2}, {8, 0, 4}, {9, 0, 3}, {10, 0, 1}, {12, 0, 5},
                        {13, 0, 6}, {15, 0, 7}, {16, 0, 8}, {18, 0, 9}, {19, 0, 10}, {20, 0, 11},
                        {22, 2, 12}, {22, 0, 13}, {23, 0, 14}, {28, 0, 15}};
  for (const unsigned char mode : {0, 1}) {
    g_testPlayMode = mode;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.entry * 10 + mode);
      g_testPlayOptions[c.byte] = 0;
      ApplyTestMenuChoice(*menu, c.entry, c.option);
      EXPECT_EQ(g_testPlayOptions[c.byte], mode);
      ApplyTestMenuChoice(*menu, c.entry, c.option + 1);
      EXPECT_EQ(g_testPlayOptions[c.byte], 0);
    }
  }
}

TEST_F(TestMenu, PresetsSetThePartyLevelsAndGear) {
  ApplyTestPreset(0);
  EXPECT_EQ(std::vector<int>(g_partyMembership, g_partyMembership + 4), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(g_partyRecords[0].level, 1);
  EXPECT_EQ(g_partyRecords[0].equipped[0], 0);
  EXPECT_EQ(g_partyRecords[0].equipped[1], 9);
  EXPECT_EQ(g_equipCounts[50], 4);
  ApplyTestPreset(24);
  for (int c = 0; c < kPartySize; ++c) {
    EXPECT_EQ(g_partyMembership[c], 1);
    EXPECT_EQ(g_partyRecords[c].level, 99);
    EXPECT_EQ(g_partyRecords[c].hp, GetLevelStat(c, 0));
  }
  EXPECT_EQ(g_partyRecords[3].equipped[0], 47);
  EXPECT_EQ(g_partyRecords[3].equipped[1], 51);
}

TEST_F(TestMenu, TheMachineOpensFromTheKeyItemListAndCancelsBackToIt) {
  g_updateMode = ModePauseMenu;
  Frame();  // the opening reset: test play owns key item 11
  ASSERT_EQ(g_keyItemOwned[11], 1);
  menu->EnterState(PauseKeyItemList);
  menu->keyItemList.cursor = 11;
  Frame({GameButton::Action});
  ASSERT_EQ(menu->state, PauseKeyItemUse);
  Frame();
  EXPECT_EQ(menu->headers[0], "テストプレイマシーン");
  EXPECT_EQ(menu->optionCount, 30);
  EXPECT_EQ(menu->columns, 2);
  // Entry 1 (column 0, row 1) opens the character choice in the same frame.
  Frame({GameButton::Down});
  Frame({GameButton::Action});
  EXPECT_EQ(menu->warpStep, 110);
  EXPECT_EQ(menu->headers[0], "キャラせんたく");
  Frame({GameButton::Jump});
  EXPECT_EQ(menu->warpStep, 0);
  Frame();
  Frame({GameButton::Jump});
  EXPECT_EQ(menu->state, PauseKeyItemList);
}

// Deciding a page lists its 25 chest areas and waits; only a destination
// decided there warps, to the map of that page's row.
TEST_F(TestMenu, TheChestWarpListsThePageAndWarpsToTheChosenArea) {
  struct Case {
    int page;
    const char* first;  // the page's first destination
    int destination;
    int map;
  };
  const Case cases[] = {
      {0, "ゆきみちエリアＡ", 3, 21}, {1, "かいがんエリアＫ", 3, 142}, {2, "れっしゃＤＮ", 10, 266}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    OpenMachine();
    Choose(26);
    ASSERT_EQ(menu->headers[0], "ページせんたく");
    Choose(c.page);
    EXPECT_EQ(RequestedMap(), -1) << "deciding the page warped";
    EXPECT_EQ(menu->headers[0], "いきさきせんたく");
    EXPECT_EQ(menu->optionCount, 25);
    EXPECT_EQ(menu->columns, 3);
    EXPECT_EQ(menu->options[0], c.first);
    // Cancelling goes back to the pages, and the page leads here again.
    Frame({GameButton::Jump});
    Frame();
    ASSERT_EQ(menu->headers[0], "ページせんたく");
    Choose(c.page);
    Frame();
    EXPECT_EQ(RequestedMap(), -1);
    Choose(c.destination);
    EXPECT_EQ(RequestedMap(), c.map);
    EXPECT_EQ(menu->warpStep, 2699);
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<C_SeniFeedio*>(o) != nullptr) o->lifeState = 2;
    menu->EnterState(PauseOpening);
  }
}

// The multiple-action screen raises a count below 2 when it is built and
// shows the raised count at once.
TEST_F(TestMenu, TheMultipleActionScreenShowsTheCountItRaised) {
  g_testPlayValues[TestActionCount] = 0;
  OpenMachine();
  Choose(12);
  EXPECT_EQ(g_testPlayValues[TestActionCount], 2);
  EXPECT_EQ(menu->headers[1], "げんざいのかいすうは２");
  Choose(3);  // one more
  EXPECT_EQ(menu->headers[1], "げんざいのかいすうは３");
}

// "No" to going back to the title plays the cancel sound and shows the main
// menu again; "yes" fades to the title map.
TEST_F(TestMenu, BackToTheTitleCancelsWithTheCancelSound) {
  OpenMachine();
  Choose(29);
  ASSERT_EQ(menu->headers[0], "タイトルにもどるか？");
  HeadlessClearLogs();
  Choose(1);
  EXPECT_EQ(SoundStarts(kSeDecide), 1);
  EXPECT_EQ(SoundStarts(kSeCancel), 1);
  Frame();
  EXPECT_EQ(menu->headers[0], "テストプレイマシーン");
  Choose(29);
  Choose(0);
  EXPECT_EQ(RequestedMap(), 0);
  EXPECT_EQ(menu->warpStep, 2999);
}

}  // namespace
