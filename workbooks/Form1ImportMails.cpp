// The received-mail import: the staging folder of the year's received
// archives is emptied and opened, the mail program started, and the files the
// user drops there are copied into the selected workbook, ZIP archives unpacked first.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "family/BudgetExtraction.h"
#include "family/LiensRecus.h"
#include "family/Messages.h"
#include "family/VidageDossier.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Listing.h"
#include "platform/win32/Paths.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/ProtectionPoste.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/TextesPostes.h"
#include "workbooks/TForm6.h"

namespace ostrel {

namespace tp = textes_postes;

namespace {

bool est_archive_nommee(const std::string& nom) { return LowerCase(nom).find("zip") != std::string::npos; }

// The staging folder's files, prov.bmp left out, in the folder's order. A link
// dropped there is not a received file: nothing is read through it, and it is
// added to `liens` (once) to be named.
std::vector<std::string> fichiers_recus(const std::string& dossier, std::vector<std::string>& liens) {
  std::vector<std::string> noms;
  for (const win32::DirEntry& e : win32::ListFolder(dossier, "*", win32::ListKind::Files, false)) {
    if (e.name == "prov.bmp") continue;
    noms.push_back(e.name);
    if (noms.size() >= 3999) break;
  }
  for (std::string& lien : retire_liens(dossier, noms))
    if (std::find(liens.begin(), liens.end(), lien) == liens.end()) liens.push_back(std::move(lien));
  return noms;
}

}  // namespace

std::string TForm1::dossier_reception() const {
  return dossier_installation + "/Archives_R/" + annee_courante + "/temp";
}

void TForm1::SpeedButton1101Click(TObject*) {
  if (message_langue(tp::methode, titre_message_espaces, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The folder is the archive page's work folder too: an open archive is closed first.
  if (!libere_dossier_temp_archive()) return;
  const std::string dossier = dossier_reception();
  win32::SetCurrentDir(dossier_installation);
  if (!prepare_dossier_vide(dossier, dossier_installation)) {
    message_langue(tp::dossier_reception_indisponible, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  win32::ShellExecute("open", dossier, "", "", win32::SW_SHOWNORMAL);
  const std::string programme = chemin_outlook();
  if (!programme.empty()) win32::WinExecArgs(programme, {}, "");
  demande_panneau_outlook = 1;
}

void TForm1::affiche_panneau_import_outlook() {
  if (demande_panneau_outlook != 1) return;
  demande_panneau_outlook = 0;
  Panel18->SetBounds(240, 352, 393, 210);
  Panel18->SetVisible(true);
  Panel18->BringToFront();
}

bool TForm1::decompresse_archive_recue(const std::string& nom, std::string& refuses) {
  const std::string dossier = dossier_reception();
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(joint(dossier, nom));
  if (!zip) return false;
  zipkit::EntreeZip total;
  zipkit::lit_entree_zip(zip, -1, &total);
  const int n = total.index;
  ProgressBar11->SetPosition(0);
  ProgressBar11->SetMax(n > 0 ? n : 1);
  ProgressBar11->SetVisible(true);
  zipkit::dossier_extraction_zip(zip, dossier);
  bool entier = true;
  for (int i = 0; i < n; ++i) {
    zipkit::EntreeZip e;
    if (zipkit::lit_entree_zip(zip, i, &e) != zipkit::ZR_OK) {
      entier = false;
      continue;
    }
    // A folder entry is made with the first file below it, or here when it is empty.
    const zipkit::ZRESULT r = zipkit::extrait_entree_zip(zip, i, e.nom);
    if (r != zipkit::ZR_OK && !(e.dossier && r == zipkit::ZR_EXISTS)) {
      entier = false;
      refuses += e.nom + "\n";
    }
    ProgressBar11->StepIt();
    Application->ProcessMessages();
  }
  zipkit::ferme_zip_lecture(zip);
  ProgressBar11->SetMax(250);
  ProgressBar11->SetVisible(false);
  return entier;
}

TForm1::ResultatCopie TForm1::importe_fichier_recu(const std::string& nom) {
  const std::string source = joint(dossier_reception(), nom);
  const int i = ListBox2->ItemIndex();
  std::string destination = dossier_installation + "/Images/" + annee_courante;
  const std::string classeur =
      i > 0 && i < ListBox2->Items()->Count() ? ListBox2->Items()->Strings(i) : std::string("Utilisateur");
  if (i > 0 && i < ListBox2->Items()->Count()) destination = joint(destination, classeur);
  Edit1->SetText(classeur);
  destination = joint(destination, nom);
  if (win32::NameExists(destination)) {
    switch (message_langue(tp::fichier_existe, nom, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDYES: break;
      case IDNO: return ResultatCopie::Laisse;
      default:
        ProgressBar11->SetVisible(false);
        return ResultatCopie::Abandon;
    }
    // The new file replaces the old one by a rename: the old one stays until the copy is whole.
    return win32::CopyFile(source, destination, false) ? ResultatCopie::Copie : ResultatCopie::Refuse;
  }
  return win32::CopyFile(source, destination, true) ? ResultatCopie::Copie : ResultatCopie::Refuse;
}

void TForm1::SpeedButton1010Click(TObject*) {
  const std::string dossier = dossier_reception();
  // The folder is created when missing; when it is not the folder meant, nothing is listed.
  win32::EnsureParentFolder(dossier);
  win32::ForceDirectories(dossier);
  if (!win32::IsOnlyFolderMeant(dossier, dossier_installation)) {
    message_langue(tp::rien_a_importer, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
    return;
  }
  std::set<std::string> ouvertes;    // archives already unpacked in this run: never opened again
  std::set<std::string> recus;       // what was received; anything else came out of an archive
  BudgetExtraction budget;           // one for the whole import, nested archives included
  std::string archives_gardees;      // their messages, shown at the end
  std::string copies_refusees;
  std::vector<std::string> liens;
  bool premier_passage = true;
  for (;;) {
    const std::vector<std::string> noms = fichiers_recus(dossier, liens);
    if (noms.empty() && premier_passage) {
      signale_liens(liens, titre_message);
      message_langue(tp::rien_a_importer, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (premier_passage) recus.insert(noms.begin(), noms.end());
    premier_passage = false;
    ProgressBar11->SetPosition(0);
    ProgressBar11->SetMax(noms.empty() ? 1 : static_cast<int>(noms.size()));
    ProgressBar11->SetVisible(true);
    bool recommence = false;
    for (const std::string& nom : noms) {
      ProgressBar11->StepIt();
      if (ouvertes.count(nom)) continue;
      if (est_archive_nommee(nom)) {
        // A file whose name says zip but that opens as no archive is copied as it is.
        if (zipkit::HZIP essai = zipkit::ouvre_zip_lecture(joint(dossier, nom))) {
          zipkit::dossier_extraction_zip(essai, dossier);
          const bool permise = budget.accepte(essai, joint(dossier, nom), titre_message, recus.count(nom) == 0);
          zipkit::ferme_zip_lecture(essai);
          ouvertes.insert(nom);
          std::string refuses;
          if (!permise) {
            // Left packed in the staging folder, as an archive kept whole is.
            recommence = true;
            break;
          }
          if (decompresse_archive_recue(nom, refuses)) {
            win32::DeleteFile(joint(dossier, nom));
          } else {
            archives_gardees += en_langue(tp::archive_gardee_debut) + nom;
            if (!refuses.empty()) archives_gardees += en_langue(tp::archive_gardee_entrees) + refuses;
            archives_gardees += "\n";
          }
          recommence = true;
          break;
        }
      }
      switch (importe_fichier_recu(nom)) {
        case ResultatCopie::Abandon: return;
        case ResultatCopie::Refuse: copies_refusees += nom + "\n"; break;
        case ResultatCopie::Copie:
        case ResultatCopie::Laisse: break;
      }
    }
    if (!recommence) break;
  }
  ProgressBar11->SetVisible(false);
  const TTabSheet* page = PageControl15->ActivePage();
  if (page == TabSheet19)
    SpeedButton69Click(this);
  else if (page == TabSheet21)
    SpeedButton1305Click(this);
  else
    SpeedButton68Click(this);
  if (!archives_gardees.empty()) message_langue(archives_gardees, titre_message, MB_OK | MB_ICONINFORMATION);
  if (!copies_refusees.empty())
    message_langue(en_langue(tp::copie_refusee) + copies_refusees, titre_message, MB_OK | MB_ICONINFORMATION);
  signale_liens(liens, titre_message);
  message_langue(tp::import_termine, titre_message, MB_OK | MB_ICONINFORMATION);
  Panel18->SetVisible(false);
}

void TForm1::Panel18MouseDown(TObject* Sender, TMouseButton b, TShiftState s, int X, int Y) {
  Panel10MouseDown(Sender, b, s, X, Y);
}
void TForm1::Panel18MouseMove(TObject* Sender, TShiftState s, int X, int Y) { Panel10MouseMove(Sender, s, X, Y); }
void TForm1::Panel18MouseUp(TObject* Sender, TMouseButton b, TShiftState s, int X, int Y) {
  Panel10MouseUp(Sender, b, s, X, Y);
}

void TForm1::Panel23MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  decalage_panneau_x = X;
  decalage_panneau_y = Y;
}
void TForm1::Panel23MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Panel23MouseUp(TObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::importerunecollectionversionantrieure1Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  auto* fenetre = new TForm6(Application);
  TForm6* au_demarrage = Form6;
  Form6 = fenetre;
  fenetre->ShowModal();
  delete fenetre;
  Form6 = au_demarrage;
  win32::SetCurrentDir(dossier_installation);
}

}  // namespace ostrel
