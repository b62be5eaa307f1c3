/*
 * Sweeps every player-visible master text after a fresh build through AllDoubleByte, which needs
 * an even length and a code page 932 lead byte at each even offset. The sweep covers 16 items, 4 ×
 * 5 skills, 106 equipment ids, 12 key items, the 4 party names and 100 messages in each of 2
 * languages.
 */
#include "master_fixture.h"

namespace {

using MasterTextsTest = MasterTablesTest;

// The fonts step two bytes at a time: a single-byte character in any master
// text would shift every glyph after it.
TEST_F(MasterTextsTest, EveryPlayerVisibleTextIsDoubleByte) {
  auto check = [](const std::string& text, const std::string& where) {
    EXPECT_TRUE(AllDoubleByte(text)) << where;
  };
  auto checkRecord = [&](const MasterRecord& r, const std::string& where) {
    check(r.nameJp, where + " nameJp");
    check(r.nameEn, where + " nameEn");
    check(r.textJp, where + " textJp");
    check(r.textEn, where + " textEn");
    // AllDoubleByte accepts an empty string, so the records also get a separate non-empty check.
    // Party names and messages get only the encoding check.
    EXPECT_FALSE(r.nameJp.empty()) << where;
    EXPECT_FALSE(r.nameEn.empty()) << where;
    EXPECT_FALSE(r.textJp.empty()) << where;
    EXPECT_FALSE(r.textEn.empty()) << where;
  };
  for (int i = 0; i < 16; ++i) checkRecord(g_itemTable[i], "item " + std::to_string(i));
  for (int c = 0; c < 4; ++c)
    for (int m = 0; m < 5; ++m) checkRecord(g_skillTable[c][m], "skill " + std::to_string(c) + "." + std::to_string(m));
  for (int id = 0; id < 106; ++id) checkRecord(g_equipTable[id], "equipment " + std::to_string(id));
  for (int i = 0; i < 12; ++i) checkRecord(g_keyItemTable[i], "key item " + std::to_string(i));
  for (int c = 0; c < 4; ++c) {
    check(g_partyRecords[c].nameJp, "party name " + std::to_string(c));
    check(g_partyRecords[c].nameEn, "party name " + std::to_string(c));
  }
  for (int lang = 0; lang < 2; ++lang)
    for (int n = 0; n < 100; ++n)
      check(g_uiMessages[lang][n], "message " + std::to_string(lang) + "." + std::to_string(n));
}

}  // namespace
