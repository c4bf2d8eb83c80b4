// Files dropped from the desktop onto the main window, copied into the
// selected workbook.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/DroppedFiles.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

// A path as the desktop may give it, "/a/b/" for a folder: without its trailing separators.
std::string sans_separateur_final(std::string chemin) {
  while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  return chemin;
}

std::string nom_seul(const std::string& chemin) {
  const auto sep = chemin.find_last_of('/');
  return sep == std::string::npos ? chemin : chemin.substr(sep + 1);
}

// True when `dossier` is `classeur` or holds it: such a folder cannot be copied into it.
bool contient(const std::string& dossier, const std::string& classeur) {
  const std::string a = win32::CanonicalPath(dossier);
  const std::string b = win32::CanonicalPath(classeur);
  return a.empty() || b.empty() || win32::IsWithin(b, a);
}

// Copies a folder whole, or leaves nothing: the copy is made under a hidden
// name (which no listing keeps) and renamed once complete.
bool copie_dossier(const std::string& source, const std::string& cible) {
  const std::string provisoire = win32::ParentFolder(cible) + "/." + nom_seul(cible) + ".copie";
  win32::RemoveTree(provisoire);
  if (win32::CopyTree(source, provisoire) && win32::RenameFile(provisoire, cible)) return true;
  win32::RemoveTree(provisoire);
  return false;
}

}  // namespace

void TForm1::importe_fichiers_deposes(TMessage& Message) {
  const HDROP depot = reinterpret_cast<HDROP>(Message.WParam);
  // Full paths, never cut to a buffer's size.
  const std::vector<std::string> chemins = DroppedFileNames(depot);
  const int nombre = static_cast<int>(chemins.size());
  const auto fin = [&] { DragFinish(depot); };
  if (nombre >= 51 &&
      message_langue(tc::question_import_depose, titre_messaggio_espace, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return fin();

  const int index = ComboBox5->ItemIndex();
  const std::string cible_dossier =
      index > 0 && index < ComboBox5->Items()->Count() ? dossier_annee() + "/" + ComboBox5->Items()->Strings(index)
                                                      : dossier_annee();
  CGauge1->SetMax(std::max(nombre, 1));
  CGauge1->SetPosition(0);
  Panel23->SetBounds(Panel23->Left(), Panel23->Top(), 177, 65);
  Panel23->SetVisible(true);
  Panel23->BringToFront();
  Panel23->Repaint();

  // The names already in the documents list, looked up once each.
  std::unordered_set<std::string> documents;
  for (int i = 0; i < ListBox7->Items()->Count(); ++i) documents.insert(ListBox7->Items()->Strings(i));
  const auto liste = [&](const std::string& nom) {
    if (PageControl15->ActivePage() == TabSheet8) {
      ListBox7->Items()->Add(nom);
      documents.insert(nom);
    } else if (PageControl15->ActivePage() == TabSheet19) {
      ListBox1->Items()->Add(nom);
    }
  };

  const int traites = std::min(nombre, taille_table_fichiers - 1);
  std::vector<std::string> echecs, dossiers_refuses;
  for (int k = 0; k < traites; ++k) {
    CGauge1->SetPosition(k + 1);
    CGauge1->Repaint();
    const std::string chemin = sans_separateur_final(chemins[k]);
    const std::string nom = nom_seul(chemin);
    if (nom.empty()) continue;
    // The lists hold bare names, the names the workbook folder gives them.
    if (documents.count(nom) > 0) continue;
    if (PageControl2->ActivePage() != TabSheet1) continue;
    const std::string cible = cible_dossier + "/" + nom;
    if (win32::DirectoryExists(chemin)) {
      // A folder comes whole with what it holds, or it is said why it did not.
      if (win32::FileExists(cible) || win32::DirectoryExists(cible) || contient(chemin, cible_dossier) ||
          !copie_dossier(chemin, cible)) {
        dossiers_refuses.push_back(nom);
        continue;
      }
      liste(nom);
      continue;
    }
    // A file of that name in the workbook keeps its content.
    if (win32::FileExists(cible) || win32::DirectoryExists(cible)) {
      liste(nom);
      continue;
    }
    // A source that is gone or cannot be read is said, and not listed as if it had come.
    if (!win32::FileExists(chemin) || !win32::CopyFile(chemin, cible, true)) {
      echecs.push_back(nom);
      continue;
    }
    liste(nom);
  }
  Panel23->SetVisible(false);
  Panel23->Repaint();
  const auto lignes = [](const std::vector<std::string>& noms) {
    std::string t;
    for (const std::string& n : noms) t += "\n" + n;
    return t;
  };
  if (!echecs.empty())
    message_langue(en_langue(tc::copies_echouees_debut) + std::to_string(echecs.size()) +
                       en_langue(tc::copies_echouees_fin) + lignes(echecs).substr(1),
                   titre_information, MB_OK | MB_ICONINFORMATION);
  if (!dossiers_refuses.empty())
    message_langue(en_langue(tc::dossiers_non_copies) + lignes(dossiers_refuses), titre_information,
                   MB_OK | MB_ICONINFORMATION);
  if (nombre > traites)
    message_langue(en_langue(tc::fichiers_ignores_debut) + std::to_string(nombre - traites) +
                       en_langue(tc::fichiers_ignores_fin),
                   titre_information, MB_OK | MB_ICONINFORMATION);
  if (nombre >= 1 &&
      message_langue(tc::question_mise_a_jour, titre_message_en_espace_avant, MB_YESNO | MB_ICONQUESTION) == IDYES)
    SpeedButton1000Click(this);
  fin();
}

void TForm1::DirectoryOutline1Change(TObject*) {}

}  // namespace ostrel
