// The rule table of the main window's resize pass, page by page.
#include "shell/ReglesDisposition.h"

#include <initializer_list>
#include <utility>

namespace ostrel {

namespace {

using P = Grandeur;
using Nc = std::pair<const char*, int>;  // a control and its constant

constexpr Terme e(int k) { return {Mesure::E, nullptr, 1, k}; }
constexpr Terme h{Mesure::H, nullptr, 1, 1};
constexpr Terme w{Mesure::W, nullptr, 1, 1};
constexpr Terme gauche(const char* n) { return {Mesure::Gauche, n, 1, 1}; }
constexpr Terme haut(const char* n) { return {Mesure::Haut, n, 1, 1}; }
constexpr Terme largeur(const char* n, int num = 1, int den = 1) {
  return {Mesure::Largeur, n, num, den};
}
constexpr Terme droite(const char* n) { return {Mesure::Droite, n, 1, 1}; }
constexpr Terme bas(const char* n) { return {Mesure::Bas, n, 1, 1}; }

class Table {
 public:
  explicit Table(std::vector<RegleDisposition>& r) : r_(r) {}
  void page(const char* p) { page_ = p; }
  // property = c + terms, for each control and its c.
  void plus(P p, std::initializer_list<Nc> l, std::initializer_list<Terme> t) {
    for (const Nc& n : l) une(n.first, p, n.second, t);
  }
  // property = terms - c.
  void moins(P p, std::initializer_list<Nc> l, std::initializer_list<Terme> t) {
    for (const Nc& n : l) une(n.first, p, -n.second, t);
  }
  void une(const char* nom, P p, int c, std::initializer_list<Terme> t, int langue = -1,
           int c_dessin = 0) {
    RegleDisposition regle{nom, p, c, {}, page_, langue, langue < 0 ? c : c_dessin};
    int i = 0;
    for (const Terme& x : t) regle.termes[i++] = x;
    r_.push_back(regle);
  }

 private:
  std::vector<RegleDisposition>& r_;
  const char* page_ = nullptr;
};

void page_mail(Table& t) {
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
  t.plus(P::Gauche, {{"PageControl7", 776}, {"SpeedButton132", 750}}, {e(2)});
  t.plus(P::Largeur, {{"PageControl7", 218}}, {e(2)});
  t.une("PageControl7", P::Hauteur, 28, {h});
  t.moins(P::Haut,
          {{"SpeedButton8", 42},  {"Label46", 227},     {"Label54", 227},       {"UpDown1", 203},
           {"SpeedButton12", 207}, {"SpeedButton11", 207}, {"GroupBox2", 171},  {"Panel19", 571},
           {"SpeedButton57", 142}, {"Bevel7", 99},      {"Label129", 56},       {"Image1111", 89},
           {"ComboBox13", 86},    {"Label55", 56},      {"SpeedButton7", 32},   {"SpeedButton15", 32},
           {"ProgressBar3", 24},  {"Panel21", 579}},
          {h});
  t.moins(P::Hauteur, {{"Memo4", 538}, {"CheckListBox2", 346}, {"Bevel4", 2}, {"Bevel37", 114}},
          {h});
  t.moins(P::Gauche, {{"Label204", 30}, {"Label205", 40}, {"Edit11", 80}, {"SpeedButton39", 80}},
          {droite("Memo4")});
  t.plus(P::Haut, {{"Label204", 5}, {"Label205", 5}}, {bas("Memo4")});
  // On this page the date field and "Retrait" sit under the message, and the
  // attachment captions under "Nouveau message": they keep their distance as
  // the message grows and the button moves.
  t.plus(P::Haut, {{"Edit11", 5}, {"SpeedButton39", 33}}, {bas("Memo4")});
  t.plus(P::Haut, {{"Label59", 11}, {"Label119", 11}}, {bas("SpeedButton8")});
  t.moins(P::Gauche,
          {{"SpeedButton13", 30}, {"SpeedButton87", 60}, {"SpeedButton11", 90},
           {"SpeedButton57", 90}},
          {droite("CheckListBox2")});
  t.une("Label24", P::Gauche, 143, {e(20), {Mesure::Caracteres, "Label23", 4, 1}});
  t.une("Label132", P::Gauche, 30, {gauche("Label24")});
  t.une("Bevel4", P::Largeur, 10, {droite("CheckListBox2")});
  t.une("Panel19", P::Gauche, 10, {droite("GroupBox2")});
  t.une("SpeedButton2101", P::Gauche, 10, {droite("ComboBox13")});
  t.une("SpeedButton2101", P::Haut, 0, {haut("ComboBox13")});
  t.une("Bevel36", P::Hauteur, 50, {});
  t.une("Bevel36", P::Largeur, 0, {largeur("Bevel37")});
  t.une("RadioButton6", P::Gauche, 8, {});
  t.une("RadioButton7", P::Gauche, 8, {});
  t.une("Panel4", P::Haut, 96, {});
  t.une("Panel21", P::Gauche, 50, {gauche("CheckListBox2")});
  t.une("Panel22", P::Gauche, 0, {gauche("CheckListBox2")});
  t.une("Panel22", P::Haut, -254, {bas("CheckListBox2")});

  // The workbooks page of the mail page's right-hand pages.
  t.page("TabSheet12");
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
  t.une("SpeedButton25", P::Gauche, -30, {gauche("SpeedButton14")});
  t.une("SpeedButton25", P::Haut, -55, {h});

  // The workstation page.
  t.page("TabSheet13");
  t.plus(P::Largeur, {{"DriveComboBox4", 192}, {"DirectoryListBox4", 192}, {"FileListBox4", 192}},
         {e(2)});
  t.une("FileListBox4", P::Hauteur, -306, {h});
  t.une("Label225", P::Haut, -25, {h});
  t.une("Image11120", P::Gauche, 45, {e(4)});
  t.une("Label202", P::Gauche, 74, {e(4)});
}

void page_archivage(Table& t) {
  t.page("TabSheet5");
  t.une("PageControl6", P::Largeur, 257, {e(2)});
  // The page controls fill their page's height, as in the design.
  t.une("PageControl6", P::Hauteur, 28, {h});

  t.page("TabSheet10");
  t.plus(P::Largeur, {{"ListBox5", 209}, {"CheckListBox3", 209}}, {e(2)});
  t.une("CheckListBox3", P::Hauteur, -474, {h});
  t.une("Bevel9", P::Largeur, 246, {e(2)});
  t.une("Bevel9", P::Hauteur, -42, {h});
  t.une("SpeedButton31", P::Gauche, -30, {droite("ListBox5")});
  t.une("Image9", P::Gauche, 55, {e(4)});
  t.une("Label94", P::Gauche, 94, {e(4)});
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
  t.moins(P::Haut,
          {{"SpeedButton23", 403}, {"Image4", 403}, {"SpeedButton24", 288}, {"Image7", 288},
           {"ProgressBar6", 321}, {"Label40", 324}, {"ProgressBar9", 350}, {"Label167", 352},
           {"Label168", 352}, {"Label169", 352}},
          {h});
  t.plus(P::Gauche, {{"Panel16", 2}, {"Panel17", 2}}, {largeur("PageControl6")});
  t.plus(P::Haut, {{"Panel16", 40}, {"Panel17", 40}}, {haut("SpeedButton23")});

  // Right-hand column, anchored to the window's right edge.
  const Terme dlb = largeur("DirectoryListBox1", -1);
  t.une("DirectoryListBox1", P::Largeur, 177, {e(5)});
  t.une("DirectoryListBox1", P::Gauche, -50, {w, dlb});
  t.une("Bevel13", P::Largeur, 209, {e(5)});
  t.une("Bevel13", P::Gauche, -70, {w, dlb});
  t.une("Bevel13", P::Hauteur, -34, {h});
  t.plus(P::Largeur, {{"RadioGroup3", 177}, {"FileListBox1", 177}, {"DriveComboBox1", 153}},
         {e(5)});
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
  t.une("CheckListBox1", P::Gauche, -100, {gauche("DirectoryListBox1"), largeur("CheckListBox1", -1)});
  t.une("ListBox6", P::Largeur, 257, {e(5)});
  t.une("ListBox6", P::Gauche, -100, {gauche("DirectoryListBox1"), largeur("ListBox6", -1)});
  t.une("ListBox6", P::Hauteur, -514, {h});
  t.une("Bevel14", P::Largeur, 289, {e(5)});
  t.une("Bevel14", P::Gauche, -85, {gauche("DirectoryListBox1"), largeur("Bevel14", -1)});
  t.une("Bevel14", P::Hauteur, -34, {h});
  t.plus(P::Gauche,
         {{"SpeedButton125", -110 - 17}, {"SpeedButton124", -110 - 17}, {"SpeedButton127", -110 - 17}},
         {gauche("CheckListBox1")});
  t.moins(P::Haut, {{"SpeedButton125", 147}, {"SpeedButton124", 115}, {"SpeedButton127", 81}},
          {h});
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
  t.une("PageControl4", P::Gauche, -395 - 17, {gauche("CheckListBox1")});
  t.une("PageControl4", P::Haut, -21, {haut("CheckListBox1")});
  t.une("PageControl4", P::Largeur, 385, {});
  t.une("PageControl4", P::Hauteur, 588, {});
  t.plus(P::Gauche, {{"Panel7", -140 - 20}, {"Panel6", -140 - 20}},
         {gauche("DirectoryListBox1")});
  t.une("Panel7", P::Haut, 0, {bas("DirectoryListBox1")});
  t.une("Panel6", P::Haut, -60, {bas("FileListBox1")});
}

void page_ftp(Table& t) {
  t.page("TabSheet9");
  t.moins(P::Largeur,
          {{"Panel14", 515}, {"CommandPanel", 525}, {"Panel11", 525}, {"DirectoryListBox", 525},
           {"Bevel22", 535}},
          {w});
  t.moins(P::Gauche,
          {{"SpeedButton81", 613}, {"Label150", 693}, {"Image1135", 565}, {"Image1133", 625}}, {w});
  t.une("SpeedButton129", P::Gauche, -30, {gauche("SpeedButton81")});
  t.une("Panel15", P::Gauche, -334, {largeur("Panel13")});
  t.moins(P::Hauteur, {{"FileListBox2", 434}, {"DirectoryListBox", 298}}, {h});
  t.moins(P::Haut,
          {{"Bevel21", 53}, {"Label151", 38}, {"Label152", 16}, {"Image11199", 47}, {"Panel14", 59}},
          {h});
}

void page_collections(Table& t) {
  // The workbook panel's bottom row may lie on the photo page beside it.
  t.page("TabSheet1");
  t.une("ListBox2", P::Hauteur, -362, {h});
  t.moins(P::Haut,
          {{"SpeedButton1101", 248}, {"SpeedButton190", 248}, {"SpeedButton17", 248},
           {"SpeedButton16", 248}, {"SpeedButton38", 248}, {"SpeedButton5", 248}, {"Bevel1", 211},
           {"Label3", 199}, {"SpeedButton3", 174}, {"Edit4", 171}, {"SpeedButton1", 146},
           {"SpeedButton4", 146}, {"Bevel6", 91}, {"Label125", 83}, {"Bevel16", 61},
           {"SpeedButton151", 61}, {"SpeedButton64", 61}, {"SpeedButton59", 61},
           {"SpeedButton27", 61}, {"SpeedButton114", 61}, {"SpeedButton18", 61},
           {"ProgressBar7", 22}, {"Label39", 22}},
          {h});

  t.page("TabSheet21");
  t.une("ScrollBox4", P::Hauteur, -274, {h});
  t.moins(P::Haut,
          {{"SpeedButton66", 185}, {"SpeedButton67", 185}, {"Label87", 179}, {"Label88", 179},
           {"Label89", 179}, {"Label90", 179}, {"Label133", 160}, {"ProgressBar4", 158},
           {"Bevel5", 136}, {"Label6", 121}, {"Label2", 99}, {"Label4", 99}, {"Label73", 77},
           {"Label74", 77}, {"Label130", 55}, {"Label100", 55}, {"Label201", 55},
           {"SpeedButton1371", 36}, {"SpeedButton111", 36}},
          {h});

  t.page("TabSheet19");
  t.une("ListBox1", P::Hauteur, -202, {h});
  t.moins(P::Haut, {{"SpeedButton2", 44}, {"SpeedButton60", 36}, {"SpeedButton63", 36}}, {h});

  t.page("TabSheet8");
  t.une("ListBox7", P::Hauteur, -130, {h});
  t.moins(P::Haut, {{"SpeedButton61", 44}, {"SpeedButton62", 36}, {"SpeedButton35", 36}}, {h});

  t.page("TabSheet1");
  t.une("Panel5", P::Haut, -307, {h});

  t.page(nullptr);
  t.une("Panel23", P::Gauche, -50, {largeur("ScrollBox5")});
  t.une("Panel23", P::Haut, -100, {h});
}

std::vector<RegleDisposition> construit_table() {
  std::vector<RegleDisposition> r;
  Table t(r);
  page_mail(t);
  page_archivage(t);
  page_ftp(t);
  page_collections(t);
  return r;
}

}  // namespace

const std::vector<RegleDisposition>& regles_disposition() {
  static const std::vector<RegleDisposition> table = construit_table();
  return table;
}

}  // namespace ostrel
