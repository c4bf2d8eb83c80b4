#include "editions/ostrel21/PanneauEnvois.h"

#include <string>
#include <utility>
#include <vector>

#include "editions/ostrel21/ArchiveMail.h"
#include "editions/ostrel21/TextesOstrel21.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "mail/Courrier.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "platform/win32/TextSlot.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierHistorique.h"

namespace ostrel {

namespace {

namespace t21 = textes_ostrel21;

constexpr int PremiereEntree = 1, DerniereEntree = 99;
constexpr std::size_t LongueurNom = 49;  // nom_archive_mail holds 50 bytes
const char* const Archive = "Archivé";

template <class T>
T* trouve(TForm1& f, const char* nom) { return trouve_si<T>(&f, nom); }

// One name of the dated folder: no separator nor control character, and never
// "." or ".." or a hidden name that the file list would not show.
std::string composant_sur(const std::string& objet) {
  std::string r;
  for (unsigned char c : objet) r += (c < 0x20 || c == 0x7f || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
  if (!r.empty() && r[0] == '.') r[0] = '_';
  return r;
}

// The item standing for entry `e`, made "Archivé" with no entry behind it.
void marque_archive(TStrings* items, int e) {
  const int i = items->IndexOfObject(marque_slot(e));
  if (i < 0) return;
  items->Delete(i);
  items->InsertObject(i, Archive, marque_slot(-1));
}

int premiere_entree_libre() {
  for (int e = PremiereEntree; e <= DerniereEntree; ++e)
    if (liste_historique.noms_envoi[e].empty() && liste_historique.destinataires_envoi[e].empty()) return e;
  return -1;
}

// An archive is a regular file of exactly one record in a folder directly under Mails.
bool est_archive_mail(const std::string& chemin) {
  if (!win32::IsRegularFile(chemin) || win32::FileSize(chemin) != static_cast<std::int64_t>(ArchiveMail::Taille))
    return false;
  const std::string mails = win32::CanonicalPath(dossier_mails());
  return !mails.empty() && win32::CanonicalPath(win32::ParentFolder(win32::ParentFolder(chemin))) == mails;
}

void montre(TForm1& f, const std::string& texte) {
  (void)f;
  message_langue(texte, titre_message, MB_OK | MB_ICONWARNING);
}

}  // namespace

std::string nom_archive_libre(const std::string& dossier, const std::string& objet, int n) {
  const std::string sur = composant_sur(objet);
  for (;; ++n) {
    const std::string suffixe = " (" + std::to_string(n) + ")";
    const std::string nom = win32::CutUtf8(sur, LongueurNom - suffixe.size()) + suffixe;
    if (!win32::NameExists(dossier + "/" + nom)) return nom;
  }
}

void ouvre_panneau_envois(TForm1& f) {
  std::vector<std::pair<std::string, int>> envois;
  for (int e = PremiereEntree; e <= DerniereEntree; ++e)
    if (!liste_historique.destinataires_envoi[e].empty())
      envois.emplace_back(liste_historique.noms_envoi[e] + " [" + liste_historique.dates_envoi[e] + "]", e);
  f.montre_panneau_envois(envois);
}

void archive_mail_choisi(TForm1& f) {
  auto* liste = trouve<TListBox>(f, "ListBox11");
  auto* dossiers = trouve<TDirectoryListBox>(f, "DirectoryListBox5");
  auto* fichiers = trouve<TFileListBox>(f, "FileListBox5");
  if (!liste || !dossiers || !fichiers || liste->ItemIndex() < 0) return;
  // The entry the item stands for, whatever was emptied before it; an
  // "Archivé" item stands for none, and its emptied entry is not archived again.
  const int e = slot_de(liste->Items(), liste->ItemIndex());
  if (e < 0) return;
  if (f.dossier_archive_mails.empty()) f.dossier_archive_mails = nom_dossier_du_jour();
  const std::string dossier = dossier_mails() + "/" + f.dossier_archive_mails;
  if (!win32::ForceDirectories(dossier) || !dossiers->SetDirectory(dossier)) {
    montre(f, choisit(t21::archive_non_ecrite, langue_interface) + dossier);
    return;
  }
  fichiers->SetDirectory(dossier);
  fichiers->Update();
  const std::string chemin =
      dossier + "/" + nom_archive_libre(dossier, liste_historique.objets_envoi[e], fichiers->Items()->Count());
  ArchiveMail mail;
  mail.copie_depuis(liste_historique, e);
  mail.set_nombre_envois(liste_historique.nombre_envois);
  // The mail leaves the history only once its whole file is there.
  if (!mail.ecrit(chemin)) {
    montre(f, choisit(t21::archive_non_ecrite, langue_interface) + chemin);
    return;
  }
  dossiers->SetDirectory(dossier);
  fichiers->SetDirectory(dossier);
  fichiers->Update();
  marque_archive(f.ComboBox13->Items(), e);
  marque_archive(liste->Items(), e);
  liste_historique.vide_entree(e);
  liste->SetItemIndex(-1);
  trouve<TListBox>(f, "ListBox12")->Items()->Clear();
  for (const char* l : {"Label180", "Label181", "Label182"}) trouve<TLabel>(f, l)->SetCaption("...");
  trouve<TLabel>(f, "Label179")->SetCaption("Fichiers rattachés");
}

void restaure_archive_choisie(TForm1& f) {
  auto* liste = trouve<TListBox>(f, "ListBox11");
  auto* fichiers = trouve<TFileListBox>(f, "FileListBox5");
  if (!liste || !fichiers || fichiers->ItemIndex() < 0) return;
  const std::string nom = fichiers->Items()->Strings(fichiers->ItemIndex());
  const std::string chemin = fichiers->FileName();
  ArchiveMail mail;
  if (!est_archive_mail(chemin) || mail.lit(chemin) != win32::StoreRead::Read) {
    montre(f, choisit(t21::pas_une_archive, langue_interface) + chemin);
    fichiers->Update();
    return;
  }
  const int e = premiere_entree_libre();
  if (e < 0) {
    montre(f, choisit(t21::historique_plein, langue_interface));
    return;
  }
  mail.copie_vers(liste_historique, e);
  liste_historique.nombre_envois = mail.nombre_envois();
  f.ComboBox13->Items()->AddObject(nom, marque_slot(e));
  liste->Items()->AddObject(nom, marque_slot(e));
  // The file goes only once the history holding the mail is on disk.
  bool ecrit = false;
  {
    RetourDossierProgramme retour;
    ecrit = win32::SetCurrentDir(dossier_installation) && sauvegarde_historique();
  }
  if (!ecrit) {
    montre(f, choisit(t21::historique_non_ecrit, langue_interface) + chemin);
    return;
  }
  win32::DeleteFile(chemin);
  fichiers->Update();
}

void applique_panneau_envois(TForm1& f) {
  if (auto* b = trouve<TSpeedButton>(f, "SpeedButton133")) b->SetCaption("Archiver | Désarchiver");
  // No deletion of archives in this build.
  if (auto* b = trouve<TSpeedButton>(f, "SpeedButton134")) b->OnClick = nullptr;
  // The whole-history archiving of the menu does not exist here.
  delete trouve<TMenuItem>(f, "ArchiverouDsarchiverlesMailsexpdis1");
  // Timer7 has no handler: the archive and restore buttons stay enabled and do
  // nothing without a selection.
  if (f.Timer7) f.Timer7->OnTimer = nullptr;
  for (const char* nom : {"SpeedButton1346", "SpeedButton1345", "SpeedButton134"})
    if (auto* b = trouve<TSpeedButton>(f, nom)) b->SetEnabled(true);
  // Label10: the folder label of the archive folders' list, between the
  // buttons and the two lists, which give it their first rows.
  auto* dossiers = trouve<TDirectoryListBox>(f, "DirectoryListBox5");
  auto* fichiers = trouve<TFileListBox>(f, "FileListBox5");
  if (dossiers && fichiers) {
    constexpr int Hauteur = 16;
    auto* etiquette = cree<TLabel>(&f, dossiers->Parent(), "Label10", dossiers->Left(), dossiers->Top() - 8,
                                   fichiers->Left() + fichiers->Width() - dossiers->Left(), Hauteur);
    for (TControl* c : {static_cast<TControl*>(dossiers), static_cast<TControl*>(fichiers)})
      c->SetBounds(c->Left(), c->Top() + Hauteur - 8, c->Width(), c->Height() - (Hauteur - 8));
    etiquette->SetCaption("Sauv  Ostrel v2.1 en cours (Deuxième SMTP)");
    dossiers->OnChange = [dossiers, etiquette](TObject*) { etiquette->SetCaption(dossiers->Directory()); };
  }
  auto lie = [&f](const char* nom, void (*gestion)(TForm1&)) {
    if (auto* b = trouve<TSpeedButton>(f, nom)) b->OnClick = [&f, gestion](TObject*) { gestion(f); };
  };
  lie("SpeedButton2101", &ouvre_panneau_envois);
  lie("SpeedButton1346", &archive_mail_choisi);
  lie("SpeedButton1345", &restaure_archive_choisie);
}

}  // namespace ostrel
