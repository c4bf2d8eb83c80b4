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

// A full slot whose last character an older byte cut split reads as UTF-8
// without that piece; any other invalid field stays Windows-1252.
TEST(Win32Slots, AFullSlotCutInsideItsLastCharacterReadsAsUtf8) {
  const std::string debut = "\xc3\xa7" "a va d'\xc3\xa9t\xc3\xa9 ";  // "ça va d'été "
  const struct {
    std::string fin;
    bool plein;
    std::string texte;
  } rows[] = {
      {"\xc3", true, "ça va d'été "},
      {"\xe2\x82", true, "ça va d'été "},         // "€" cut after two of its bytes
      {"\xe2", true, "ça va d'été "},
      {"\xf0\x9f\x98", true, "ça va d'été "},    // an emoji cut
      {"\xc3", false, "Ã§a va d'Ã©tÃ© Ã"},       // not full: no cut of ours, 1252
      {"\xe0\x80", true, "Ã§a va d'Ã©tÃ© à€"},   // no character starts so
      {"\xc3" "a", true, "Ã§a va d'Ã©tÃ© Ãa"},   // a broken sequence before the end
  };
  for (const auto& r : rows) {
    const std::string octets = debut + r.fin;
    std::string champ(r.plein ? octets.size() + 1 : octets.size() + 5, '\0');
    std::memcpy(champ.data(), octets.data(), octets.size());
    EXPECT_EQ(win32::GetSlot(champ.data(), champ.size()), r.texte) << r.fin.size();
  }
  // An original store's "Envoyé" ends in byte E9 and reads as written.
  const char envoye[30] = "Envoy\xe9";
  EXPECT_EQ(win32::GetSlot(envoye, sizeof envoye), "Envoyé");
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
