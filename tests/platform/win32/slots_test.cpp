#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/win32/TextSlot.h"

TEST(Win32Slots, ReadsUtf8AsIsAndOlderBytesAsWindows1252) {
  const struct {
    std::string bytes;
    std::string text;
  } rows[] = {
      {"Caf\xc3\xa9", "Café"},                  // UTF-8
      {"Caf\xe9", "Café"},                      // Windows-1252
      {"Robe d'\xe9t\xe9", "Robe d'été"},
      {"\x80 \x8a \x92 \x9c \x9f", "€ Š ’ œ Ÿ"},  // the 0x80-0x9F block
      {"\x81\x8d", "\xc2\x81\xc2\x8d"},         // unassigned: their C1 code points
      {"\xc3(", "Ã("},                          // a broken sequence is 1252 too
      {"\xed\xa0\x80", "í\xc2\xa0€"},           // an encoded surrogate is no UTF-8
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& r : rows) {
    std::array<char, 30> field{};
    std::memcpy(field.data(), r.bytes.data(), r.bytes.size());
    EXPECT_EQ(win32::GetSlot(field.data(), field.size()), r.text) << r.bytes;
  }
}

TEST(Win32Slots, StopsAtTheTerminatorOrTheFieldsEnd) {
  const char withGarbage[8] = {'a', 'b', '\0', 'z', 'z', 'z', 'z', 'z'};
  EXPECT_EQ(win32::GetSlot(withGarbage, sizeof withGarbage), "ab");
  const char full[4] = {'w', 'x', 'y', 'z'};
  EXPECT_EQ(win32::GetSlot(full, sizeof full), "wxyz");
}

TEST(Win32Slots, RoundTripsThroughAField) {
  for (const std::string text : {"", "Utilisateur", "C:\\App\\Images\\2014\\Été", "日本語のファイル"}) {
    std::array<char, 260> field{};
    win32::SetSlot(field.data(), field.size(), text);
    EXPECT_EQ(win32::GetSlot(field.data(), field.size()), text);
  }
}

TEST(Win32Slots, CutsALongTextAtACharacterBoundaryAndLeavesTheRestOfTheField) {
  std::array<char, 6> field;
  field.fill('x');
  win32::SetSlot(field.data(), field.size(), "ééé");  // 6 bytes; room for 5
  EXPECT_EQ(std::string(field.data(), 4), "éé");
  EXPECT_EQ(field[4], '\0');
  EXPECT_EQ(field[5], 'x');
  EXPECT_EQ(win32::GetSlot(field.data(), field.size()), "éé");

  std::array<char, 10> wide;
  wide.fill('q');
  win32::SetSlot(wide.data(), wide.size(), "ab");
  EXPECT_EQ(std::string(wide.data(), 3), std::string("ab\0", 3));
  for (std::size_t i = 3; i < wide.size(); ++i) EXPECT_EQ(wide[i], 'q') << i;

  char one = 'x';
  win32::SetSlot(&one, 1, "abc");
  EXPECT_EQ(one, '\0');
}

TEST(Win32Slots, CutUtf8NeverSplitsACharacter) {
  const struct {
    std::string text;
    std::size_t max;
    std::string cut;
  } rows[] = {
      {"abc", 2, "ab"},   {"abc", 3, "abc"},  {"abc", 10, "abc"}, {"é", 1, ""},
      {"aé", 2, "a"},     {"a€", 3, "a"},     {"a€", 4, "a€"},    {"a😀b", 4, "a"},
      {"a😀b", 5, "a😀"}, {"", 0, ""},        {"abc", 0, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(win32::CutUtf8(r.text, r.max), r.cut) << r.text << " " << r.max;
}

TEST(Win32Slots, APathThatDoesNotFitIsRefusedAndTheFieldKept) {
  const std::string accents = std::string(8, 'a') + "éé";  // 10 characters, 12 bytes in UTF-8
  const struct {
    std::string path;
    bool fits;
    std::string bytes;  // what the field then holds
  } rows[] = {
      {"C:\\a\\b.bmp", true, "C:\\a\\b.bmp"},
      {std::string(11, 'p'), true, std::string(11, 'p')},  // width less one
      {std::string(12, 'p'), false, "old"},
      {std::string(9, 'a') + "é", true, std::string(9, 'a') + "é"},  // 11 bytes: UTF-8 fits
      // Too long in UTF-8, as an older store's path read back: kept in Windows-1252.
      {accents, true, std::string(8, 'a') + "\xe9\xe9"},
      {std::string(9, 'a') + "€œ", true, std::string(9, 'a') + "\x80\x9c"},
      {std::string(10, 'a') + "€œ", false, "old"},  // 12 characters
      {std::string(6, 'a') + "日本", false, "old"},   // no Windows-1252 form
      {std::string("a\0b", 3), false, "old"},      // a NUL would cut it
  };
  for (const auto& r : rows) {
    std::array<char, 12> field{};
    std::memcpy(field.data(), "old", 4);
    EXPECT_EQ(win32::SetPathSlot(field.data(), field.size(), r.path), r.fits) << r.path;
    EXPECT_EQ(std::string(field.data()), r.bytes) << r.path;
    if (r.fits) {
      EXPECT_EQ(win32::GetSlot(field.data(), field.size()), r.path);
    }
  }
}
