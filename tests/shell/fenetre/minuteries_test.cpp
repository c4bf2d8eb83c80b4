// The interface timers, ticked by the test on prepared states: each tick sets
// the buttons and menu items from the lists, pages and flags it reads.
#include <gtest/gtest.h>

#include <string>

#include "editor/EtatEditeur.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/ProjetsEtat.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// Calls the timer handlers directly: a test puts lists, pages and global flags into a known state,
// runs a tick and reads which buttons and menu items came out enabled. The window comes from a
// helper that stops its five timers, except in the interval test, which needs them running. Two
// handlers can set the same button, so two of the archive tests tick both and expect one answer.
// The order of ticks matters, because a tick may leave a control as the previous step left it.
class Minuteries : public FenetreTest {
 protected:
  TForm1& ouvre() {
    TForm1& f = demarre();
    // The test ticks them itself.
    for (TTimer* t : {f.Timer1, f.Timer2, f.Timer3, f.Timer4, f.Timer6}) t->SetEnabled(false);
    return f;
  }
  // ASSERT macros cannot be used in a function that returns a value, so a missing name or a
  // component of another type is recorded as a failure and null is returned.
  template <class T>
  T* n(TForm1& f, const char* nom) {
    auto* c = dynamic_cast<T*>(f.FindComponent(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  // Looks the name up as a control first and then as a menu item, because the two classes share no
  // Enabled() that one cast could reach. A name that is neither adds a failure and reads as
  // disabled.
  bool actif(TForm1& f, const char* nom) {
    if (auto* c = dynamic_cast<TControl*>(f.FindComponent(nom))) return c->Enabled();
    if (auto* m = dynamic_cast<TMenuItem*>(f.FindComponent(nom))) return m->Enabled();
    ADD_FAILURE() << nom << " missing";
    return false;
  }
  // Clearing first makes the count exact on a list that is already filled, and a count of 0 simply
  // empties it. No line is selected here.
  static void remplit(TListBox* l, int n) {
    l->Items()->Clear();
    for (int i = 0; i < n; ++i) l->Items()->Add("ligne " + std::to_string(i));
  }
};

TEST_F(Minuteries, TheTimersTickAtTheirIntervals) {
  TForm1& f = demarre();
  EXPECT_EQ(f.Timer1->Interval(), 800u);
  EXPECT_EQ(f.Timer2->Interval(), 1000u);
  EXPECT_EQ(f.Timer3->Interval(), 200u);
  EXPECT_EQ(f.Timer4->Interval(), 1000u);
  EXPECT_EQ(f.Timer6->Interval(), 100u);
  for (TTimer* t : {f.Timer1, f.Timer2, f.Timer3, f.Timer4, f.Timer6}) EXPECT_TRUE(t->Enabled());
}

TEST_F(Minuteries, TheFirstWorkbookCannotBeRenamedOrDeleted) {
  TForm1& f = ouvre();
  remplit(f.ListBox2, 3);
  // 0 is the first workbook and -1 means no selection: both must disable the commands, while 2 and
  // 1 enable them.
  for (const int index : {0, -1, 2, 1}) {
    f.ListBox2->SetItemIndex(index);
    f.Timer4Timer(nullptr);
    for (const char* nom :
         {"SpeedButton5", "SpeedButton38", "Renommerlacollection1", "Supprimerlacollection1"})
      EXPECT_EQ(actif(f, nom), index > 0) << nom << " at " << index;
  }
}

TEST_F(Minuteries, ClipboardReceptionFollowsWhatTheClipboardHolds) {
  TForm1& f = ouvre();
  Clipboard()->Clear();
  f.Timer4Timer(nullptr);
  EXPECT_FALSE(f.Rceptiondupressepapier1->Enabled());
  TBitmap image;
  image.SetSize(8, 8);
  Clipboard()->Assign(&image);
  UserInput::Wait(0);
  f.Timer4Timer(nullptr);
  EXPECT_TRUE(f.Rceptiondupressepapier1->Enabled());
  // Emptying the clipboard again shows that the menu item is switched off too, not only switched
  // on once.
  Clipboard()->Clear();
  UserInput::Wait(0);
  f.Timer4Timer(nullptr);
  EXPECT_FALSE(f.Rceptiondupressepapier1->Enabled());
}

TEST_F(Minuteries, ThePictureToolsWorkOnlyOnThePhotoPage) {
  TForm1& f = ouvre();
  // The photo page comes first, so the ticks on the two other pages have to turn the buttons off
  // again.
  for (TTabSheet* page : {f.TabSheet21, f.TabSheet19, f.TabSheet8}) {
    f.PageControl15->SetActivePage(page);
    f.Timer2Timer(nullptr);
    for (const char* nom :
         {"SpeedButton151", "SpeedButton64", "SpeedButton27", "SpeedButton59", "SpeedButton18"})
      EXPECT_EQ(actif(f, nom), page == f.TabSheet21) << nom << " on " << page->Name();
  }
}

TEST_F(Minuteries, AnOpenedArchiveGetsItsFirstEntrySelectedAndCanBeUnpacked) {
  TForm1& f = ouvre();
  auto* ouvertes = n<TCheckListBox>(f, "CheckListBox1");
  remplit(ouvertes, 0);
  f.Timer2Timer(nullptr);
  f.Timer6Timer(nullptr);
  EXPECT_FALSE(actif(f, "SpeedButton24"));
  EXPECT_FALSE(actif(f, "SpeedButton49"));
  remplit(ouvertes, 3);
  ouvertes->SetItemIndex(-1);
  f.Timer2Timer(nullptr);
  EXPECT_EQ(ouvertes->ItemIndex(), 0);
  EXPECT_TRUE(actif(f, "SpeedButton24"));
  EXPECT_TRUE(actif(f, "SpeedButton49"));
  // Timer6 runs on the state Timer2 has just set, so the two handlers must agree on SpeedButton24.
  f.Timer6Timer(nullptr);
  EXPECT_TRUE(actif(f, "SpeedButton24"));
}

TEST_F(Minuteries, TheArchiveCountAndCommandsFollowTheArchiveList) {
  TForm1& f = ouvre();
  auto* archives = n<TListBox>(f, "FileListBox1");
  f.Timer2Timer(nullptr);
  // The expected state is read from the list itself, so the test holds whether or not the archive
  // folder gave it a selected file.
  const bool choisie = archives->ItemIndex() >= 0;
  EXPECT_EQ(actif(f, "SpeedButton50"), choisie);
  EXPECT_EQ(actif(f, "Supprimerlefichier1"), choisie);
  if (auto* nombre = dynamic_cast<TControl*>(f.FindComponent("Label121"))) {
    EXPECT_EQ(nombre->Caption(), std::to_string(archives->Count()));
  }
}

// "Archiver" archives the workbook chosen on the workbook page and the folder
// chosen on the page "-> Autre": both timers apply the rule of the page shown.
TEST_F(Minuteries, ArchiveFollowsThePageShownWhicheverTimerTicks) {
  TForm1& f = ouvre();
  f.Accsonglet1Click(nullptr);
  f.Accslarchivegeetsauvegarde1Click(nullptr);
  auto* pages = n<TPageControl>(f, "PageControl6");
  auto* classeurs = n<TListBox>(f, "ListBox5");
  auto* fichiers = n<TListBox>(f, "FileListBox3");
  remplit(classeurs, 2);
  fichiers->SetItemIndex(-1);
  struct Cas {
    const char* page;
    int classeurs;
    bool attendu;
  };
  // On TabSheet10 two workbooks enable the button and one does not. The TabSheet11 rows repeat
  // both counts with no file chosen in FileListBox3, so a workbook count that leaked into that
  // page's rule would show in the third row.
  const Cas cas[] = {{"TabSheet10", 2, true},  {"TabSheet10", 1, false},
                     {"TabSheet11", 2, false}, {"TabSheet11", 1, false}};
  for (const Cas& c : cas) {
    pages->SetActivePage(n<TTabSheet>(f, c.page));
    remplit(classeurs, c.classeurs);
    // Both handlers run on the same row one after the other, so the second must confirm what the
    // first set.
    for (void (TForm1::*tic)(TObject*) : {&TForm1::Timer2Timer, &TForm1::Timer6Timer}) {
      (f.*tic)(nullptr);
      EXPECT_EQ(actif(f, "SpeedButton23"), c.attendu) << c.page << " " << c.classeurs;
    }
  }
}

TEST_F(Minuteries, AFolderDeleteNeedsAFolderUnderTheHomeEntry) {
  TForm1& f = ouvre();
  auto* lecteur = n<TDriveComboBox>(f, "DriveComboBox3");
  auto* dossiers = n<TListBox>(f, "DirectoryListBox3");
  lecteur->SetItemIndex(0);  // the file system's root
  f.Timer6Timer(nullptr);
  EXPECT_FALSE(actif(f, "SpeedButton102"));
  lecteur->SetItemIndex(1);  // the home folder
  // A home folder without subfolders lists nothing below the drive's entry, and there is then
  // nothing to check. With more than one line, the last one has an index of at least 1.
  if (dossiers->Count() > 1) {
    dossiers->SetItemIndex(0);  // the drive's own entry
    f.Timer6Timer(nullptr);
    EXPECT_FALSE(actif(f, "SpeedButton102"));
    dossiers->SetItemIndex(dossiers->Count() - 1);
    f.Timer6Timer(nullptr);
    EXPECT_TRUE(actif(f, "SpeedButton102"));
  }
}

TEST_F(Minuteries, WithTheFtpClientDisconnectedNoTransferIsOffered) {
  TForm1& f = ouvre();
  f.Accsonglet1Click(nullptr);
  auto* locaux = n<TListBox>(f, "FileListBox2");
  if (locaux->Count() > 0) locaux->SetItemIndex(0);
  // Enabled by hand first, so that only the tick can have disabled them.
  for (const char* b : {"SpeedButton76", "SpeedButton83", "SpeedButton75", "SpeedButton84"})
    n<TControl>(f, b)->SetEnabled(true);
  f.Timer6Timer(nullptr);
  for (const char* b : {"SpeedButton76", "SpeedButton83", "SpeedButton75", "SpeedButton84"})
    EXPECT_FALSE(actif(f, b)) << b;
  // This button depends on the local file alone: a line was selected above exactly when the list
  // had one.
  EXPECT_EQ(actif(f, "SpeedButton94"), locaux->Count() > 0);
}

TEST_F(Minuteries, TheFtpActivityBarFillsInFiftyStepsAndStartsOver) {
  TForm1& f = ouvre();
  f.Accsonglet1Click(nullptr);
  auto* barre = n<TProgressBar>(f, "ProgressBar8");
  barre->SetVisible(true);
  barre->SetPosition(0);
  for (int i = 1; i <= 50; ++i) {
    f.Timer6Timer(nullptr);
    EXPECT_EQ(barre->Position(), i);
  }
  // The 51st tick wraps from 50 to 0, so at the timer's 100 ms interval one sweep lasts about 5.1
  // seconds.
  f.Timer6Timer(nullptr);
  EXPECT_EQ(barre->Position(), 0);
  // A hidden bar goes straight back to 0 from any point, here 20, and the tick does not show it
  // again.
  barre->SetPosition(20);
  barre->SetVisible(false);
  f.Timer6Timer(nullptr);
  EXPECT_EQ(barre->Position(), 0);
  EXPECT_FALSE(barre->Visible());
}

TEST_F(Minuteries, TheMannequinFilterAndTheModelFollowTheProjectsMannequin) {
  TForm1& f = ouvre();
  auto* filtre = n<TControl>(f, "CheckBox14");
  f.PageControl15->SetActivePage(f.TabSheet21);
  numero_mannequin = 0;
  f.Timer3Timer(nullptr);
  EXPECT_EQ(modele_en_cours, 0);
  EXPECT_FALSE(filtre->Enabled());
  numero_mannequin = 204;
  f.Timer3Timer(nullptr);
  EXPECT_EQ(modele_en_cours, 204);
  EXPECT_EQ(numero_mannequin_affiche, 204);
  EXPECT_TRUE(filtre->Enabled());
  // On another page the filter keeps its state.
  filtre->SetEnabled(false);
  // Mannequin 204 is still set, so a tick that applied the filter's rule on this page would enable
  // the box again.
  f.PageControl15->SetActivePage(f.TabSheet19);
  f.Timer3Timer(nullptr);
  EXPECT_FALSE(filtre->Enabled());
  EXPECT_FALSE(f.ScrollBar1->Visible());
  EXPECT_FALSE(f.ScrollBar2->Visible());
}

TEST_F(Minuteries, TheWorkstationSendButtonWantsAFileBelowTheFirst) {
  TForm1& f = ouvre();
  auto* pages = n<TPageControl>(f, "PageControl7");
  auto* fichiers = n<TListBox>(f, "FileListBox4");
  auto* envoi = n<TControl>(f, "SpeedButton132");
  pages->SetActivePage(n<TTabSheet>(f, "TabSheet13"));
  remplit(fichiers, 3);
  envoi->SetEnabled(false);
  fichiers->SetItemIndex(0);
  f.Timer3Timer(nullptr);
  EXPECT_FALSE(envoi->Enabled());
  fichiers->SetItemIndex(2);
  f.Timer3Timer(nullptr);
  EXPECT_TRUE(envoi->Enabled());
  fichiers->SetItemIndex(-1);
  f.Timer3Timer(nullptr);
  EXPECT_TRUE(envoi->Enabled());  // unchanged
  // Leaving the page disables the button, although the tick before had kept it enabled.
  pages->SetActivePage(n<TTabSheet>(f, "TabSheet12"));
  f.Timer3Timer(nullptr);
  EXPECT_FALSE(envoi->Enabled());
}

}  // namespace
