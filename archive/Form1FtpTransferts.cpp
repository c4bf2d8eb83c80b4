// The FTP page's transfers between the workstation folder and the server's
// current folder: one file or all selected ones, the overwrite question, the
// stop of a run, the progress display and the selection summary.
#include <string>
#include <vector>

#include "archive/Form1FtpListe.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"

namespace ostrel {

namespace {

// The three texts stand in the order French, English, Italian, and choisit takes one by
// langue_interface.
const Texte3 prefixe_fichier{"Fichier-> ", "File-> ", "Schedario-> "};
// The question asks whether to keep the existing file, so the transfer goes on only after No.
// Rewording it as "replace it?" would turn the meaning of each IDNO test below around.
const Texte3 existe_serveur{
    "Un fichier du même nom est existant sur votre\nserveur, voulez vous le conserver ?",
    "A file of the same name is existing on your \n server, want to preserve it to you?",
    "Un schedario dello stesso nome è esistente sul vostro \n server, volete conservarvelo?"};
const Texte3 existe_poste{
    "Un fichier du même nom est existant sur votre\nposte de travail, voulez vous le conserver ?",
    "A file of the same name is existing on your \n station of work, want to preserve it to you?",
    "Un schedario dello stesso nome è esistente sul vostro \n stazione di lavoro, volete conservarvelo?"};
const Texte3 question_arret{
    "Etes vous sûre de vouloir arreter ce téléchargement après\nla fin du téléchargement du fichier en cours ?\n",
    "Are you sure to want to stop this downloading after \n the end of the downloading of the file in progress ?\n",
    "Siete voi sicura di volere fermare questa teletrasmissione dopo \n la fine della teletrasmissione dello schedario in corso ?\n"};
const Texte3 nom_local_refuse{
    "Ce nom de fichier ne peut pas être envoyé sur le serveur (il contient / \\ ou un retour à la ligne).\n",
    "This file name cannot be sent to the server (it holds / \\ or a line break).\n",
    "Questo nome di schedario non può essere inviato al server (contiene / \\ o un ritorno a capo).\n"};

std::string titre_fichier(const std::string& nom) { return choisit(prefixe_fichier, langue_interface) + nom; }

// Joins with exactly one added slash when needed: "/a" and "/a/" both give "/a/b" for "b". An
// empty folder gives the bare name.
std::string dans(const std::string& dossier, const std::string& nom) {
  return dossier.empty() || dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

// The focused file of a file list, "" when none.
std::string fichier_focalise(TFileListBox* l) {
  // The index is checked at both ends, since a list without focus gives a negative one.
  const int i = l->ItemIndex();
  return i >= 0 && i < l->Count() ? l->Items()->Strings(i) : std::string();
}

}  // namespace

// Yes keeps the existing file (IDYES), No replaces it (IDNO), Cancel ends (IDCANCEL).
static int question_ecrasement(const Texte3& texte, const std::string& nom) {
  return message_langue(texte, titre_fichier(nom), MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Sends the focused file of the local list under its own name into the server's current folder.
// The name check and the overwrite question come first, so giving up there leaves the commands and
// the progress display untouched.
void TForm1::SpeedButton76Click(TObject* Sender) {
  if (ftp_occupe() || !IdFTP1->Connected()) return;
  // Held until the function is left, by a return or by an exception, so other entry points of the
  // page stay shut while the question is open and the file is sent.
  CommandeFtp commande(*this);
  try {
    const std::string nom = fichier_focalise(FileListBox2);
    if (!nom.empty()) {
      if (!net::nom_ftp_valide(nom)) {
        message_langue(nom_local_refuse, titre_fichier(nom), MB_OK | MB_ICONINFORMATION);
        return;
      }
      bool existe = false;
      // The clash is looked for by exact name in ListBox9, without asking the server. A name
      // missing from that list is sent with no question.
      for (int i = 0; i < ListBox9->Count(); ++i) existe = existe || ListBox9->Items()->Strings(i) == nom;
      if (existe) {
        const int r = question_ecrasement(existe_serveur, nom);
        // For a single file, Yes and Cancel come to the same: nothing is sent.
        if (r != IDNO) return;
      }
      ftp_active_commandes(false);
      ProgressBar8->SetVisible(true);
      Label142->SetVisible(true);
      auto* barre = trouve<TProgressBar>(this, "ProgressBar10");
      barre->SetPosition(0);
      barre->SetVisible(true);
      // ProgressBar10 does not follow the bytes: it jumps to its maximum as soon as the one file
      // starts.
      barre->SetPosition(barre->Max());
      trouve<TLabel>(this, "Label171")->SetCaption("0");
      trouve<TLabel>(this, "Label173")->SetCaption(std::to_string(selection_poste));
      for (const char* n : {"Label171", "Label172", "Label173"}) trouve<TLabel>(this, n)->SetVisible(true);
      IdFTP1->TransferType = net::ftBinary;
      IdFTP1->Put(dans(FileListBox2->Directory(), nom), nom);
      FileListBox2->SetSelected(FileListBox2->ItemIndex(), false);
      ftp_active_commandes(true);
    }
    // Reached even when no file had the focus, so the click then just refreshes the server side.
    ftp_relit_serveur();
  } catch (const net::EIdFTP& e) {
    // An EIdFTP thrown while sending or while reading the server again skips the remaining steps
    // and is handed on here.
    ftp_apres_erreur(e);
  }
}

// Common end of the uploads: gives the commands back, stores the host, then passes the server's
// own current folder to ftp_change_dossier. The result of storing the host is dropped, so a failed
// write does not stop the refresh. It catches nothing itself; its callers do.
void TForm1::ftp_relit_serveur() {
  ftp_active_commandes(true);
  ftp_memorise_serveur(ComboBox12->Text(), "FTPHOST");
  ftp_change_dossier(IdFTP1->RetrieveCurrentDir());
  ftp_compte();
}

// One file of "Transférer tout"; Cancel in the question ends the run as a stop does.
void TForm1::ftp_envoie_fichiers() {
  // Sends whichever file has the focus, so SpeedButton83Click must move the focus before each
  // call. Errors of the FTP client are not caught here: they reach the caller's catch and end the
  // whole run.
  if (!IdFTP1->Connected()) return;
  const std::string nom = fichier_focalise(FileListBox2);
  if (!nom.empty()) {
    if (!net::nom_ftp_valide(nom)) {
      message_langue(nom_local_refuse, titre_fichier(nom), MB_OK | MB_ICONINFORMATION);
      // A refused name skips this file only; the run goes on with the next selected one.
      return;
    }
    bool existe = false;
    for (int i = 0; i < ListBox9->Count(); ++i) existe = existe || ListBox9->Items()->Strings(i) == nom;
    if (existe) {
      const int r = question_ecrasement(existe_serveur, nom);
      // The flag is read by SpeedButton83Click before its next selected file. Yes leaves it alone,
      // so only this file is passed over.
      if (r == IDCANCEL) arret_transfert_demande = 1;
      if (r != IDNO) return;
    }
    ProgressBar8->SetVisible(true);
    Label142->SetVisible(true);
    auto* barre = trouve<TProgressBar>(this, "ProgressBar10");
    barre->SetPosition(barre->Max());
    IdFTP1->TransferType = net::ftBinary;
    IdFTP1->Put(dans(FileListBox2->Directory(), nom), nom);
    // Shows the new name in the server list at once, as a bare name and not a full listing line. A
    // replaced file is already there and would otherwise appear twice.
    if (!existe) DirectoryListBox->Items()->Add(nom);
    FileListBox2->SetSelected(FileListBox2->ItemIndex(), false);
    // The bar is held at its maximum for 100 ms, then hidden and set back to 0 for the next file.
    ProgressBar8->SetPosition(ProgressBar8->Max());
    win32::Sleep(100);
    ProgressBar8->SetVisible(false);
    ProgressBar8->SetPosition(0);
    Label142->SetVisible(false);
  }
  ftp_compte();
}

// Sends the selected local files one after another through ftp_envoie_fichiers. A stop is noticed
// only between two files, so the file in progress is finished first.
void TForm1::SpeedButton83Click(TObject* Sender) {
  if (ftp_occupe() || !IdFTP1->Connected()) return;
  CommandeFtp commande(*this);
  auto* arret = trouve<TSpeedButton>(this, "SpeedButton99");
  auto* barre = trouve<TProgressBar>(this, "ProgressBar10");
  auto* faits = trouve<TLabel>(this, "Label171");
  try {
    // A Cancel in a single download can leave the flag at 1; without this reset it would end the
    // new run before its first file.
    arret_transfert_demande = 0;
    ftp_active_commandes(false);
    arret->SetVisible(true);
    barre->SetPosition(0);
    barre->SetVisible(true);
    faits->SetCaption("0");
    // The total is written once, before the loop, because the selection is cleared line by line as
    // the run advances.
    trouve<TLabel>(this, "Label173")->SetCaption(std::to_string(selection_poste));
    for (const char* n : {"Label171", "Label172", "Label173"}) trouve<TLabel>(this, n)->SetVisible(true);
    fichiers_transferes = 0;
    for (int i = 0; i < FileListBox2->Count(); ++i) {
      if (!FileListBox2->Selected(i)) continue;
      // Stop branch: the server side is refreshed as at a normal end, and the files not yet
      // reached stay selected in the local list.
      if (arret_transfert_demande) {
        arret_transfert_demande = 0;
        ProgressBar8->SetVisible(false);
        Label142->SetVisible(false);
        ftp_relit_serveur();
        arret->SetVisible(false);
        return;
      }
      // ftp_envoie_fichiers takes no argument and reads the focused line, so the focus has to be
      // on line i before the call.
      FileListBox2->SetItemIndex(i);
      FileListBox2->SetSelected(i, true);
      barre->SetPosition(barre->Max());
      ftp_envoie_fichiers();
      barre->SetPosition(0);
      // Counts the selected files dealt with, including those kept on the server or refused for
      // their name.
      ++fichiers_transferes;
      faits->SetCaption(std::to_string(fichiers_transferes));
      // ftp_envoie_fichiers clears the selection only after a successful send; this also covers
      // the files it passed over.
      FileListBox2->SetSelected(i, false);
    }
    arret_transfert_demande = 0;
    arret->SetVisible(false);
    ftp_relit_serveur();
  } catch (const net::EIdFTP& e) {
    arret_transfert_demande = 0;
    ftp_apres_erreur(e);
  }
}

void TForm1::SpeedButton75Click(TObject* Sender) {
  // Inside "Recevoir tout" the run holds the guard already.
  if ((ftp_occupe() && Sender != nullptr) || !IdFTP1->Connected()) return;
  // Without a focused line there is nothing to open or fetch, and the function leaves before
  // taking the guard.
  const int index = DirectoryListBox->ItemIndex();
  if (index < 0) return;
  CommandeFtp commande(*this);
  try {
    bool d = false;
    // The list holds raw listing lines, so the name and the folder flag are worked out again from
    // the text. A line that is no entry, such as "total 12", ends the click quietly.
    const std::string nom = ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(index), d);
    if (nom.empty()) return;
    const std::string cible = dans(DirectoryListBox2->Directory(), nom);
    // A folder line is opened, not downloaded, so a local file of the same name raises no
    // question.
    if (!d && win32::FileExists(cible)) {
      const int r = question_ecrasement(existe_poste, nom);
      // Matters inside a run, where SpeedButton84Click reads the flag before the next line. After
      // a single download it has nothing to stop, and both runs reset it when they start.
      if (r == IDCANCEL) arret_transfert_demande = 1;
      if (r != IDNO) return;
    }
    if (d) {
      ftp_active_commandes(false);
      // Within a run this leaves the folder the run began in, so ftp_recoit_ligne refuses the next
      // line and the run ends.
      ftp_change_dossier(nom);
      ftp_active_commandes(true);
    } else {
      ftp_active_commandes(false);
      ProgressBar8->SetVisible(true);
      Label142->SetVisible(true);
      auto* barre = trouve<TProgressBar>(this, "ProgressBar10");
      barre->SetPosition(0);
      barre->SetVisible(true);
      barre->SetPosition(barre->Max());
      trouve<TLabel>(this, "Label173")->SetCaption(std::to_string(selection_serveur));
      for (const char* n : {"Label171", "Label172", "Label173"}) trouve<TLabel>(this, n)->SetVisible(true);
      IdFTP1->TransferType = net::ftBinary;
      // The last argument lets Get overwrite the target, since the user has already answered the
      // question above.
      IdFTP1->Get(nom, cible, true);
      ProgressBar8->SetPosition(ProgressBar8->Max());
      win32::Sleep(100);
      ProgressBar8->SetVisible(false);
      ProgressBar8->SetPosition(0);
      for (const char* n : {"Label142", "ProgressBar10", "Label171", "Label172", "Label173"})
        trouve<TControl>(this, n)->SetVisible(false);
      // A single download gives the commands back; a run does at its end.
      if (Sender != nullptr) ftp_active_commandes(true);
    }
    FileListBox2->Update();
    FileListBox2->Repaint();
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
    // The local list is read again after a failure too, so it matches what is on the disk.
    FileListBox2->Update();
  }
}

// Receives the selected server lines one by one through ftp_recoit_ligne, which calls the single
// download with a null sender. That call leaves the commands disabled between files, and they are
// given back once at the end.
void TForm1::SpeedButton84Click(TObject* Sender) {
  if (ftp_occupe() || !IdFTP1->Connected()) return;
  CommandeFtp commande(*this);
  auto* arret = trouve<TSpeedButton>(this, "SpeedButton99");
  auto* faits = trouve<TLabel>(this, "Label171");
  arret_transfert_demande = 0;
  faits->SetCaption("0");
  int n = 0;
  // Taken once as the reference: each line is received only while the server is still in this
  // folder.
  const std::string dossier = IdFTP1->RetrieveCurrentDir();
  // The chosen lines are copied before the first download, so clearing selections or replacing the
  // list does not disturb the loop.
  for (const auto& ligne : ftp_lignes_choisies()) {
    arret->SetVisible(true);
    // The stop flag is tested first, so after a stop no further line is started.
    if (arret_transfert_demande || !ftp_recoit_ligne(ligne, dossier)) break;
    faits->SetCaption(std::to_string(++n));
  }
  arret_transfert_demande = 0;
  arret->SetVisible(false);
  ProgressBar8->SetVisible(false);
  Label142->SetVisible(false);
  // The commands come back only if the connection outlived the run.
  ftp_active_commandes(IdFTP1->Connected());
}

std::vector<std::string> TForm1::ftp_lignes_choisies() const {
  // By text: nothing is taken from a listing that replaced the one the user saw.
  std::vector<std::string> lignes;
  for (int i = 1; i < DirectoryListBox->Count(); ++i)
    if (DirectoryListBox->Selected(i)) lignes.push_back(DirectoryListBox->Items()->Strings(i));
  return lignes;
}

bool TForm1::ftp_recoit_ligne(const std::string& ligne, const std::string& dossier) {
  // False ends the whole run: the connection is lost, the server is in another folder, or the line
  // is no longer listed. True only means the line was handed to SpeedButton75Click, whatever the
  // user answered there.
  if (!IdFTP1->Connected() || IdFTP1->RetrieveCurrentDir() != dossier) return false;
  const int index = DirectoryListBox->Items()->IndexOf(ligne);
  if (index < 0) return false;
  DirectoryListBox->SetItemIndex(index);
  SpeedButton75Click(nullptr);
  // The download step may have replaced the list with a shorter one, so the index is checked
  // again.
  if (index < DirectoryListBox->Count()) DirectoryListBox->SetSelected(index, false);
  return true;
}

// Does not test ftp_occupe, because it has to work while a run holds the guard. It only raises the
// flag; the loops act on it.
void TForm1::SpeedButton99Click(TObject* Sender) {
  const std::string nom = fichier_focalise(FileListBox2);
  if (message_langue(question_arret, titre_fichier(nom), MB_YESNO | MB_ICONQUESTION) == IDYES)
    arret_transfert_demande = 1;
}

// Points the local panes at a folder below the installation folder. The process's current folder
// goes to the installation folder first, so it ends there when the source does not exist.
void TForm1::ftp_source_poste(const std::string& relatif) {
  win32::SetCurrentDir(dossier_installation);
  const std::string chemin = dans(dossier_installation, relatif);
  // A source folder that does not exist (Expeditions is never made) leaves the panes.
  if (!win32::DirectoryExists(chemin)) return;
  win32::SetCurrentDir(chemin);
  DirectoryListBox2->SetDirectory(chemin);
  DirectoryListBox2->Update();
  FileListBox2->Update();
  FileListBox2->Repaint();
}

void TForm1::RadioButton5Click(TObject* Sender) { ftp_source_poste("Archives_E/" + annee_courante); }
void TForm1::RadioButton8Click(TObject* Sender) { ftp_source_poste("Expeditions"); }
void TForm1::RadioButton9Click(TObject* Sender) { ftp_source_poste("Images/" + annee_courante); }

void TForm1::SpeedButton86Click(TObject* Sender) {
  // The source's root, above the year; with "Expédition" nothing changes.
  if (trouve<TRadioButton>(this, "RadioButton9")->Checked())
    ftp_source_poste("Images");
  else if (trouve<TRadioButton>(this, "RadioButton5")->Checked())
    ftp_source_poste("Archives_E");
}

void TForm1::SpeedButton82Click(TObject* Sender) {
  DirectoryListBox2->Update();
  FileListBox2->Update();
}

void TForm1::TabSheet9Show(TObject* Sender) {
  auto* collection = trouve<TRadioButton>(this, "RadioButton9");
  collection->SetChecked(true);
  // Called directly, so the panes are set to the current year's images each time the page is
  // shown, whether or not the button was already checked.
  RadioButton9Click(collection);
}

void TForm1::DirectoryListBox2Change(TObject* Sender) {
  // Three times the visible width, for both lists, so that long names can be scrolled into view: a
  // list 200 wide scrolls over 600.
  const int largeur = FileListBox2->Width() * 3;
  FileListBox2->SetScrollWidth(largeur);
  DirectoryListBox2->SetScrollWidth(largeur);
  trouve<TLabel>(this, "Label149")->SetCaption(std::to_string(FileListBox2->Count()));
}

void TForm1::FileListBox2Change(TObject* Sender) {
  trouve<TLabel>(this, "Label149")->SetCaption(std::to_string(FileListBox2->Count()));
  // Counted afresh on each change; both uploads show this number as their total.
  selection_poste = 0;
  long long poids = 0;
  for (int i = 0; i < FileListBox2->Count(); ++i) {
    if (!FileListBox2->Selected(i)) continue;
    ++selection_poste;
    const std::string chemin = dans(FileListBox2->Directory(), FileListBox2->Items()->Strings(i));
    const long long taille = win32::FileSize(chemin);
    // Thousands of bytes, cut off file by file: 2500 bytes add 2 and 900 add 0. Sizes of zero or
    // less are left out of the sum.
    if (taille > 0) poids += taille / 1000;
  }
  if (selection_poste == 0) return;
  static const Texte3 debut{"Information : ", "Information : ", "Notizia : "};
  static const Texte3 milieu{" Fichier (s) -> Poids ~ ", " File (s) -> Weight ~ ", " Schedario (s) -> Peso ~ "};
  // Above 10000 the sum is shown in MB, cut off: 12500 gives "12 (MB)", while 10000 still gives
  // "10000 (KB)".
  const std::string unite = poids > 10000 ? std::to_string(poids / 1000) + " (MB)" : std::to_string(poids) + " (KB)";
  trouve<TLabel>(this, "Label151")->SetCaption(choisit(debut, langue_interface) + std::to_string(selection_poste) +
                                               choisit(milieu, langue_interface) + unite);
  // The estimate assumes 75 KB a second. A sum of 4500 gives 60, still shown in seconds; 7500
  // gives 100, shown as 1 minute.
  const long long secondes = poids > 75 ? poids / 75 : 0;
  static const Texte3 temps{"Temps de transfert ~ ", "Time of transfer ~ ", "Tempo di trasferimento ~ "};
  static const Texte3 sec{" (Seconde (s))", " (Second (s))", " (Secondo (s))"};
  static const Texte3 min{" (Minutes (s))", " (Minutes (s))", " (Minuto (s))"};
  trouve<TLabel>(this, "Label152")->SetCaption(
      choisit(temps, langue_interface) +
      (secondes > 60 ? std::to_string(secondes / 60) + choisit(min, langue_interface)
                     : std::to_string(secondes) + choisit(sec, langue_interface)));
}

}  // namespace ostrel
