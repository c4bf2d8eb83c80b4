// Files dropped from the desktop onto the main window, copied into the
// selected workbook.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/DroppedFiles.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

std::string nom_seul(const std::string& chemin) {
  const auto sep = chemin.find_last_of('/');
  return sep == std::string::npos ? chemin : chemin.substr(sep + 1);
}

}  // namespace

void TForm1::importe_fichiers_deposes(TMessage& Message) {
  const HDROP depot = reinterpret_cast<HDROP>(Message.WParam);
  // Full paths, never cut to a buffer's size.
  const std::vector<std::string> chemins = DroppedFileNames(depot);
  const int nombre = static_cast<int>(chemins.size());
  const auto fin = [&] { DragFinish(depot); };
  if (nombre >= 51 &&
      message_langue(tc::question_import_depose, tc::titre_import_depose, MB_YESNO | MB_ICONQUESTION) != IDYES)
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

  const int traites = std::min(nombre, taille_table_fichiers - 1);
  int echecs = 0;
  for (int k = 0; k < traites; ++k) {
    CGauge1->SetPosition(k + 1);
    CGauge1->Repaint();
    const std::string& chemin = chemins[k];
    const std::string nom = nom_seul(chemin);
    // The lists hold bare names, the names the workbook folder gives them.
    if (ListBox7->Items()->IndexOf(nom) >= 0) continue;
    if (PageControl2->ActivePage() != TabSheet1) continue;
    if (PageControl15->ActivePage() == TabSheet8)
      ListBox7->Items()->Add(nom);
    else if (PageControl15->ActivePage() == TabSheet19)
      ListBox1->Items()->Add(nom);
    const std::string cible = cible_dossier + "/" + nom;
    if (!win32::FileExists(chemin)) continue;
    // A file of that name in the workbook keeps its content.
    if (win32::FileExists(cible) || win32::DirectoryExists(cible)) continue;
    if (!win32::CopyFile(chemin, cible, true)) ++echecs;
  }
  Panel23->SetVisible(false);
  Panel23->Repaint();
  if (echecs > 0)
    boite_texte(en_langue(tc::copies_echouees_debut) + std::to_string(echecs) + en_langue(tc::copies_echouees_fin),
                en_langue(titre_information), MB_OK | MB_ICONINFORMATION);
  if (nombre > traites)
    boite_texte(en_langue(tc::fichiers_ignores_debut) + std::to_string(nombre - traites) +
                    en_langue(tc::fichiers_ignores_fin),
                en_langue(titre_information), MB_OK | MB_ICONINFORMATION);
  if (nombre >= 1 &&
      message_langue(tc::question_mise_a_jour, tc::titre_mise_a_jour, MB_YESNO | MB_ICONQUESTION) == IDYES)
    SpeedButton1000Click(this);
  fin();
}

void TForm1::DirectoryOutline1Change(TObject*) {}

}  // namespace ostrel
