// The resize pass's rules of the mail page.
#include "mail/Courrier.h"
#include "shell/ReglesDisposition.h"

namespace ostrel {

using namespace disposition;

// Fills the table with position and size rules, page by page: a control, a property, a number and
// the measures it is combined with. plus adds the number to the measures, moins takes it away from
// them, and une states one rule with a signed number. A rule that reads another control stands
// after the rules that set that control here, an order to keep when moving one.
void regles_disposition_mail(Table& t) {
  t.page("TabSheet2");
  t.plus(P::Gauche,
         {{"Memo4", 120},        {"SpeedButton8", 120},  {"Image2", 52},       {"Label17", 128},
          {"Image8", 118},       {"Label119", 144},      {"Label16", 40},      {"Edit10", 144},
          {"Label15", 40},       {"Edit9", 144},         {"Label14", 40},      {"ComboBox11", 144},
          {"SpeedButton71", 302}, {"Label13", 40},       {"ComboBox8", 144},   {"SpeedButton40", 302},
          {"Label19", 336},      {"Label18", 336},       {"ProgressBar2", 48}, {"Label56", 176},
          {"Label20", 45},       {"Label23", 128},       {"Label32", 166},     {"Label192", 144},
          {"RadioGroup2", 48},   {"Bevel37", 32},        {"Bevel36", 32},      {"RadioButton2", 56},
          {"RadioButton1", 56},  {"SpeedButton58", 222}, {"SpeedButton46", 250}, {"CheckBox7", 226},
          {"ComboBox9", 250},    {"Label41", 350},       {"Label57", 216},     {"Label12", 280},
          {"Label84", 360},      {"SpeedButton10", 40},  {"Bevel4", 4},        {"Panel4", 220}},
         {e(20)});
  // With E at 300, Memo4 starts at 120 + 15 = 135 and is 265 + 20 = 285 wide, so its right edge is
  // at 420.
  t.plus(P::Largeur, {{"Memo4", 265}, {"Bevel37", 393}}, {e(15)});
  t.plus(P::Gauche,
         {{"CheckListBox2", 456}, {"Label131", 336},    {"Label25", 464},     {"CheckBox6", 464},
          {"Image111", 576},      {"Label43", 464},     {"Label46", 464},     {"Label54", 564},
          {"UpDown1", 464},       {"SpeedButton12", 584}, {"GroupBox2", 456}, {"Bevel7", 456},
          {"Label129", 472},      {"Image1111", 473},   {"ComboBox13", 516},  {"Label55", 540},
          {"SpeedButton7", 464},  {"SpeedButton15", 556}, {"ProgressBar3", 584}},
         {e(5)});
  // Label80's left in each language comes from the language table, with E/5.
  t.plus(P::Largeur, {{"CheckListBox2", 273}, {"Bevel7", 273}, {"ComboBox13", 165}}, {e(5)});
  // These take half of E where the attachment list takes a fifth. At E = 300 the list ends at 516
  // + 333 = 849 and PageControl7 starts at 926, so the gap between them widens with E.
  t.plus(P::Gauche, {{"PageControl7", 776}, {"SpeedButton132", 750}}, {e(2)});
  t.plus(P::Largeur, {{"PageControl7", 218}}, {e(2)});
  t.une("PageControl7", P::Hauteur, 28, {h});
  // Tops counted up from the height h, so these controls stay at the bottom: at h = 700,
  // SpeedButton8 is at 658.
  t.moins(P::Haut,
          {{"SpeedButton8", 42},  {"Label46", 227},     {"Label54", 227},       {"UpDown1", 203},
           {"SpeedButton12", 207}, {"SpeedButton11", 207}, {"GroupBox2", 171},  {"Panel19", 571},
           {"SpeedButton57", 142}, {"Bevel7", 99},      {"Label129", 56},       {"Image1111", 89},
           {"ComboBox13", 86},    {"Label55", 56},      {"SpeedButton7", 32},   {"SpeedButton15", 32},
           {"ProgressBar3", 24},  {"Panel21", 579}},
          {h});
  // Heights that absorb the change in h: at 700, Memo4 is 162 high and CheckListBox2 354.
  t.moins(P::Hauteur, {{"Memo4", 538}, {"CheckListBox2", 346}, {"Bevel4", 2}, {"Bevel37", 114}},
          {h});
  // Aligned on the message's right edge, so they follow both its left and its width: with that
  // edge at 420, Edit11 starts at 340.
  t.moins(P::Gauche, {{"Label204", 30}, {"Label205", 40}, {"Edit11", 80}, {"SpeedButton39", 80}},
          {droite("Memo4")});
  t.plus(P::Haut, {{"Label204", 5}, {"Label205", 5}}, {bas("Memo4")});
  // On this page the date field and "Retrait" sit under the message, and the
  // attachment captions under "Nouveau message": they keep their distance as
  // the message grows and the button moves.
  t.plus(P::Haut, {{"Edit11", 5}, {"SpeedButton39", 33}}, {bas("Memo4")});
  t.plus(P::Haut, {{"Label59", 11}, {"Label119", 11}}, {bas("SpeedButton8")});
  // SpeedButton11 and SpeedButton57 share a left; their tops, h - 207 and h - 142, keep them
  // apart.
  t.moins(P::Gauche,
          {{"SpeedButton13", 30}, {"SpeedButton87", 60}, {"SpeedButton11", 90},
           {"SpeedButton57", 90}},
          {droite("CheckListBox2")});
  // Two measures are summed here: a share of E and one taken from the characters of Label23, so a
  // longer text there pushes Label24 along, and Label132 with it.
  t.une("Label24", P::Gauche, 143, {e(20), {Mesure::Caracteres, "Label23", 4, 1}});
  t.une("Label132", P::Gauche, 30, {gauche("Label24")});
  t.une("Bevel4", P::Largeur, 10, {droite("CheckListBox2")});
  t.une("Panel19", P::Gauche, 10, {droite("GroupBox2")});
  t.une("SpeedButton2101", P::Gauche, 10, {droite("ComboBox13")});
  t.une("SpeedButton2101", P::Haut, 0, {haut("ComboBox13")});
  // With no measure the number stands alone: a height of 50 whatever the window's size.
  t.une("Bevel36", P::Hauteur, 50, {});
  t.une("Bevel36", P::Largeur, 0, {largeur("Bevel37")});
  t.une("RadioButton6", P::Gauche, 8, {});
  t.une("RadioButton7", P::Gauche, 8, {});
  t.une("Panel4", P::Haut, 96, {});
  t.une("Panel21", P::Gauche, 50, {gauche("CheckListBox2")});
  t.une("Panel22", P::Gauche, 0, {gauche("CheckListBox2")});
  // A negative number in une moves back from the measure: the panel's top is 254 above the bottom
  // of the list.
  t.une("Panel22", P::Haut, -254, {bas("CheckListBox2")});

  // The workbooks page of the mail page's right-hand pages.
  t.page("TabSheet12");
  // The list grows by the same half of E as PageControl7, so it stays 218 - 185 = 33 narrower.
  t.une("ListBox3", P::Largeur, 185, {e(2)});
  t.une("ListBox3", P::Hauteur, -178, {h});
  t.plus(P::Gauche,
         {{"Image1110", 5}, {"Label83", 40}, {"Label62", 5}, {"Label122", 111}, {"Label124", 116},
          {"Label123", 143}, {"Label50", 5}, {"Label49", 25}, {"Label81", 5}, {"Label82", 100}},
         {gauche("ListBox3")});
  t.moins(P::Haut, {{"Label81", 51}, {"Label82", 51}}, {h});
  t.une("SpeedButton70", P::Gauche, 20, {gauche("Label123")});
  t.une("SpeedButton14", P::Gauche, -45, {droite("ListBox3")});
  t.une("SpeedButton14", P::Haut, -55, {h});
  // Chained to SpeedButton14, which is itself placed from the right edge of ListBox3: the pair
  // moves together when the list widens.
  t.une("SpeedButton25", P::Gauche, -30, {gauche("SpeedButton14")});
  t.une("SpeedButton25", P::Haut, -55, {h});

  // The workstation page.
  t.page("TabSheet13");
  t.plus(P::Largeur, {{"DriveComboBox4", 192}, {"DirectoryListBox4", 192}, {"FileListBox4", 192}},
         {e(2)});
  // At h = 700 the file list is 394 high, and Label225 below has its top at 675.
  t.une("FileListBox4", P::Hauteur, -306, {h});
  t.une("Label225", P::Haut, -25, {h});
  t.une("Image11120", P::Gauche, 45, {e(4)});
  t.une("Label202", P::Gauche, 74, {e(4)});
}

}  // namespace ostrel
