// The interface timers: at each tick they recompute the enabled state of
// buttons and menu items from lists, pages and flags. They read state only:
// no disk, no network, and the clipboard's state comes from its change signal.
#include <string>

#include "editor/EtatEditeur.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "archive/Archivage.h"
#include "platform/net/IdFTP.h"
#include "workbooks/EtatClasseurs.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace {

// Looks controls up by name at each timer tick, reads list selections, shown pages and shared
// flags, and enables or disables buttons and menu items to match. The small helpers turn a missing
// control, or one of another kind, into -1, 0 or false, so a test such as a count above zero
// covers that case too. SpeedButton23 and SpeedButton24 are set by both Timer2Timer and
// regles_minuterie6, so their rules have to agree across the two.
int index_de(TControl* c) {
  auto* l = dynamic_cast<TListBox*>(c);
  return l ? l->ItemIndex() : -1;
}

int compte_de(TControl* c) {
  auto* l = dynamic_cast<TListBox*>(c);
  return l ? l->Count() : 0;
}

// The page is tested for null because a missing page would otherwise equal a null ActivePage and
// count as shown.
bool page_active(TControl* controle_pages, const TControl* page) {
  auto* p = dynamic_cast<TPageControl*>(controle_pages);
  return p && page && p->ActivePage() == page;
}

bool coche(TControl* c) {
  if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->Checked();
  return false;
}

}  // namespace

// A control wins over a menu item of the same name; a name found as neither changes nothing.
void TForm1::active(const char* nom, bool oui) {
  if (TControl* c = controle(nom)) {
    c->SetEnabled(oui);
  } else if (TMenuItem* m = article_menu(nom)) {
    m->SetEnabled(oui);
  }
}

// "Archiver" archives a workbook from the workbook page and a folder from the
// page "-> Autre": one rule, by the page shown.
bool TForm1::archivage_possible() {
  const int classeurs = compte_de(controle("ListBox5"));
  // With one row in ListBox5 the answer is false on both pages. With two it is true, except on
  // TabSheet11 while FileListBox3 has no selection.
  if (page_active(controle("PageControl6"), controle("TabSheet11")))
    return classeurs >= 2 && index_de(controle("FileListBox3")) >= 0;
  return classeurs >= 2;
}

void TForm1::Timer1Timer(TObject*) {}

void TForm1::Timer2Timer(TObject*) {
  const bool photos = PageControl15->ActivePage() == TabSheet21;
  for (const char* b :
       {"SpeedButton151", "SpeedButton64", "SpeedButton27", "SpeedButton59", "SpeedButton18"})
    active(b, photos);
  active("SpeedButton60", index_de(controle("ListBox1")) >= 0);
  const TControl* nom_photo = controle("Label48");
  active("SpeedButton66",
         nom_photo && longueur_caracteres(nom_photo->Caption()) > 6 && nb_photos > 0);
  active("SpeedButton35", index_de(controle("ListBox7")) >= 0 && nb_autres >= 1);

  const int pieces_jointes = compte_de(controle("CheckListBox2"));
  active("CheckBox6", pieces_jointes > 0);
  active("SpeedButton58", coche(controle("RadioButton2")));
  active("SpeedButton13", page_active(controle("PageControl7"), controle("TabSheet12")));

  const bool dossier = index_de(controle("DirectoryListBox1")) >= 0;
  for (const char* b :
       {"Crerunnouveaudossier1", "Renommerledossier1", "SpeedButton55", "SpeedButton56"})
    active(b, dossier);
  TControl* archives_ouvertes = controle("CheckListBox1");
  // Read before the block below selects a first row. With two rows and none selected, this tick
  // turns SpeedButton47 and SpeedButton43 off, then sets index 0 and turns SpeedButton24 and
  // SpeedButton49 on; the first two follow at the next tick.
  const bool ouverte = index_de(archives_ouvertes) >= 0;
  active("SpeedButton47", ouverte);
  active("SpeedButton43", ouverte);
  TControl* archives = controle("FileListBox1");
  const bool archive = index_de(archives) >= 0;
  for (const char* b : {"SpeedButton50", "SpeedButton51", "SpeedButton42", "Renommerlefichier1",
                        "Supprimerlefichier1"})
    active(b, archive);
  if (TControl* nombre = controle("Label121")) nombre->SetCaption(std::to_string(compte_de(archives)));

  active("SpeedButton23", archivage_possible());

  if (compte_de(archives_ouvertes) > 0) {
    // The static_cast holds because compte_de gives more than zero only for a TListBox. The row
    // selected here also satisfies regles_minuterie6, which wants a selection before it enables
    // SpeedButton24.
    if (index_de(archives_ouvertes) < 0)
      static_cast<TListBox*>(archives_ouvertes)->SetItemIndex(0);
    active("SpeedButton24", true);
    active("SpeedButton49", true);
  } else {
    active("SpeedButton24", false);
    active("SpeedButton49", false);
  }

  for (const char* b : {"SpeedButton39", "SpeedButton12", "UpDown1"}) active(b, pieces_jointes > 0);
}

void TForm1::Timer3Timer(TObject*) {
  if (page_active(controle("PageControl7"), controle("TabSheet12")))
    active("SpeedButton132", false);
  else if (index_de(controle("FileListBox4")) > 0)
    active("SpeedButton132", true);
  etats_minuterie3();
}

void TForm1::etats_minuterie3() {
  // The documents slice asks for the Outlook import panel through this flag.
  if (demande_panneau_outlook == 1) affiche_panneau_import_outlook();

  active("SpeedButton11", index_de(controle("CheckListBox2")) >= 0);

  for (const char* b : {"ScrollBar1", "ScrollBar2"})
    if (TControl* barre = controle(b)) barre->SetVisible(false);

  // The copy the project commands read, and the one the content browser reads.
  modele_en_cours = numero_mannequin;
  numero_mannequin_affiche = numero_mannequin;
  // With a nonzero model and another page shown, neither branch runs and CheckBox14 keeps its last
  // state.
  if (modele_en_cours == 0)
    active("CheckBox14", false);
  else if (PageControl15->ActivePage() == TabSheet21)
    active("CheckBox14", true);
}

void TForm1::Timer4Timer(TObject*) {
  const bool classeur = ListBox2->ItemIndex() > 0;
  for (const char* b : {"SpeedButton5", "SpeedButton38", "Renommerlacollection1",
                        "Supprimerlacollection1"})
    active(b, classeur);
  active("Rceptiondupressepapier1", presse_papier_image);
}

void TForm1::Timer6Timer(TObject*) {
  active("SpeedButton126", archive_modifiee == 1);

  TControl* a_archiver = controle("ListBox6");
  // The null test comes first because compte_de gives 0 for a missing control too. Clearing the
  // index before it is read below turns SpeedButton124 off in this same tick.
  if (a_archiver && compte_de(a_archiver) == 0)
    static_cast<TListBox*>(a_archiver)->SetItemIndex(-1);
  active("SpeedButton125", page_active(controle("PageControl6"), controle("TabSheet11")) &&
                               compte_de(a_archiver) > 0 &&
                               index_de(controle("FileListBox3")) >= 0);
  active("SpeedButton124", index_de(a_archiver) >= 0);
  regles_minuterie6();
}

void TForm1::regles_minuterie6() {
  // The home folder's entry of a drive box stands for drive C:; the root entry
  // (index 0) never enables a folder delete, nor does the drive's own entry.
  auto dossier_personnel = [this](const char* lecteur, const char* dossiers) {
    auto* d = dynamic_cast<TDriveComboBox*>(controle(lecteur));
    return d && d->ItemIndex() == 1 && index_de(controle(dossiers)) != 0;
  };
  active("SpeedButton104", dossier_personnel("DriveComboBox2", "DirectoryListBox2"));
  active("SpeedButton102", dossier_personnel("DriveComboBox3", "DirectoryListBox3"));

  active("SpeedButton23", archivage_possible());

  TControl* archives_ouvertes = controle("CheckListBox1");
  active("SpeedButton24", compte_de(archives_ouvertes) > 0 && index_de(archives_ouvertes) >= 0);
  active("SpeedButton86", coche(controle("RadioButton9")) || coche(controle("RadioButton5")));
  active("SpeedButton87", compte_de(controle("CheckListBox2")) > 0);

  TControl* onglet_ftp = controle("TabSheet9");
  auto* page_ftp = dynamic_cast<TTabSheet*>(onglet_ftp);
  // While the tab is hidden, this method leaves the transfer buttons and the progress bar
  // untouched. In menu access, acces_page hides TabSheet9 unless it is the page chosen.
  if (!page_ftp || !page_ftp->TabVisible()) return;

  const bool connecte = IdFTP1 && IdFTP1->Connected();
  auto* locaux = dynamic_cast<TListBox*>(controle("FileListBox2"));
  const int nb_locaux = locaux ? locaux->Count() : 0;
  // Enabling SpeedButton76 here is provisional: the test that follows decides again, and turns it
  // off while ProgressBar8 is visible.
  if (connecte && nb_locaux > 0 && locaux->ItemIndex() == 0) {
    locaux->SetSelected(0, true);
    active("SpeedButton76", true);
  }
  TControl* activite = controle("ProgressBar8");
  const bool en_cours = activite && activite->Visible();
  if (locaux && locaux->ItemIndex() >= 0 && connecte && !en_cours) {
    active("SpeedButton76", true);
    if (nb_locaux == 0) active("SpeedButton76", false);
    active("SpeedButton83", selection_poste > 1);
  } else {
    active("SpeedButton76", false);
    active("SpeedButton83", false);
  }
  active("SpeedButton94", nb_locaux > 0);

  auto* distants = dynamic_cast<TListBox*>(controle("DirectoryListBox"));
  if (distants && distants->ItemIndex() > 0 && connecte) {
    // Starts as false, so a row the analysis does not mark as a folder is handled as a file. A
    // folder turns both buttons off; a file enables SpeedButton75, and SpeedButton84 too once
    // selection_serveur reaches 2.
    bool dossier = false;
    ftp_analyse_ligne_liste(distants->Items()->Strings(distants->ItemIndex()), dossier);
    if (dossier) {
      active("SpeedButton75", false);
      active("SpeedButton84", false);
    } else {
      active("SpeedButton75", true);
      active("SpeedButton84", selection_serveur > 1);
    }
  } else {
    active("SpeedButton75", false);
    active("SpeedButton84", false);
  }

  if (auto* barre = dynamic_cast<TProgressBar*>(activite)) {
    // The bar shows activity, not an amount: it advances one step a tick and starts over past 50
    // (50 stays, 51 becomes 0). While hidden it is held at 0, so the next run starts empty.
    if (barre->Visible()) {
      barre->StepIt();
      if (barre->Position() > 50) barre->SetPosition(0);
      barre->Repaint();
    } else {
      barre->SetPosition(0);
    }
  }
}

}  // namespace ostrel
