/*
 * Maps DirectInput key codes and pad-mask bit numbers to the full-width labels of the
 * key-assignment screen. Keys are found by table lookup, and button numbers are spelled out of
 * full-width digits.
 */
#include "screens/key_names.h"

#include <iterator>

namespace {

struct KeyNameRow {
  int code;
  const char* name;
};

// The only keys that can be assigned, by DirectInput key code.
constexpr KeyNameRow kKeyNames[] = {
    {2, "１"},   {3, "２"},   {4, "３"},   {5, "４"},   {6, "５"},   {7, "６"},
    {8, "７"},   {9, "８"},   {10, "９"},  {11, "０"},  {12, "ー"},  {16, "Ｑ"},
    {17, "Ｗ"},  {18, "Ｅ"},  {19, "Ｒ"},  {20, "Ｔ"},  {21, "Ｙ"},  {22, "Ｕ"},
    {23, "Ｉ"},  {24, "Ｏ"},  {25, "Ｐ"},  {26, "「"},  {27, "」"},  {30, "Ａ"},
    {31, "Ｓ"},  {32, "Ｄ"},  {33, "Ｆ"},  {34, "Ｇ"},  {35, "Ｈ"},  {36, "Ｊ"},
    {37, "Ｋ"},  {38, "Ｌ"},  {39, "＋"},  {43, "＿"},  {44, "Ｚ"},  {45, "Ｘ"},
    {46, "Ｃ"},  {47, "Ｖ"},  {48, "Ｂ"},  {49, "Ｎ"},  {50, "Ｍ"},  {51, "＜"},
    {52, "＞"},  {53, "？"},  {57, "スペース"}, {125, "￥"}, {144, "＾"}, {145, "＠"},
    {146, "＊"}, {200, "↑キー"}, {203, "←キー"}, {205, "→キー"}, {208, "↓キー"},
};
// Guards the table length, so adding or removing a key must also change this count.
static_assert(std::size(kKeyNames) == 53);

constexpr const char* kPadDirectionNames[4] = {"↓パッド", "←パッド", "→パッド", "↑パッド"};
constexpr const char* kFullWidthDigits[10] = {"０", "１", "２", "３", "４",
                                              "５", "６", "７", "８", "９"};

}  // namespace

// A linear search: the first row with the code wins, and a code not listed yields an empty string.
std::string KeyName(int code) {
  for (const KeyNameRow& row : kKeyNames)
    if (row.code == code) return row.name;
  return "";
}

std::string PadButtonName(int bit) {
  if (bit < 0 || bit > 31) return "";
  if (bit < 4) return kPadDirectionNames[bit];
  // Bits 0..3 are the directions, so bit 4 is button 1. Bit 31 gives 28, spelled as the tens digit
  // and then the ones digit.
  const int number = bit - 3;
  std::string name;
  if (number >= 10) name += kFullWidthDigits[number / 10];
  name += kFullWidthDigits[number % 10];
  return name;
}
