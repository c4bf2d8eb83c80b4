// The rule table of the main window's resize pass, page by page: each slice
// writes the rules of its pages; the collections page's are here.
#include "shell/ReglesDisposition.h"

#include "archive/Archivage.h"
#include "mail/Courrier.h"

namespace ostrel {

namespace {

using namespace disposition;

void page_collections(Table& t) {
  // The workbook panel's bottom row may lie on the photo page beside it.
  t.page("TabSheet1");
  // Each rule gives constant plus photo box height: at the designed 621 the list is 621 - 362 =
  // 259 high, and it follows the box pixel for pixel.
  t.une("ListBox2", P::Hauteur, -362, {h});
  // The numbers are distances up from the bottom of the photo box, and moins negates them:
  // SpeedButton1101 stands at 621 - 248 = 373 in the designed window.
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

  // The page set last sticks to the rules that follow, so it must be cleared here; otherwise
  // Panel23 would move only while lying on TabSheet1.
  t.page(nullptr);
  t.une("Panel23", P::Gauche, -50, {largeur("ScrollBox5")});
  t.une("Panel23", P::Haut, -100, {h});
}

// All slices append through the same Table, so their order here is the order of the rules, and a
// page left set by one slice carries into the next until that slice names its own.
std::vector<RegleDisposition> construit_table() {
  std::vector<RegleDisposition> r;
  Table t(r);
  regles_disposition_mail(t);
  regles_disposition_archivage(t);
  regles_disposition_ftp(t);
  page_collections(t);
  return r;
}

}  // namespace

const std::vector<RegleDisposition>& regles_disposition() {
  // Built once, on the first call; the reference stays valid until the program ends.
  static const std::vector<RegleDisposition> table = construit_table();
  return table;
}

}  // namespace ostrel
