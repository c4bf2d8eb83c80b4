// The resize pass's rules of the archive and FTP pages.
#include "archive/Archivage.h"
#include "shell/ReglesDisposition.h"

namespace ostrel {

using namespace disposition;

// Fills the table with the geometry of the archive pages. A rule gives one property of a control
// as a pixel constant plus terms; plus takes its constants as written and moins subtracts them.
// Rules after a page call belong to that page, which is why TabSheet5 is selected again for the
// middle column. A rule that reads another control's edge or width stands after the rules here
// that set it.
void regles_disposition_archivage(Table& t) {
  t.page("TabSheet5");
  t.une("PageControl6", P::Largeur, 257, {e(2)});
  // The page controls fill their page's height, as in the design.
  t.une("PageControl6", P::Hauteur, 28, {h});

  t.page("TabSheet10");
  // Both lists add the same e(2) as PageControl6, so they stay 48 pixels narrower than it (257 -
  // 209).
  t.plus(P::Largeur, {{"ListBox5", 209}, {"CheckListBox3", 209}}, {e(2)});
  t.une("CheckListBox3", P::Hauteur, -474, {h});
  t.une("Bevel9", P::Largeur, 246, {e(2)});
  t.une("Bevel9", P::Hauteur, -42, {h});
  t.une("SpeedButton31", P::Gauche, -30, {droite("ListBox5")});
  t.une("Image9", P::Gauche, 55, {e(4)});
  t.une("Label94", P::Gauche, 94, {e(4)});
  // Half the list's width, starting a quarter of the way in, keeps UpDown4 centred under ListBox5:
  // for a list 240 wide it is 120 wide and starts 60 pixels in.
  t.une("UpDown4", P::Largeur, 0, {largeur("ListBox5", 1, 2)});
  t.une("UpDown4", P::Gauche, 0, {gauche("ListBox5"), largeur("ListBox5", 1, 4)});
  t.une("UpDown4", P::Haut, -91, {h});
  t.une("SpeedButton130", P::Gauche, 15, {droite("UpDown4")});
  t.une("SpeedButton130", P::Haut, -91, {h});
  t.une("CheckBox8", P::Gauche, 26, {e(4)});
  t.une("CheckBox8", P::Haut, -55, {h});
  t.une("ComboBox10", P::Gauche, 50, {e(4)});
  t.une("ComboBox10", P::Haut, -59, {h});
  t.une("Label42", P::Gauche, 200, {e(4)});
  t.une("Label42", P::Haut, -52, {h});

  t.page("TabSheet11");
  t.plus(P::Largeur, {{"DriveComboBox3", 209}, {"DirectoryListBox3", 209}, {"FileListBox3", 209}},
         {e(2)});
  t.une("FileListBox3", P::Hauteur, -426, {h});
  // Measured back from the list's right edge, so the buttons follow it as the list widens;
  // SpeedButton97 stays 27 pixels left of SpeedButton98.
  t.moins(P::Gauche,
          {{"SpeedButton98", 40}, {"SpeedButton97", 67}, {"SpeedButton102", 90},
           {"SpeedButton100", 40}},
          {droite("FileListBox3")});
  t.une("SpeedButton100", P::Haut, -88, {h});
  t.moins(P::Haut, {{"Label161", 81}, {"Label162", 81}, {"Label170", 55}}, {h});
  t.une("Bevel23", P::Largeur, 246, {e(2)});
  t.une("Image1140", P::Gauche, 65, {e(4)});
  t.une("Label157", P::Gauche, 94, {e(4)});

  // Middle column.
  t.page("TabSheet5");
  t.plus(P::Gauche,
         {{"SpeedButton23", 264}, {"Image4", 380}, {"SpeedButton24", 264}, {"Image7", 380},
          {"ProgressBar6", 279}, {"Label40", 375}, {"ProgressBar9", 279}, {"Label167", 368},
          {"Label168", 384}, {"Label169", 392}},
         {e(2)});
  // Tops are counted up from the bottom, so the two button rows stay 115 pixels apart (403 - 288)
  // at any height.
  t.moins(P::Haut,
          {{"SpeedButton23", 403}, {"Image4", 403}, {"SpeedButton24", 288}, {"Image7", 288},
           {"ProgressBar6", 321}, {"Label40", 324}, {"ProgressBar9", 350}, {"Label167", 352},
           {"Label168", 352}, {"Label169", 352}},
          {h});
  t.plus(P::Gauche, {{"Panel16", 2}, {"Panel17", 2}}, {largeur("PageControl6")});
  // SpeedButton23 has its top at h - 403, which puts both panels at h - 363.
  t.plus(P::Haut, {{"Panel16", 40}, {"Panel17", 40}}, {haut("SpeedButton23")});

  // Right-hand column, anchored to the window's right edge.
  const Terme dlb = largeur("DirectoryListBox1", -1);
  t.une("DirectoryListBox1", P::Largeur, 177, {e(5)});
  // Subtracting the list's own width pins its right edge 50 pixels inside w. With w at 1000 and a
  // width of 200, the left is 750 and the right edge 950.
  t.une("DirectoryListBox1", P::Gauche, -50, {w, dlb});
  t.une("Bevel13", P::Largeur, 209, {e(5)});
  t.une("Bevel13", P::Gauche, -70, {w, dlb});
  t.une("Bevel13", P::Hauteur, -34, {h});
  t.plus(P::Largeur, {{"RadioGroup3", 177}, {"FileListBox1", 177}, {"DriveComboBox1", 153}},
         {e(5)});
  // These use the width of DirectoryListBox1 and not their own, so DriveComboBox1, 24 pixels
  // narrower, still lines up on the left.
  t.plus(P::Gauche, {{"RadioGroup3", -50}, {"FileListBox1", -50}, {"DriveComboBox1", -50}},
         {w, dlb});
  t.une("FileListBox1", P::Hauteur, -458, {h});
  // The frames Bevel13 and Bevel14 are not drawn: their edges move as those of
  // the lists they frame, which the rules read instead. Bevel13 starts 20
  // pixels left of DirectoryListBox1 and is 32 wider; Bevel14 starts 17 pixels
  // left of CheckListBox1 and is 32 wider.
  t.plus(P::Gauche,
         {{"Image120", -90 + 16}, {"Label21", -60 + 16}, {"RadioButton3", -60 + 16},
          {"RadioButton4", -10 + 16}},
         {gauche("DirectoryListBox1"), largeur("DirectoryListBox1", 1, 2)});
  // Placed from the right end of DriveComboBox1: SpeedButton44 starts 5 pixels after it, within
  // the 24 pixels by which the combo is narrower than the list.
  t.plus(P::Gauche,
         {{"SpeedButton44", 5}, {"SpeedButton55", -5}, {"SpeedButton56", -35},
          {"SpeedButton51", -5}, {"SpeedButton50", -30}, {"SpeedButton30", -40}},
         {gauche("DirectoryListBox1"), largeur("DriveComboBox1")});
  t.moins(P::Haut, {{"SpeedButton50", 64}, {"SpeedButton51", 64}, {"SpeedButton30", 23}}, {h});
  t.une("SpeedButton128", P::Haut, 0, {haut("SpeedButton30")});
  t.une("SpeedButton128", P::Gauche, -30, {gauche("SpeedButton30")});
  t.plus(P::Gauche,
         {{"Label110", 5}, {"Label118", 5}, {"Label22", 20}, {"Label120", 5}, {"Label121", 35}},
         {gauche("FileListBox1")});
  t.moins(P::Haut, {{"Label120", 55}, {"Label121", 55}}, {h});

  // Archive column, to the left of the right-hand column.
  t.une("CheckListBox1", P::Largeur, 257, {e(5)});
  // The right edge stays 100 pixels left of DirectoryListBox1, so this column moves with the
  // right-hand one and widens towards the left.
  t.une("CheckListBox1", P::Gauche, -100, {gauche("DirectoryListBox1"), largeur("CheckListBox1", -1)});
  t.une("ListBox6", P::Largeur, 257, {e(5)});
  t.une("ListBox6", P::Gauche, -100, {gauche("DirectoryListBox1"), largeur("ListBox6", -1)});
  t.une("ListBox6", P::Hauteur, -514, {h});
  t.une("Bevel14", P::Largeur, 289, {e(5)});
  // Left edge 85 + 289 = 374 pixels plus e(5) before DirectoryListBox1, against 100 + 257 = 357
  // for CheckListBox1: the 17 pixels between the two frames' left edges. A change to one pair of
  // constants must keep this difference.
  t.une("Bevel14", P::Gauche, -85, {gauche("DirectoryListBox1"), largeur("Bevel14", -1)});
  t.une("Bevel14", P::Hauteur, -34, {h});
  t.plus(P::Gauche,
         {{"SpeedButton125", -110 - 17}, {"SpeedButton124", -110 - 17}, {"SpeedButton127", -110 - 17}},
         {gauche("CheckListBox1")});
  t.moins(P::Haut, {{"SpeedButton125", 147}, {"SpeedButton124", 115}, {"SpeedButton127", 81}},
          {h});
  // The same two terms place CheckListBox1 at -100, so an offset here lies 100 pixels further in
  // from that list's left edge: Label98 at 15 starts 115 pixels in, Label99 at -70 starts 30 in.
  t.plus(P::Gauche,
         {{"Image110", -15}, {"Label98", 15}, {"Label99", -70}, {"ComboBox7", -24}, {"Label96", 34},
          {"Label97", 51}, {"Label102", -70}, {"Label103", -20}, {"Label114", -70},
          {"Label117", -31}},
         {gauche("DirectoryListBox1"), largeur("CheckListBox1", -1)});
  t.moins(P::Gauche,
          {{"SpeedButton45", 25}, {"SpeedButton49", 25}, {"SpeedButton126", 50},
           {"SpeedButton131", 25}, {"SpeedButton47", 51}, {"SpeedButton41", 25},
           {"SpeedButton48", 51}},
          {droite("CheckListBox1")});
  t.plus(P::Gauche,
         {{"SpeedButton29", 7}, {"Label101", 7}, {"Label106", 7}, {"Label115", 7},
          {"Label107", 26}, {"Label116", 47}, {"Label104", 7}, {"ProgressBar5", 7},
          {"Label35", 84}, {"Label189", 7}, {"Label105", 34}},
         {gauche("CheckListBox1")});
  t.une("UpDown2", P::Largeur, 0, {largeur("ListBox6", 1, 2)});
  t.une("UpDown2", P::Gauche, 0, {gauche("ListBox6"), largeur("ListBox6", 1, 4)});
  t.plus(P::Gauche, {{"SpeedButton43", 25}, {"SpeedButton42", 25}}, {droite("CheckListBox1")});
  t.moins(P::Haut,
          {{"UpDown2", 59}, {"Label104", 59}, {"Label105", 59}, {"SpeedButton48", 59},
           {"SpeedButton41", 59}, {"ProgressBar5", 14}, {"Label35", 17}, {"Label189", 31}},
          {h});
  // The -17 goes from the list to the left edge of Bevel14. With the fixed width of 385, the right
  // edge ends 27 pixels before CheckListBox1, 10 before Bevel14.
  t.une("PageControl4", P::Gauche, -395 - 17, {gauche("CheckListBox1")});
  t.une("PageControl4", P::Haut, -21, {haut("CheckListBox1")});
  // No terms: the width and height stay the same whatever the window's size; only the position
  // follows CheckListBox1.
  t.une("PageControl4", P::Largeur, 385, {});
  t.une("PageControl4", P::Hauteur, 588, {});
  t.plus(P::Gauche, {{"Panel7", -140 - 20}, {"Panel6", -140 - 20}},
         {gauche("DirectoryListBox1")});
  t.une("Panel7", P::Haut, 0, {bas("DirectoryListBox1")});
  // Starts 60 pixels above the bottom of FileListBox1, whose height follows h, while Panel7 starts
  // right at the bottom of DirectoryListBox1.
  t.une("Panel6", P::Haut, -60, {bas("FileListBox1")});
}

// The FTP page has a single set of rules: widths and left edges follow w, heights and tops follow
// h. DirectoryListBox takes both its width and its height from the window.
void regles_disposition_ftp(Table& t) {
  t.page("TabSheet9");
  t.moins(P::Largeur,
          {{"Panel14", 515}, {"CommandPanel", 525}, {"Panel11", 525}, {"DirectoryListBox", 525},
           {"Bevel22", 535}},
          {w});
  t.moins(P::Gauche,
          {{"SpeedButton81", 613}, {"Label150", 693}, {"Image1135", 565}, {"Image1133", 625}}, {w});
  // Follows SpeedButton81, placed just above: with w at 1000 that one is at 387 and this one at
  // 357.
  t.une("SpeedButton129", P::Gauche, -30, {gauche("SpeedButton81")});
  t.une("Panel15", P::Gauche, -334, {largeur("Panel13")});
  t.moins(P::Hauteur, {{"FileListBox2", 434}, {"DirectoryListBox", 298}}, {h});
  t.moins(P::Haut,
          {{"Bevel21", 53}, {"Label151", 38}, {"Label152", 16}, {"Image11199", 47}, {"Panel14", 59}},
          {h});
}

}  // namespace ostrel
