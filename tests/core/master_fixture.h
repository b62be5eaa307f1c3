// Builds the master tables the way start-up does and puts back the state the
// master-data tests change, so each test starts from a fresh game.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/equipment_table.h"
#include "core/game_state.h"
#include "core/item_tables.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "core/ui_messages.h"

class MasterTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  // Later tests in the same program find the tables as start-up leaves them.
  void TearDown() override { FreshGame(); }

  static void FreshGame() {
    BuildPartyTable();
    BuildItemTable();
    BuildSkillTable();
    BuildEquipmentTable();
    BuildMessageTable();
    BuildKeyItemTable();
    for (int& flag : g_eventFlags) flag = 0;
    const int positions[4] = {0, 1, 3, 2};
    for (int c = 0; c < 4; ++c) g_battlePosition[c] = positions[c];
    g_language = 0;
    g_storyProgress = 0;
    g_testPlayMode = 0;
    for (unsigned char& option : g_testPlayOptions) option = 0;
  }
};

// True when the text is made only of two-byte code page 932 characters: the
// fonts step two bytes at a time and have no glyphs for single bytes.
inline bool AllDoubleByte(const std::string& text) {
  if (text.size() % 2 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) return false;
  }
  return true;
}
