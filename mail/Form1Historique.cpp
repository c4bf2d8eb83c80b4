// The sent-mail history's commands: recall into the mail page, the history
// panel, the dated archive folders under Mails, archive and restore. Every
// item of ComboBox13 and ListBox11 keeps the slot it stands for, so a history
// with holes still recalls the entry that was chosen.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "family/DateDuJour.h"
#include "family/Ressource.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/stores/FichierHistorique.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "mail/Courrier.h"
#include "mail/TextesCourrier.h"

namespace ostrel {

using namespace textes_courrier;

namespace {
constexpr int kEntrees = ListeHistorique::NombreEntrees;
}  // namespace

// The cast through intptr_t keeps the sign, so the -1 of an item without an entry comes back as -1
// in slot_de.
void* marque_slot(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }

// Gives -1 both for an index outside the list, as when nothing is selected, and for an object
// outside the history's range, so callers need only one test.
int slot_de(TStrings* items, int index) {
  if (index < 0 || index >= items->Count()) return -1;
  const auto k = static_cast<int>(reinterpret_cast<std::intptr_t>(items->Objects(index)));
  return k >= 0 && k < kEntrees ? k : -1;
}

std::string dossier_mails() { return dossier_installation + "/Mails"; }

// Day and month carry no leading zero, so the fifth of March starts as [5-3-. Hyphens stand
// between the parts because a slash would split the name into nested folders.
std::string nom_dossier_du_jour() {
  const win32::LocalTime t = win32::Now();
  return std::string(choisit(debut, langue_interface)) + "[" + std::to_string(t.day) + "-" + std::to_string(t.month) + "-" +
         std::to_string(t.year) + "]";
}

namespace {

template <class T>
T* trouve(TComponent* f, const char* nom) { return trouve_si<T>(f, nom); }


// Built from the store on each call, so the combo and the list show the same text for a slot.
std::string libelle(int i) {
  return liste_historique.noms_envoi[i] + " [Expédié le " + liste_historique.dates_envoi[i] + "]";
}

}  // namespace

// Both lists get the same items in the same order, each with its slot. A slot with an empty name
// counts as unused and is skipped: with only slots 0 and 2 in use, item 1 carries slot 2. Call it
// after the store has changed, as the restore does.
void TForm1::remplit_listes_historique() {
  auto* liste = trouve<TListBox>(this, "ListBox11");
  ComboBox13->Items()->Clear();
  if (liste) liste->Items()->Clear();
  for (int i = 0; i < kEntrees; ++i) {
    if (liste_historique.noms_envoi[i].empty()) continue;
    ComboBox13->Items()->AddObject(libelle(i), marque_slot(i));
    if (liste) liste->Items()->AddObject(libelle(i), marque_slot(i));
  }
}

// Copies one stored sending back into the fields of the mail page. The -1 that slot_de gives for
// no entry returns at once, so the fields then keep what was typed.
void TForm1::rappelle_envoi(int s) {
  if (s < 0 || s >= kEntrees) return;
  Edit11->SetText(liste_historique.dates_envoi[s]);
  Edit9->SetText(liste_historique.noms_envoi[s]);
  ComboBox8->SetText(liste_historique.destinataires_envoi[s]);
  ComboBox11->SetText(liste_historique.expediteurs_envoi[s]);
  if (auto* objet = trouve<TEdit>(this, "Edit10")) objet->SetText(liste_historique.objets_envoi[s]);
  Memo4->SetText(liste_historique.corps_envoi[s]);
  CheckListBox2->Items()->Clear();
  // The stored attachments sit in fixed places, some of which may be empty; only the filled ones
  // become items.
  for (const std::string& p : liste_historique.pieces_envoi[s])
    if (!p.empty()) CheckListBox2->Items()->Add(p);
  etend_defilement(CheckListBox2);
  const int n = CheckListBox2->Items()->Count();
  if (auto* tout = trouve<TCheckBox>(this, "CheckBox6")) tout->SetChecked(true);
  // enregistre_envoi stores only checked attachments, so the recalled ones are all checked again.
  for (int i = 0; i < n; ++i) CheckListBox2->SetChecked(i, true);
  if (auto* l = trouve<TLabel>(this, "Label54")) l->SetCaption(std::to_string(n));
  resume_pieces(n);
}

// Zero means found: the result is 0 when an item equals piece_recherchee exactly and 1 otherwise,
// also for an empty list. It is kept in resultat_recherche_piece as well as returned.
std::int32_t TForm1::cherche_piece_jointe() {
  resultat_recherche_piece = 1;
  for (int i = 0; i < CheckListBox2->Items()->Count(); ++i)
    if (CheckListBox2->Items()->Strings(i) == piece_recherchee) resultat_recherche_piece = 0;
  return resultat_recherche_piece;
}

void TForm1::ComboBox13Change(TObject* Sender) {
  rappelle_envoi(slot_de(ComboBox13->Items(), ComboBox13->ItemIndex()));
}

// Recalls the entry selected in the history panel, then hides the panel. A double click on
// ListBox11 comes here too.
void TForm1::SpeedButton112Click(TObject* Sender) {
  auto* liste = trouve<TListBox>(this, "ListBox11");
  if (!liste) return;
  rappelle_envoi(slot_de(liste->Items(), liste->ItemIndex()));
  if (auto* p = trouve<TPanel>(this, "Panel19")) p->SetVisible(false);
}

void TForm1::ListBox11Click(TObject* Sender) {
  auto* liste = trouve<TListBox>(this, "ListBox11");
  auto* pieces = trouve<TListBox>(this, "ListBox12");
  if (!liste || !pieces) return;
  const int s = slot_de(liste->Items(), liste->ItemIndex());
  if (s >= 0) {
    // The detail labels are used without a test for null, so a form that has both lists must have
    // them as well.
    trouve<TLabel>(this, "Label182")->SetCaption(liste_historique.dates_envoi[s]);
    trouve<TLabel>(this, "Label180")->SetCaption(liste_historique.noms_envoi[s]);
    trouve<TLabel>(this, "Label181")->SetCaption(liste_historique.objets_envoi[s]);
    pieces->Items()->Clear();
    for (const std::string& p : liste_historique.pieces_envoi[s])
      if (!p.empty()) pieces->Items()->Add(p);
    etend_defilement(pieces);
    trouve<TLabel>(this, "Label179")
        ->SetCaption(std::to_string(pieces->Items()->Count()) + choisit(pieces_jointes, langue_interface));
  }
  // An item that stands for no entry ("Archivé") has nothing to recall.
  if (auto* b = trouve<TSpeedButton>(this, "SpeedButton112")) b->SetEnabled(s >= 0);
}

// Hands over each used slot with its label. montre_panneau_envois reads nothing from the store to
// fill the list, so it can show other pairs of text and slot too.
void TForm1::SpeedButton2101Click(TObject* Sender) {
  std::vector<std::pair<std::string, int>> envois;
  for (int i = 0; i < kEntrees; ++i)
    if (!liste_historique.noms_envoi[i].empty()) envois.emplace_back(libelle(i), i);
  montre_panneau_envois(envois);
}

void TForm1::montre_panneau_envois(const std::vector<std::pair<std::string, int>>& envois) {
  auto* panneau = trouve<TPanel>(this, "Panel19");
  auto* liste = trouve<TListBox>(this, "ListBox11");
  if (!panneau || !liste) return;
  auto* groupe = trouve<TControl>(this, "GroupBox2");
  // With GroupBox2 at 200 and 300 wide, the panel starts at 200 + 300 + 10 = 510. Without that
  // group it stays where it is.
  const int gauche = groupe ? groupe->Left() + groupe->Width() + 10 : panneau->Left();
  const FormeEdition& forme = forme_edition();
  // The top is kept at 0 or below: a height of 700 gives 129, while 500 would give -71 and is
  // raised to 0.
  panneau->SetBounds(gauche, std::max(ScrollBox5->Height() - 571, 0), forme.largeur_envois, forme.hauteur_envois);
  // The bounds just set are those of a closed archive zone, so the flag must say so too; otherwise
  // the next click on SpeedButton133 would close instead of open.
  zone_archive_ouverte = 0;
  // The details are emptied first, because an empty list leads to no ListBox11Click and those of
  // an earlier showing would stay.
  trouve<TListBox>(this, "ListBox12")->Items()->Clear();
  for (const char* e : {"Label182", "Label180", "Label181"}) trouve<TLabel>(this, e)->SetCaption("");
  trouve<TLabel>(this, "Label179")->SetCaption(std::string("0") + choisit(pieces_jointes, langue_interface));
  liste->Items()->Clear();
  for (const auto& [texte, entree] : envois) liste->Items()->AddObject(texte, marque_slot(entree));
  trouve<TLabel>(this, "Label175")
      ->SetCaption(std::to_string(liste->Items()->Count()) + choisit(messages, langue_interface));
  if (liste->Items()->Count() > 0) {
    liste->SetItemIndex(0);
    // In the VCL, selecting an item from code raises no OnClick, so the details are filled by this
    // direct call.
    ListBox11Click(liste);
  }
  trouve<TSpeedButton>(this, "SpeedButton112")->SetEnabled(liste->Items()->Count() > 0);
  panneau->SetVisible(true);
}

void TForm1::SpeedButton113Click(TObject* Sender) {
  // The history store works in the current folder, so leaving the panel goes back to the program
  // folder.
  win32::SetCurrentDir(dossier_installation);
  if (auto* p = trouve<TPanel>(this, "Panel19")) p->SetVisible(false);
}

void TForm1::SpeedButton13456Click(TObject* Sender) {
  // A folder name already held is used again; SpeedButton133Click renews it each time it opens the
  // zone.
  if (dossier_archive_mails.empty()) dossier_archive_mails = nom_dossier_du_jour();
  win32::ForceDirectories(dossier_mails() + "/" + dossier_archive_mails);
  if (auto* d = trouve<TDirectoryListBox>(this, "DirectoryListBox5")) d->SetDirectory(dossier_mails());
}

// Opens or closes the archive zone according to zone_archive_ouverte. When the dated folder cannot
// be made, it returns before the flag changes, so the next click tries to open again.
void TForm1::SpeedButton133Click(TObject* Sender) {
  auto* panneau = trouve<TPanel>(this, "Panel19");
  if (zone_archive_ouverte == 0) {
    dossier_archive_mails = nom_dossier_du_jour();
    if (!win32::ForceDirectories(dossier_mails() + "/" + dossier_archive_mails)) {
      message_langue(choisit(dossier_absent, langue_interface) + dossier_mails(), titre_message,
                     MB_OK | MB_ICONWARNING);
      return;
    }
    if (auto* d = trouve<TDirectoryListBox>(this, "DirectoryListBox5")) d->SetDirectory(dossier_mails());
    if (panneau) {
      panneau->SetWidth(641);
      // Wider, it would run past the page's right edge and hide the archive lists.
      if (auto* page = panneau->Parent(); page && panneau->Left() + 641 > page->ClientWidth())
        panneau->SetLeft(std::max(page->ClientWidth() - 641, 0));
    }
    zone_archive_ouverte = 1;
  } else {
    if (panneau) panneau->SetWidth(forme_edition().largeur_envois);
    win32::SetCurrentDir(dossier_installation);
    zone_archive_ouverte = 0;
  }
}

// A selected item is needed for the button to act, but it does not choose what is archived:
// sauvegarde_historique is given no entry.
void TForm1::SpeedButton1346Click(TObject* Sender) {
  auto* liste = trouve<TListBox>(this, "ListBox11");
  if (!liste || liste->ItemIndex() < 0) return;
  if (dossier_archive_mails.empty()) dossier_archive_mails = nom_dossier_du_jour();
  // The dated folder by its absolute path: a folder that cannot be entered
  // must never send the write to the program folder's own history.
  const std::string dossier = dossier_mails() + "/" + dossier_archive_mails;
  RetourDossierProgramme retour;  // the store writes where the current folder is
  if (!win32::ForceDirectories(dossier) || !win32::SetCurrentDir(dossier)) {
    message_langue(choisit(dossier_absent, langue_interface) + dossier, titre_message, MB_OK | MB_ICONWARNING);
    return;
  }
  if (auto* d = trouve<TDirectoryListBox>(this, "DirectoryListBox5")) d->SetDirectory(dossier);
  // The file has one fixed name, so a second archive in the same folder would overwrite the first;
  // hence the question.
  if (win32::FileExists(dossier + "/historique.inf") &&
      message_langue(remplacer, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  sauvegarde_historique();
  if (auto* f = trouve<TFileListBox>(this, "FileListBox5")) {
    f->SetDirectory(dossier);
    // Reads the folder again, so that the file just written appears in the list.
    f->Update();
  }
}

// The order matters: the file is looked for, the question put and the folder entered before the
// store is emptied. Each refusal therefore returns with the present history whole.
void TForm1::SpeedButton1345Click(TObject* Sender) {
  auto* fichiers = trouve<TFileListBox>(this, "FileListBox5");
  auto* liste = trouve<TListBox>(this, "ListBox11");
  if (!fichiers || !liste || fichiers->ItemIndex() < 0) return;
  // The folder shown, by its absolute path; the file read is always historique.inf.
  const std::string dossier = fichiers->Directory();
  if (!win32::FileExists(dossier + "/historique.inf")) {
    message_langue(choisit(historique_absent, langue_interface) + dossier, titre_message, MB_OK | MB_ICONWARNING);
    return;
  }
  if (liste->Items()->Count() > 0 &&
      message_langue(ecraser, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  RetourDossierProgramme retour;  // the store reads where the current folder is
  if (!win32::SetCurrentDir(dossier)) {
    message_langue(choisit(dossier_absent, langue_interface) + dossier, titre_message, MB_OK | MB_ICONWARNING);
    return;
  }
  // Every slot is emptied before the read, so that nothing of the present history can remain in a
  // slot the archive leaves unused. The lists are rebuilt only afterwards, from the store as read.
  for (int i = 0; i < kEntrees; ++i) liste_historique.vide_entree(i);
  lecture_historique();
  remplit_listes_historique();
  trouve<TListBox>(this, "ListBox12")->Items()->Clear();
  if (liste->Items()->Count() > 0) {
    liste->SetItemIndex(0);
    ListBox11Click(liste);
  }
}

// Records the mail page as a new entry and returns its slot. 0 means that nothing was recorded,
// because the combo already holds 16 items or more, or because no slot is free. NMSMTP1Success
// tests the result that way before it keeps it.
int TForm1::enregistre_envoi(const std::string& avant_date, const std::string& objet) {
  if (ComboBox13->Items()->Count() > 15) return 0;
  // The first slot that neither the lists show nor the store keeps.
  const int s = liste_historique.premiere_entree_libre();
  if (s == 0) return 0;
  ComboBox13->Items()->AddObject(Edit9->Text() + avant_date + Edit11->Text() + "]", marque_slot(s));
  Edit11->SetText(date_du_jour());
  ListeHistorique& h = liste_historique;
  // The slot is emptied first, because the loop below writes only the places of checked
  // attachments and would leave older names in the others.
  h.vide_entree(s);
  h.dates_envoi[s] = Edit11->Text();
  h.noms_envoi[s] = Edit9->Text();
  h.destinataires_envoi[s] = ComboBox8->Text();
  h.expediteurs_envoi[s] = ComboBox11->Text();
  h.objets_envoi[s] = objet;
  h.corps_envoi[s] = Memo4->Lines()->Text();
  // The smaller count keeps k inside the fixed places of the entry. An attachment keeps its
  // position: with items 0 and 2 checked, places 0 and 2 are filled and place 1 stays empty, which
  // rappelle_envoi skips.
  for (int k = 0; k < std::min(CheckListBox2->Items()->Count(), ListeHistorique::NombrePieces); ++k)
    if (CheckListBox2->Checked(k)) h.pieces_envoi[s][k] = CheckListBox2->Items()->Strings(k);
  return s;
}

// Binds by name and passes over the buttons and lists a form does not have. ComboBox13 is used
// without a test, so it must exist by then.
void TForm1::cree_ressource_historique() {
  auto lie = [this](const char* nom, void (TForm1::*gestion)(TObject*)) {
    if (auto* b = trouve_si<TSpeedButton>(this, nom))
      b->OnClick = [this, gestion](TObject* s) { (this->*gestion)(s); };
  };
  lie("SpeedButton112", &TForm1::SpeedButton112Click);
  lie("SpeedButton113", &TForm1::SpeedButton113Click);
  lie("SpeedButton133", &TForm1::SpeedButton133Click);
  lie("SpeedButton1346", &TForm1::SpeedButton1346Click);
  lie("SpeedButton1345", &TForm1::SpeedButton1345Click);
  lie("SpeedButton13456", &TForm1::SpeedButton13456Click);
  lie("SpeedButton134", &TForm1::SpeedButton134Click);
  lie("SpeedButton2101", &TForm1::SpeedButton2101Click);
  if (auto* l = trouve<TListBox>(this, "ListBox11")) {
    l->OnClick = [this](TObject* s) { ListBox11Click(s); };
    l->OnDblClick = [this](TObject* s) { SpeedButton112Click(s); };
  }
  ComboBox13->OnChange = [this](TObject* s) { ComboBox13Change(s); };
  // The archive list shows the files of the folder chosen beside it.
  if (auto* d = trouve<TDirectoryListBox>(this, "DirectoryListBox5"))
    d->SetFileList(trouve<TFileListBox>(this, "FileListBox5"));
}

}  // namespace ostrel
