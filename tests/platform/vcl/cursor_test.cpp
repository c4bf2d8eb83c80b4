// The program's own cursors, loaded by resource name, and the screen's table.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

// Checks cursors looked up by resource name through LoadCursor and cursors reached by number
// through the screen's table. One test asks for each name the program ships and for some it does
// not. The other stores loaded cursors in Screen under a number, then looks at what a panel using
// that number shows. Screen is shared by the whole process, so an entry stored here stays until a
// test clears it.
TEST(VclCursors, TheProgramShipsItsFortyOneCursorsAndNoOthers) {
  std::vector<std::string> names;
  for (int k = 1; k <= 22; ++k) names.push_back("CURSEUR" + std::to_string(k));
  for (int k = 1; k <= 10; ++k) names.push_back("AER" + std::to_string(k));
  for (const char* g : {"G", "P", "CAR", "LD", "LG", "DD", "DG", "CR", "MO"})
    names.push_back(std::string("GOUT_") + g);
  // 22 + 10 + 9 names: a loop bound or suffix changed by mistake stops here.
  ASSERT_EQ(names.size(), 41u);
  for (const std::string& n : names) EXPECT_NE(LoadCursor(HInstance, n.c_str()), nullptr) << n;
  for (const char* missing : {"FILL", "PLUS", "DRAW", "ERASE", "RIEN", "CURSEUR23", ""})
    EXPECT_EQ(LoadCursor(HInstance, missing), nullptr) << missing;
  // Case does not matter, and both spellings give the same handle.
  EXPECT_EQ(LoadCursor(HInstance, "curseur1"), LoadCursor(HInstance, "CURSEUR1"));
}

TEST(VclCursors, TheScreenTableReachesTheControlsUsingANumber) {
  auto* f = NewForm<TForm>(Application);
  auto* panel = new TPanel(f);
  panel->SetParent(f);
  panel->SetCursor(10);  // before the table has it: the default arrow
  EXPECT_TRUE(WidgetProbe::CursorIsDefault(panel));
  Screen->SetCursorAt(10, LoadCursor(HInstance, "CURSEUR1"));
  EXPECT_NE(Screen->CursorAt(10), nullptr);
  // The panel was not touched since: storing the cursor updates controls already using the number.
  EXPECT_FALSE(WidgetProbe::CursorIsDefault(panel));
  EXPECT_EQ(WidgetProbe::CursorSize(panel).x, 32);
  // Storing no cursor leaves the number without one.
  Screen->SetCursorAt(5, LoadCursor(HInstance, "FILL"));
  EXPECT_EQ(Screen->CursorAt(5), nullptr);
  panel->SetCursor(5);
  EXPECT_TRUE(WidgetProbe::CursorIsDefault(panel));
  panel->SetCursor(crHandPoint);
  EXPECT_FALSE(WidgetProbe::CursorIsDefault(panel));
  EXPECT_NE(Screen->CursorAt(crHourGlass), nullptr);
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  Screen->SetCursorAt(10, nullptr);  // the screen's table outlives the test
}
