// Archiving a workbook ("-> Collection") and workstation files ("-> Autre").
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "archive/ReconstructionArchive.h"
#include "archive/TForm5.h"
#include "archive/TextesArchives.h"
#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// The volume and the estimate of the files counted so far, as the box shows them.
struct Estimation {
  float volume = 0.0f;
  int nombre = 0;
  void ajoute(const std::string& chemin) {
    // Counted in thousands of bytes, not in units of 1024.
    volume += static_cast<float>(win32::FileSize(chemin) / 1000);
    ++nombre;
    if (volume > 0) {
      // 2800 units of volume count as one second: a volume of 14000 gives 5. Below 2800 the
      // division yields 0 and the estimate becomes 2. It goes straight into infos_archive, while
      // the volume and the count are copied there by the caller.
      const int s = static_cast<int>(volume / 2800);
      infos_archive.secondes_estimees = s == 0 ? 2 : s;
    }
  }
};

// The length is in bytes here, so an accented letter in UTF-8 counts for more than one.
void alignement(TLabel* l, const std::string& texte, std::size_t limite) {
  l->SetCaption(texte);
  l->SetAlignment(texte.size() > limite ? taRightJustify : taLeftJustify);
}

}  // namespace

void TForm1::ComboBox6Change(TObject* Sender) {
  ComboBox3->SetItemIndex(ComboBox6->ItemIndex());
  ComboBox3Change(Sender);
  // Read after ComboBox3Change, so the caption shows the first row as that handler leaves it.
  if (ListBox5->Items()->Count() > 0) alignement(Label92, ListBox5->Items()->Strings(0), 30);
}

// Lists the files of the chosen workbook with every box ticked, ready for archiving. The count in
// fichiers_coches has to follow the ticks, because SpeedButton23Click refuses to start when it is
// 0.
void TForm1::ListBox5Click(TObject* Sender) {
  const int i = ListBox5->ItemIndex();
  if (i < 0) return;
  const std::string classeur = ListBox5->Items()->Strings(i);
  alignement(Label92, classeur, 30);
  if (i < ListBox3->Items()->Count()) ListBox3->SetItemIndex(i);
  classeur_du_courrier(*this, Sender);

  std::string dossier = joint(joint(dossier_installation, "Images"), annee_courante);
  // Row 0 stands for the year folder itself, for example Images/2023; a later row adds its own
  // name, as in Images/2023/Mai.
  if (i > 0) dossier = joint(dossier, classeur);
  const std::vector<std::string> noms =
      win32::DirectoryExists(dossier) ? fichiers_dossier(dossier, true) : std::vector<std::string>{};
  Label194->SetCaption(std::to_string(noms.size()));
  CheckListBox3->Items()->Clear();
  Label995->SetCaption("...");
  fichiers_coches = 0;
  if (!noms.empty()) {
    CheckListBox3->Items()->BeginUpdate();
    // The rows hold full paths, so the archiving still finds the files whatever folder is current
    // or row is selected by then.
    for (const std::string& n : noms) CheckListBox3->Items()->Add(joint(dossier, n));
    CheckListBox3->Items()->EndUpdate();
    for (int k = 0; k < CheckListBox3->Items()->Count(); ++k) CheckListBox3->SetChecked(k, true);
    CheckListBox3->SetItemIndex(0);
    UpDown4->SetMax(static_cast<int>(noms.size()));
    UpDown4->SetPosition(0);
    Label995->SetCaption(noms[0]);
    fichiers_coches = static_cast<std::int32_t>(noms.size());
    CheckBox10->SetChecked(true);
    Label194->SetCaption(std::to_string(noms.size()));
  }
  win32::SetCurrentDir(dossier_installation);
}

// Counts all the ticks again rather than adding or taking one, so the total cannot drift from the
// list.
void TForm1::CheckListBox3ClickCheck(TObject*) {
  fichiers_coches = 0;
  // Rows of the two lists are matched by number alone, so the ticks are copied only while both
  // have the same number of rows.
  const bool miroir = CheckListBox2 && CheckListBox2->Items()->Count() == CheckListBox3->Items()->Count();
  for (int k = 0; k < CheckListBox3->Items()->Count(); ++k) {
    const bool coche = CheckListBox3->Checked(k);
    if (coche) ++fichiers_coches;
    if (miroir) CheckListBox2->SetChecked(k, coche);
  }
  Label194->SetCaption(std::to_string(fichiers_coches));
}

// Sets each row to the state of the box; the count is then either all the rows or 0 and needs no
// recount.
void TForm1::CheckBox10Click(TObject*) {
  const bool tout = CheckBox10->Checked();
  const bool miroir = CheckListBox2 && CheckListBox2->Items()->Count() == CheckListBox3->Items()->Count();
  for (int k = 0; k < CheckListBox3->Items()->Count(); ++k) {
    CheckListBox3->SetChecked(k, tout);
    if (miroir) CheckListBox2->SetChecked(k, tout);
  }
  fichiers_coches = tout ? CheckListBox3->Items()->Count() : 0;
  Label194->SetCaption(std::to_string(fichiers_coches));
}

void TForm1::CheckListBox3Click(TObject*) {
  const int i = CheckListBox3->ItemIndex();
  if (CheckListBox3->Items()->Count() == 0 || i < 0) return;
  const std::string chemin = CheckListBox3->Items()->Strings(i);
  Label995->SetCaption(nom_nu(chemin));
  // One past the last row, as UpDown4Click needs for its wrap-around.
  UpDown4->SetMax(CheckListBox3->Items()->Count());
  UpDown4->SetPosition(i);
  if (win32::FileExists(chemin) && nom_image(nom_nu(chemin))) {
    try {
      Image3->Picture()->LoadFromFile(chemin);
    } catch (const std::exception&) {
      // A damaged picture leaves the one shown before.
    }
  }
  win32::SetCurrentDir(dossier_installation);
}

// With four rows, position 4 becomes 0, and the first file follows the last. The row is selected
// before CheckListBox3Click runs, because that handler reads the selection to choose the preview.
void TForm1::UpDown4Click(TObject* Sender, TUDBtnType) {
  const int n = CheckListBox3->Items()->Count();
  if (n == 0) return;
  UpDown4->SetMax(n);
  if (UpDown4->Position() >= n) UpDown4->SetPosition(0);
  CheckListBox3->SetItemIndex(UpDown4->Position());
  CheckListBox3Click(Sender);
}

// Shows or hides the preview of the selected file. The picture is loaded before the panel appears;
// with no selection, or a file gone from disk, the panel stays as it was.
void TForm1::SpeedButton130Click(TObject*) {
  place_visuel();
  const int i = CheckListBox3->ItemIndex();
  if (CheckListBox3->Items()->Count() == 0 || i < 0) return;
  const std::string chemin = CheckListBox3->Items()->Strings(i);
  if (!win32::FileExists(chemin)) return;
  if (nom_image(nom_nu(chemin))) {
    try {
      Image3->Picture()->LoadFromFile(chemin);
    } catch (const std::exception&) {
      // A damaged picture leaves the one shown before.
    }
  }
  PageControl4->SetVisible(!PageControl4->Visible());
  if (PageControl4->Visible()) PageControl4->BringToFront();
}

// Counts the files that are both ticked and still on disk, so the total can be lower than
// fichiers_coches. archive_classeur takes the workbook name and the first progress count from
// these values, which is why this must run before it.
void TForm1::calcule_infos_archive() {
  Estimation e;
  for (int k = 0; k < CheckListBox3->Items()->Count(); ++k) {
    const std::string chemin = CheckListBox3->Items()->Strings(k);
    if (CheckListBox3->Checked(k) && win32::FileExists(chemin)) e.ajoute(chemin);
  }
  infos_archive.volume_ko = static_cast<std::int32_t>(e.volume);
  infos_archive.nombre_a_archiver = e.nombre;
  const int i = ListBox5->ItemIndex();
  infos_archive.nom_classeur = i >= 0 ? nom_nu(ListBox5->Items()->Strings(i)) : std::string();
  infos_archive.nom_archive = infos_archive.nom_classeur + ".zip";
}

// Works in two ways depending on the active tab. For workstation files it only opens the panel
// that asks for a name, and cree_archive_poste_utilisateur does the packing later; for a workbook
// the name is already known and the packing starts here.
void TForm1::SpeedButton23Click(TObject*) {
  if (PageControl6->ActivePage() == TabSheet11) {
    selection_poste = FileListBox3->SelCount();
    if (selection_poste == 0) {
      message_langue(ta::aucune_selection_poste, std::string(), MB_OK | MB_ICONINFORMATION);
      return;
    }
    Panel16->SetBounds(PageControl6->Left() + 2, SpeedButton23->Top() + 40, 201, 97);
    Panel16->SetVisible(true);
    Panel16->BringToFront();
    Edit19->SetFocus();
    return;
  }
  const int i = ListBox5->ItemIndex();
  if (i < 0) return;
  if (fichiers_coches == 0) {
    message_langue(ta::aucun_fichier_coche, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
    return;
  }
  calcule_infos_archive();
  // The checked entries' own paths, whatever was listed since.
  std::vector<FichierArchive> fichiers;
  for (int k = 0; k < CheckListBox3->Items()->Count(); ++k) {
    const std::string source = CheckListBox3->Items()->Strings(k);
    if (CheckListBox3->Checked(k) && win32::FileExists(source)) fichiers.push_back({nom_nu(source), source});
  }
  archive_classeur(fichiers);
}

// Asks for agreement, makes sure the year folder exists, refuses a name already taken, then packs.
// The list is refreshed before the result is announced, so a new archive is in view when the
// message appears.
void TForm1::archive_classeur(const std::vector<FichierArchive>& fichiers) {
  if (!demande_accord_archive()) return;

  const std::string annee = dossier_annee_archives(annee_archives());
  win32::ForceDirectories(annee);
  affiche_progression(infos_archive.nombre_a_archiver);
  const std::string classeur = infos_archive.nom_classeur;
  const std::string chemin = joint(annee, classeur + ".zip");
  // A folder of that name blocks the archive as well as a file does; nothing is overwritten.
  if (win32::FileExists(chemin) || win32::DirectoryExists(chemin)) {
    message_langue(ta::archive_existe, classeur + ".zip", MB_OK | MB_ICONINFORMATION);
    ProgressBar6->SetVisible(false);
    return;
  }
  // Replaces the range set above with the number of files really handed over, and at least 1.
  ProgressBar6->SetMax(fichiers.empty() ? 1 : static_cast<int>(fichiers.size()));
  TTravailEnCours en_cours;  // repaints, and Escape stops the packing
  // The first callback moves the bars after a file, the second is asked whether to go on. Both are
  // used only during this call, but en_cours must live longer: it is read below to tell a stop
  // from a failure, since ok is false in both cases.
  const bool ok = ecrit_archive(chemin, fichiers, [this](int n) {
    ProgressBar9->SetMax(1);
    ProgressBar9->SetPosition(1);
    ProgressBar6->StepBy(1);
    ProgressBar9->SetPosition(0);
    // Each call waits 300 ms, so 100 files add about 30 seconds to the packing.
    win32::Sleep(300);
    Label167->SetCaption(std::to_string(n));
    Label167->Repaint();
  }, [&en_cours] { return en_cours.Avance(); });
  cache_progression();
  win32::SetCurrentDir(dossier_installation);
  // Besides refilling the list, this closes the open archive and empties the work folder.
  ComboBox7Change(this);
  message_langue(ok ? ta::archivage_reussi : en_cours.Annule() ? ta::archivage_arrete : ta::archivage_echoue,
                 std::string(), MB_OK | MB_ICONINFORMATION);
}

// Does the same sum for the selected workstation files, with the name from Edit19. The number of
// files is not set here: the caller stores it from selection_poste.
void TForm1::calcule_infos_archive_poste() {
  const std::string dossier = FileListBox3->Directory();
  Estimation e;
  for (int k = 0; k < FileListBox3->Items()->Count(); ++k) {
    const std::string chemin = joint(dossier, FileListBox3->Items()->Strings(k));
    if (FileListBox3->Selected(k) && win32::FileExists(chemin)) e.ajoute(chemin);
  }
  infos_archive.volume_ko = static_cast<std::int32_t>(e.volume);
  infos_archive.nom_classeur = nom_nu(Edit19->Text());
  infos_archive.nom_archive = infos_archive.nom_classeur + ".zip";
}

// Checks the typed name, then packs the selected files under it. The panel is hidden only once the
// name has passed, so after a refusal it is still there for a correction.
void TForm1::cree_archive_poste_utilisateur(TObject*) {
  const std::string nom = Edit19->Text();
  // "mai-2024" and "mai.zip" are both refused here; the name is typed without its extension, which
  // is added below.
  if (nom.find_first_of("-._") != std::string::npos) {
    message_langue(ta::caracteres_interdits, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (nom.empty()) {
    message_langue(ta::nom_vide, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!nom_dossier_simple(nom)) {
    message_langue(ta::nom_archive_invalide, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  Panel16->SetVisible(false);
  Panel16->Repaint();
  infos_archive.nombre_a_archiver = selection_poste;
  calcule_infos_archive_poste();
  if (!demande_accord_archive()) return;

  const std::string annee = dossier_annee_archives(annee_archives());
  win32::ForceDirectories(annee);
  const std::string chemin = joint(annee, nom + ".zip");
  if (win32::FileExists(chemin) || win32::DirectoryExists(chemin)) {
    message_langue(ta::archive_existe, chemin, MB_OK | MB_ICONINFORMATION);
    ProgressBar6->SetVisible(false);
    // Shown again so that another name can be typed; the existing archive is left alone.
    Panel16->SetVisible(true);
    return;
  }
  // The selected files of the list, from the folder that list shows.
  const std::string dossier = FileListBox3->Directory();
  std::vector<FichierArchive> fichiers;
  for (int k = 0; k < FileListBox3->Items()->Count(); ++k) {
    if (!FileListBox3->Selected(k)) continue;
    const std::string n = FileListBox3->Items()->Strings(k);
    if (win32::FileExists(joint(dossier, n))) fichiers.push_back({n, joint(dossier, n)});
  }
  // Counted again, because the selection may have changed since the button opened the panel.
  selection_poste = FileListBox3->SelCount();
  affiche_progression(selection_poste);
  TTravailEnCours en_cours;  // repaints, and Escape stops the packing
  const bool ok = ecrit_archive(chemin, fichiers, [this](int n) {
    ProgressBar9->SetMax(1);
    ProgressBar9->SetPosition(1);
    ProgressBar6->StepBy(1);
    ProgressBar9->SetPosition(0);
    win32::Sleep(300);
    Label167->SetCaption(std::to_string(n));
    Label167->Repaint();
  }, [&en_cours] { return en_cours.Avance(); });
  cache_progression();
  win32::SetCurrentDir(dossier_installation);
  ComboBox7Change(this);
  message_langue(ok ? ta::archivage_reussi : en_cours.Annule() ? ta::archivage_arrete : ta::archivage_echoue,
                 chemin, MB_OK | MB_ICONINFORMATION);
}

void TForm1::SpeedButton106Click(TObject*) {
  Panel16->SetVisible(false);
  Panel16->Repaint();
}

// Notes where inside the panel the button went down; the moves are measured from that point.
void TForm1::Panel16MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  decalage_panneau_x = X;
  decalage_panneau_y = Y;
  panneau_deplace = false;
}

void TForm1::Panel16MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!(Shift & ssLeft)) return;
  // Mouse positions are relative to the panel, so the distance from the pressed point is what it
  // must move by. Pressed at 10 and now at 15, with Left at 200, it goes to 205, and the pointer
  // is over point 10 again.
  const int dx = X - decalage_panneau_x, dy = Y - decalage_panneau_y;
  panneau_deplace = true;
  // Never onto coordinate 0, as the other floating panels.
  const int gauche = Panel16->Left() + dx == 0 ? Panel16->Left() : Panel16->Left() + dx;
  const int haut = Panel16->Top() + dy == 0 ? Panel16->Top() : Panel16->Top() + dy;
  Panel16->SetBounds(gauche, haut, Panel16->Width(), Panel16->Height());
}

// A press and release without a move counts as a click and closes the panel; after a drag it
// stays.
void TForm1::Panel16MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  if (!panneau_deplace) Panel16->SetVisible(false);
}

}  // namespace ostrel
