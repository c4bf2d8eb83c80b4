// The import tab's destination half: the collection list, importing the
// selected or checked received files with the replace question, re-encoding
// on import in the private scratch folder, deleting a collection file, the
// previews and the zoom window, the video players and the photo turns.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/QuartDeTour.h"
#include "family/VidageDossier.h"
#include "pellago/Scanners.h"
#include "pellago/TForm1.h"
#include "pellago/TForm12.h"
#include "pellago/Textes.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"

namespace lib_pellago {

using ostrel::langue_interface;
using ostrel::message_langue;

namespace {

using ostrel::contient;
using ostrel::contient_un;
using ostrel::nom_nu;

void information(const Texte3& texte, const Texte3& titre) { message_langue(texte, titre, MB_OK | MB_ICONINFORMATION); }

// The choice of language happens here, before the suffix is joined, so a file name or an error
// text can follow the translated sentence.
void information(const Texte3& texte, const std::string& suite, const Texte3& titre) {
  message_langue(std::string(ostrel::choisit(texte, langue_interface)) + suite, titre, MB_OK | MB_ICONINFORMATION);
}

// Paints the preview white before a load is tried. A missing, refused or damaged file then shows a
// blank instead of the picture of the entry selected before it.
void apercu_blanc(TImage* image) {
  TBitmap blanc;
  blanc.SetSize(282, 390);
  blanc.Canvas()->Brush()->SetColor(clWhite);
  blanc.Canvas()->FillRect(TRect{0, 0, 282, 390});
  image->Picture()->SetBitmap(&blanc);
}

// A name longer than the limit is set flush right, so that its end, with the extension, is the
// part kept in view. With a limit of 25, a name of 25 characters stays on the left and one of 26
// goes right.
void aligne(TLabel* l, const std::string& nom, std::size_t limite) {
  l->SetAlignment(nom.size() > limite ? taRightJustify : taLeftJustify);
  l->SetCaption(nom);
}

// A program takes a name starting with "-" for an option.
std::string argument_fichier(const std::string& nom) { return !nom.empty() && nom[0] == '-' ? "./" + nom : nom; }

// Each step of the quality list takes 10 off: index 0 gives 95, index 4 gives 55 and index 7 gives
// 25. The clamp also turns -1, a list with nothing selected, into index 0.
int qualite_import(int index) { return 95 - 10 * std::clamp(index, 0, 7); }

}  // namespace

// The first entry of ComboBox5 stands for the year's folder itself, so index 0, like -1 for no
// selection, adds nothing. From index 1 on, the entry's text is the name of a subfolder of
// Images/<year>. The import, delete, turn and preview methods build their paths from this one
// result.
std::string TForm1::dossier_collection() const {
  std::string dossier = chemin_programme(etat, "Images/" + etat.annee_import);
  const int i = ComboBox5->ItemIndex();
  if (i > 0) dossier += "/" + ComboBox5->Items()->Strings(i);
  return dossier;
}

// ---- the collection ----

void TForm1::ComboBox5Change(TObject*) {
  // Reads the chosen collection again from disk. The import and delete handlers also call it as
  // their refresh, so the list shows what the folder really holds and not what was expected of the
  // operation.
  Label14->SetCaption("...");
  apercu_blanc(Image2);
  const int i = ComboBox5->ItemIndex();
  if (i >= 0) Label76->SetCaption(ComboBox5->Items()->Strings(i));
  const std::string dossier = dossier_collection();
  // SpeedButton8Click compares this value with the folder of the file the user opens, so it has to
  // be stored even when the same-folder test below ends the method.
  etat.dossier_destination = dossier;
  const std::string ca = win32::CanonicalPath(dossier), cb = win32::CanonicalPath(etat.dossier_reception);
  // An empty canonical path means the folder could not be resolved, and two unresolved folders
  // must not count as the same one.
  if (!ca.empty() && ca == cb) {
    information(textes::source_destination, textes::titre_message_brisane);
    // Falls back to the year's folder and runs once more. The second pass has index 0, so if that
    // folder is the source as well it only empties the list, and the recursion stops there.
    if (i > 0) {
      ComboBox5->SetItemIndex(0);
      ComboBox5Change(ComboBox5);
    } else {
      ListBox1->Items()->Clear();
      Label18->SetCaption("0");
    }
    return;
  }
  liste_fichiers(etat, dossier);
  Label18->SetCaption(std::to_string(etat.nombre_fichiers));
  ListBox1->Items()->Clear();
  if (etat.nombre_fichiers == 0) return;
  for (const auto& n : etat.fichiers_dossier) ListBox1->Items()->Add(n);
  // Copied out of the state, since the name is used for the test, the path and the label further
  // down.
  const std::string premier = etat.fichiers_dossier[0];
  const std::string bas = LowerCase(premier);
  if ((contient(bas, "jpg") || contient(bas, "bmp")) && win32::FileExists(dossier + "/" + premier)) {
    try {
      ostrel::charge_droite(*Image2->Picture(), dossier + "/" + premier);
      // Reached only once the load has succeeded: a picture that throws leaves the previous
      // working image in place. The old one is deleted first because the pointer is about to be
      // overwritten.
      delete image_travail;
      image_travail = new TImage(this);
      image_travail->Picture()->Assign(Image2->Picture());
    } catch (const Exception&) {
    }
  }
  ListBox1->SetItemIndex(0);
  aligne(Label14, premier, 25);
}

// Called when the kind of destination changes, so that checks made for one destination are not
// carried over to the next.
void TForm1::decoche_liste_recue() {
  for (int k = 0; k < CheckListBox2->Count(); ++k) CheckListBox2->SetChecked(k, false);
}

// ---- the bank destinations: they only list their folder; imports go into the collection ----

void TForm1::liste_destination(const std::string& dossier, bool images_seules) {
  // Fills the list from a bank folder and previews its first file. It leaves
  // etat.dossier_destination and the ComboBox5 selection alone, which is why importe_photo still
  // copies into the collection.
  liste_fichiers(etat, dossier);
  Label18->SetCaption(std::to_string(etat.nombre_fichiers));
  ListBox1->Items()->Clear();
  if (etat.nombre_fichiers == 0) return;
  UpDown4->SetPosition(0);
  for (const auto& n : etat.fichiers_dossier) ListBox1->Items()->Add(n);
  const std::string premier = dossier + "/" + etat.fichiers_dossier[0];
  const std::string bas = LowerCase(etat.fichiers_dossier[0]);
  // With images_seules set, a first file of another kind is listed but not previewed. Without it
  // the load is tried whatever the extension, and a failure is reported below.
  if (images_seules && !contient(bas, "jpg") && !contient(bas, "bmp")) return;
  if (!win32::FileExists(premier)) return;
  try {
    ostrel::charge_droite(*Image2->Picture(), premier);
  } catch (const Exception&) {
    information(textes::format_illisible, textes::titre_brisane_info);
  }
}

void TForm1::destination_banque(int destination) {
  static const char* const dossiers[] = {"accessoires/Bottes", "Canvas", "Garde-Robe", "Mannequins", "Tissu",
                                         "Motifs"};
  // The table starts at destination 2, so 2 reads entry 0 and 7 reads entry 5. This test keeps the
  // index inside its six entries.
  if (destination < 2 || destination > 7) return;
  // The comparison needs the old destination, so it comes before the assignment. Choosing the same
  // destination again keeps the checks.
  if (etat.etat_destination != destination) decoche_liste_recue();
  etat.etat_destination = destination;
  apercu_blanc(Image2);
  liste_destination(chemin_programme(etat, dossiers[destination - 2]), false);
}

void TForm1::genre_accessoire(int genre) {
  static const char* const genres[] = {"Bottes",    "Boucles",   "Boutons",  "Ceintures", "Chapeaux", "Chaussures",
                                       "Colliers",  "Cravattes", "Foulards", "Lunettes",  "Noeud"};
  // The eleven names are indexed directly, from 0 for Bottes to 10 for Noeud.
  if (genre < 0 || genre > 10) return;
  if (!RadioButton6->Checked()) RadioButton6->SetChecked(true);
  // All accessory kinds share destination 2. Going from Boucles to Colliers therefore keeps the
  // checks, while arriving from another bank clears them.
  if (etat.etat_destination != 2) decoche_liste_recue();
  etat.etat_destination = 2;
  liste_destination(chemin_programme(etat, std::string("accessoires/") + genres[genre]), false);
}

// ---- importing ----

TForm1::Issue TForm1::importe_photo() {
  // Imports the entry selected in CheckListBox2, so a caller must set ItemIndex first. Gardee
  // means nothing was copied but a batch may go on, Arretee that the user cancelled, Echouee that
  // a failure has already been reported, and Faite that the file is in place.
  const int k = CheckListBox2->ItemIndex();
  if (k < 0 || k >= CheckListBox2->Count()) return Issue::Gardee;
  const std::string recu = CheckListBox2->Items()->Strings(k);
  const std::string source = etat.dossier_source_import + "/" + recu;
  std::string nom = recu;
  // Only the target name changes: "bord de mer.jpg" is stored as "bord_de_mer.jpg". The source
  // path above keeps the spaces, since that is how the received file is named on disk.
  std::replace(nom.begin(), nom.end(), ' ', '_');
  // The name table can be shorter than the visible list, hence the bound before writing into it.
  if (k < static_cast<int>(etat.fichiers_choisis.size())) etat.fichiers_choisis[k] = nom;
  const std::string cible = dossier_collection() + "/" + nom;
  // A file is never imported onto itself, whatever path leads to it.
  const std::string cs = win32::CanonicalPath(source), cc = win32::CanonicalPath(cible);
  if (!cs.empty() && cs == cc) {
    information(textes::source_destination, textes::titre_message_brisane);
    return Issue::Gardee;
  }
  if (win32::FileExists(cible)) {
    const int r = message_langue(textes::remplacer, nom, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Both No and Cancel leave the existing file alone. No gives Gardee, so a batch moves on to
    // its next entry; Cancel gives Arretee and ends it.
    if (r != IDYES) {
      ProgressBar3->SetPosition(0);
      ProgressBar3->SetVisible(false);
      return r == IDCANCEL ? Issue::Arretee : Issue::Gardee;
    }
  }
  // The file that will really be copied: the received one, unless the re-encoding below puts a
  // scratch file in its place.
  std::string copie = source;
  std::string provisoire;
  if (CheckBox4->Checked() && contient(LowerCase(recu), "jpg") && win32::FileExists(source)) {
    bool trop_grande = false;
    const jpeg::EncodeResult octets =
        jpeg::ReencodeUpright(source, qualite_import(ComboBox9->ItemIndex()), &trop_grande);
    if (trop_grande) {
      // Never decoded: it goes in as it is, and the batch goes on.
      information(textes::photo_trop_grande_import, recu, textes::titre_information_brisane);
    } else {
      // The new JPEG is first written to a scratch file that only the user can read (mode 0600).
      // If encoding or writing fails, whatever was written is removed and the collection is not
      // touched.
      provisoire = fichier_provisoire();
      if (!octets || !win32::WriteFileAtomically(provisoire, octets.value.data(), octets.value.size(), 0600)) {
        win32::DeleteFile(provisoire);
        information(textes::conversion_echouee, recu, textes::titre_information_brisane);
        return Issue::Echouee;
      }
      copie = provisoire;
    }
  }
  // The copy goes through a file beside the target and is renamed over it, so
  // a failure leaves the file that was there.
  const bool fait = win32::CopyFile(copie, cible, false);
  // Done before the result is tested, so the scratch file goes away whether the copy succeeded or
  // not.
  if (!provisoire.empty()) win32::DeleteFile(provisoire);
  if (!fait) {
    information(textes::copie_echouee, nom, textes::titre_information_brisane);
    return Issue::Echouee;
  }
  ListBox1->Repaint();
  return Issue::Faite;
}

void TForm1::SpeedButton2Click(TObject*) {
  // While liste_prete is 0, CheckListBox2Click returns at once, so selection changes made during
  // an import load no preview.
  etat.liste_prete = 0;
  // A list of 3998 entries still accepts one more file; at 3999 the import is refused.
  if (ListBox1->Count() > 3998) {
    information(textes::limite_importations, textes::titre_information_brisane);
  } else if (importe_photo() != Issue::Arretee) {
    ComboBox5Change(ComboBox5);
  }
  etat.liste_prete = 1;
}

void TForm1::SpeedButton1Click(TObject*) {
  // The first entry is previewed while liste_prete still has its earlier value; once it is 0, the
  // same click would do nothing.
  if (CheckListBox2->Count() > 0) {
    CheckListBox2->SetItemIndex(0);
    CheckListBox2Click(CheckListBox2);
  }
  etat.liste_prete = 0;
  Label14->SetCaption("...");
  ProgressBar3->SetPosition(0);
  // The maximum is kept between 1 and 498: no checked entry gives 1 and 600 give 498.
  ProgressBar3->SetMax(std::min(std::max(etat.coches_import, 1), 498));
  ProgressBar3->SetEnabled(true);
  for (int i = 0; i < CheckListBox2->Count(); ++i) {
    if (!CheckListBox2->Checked(i)) continue;
    ProgressBar3->StepBy(1);
    // The folder can fill up in the middle of a batch. The loop stops here without a message,
    // because the same limit is tested and reported once after the final refresh.
    if (ListBox1->Count() > 3998) {
      ComboBox5Change(ComboBox5);
      ProgressBar3->SetPosition(0);
      ProgressBar3->SetEnabled(false);
      break;
    }
    // importe_photo works on the selected entry, so the loop moves the selection to entry i before
    // calling it.
    CheckListBox2->SetItemIndex(i);
    CheckListBox2Click(CheckListBox2);
    const Issue r = importe_photo();
    // The user cancelled at the replace question. liste_prete must be restored here, since this
    // exit skips the end of the method; left at 0, it would keep the received list from
    // previewing.
    if (r == Issue::Arretee) {
      etat.liste_prete = 1;
      return;
    }
    // A failed copy was reported: the batch stops there, and what was done stays.
    if (r == Issue::Echouee) break;
    // A short list is read again from disk after each file. From 25 entries on, only the new name
    // is added below, which spares a folder scan and a picture load for every import.
    if (ListBox1->Count() < 25) ComboBox5Change(ComboBox5);
    if (r == Issue::Faite) {
      // Repeats the renaming of importe_photo, so that the name shown is that of the file on disk.
      // The IndexOf test avoids a second line when a file was replaced or the list has just been
      // read again.
      std::string nom = CheckListBox2->Items()->Strings(i);
      std::replace(nom.begin(), nom.end(), ' ', '_');
      if (ListBox1->Items()->IndexOf(nom) < 0) ListBox1->Items()->Add(nom);
    }
    Label18->SetCaption(std::to_string(ListBox1->Count()));
    Label18->Repaint();
    ListBox1->Repaint();
    if (i > 3998) break;
  }
  ComboBox5Change(ComboBox5);
  ProgressBar3->SetPosition(0);
  ProgressBar3->SetEnabled(false);
  etat.liste_prete = 1;
  if (ListBox1->Count() > 3998) information(textes::limite_importations, textes::titre_information_brisane);
}

void TForm1::UpDown4Click(TObject*, TUDBtnType) {
  const int n = ListBox1->Count();
  if (n == 0) return;
  apercu_blanc(Image2);
  int p = UpDown4->Position();
  // The position wraps at both ends: with 5 files, 5 becomes 0 and -1 becomes 4. The corrected
  // value is written back so that the next click starts from it.
  if (p >= n) p = 0;
  if (p < 0) p = n - 1;
  UpDown4->SetPosition(p);
  ListBox1->SetItemIndex(p);
  const std::string nom = ListBox1->Items()->Strings(p);
  const std::string chemin = dossier_collection() + "/" + nom;
  if (!win32::FileExists(chemin)) return;
  affiche_image_destination(chemin);
  aligne(Label14, nom, 25);
}

// Image8, in the zoom window, receives the same picture as the preview. If the load throws, the
// assignment is skipped and the zoom keeps its earlier picture.
void TForm1::affiche_image_destination(const std::string& chemin) {
  const std::string bas = LowerCase(nom_nu(chemin));
  if (!contient(bas, "jpg") && !contient(bas, "bmp")) return;
  try {
    ostrel::charge_droite(*Image2->Picture(), chemin);
    Image8->Picture()->Assign(Image2->Picture());
  } catch (const Exception&) {
  }
}

void TForm1::SpeedButton27Click(TObject*) {
  const int n = ListBox1->Count();
  if (n == 0) return;
  const int k = ListBox1->ItemIndex();
  if (k < 0) return;
  UpDown4->SetPosition(k);
  const std::string nom = nom_nu(ListBox1->Items()->Strings(k));
  // The received entry of the same name is unchecked, otherwise the next batch would copy the
  // deleted file back in.
  for (int i = 0; i < CheckListBox2->Count(); ++i)
    if (CheckListBox2->Items()->Strings(i) == nom) CheckListBox2->SetChecked(i, false);
  const std::string chemin = dossier_collection() + "/" + nom;
  if (win32::FileExists(chemin)) win32::DeleteFile(chemin);
  etat.liste_archive_modifiee = 1;
  // Reads the folder again, so a file that could not be deleted comes back into the list.
  ComboBox5Change(ComboBox5);
  if (ListBox1->Count() > 0) ListBox1->SetItemIndex(0);
}

// ---- re-encoding ----

void TForm1::CheckBox4Click(TObject*) {
  const bool oui = CheckBox4->Checked();
  ComboBox9->SetEnabled(oui);
  // Turning re-encoding on proposes index 4, which qualite_import maps to quality 55. The handler
  // is then called directly to bring the label in line with the new index.
  ComboBox9->SetItemIndex(oui ? 4 : 0);
  ComboBox9Change(ComboBox9);
}

void TForm1::ComboBox9Change(TObject*) {
  const int i = ComboBox9->ItemIndex();
  // The table of quality texts is indexed from 0 to 7, the same range qualite_import clamps to.
  if (i < 0 || i > 7) return;
  Label41->SetCaption(ostrel::choisit(textes::qualites[i], langue_interface));
}

void TForm1::CheckBox6Click(TObject*) { ComboBox3->SetEnabled(!ComboBox3->Enabled()); }

// ---- previews ----

void TForm1::ListBox1Click(TObject*) {
  const int n = ListBox1->Count();
  if (n == 0) return;
  apercu_blanc(Image2);
  // The list may have shrunk since the arrows were last used, so a position beyond its end goes
  // back to 0.
  if (UpDown4->Position() >= n) UpDown4->SetPosition(0);
  const int k = ListBox1->ItemIndex();
  if (k < 0) return;
  UpDown4->SetPosition(k);
  const std::string nom = nom_nu(ListBox1->Items()->Strings(k));
  const std::string bas = LowerCase(nom);
  // These formats get a message and no preview. The method ends before the label and the delete
  // button are updated.
  if (contient_un(bas, {"zip", "mov", "raw", "tif", "png", "gif"})) {
    information(textes::format_illisible, textes::titre_brisane_info);
    return;
  }
  const std::string dossier = dossier_collection();
  if (contient_un(bas, {"avi", "mpg", "wmv"})) {
    aligne(Label14, nom, 37);
    // The player is started in the collection folder and receives the bare file name;
    // argument_fichier puts "./" before a name that begins with a dash.
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(nom)}, dossier);
    etat.liste_prete = 1;
    return;
  }
  if (contient(bas, "jpg") || contient(bas, "bmp")) {
    const std::string chemin = dossier + "/" + nom;
    if (win32::FileExists(chemin)) affiche_image_destination(chemin);
  }
  aligne(Label14, nom, 37);
  autorise_suppression(nom);
}

// Deletion is offered for a name that is also in the received list: each mismatch disables the
// button and the first match enables it and stops. With an empty received list the loop does not
// run and the button keeps its state.
void TForm1::autorise_suppression(const std::string& nom) {
  for (int i = 0; i < CheckListBox2->Count(); ++i) {
    if (CheckListBox2->Items()->Strings(i) == nom) {
      SpeedButton27->SetEnabled(true);
      return;
    }
    SpeedButton27->SetEnabled(false);
  }
}

void TForm1::CheckListBox2DblClick(TObject*) {
  Label34->SetVisible(true);
  Label34->Repaint();
  const std::string nom = nom_nu(chemin_apercu_);
  if (contient_un(LowerCase(nom), {"avi", "mpg", "wmv", "mov"})) {
    // A video with a space in its name, such as "ma video.avi", is refused before any player is
    // chosen.
    if (contient(nom, " ")) {
      information(textes::video_blanc, textes::titre_brisane_envoi);
      etat.lecture_permise = 0;
    } else {
      lance_lecteur_video();
    }
  }
  Label34->SetVisible(false);
  Label34->Repaint();
}

void TForm1::lance_lecteur_video() {
  // The entry the click before the double click previewed.
  if (chemin_apercu_.empty()) return;
  etat.video_choisie = nom_nu(chemin_apercu_);
  const std::string bas = LowerCase(etat.video_choisie);
  const std::string source = chemin_apercu_;
  // Choice 1 plays the file where it is, with no copy: the player runs in the source folder and
  // gets the name alone. The other choices go through the scratch copy below.
  if (etat.choix_lecteur_video == 1) {
    if (contient(bas, "mov")) {
      information(textes::mov_visionneuse, textes::titre_brisane_envoi);
      etat.lecture_permise = 0;
      return;
    }
    if (contient_un(bas, {"mpg", "avi", "wmv"}))
      win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(etat.video_choisie)},
                         etat.dossier_source_import);
    return;
  }
  const std::string lecteur = etat.choix_lecteur_video == 2   ? etat.chemin_quicktime
                              : etat.choix_lecteur_video == 3 ? etat.chemin_vlc
                                                              : std::string();
  // The copy handed to a player goes to the user's own scratch folder (0700),
  // emptied of its earlier copies; the player gets its absolute path as one argument.
  const std::string prive = ostrel::dossier_prov();
  // The folder must be emptied before the copy is made; in the other order, the file about to be
  // played would be deleted.
  vide_dossier(etat, prive);
  const std::string copie = prive + "/" + nom_nu(etat.video_choisie);
  // The player's path is tested first, so no copy is made when none is set. Any choice other than
  // 2 or 3 also ends here, with an empty path.
  if (lecteur.empty() || !win32::CopyFile(source, copie, false)) {
    message_langue("Failure to the registration of the file!\n", std::string("Information of BRISANE"),
                   MB_OK | MB_ICONINFORMATION);
    etat.lecture_permise = 0;
    return;
  }
  std::vector<std::string> arguments{copie};
  // For VLC, -f starts playback in full screen.
  if (etat.choix_lecteur_video == 3) arguments.push_back("-f");
  etat.lecture_permise = 1;
  win32::WinExecArgs(lecteur, arguments, etat.dossier_source_import);
}

void TForm1::SpeedButton43Click(TObject*) {
  PageControl3->SetBounds(152, 5, 385, 588);
  // Loads the received picture into the zoom before toggling it. SpeedButton42Click toggles the
  // same window without this step, so it shows whichever preview was loaded last.
  Image8->Picture()->Assign(Image1->Picture());
  PageControl3->SetVisible(!PageControl3->Visible());
}

void TForm1::SpeedButton42Click(TObject*) {
  PageControl3->SetBounds(152, 5, 385, 588);
  PageControl3->SetVisible(!PageControl3->Visible());
}

void TForm1::SpeedButton44Click(TObject*) { PageControl3->SetVisible(false); }

void TForm1::SpeedButton47Click(TObject*) { Image1->SetStretch(!Image1->Stretch()); }

void TForm1::SpeedButton50Click(TObject*) { Image2->SetStretch(!Image2->Stretch()); }

void TForm1::SpeedButton49Click(TObject*) {
  etat.sujet_aide = 2;
  TForm12 aide(Application, etat);
  aide.ShowModal();
}

// ---- photo turns ----

void TForm1::SpeedButton51Click(TObject*) { tourne_photo(true); }

void TForm1::SpeedButton52Click(TObject*) { tourne_photo(false); }

void TForm1::tourne_photo(bool gauche) {
  SpeedButton51->SetEnabled(false);
  SpeedButton52->SetEnabled(false);
  const int k = ListBox1->ItemIndex();
  // Every way out goes through this step. It enables the two buttons again and replays the click
  // on the same entry, which reloads the preview from disk and so shows the turned photo. With no
  // selection, only the buttons are restored.
  auto fin = [&] {
    SpeedButton51->SetEnabled(true);
    SpeedButton52->SetEnabled(true);
    if (k >= 0 && k < ListBox1->Count()) {
      ListBox1->SetItemIndex(k);
      ListBox1Click(ListBox1);
    }
  };
  if (k < 0) {
    fin();
    return;
  }
  const std::string nom = nom_nu(ListBox1->Items()->Strings(k));
  const std::string titre = std::string(ostrel::choisit(textes::titre_photo, langue_interface)) + nom;
  if (message_langue(gauche ? textes::tourner_gauche : textes::tourner_droite, titre, MB_YESNO | MB_ICONQUESTION) !=
      IDYES) {
    fin();
    return;
  }
  // The photo is the file of its known folder, by its absolute path.
  const std::string chemin = dossier_collection() + "/" + nom;
  const std::string bas = LowerCase(nom);
  try {
    if (contient(bas, "jpg")) {
      // Blocks moved without loss where the size allows; written beside and renamed.
      ostrel::tourne_fichier_jpeg(chemin, gauche);
    } else if (contient(bas, "bmp")) {
      // The turn is made in memory into a second bitmap, and the file is written only at the end.
      // An error while loading or turning leaves the photo on disk unchanged.
      TBitmap source, tournee;
      source.LoadFromFile(chemin);
      ProgressBar5->SetPosition(0);
      // The progress callback counts columns, so the width is the full scale, with a minimum of 1
      // for an empty picture.
      ProgressBar5->SetMax(std::max(source.Width(), 1));
      ProgressBar5->SetVisible(true);
      auto avance = [this](int colonnes) {
        ProgressBar5->SetPosition(colonnes);
        ProgressBar5->Repaint();
      };
      if (gauche) ostrel::tourne_gauche(source, tournee, avance);
      else ostrel::tourne_droite(source, tournee, avance);
      tournee.SaveToFile(chemin);
    }
  } catch (const std::exception& e) {
    information(textes::tour_echoue, nom + "\n" + e.what(), textes::titre_brisane_info);
  }
  // Runs after success and after a caught error alike, so the bar never stays visible once a turn
  // has failed.
  ProgressBar5->SetMax(250);
  ProgressBar5->SetVisible(false);
  fin();
}

}  // namespace lib_pellago
