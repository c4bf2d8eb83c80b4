// The project recall window: the pictures of a workbook, filtered by the
// mannequin their names carry, a preview, stepping, picking by name, the
// recall into the drawing view, the deletion and the saved versions.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "family/LecturePhoto.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/Mannequins.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsTextes.h"
#include "workbooks/RappelPhoto.h"
#include "workbooks/TablesNoms.h"
#include "platform/vcl/SysUtils.h"

namespace ostrel {

namespace {

// The filters of ComboBox1: all, man, woman, child, without mannequin.
bool garde(int filtre, int numero) {
  // The number comes from numero_mannequin_nom, and 0 stands for a name without a mannequin. Under
  // filter 2, 250 stays and 199 goes. Numbers 1 to 99 and 400 upwards match no kind, so such
  // pictures are listed only under the default case.
  switch (filtre) {
    case 1: return numero >= 100 && numero <= 199;
    case 2: return numero >= 200 && numero <= 299;
    case 3: return numero >= 300 && numero <= 399;
    case 4: return numero == 0;
    default: return true;
  }
}

bool est_video(const std::string& nom) {
  const std::string m = LowerCase(nom);
  // The tag is searched for in the whole lowered name, so case and place do not matter.
  for (const char* v : {"mpg", "avi", "wmv", "mov"})
    if (m.find(v) != std::string::npos) return true;
  return false;
}

std::string sans_extension(const std::string& nom) {
  // Only the last extension goes: "a.b.jpg" gives "a.b". A name whose only dot comes first is kept
  // whole, since cutting there would leave nothing to show.
  const std::size_t point = nom.rfind('.');
  return point == std::string::npos || point == 0 ? nom : nom.substr(0, point);
}

// A picture decoded whole (and upright) before it replaces anything.
bool lit_image(const std::string& chemin, TBitmap& image) {
  try {
    lit_photo(chemin, image);
    // An exception and an empty result both come back as false, so callers have a single failure
    // to handle.
    return !image.Empty();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void TForm1::efface_apercu() {
  TBitmap blanc;
  blanc.SetSize(470, 640);
  blanc.Canvas()->Brush()->SetStyle(bsSolid);
  blanc.Canvas()->Brush()->SetColor(clWhite);
  blanc.Canvas()->FillRect(Rect(0, 0, 470, 650));
  Image1000->Picture()->SetBitmap(&blanc);
}

// A preview that cannot be read keeps the one shown before.
void TForm1::montre_apercu(const std::string& nom) {
  if (nom.empty() || est_video(nom)) return;
  const std::string chemin = dossier_rappel() + "/" + nom;
  if (!win32::FileExists(chemin)) return;
  TBitmap image;
  if (lit_image(chemin, image)) Image1000->Picture()->SetBitmap(&image);
}

// The same 0-based position indexes table_images, ComboBox2 and UpDown9, because ComboBox1Change
// fills the combo in table order. Label71 shows it counted from 1. UpDown9 is not moved here, so
// callers set it themselves.
void TForm1::montre_entree_rappel(int position) {
  if (position < 0 || position >= nombre_images) return;
  const std::string& nom = table_images[static_cast<std::size_t>(position)];
  if (nom.empty()) return;
  Label69->SetCaption(sans_extension(nom));
  montre_apercu(nom);
  Label71->SetCaption(std::to_string(position + 1));
  if (position < ComboBox2->Items()->Count()) ComboBox2->SetItemIndex(position);
}

void TForm1::Toutlesprojets1Click(TObject* Sender) {
  PageControl1->SetHeight(665);
  PageControl1->SetWidth(380);
  // The projects recalled from here may carry a mannequin.
  projet_avec_mannequin = 1;
  CheckBox4->SetEnabled(true);
  win32::SetCurrentDir(dossier_installation);
  // False means the user gave no name, cancelled the replacement or the write failed; the window
  // then stays as it was, shown or hidden.
  if (!etape_sauvegarde_projet(Sender)) return;
  affiche_etat_fenetre(Sender);
  UpDown9->SetPosition(0);
  // The command is a toggle: called while the window is open, it closes it and leaves the list
  // alone.
  if (PageControl1->Visible()) {
    PageControl1->SetVisible(false);
    return;
  }
  // The folder is read again only when the workbook has changed since the last listing. Otherwise
  // the existing list, with its filter, is shown from its first entry.
  if (dossier_liste_rappel != dossier_rappel()) ComboBox5Change(Sender);
  montre_entree_rappel(0);
  PageControl1->SetVisible(true);
  PageControl1->BringToFront();
}

void TForm1::UpDown9Click(TObject* Sender, TUDBtnType Button) {
  if (nombre_images <= 0) return;
  int position = UpDown9->Position();
  // Stepping wraps at both ends. With 12 pictures limite_rappel is 11, so position 12 becomes 0
  // and -1 becomes 11.
  if (position > limite_rappel) position = 0;
  else if (position < 0) position = limite_rappel;
  UpDown9->SetPosition(position);
  SpeedButton22->SetEnabled(true);
  SpeedButton33->SetEnabled(true);
  montre_entree_rappel(position);
}

void TForm1::ComboBox2Change(TObject* Sender) {
  const int i = ComboBox2->ItemIndex();
  if (i < 0 || i >= nombre_images) return;
  // The recall and the deletion read their position from UpDown9, not from this combo, so a pick
  // by name must be copied there.
  UpDown9->SetPosition(i);
  SpeedButton33->SetEnabled(true);
  montre_entree_rappel(i);
}

void TForm1::ComboBox5Change(TObject* Sender) {
  if (Panel2) Panel2->SetVisible(false);
  Label69->SetCaption("...");
  efface_apercu();
  const int i = ComboBox5->ItemIndex();
  const std::string nom =
      i >= 0 && i < ComboBox5->Items()->Count() ? ComboBox5->Items()->Strings(i) : "Utilisateur";
  Label76->SetCaption(nom);
  Label76->SetAlignment(longueur_caracteres(nom) > 25 ? taRightJustify : taLeftJustify);
  // The filter goes back to "all" before ComboBox1Change runs, since that method reads it and does
  // the actual listing for the new workbook.
  ComboBox1->SetItemIndex(0);
  SpeedButton22->SetEnabled(false);
  UpDown9->SetPosition(0);
  ComboBox1Change(Sender);
}

void TForm1::liste_projets_classeur() {
  Edit14->SetText(ComboBox5->Text());
  ComboBox1->SetItemIndex(0);
  ComboBox1Change(this);
}

void TForm1::ComboBox1Change(TObject* Sender) {
  SpeedButton22->SetEnabled(false);
  Label68->SetCaption("0");
  Label71->SetCaption("0");
  ComboBox2->SetText("");
  UpDown9->SetPosition(0);

  const std::string dossier = dossier_rappel();
  // Remembers which folder the table describes. Toutlesprojets1Click and SpeedButton33Click
  // compare it with dossier_rappel() to decide whether the list must be rebuilt.
  dossier_liste_rappel = dossier;
  int filtre = ComboBox1->ItemIndex();
  if (filtre < 0) filtre = 0;
  RetourDossierProgramme retour;
  // The listing takes no folder argument, so the workbook folder has to be the current directory
  // before it is called.
  if (win32::SetCurrentDir(dossier)) {
    liste_fichiers_images();
  } else {
    // A workbook folder that is gone lists nothing.
    for (auto& nom : table_images) nom.clear();
    nombre_images = 0;
  }
  // The filter compacts table_images itself, so positions always count kept pictures. If 12 of 40
  // names pass, they fill entries 0 to 11, the rest are emptied and nombre_images becomes 12. The
  // kept names come from the table, so they fit back into it.
  if (filtre > 0) {
    std::vector<std::string> gardes;
    for (int i = 0; i < nombre_images; ++i) {
      const std::string& nom = table_images[static_cast<std::size_t>(i)];
      if (garde(filtre, numero_mannequin_nom(nom))) gardes.push_back(nom);
    }
    for (auto& s : table_images) s.clear();
    std::copy(gardes.begin(), gardes.end(), table_images.begin());
    nombre_images = static_cast<std::int32_t>(gardes.size());
  }
  // An empty list gives -1 here; UpDown9Click returns on the zero count before using it.
  limite_rappel = nombre_images - 1;

  ComboBox2->Items()->Clear();
  for (int i = 0; i < nombre_images; ++i) ComboBox2->Items()->Add(table_images[static_cast<std::size_t>(i)]);
  Label68->SetCaption(std::to_string(nombre_images));
  if (nombre_images > 0) {
    SpeedButton22->SetEnabled(true);
    SpeedButton33->SetEnabled(true);
    // The combo must already be filled at this point, because montre_entree_rappel selects an
    // entry in it.
    montre_entree_rappel(0);
    ComboBox2->SetItemIndex(0);
  } else {
    // Nothing to recall: no stale preview or name either.
    SpeedButton33->SetEnabled(false);
    Label69->SetCaption("Aucun Projet..");
    ComboBox2->SetText("Aucun Fichier");
    efface_apercu();
  }
  CheckBox2->SetChecked(false);
  CheckBox2->SetEnabled(false);
  if (filtre < ComboBox1->Items()->Count()) Label31->SetCaption(ComboBox1->Items()->Strings(filtre));
}

void TForm1::Image1000DblClick(TObject* Sender) { SpeedButton33Click(Sender); }

void TForm1::SpeedButton33Click(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  // The save step comes before anything is replaced: the recall ends by clearing the change flags,
  // after which the old drawing would no longer be offered for saving.
  if (!etape_sauvegarde_projet(Sender)) return;
  if (Panel2) Panel2->SetVisible(false);
  CheckBox4->SetEnabled(false);
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  // The list must be the one of the workbook the window names.
  if (dossier_liste_rappel != dossier_rappel()) ComboBox5Change(Sender);

  const std::string dossier = dossier_rappel();
  const std::string classeur = ComboBox5->ItemIndex() > 0 ? ComboBox5->Text() : "Utilisateur";
  Label76->SetCaption(classeur);
  Label74->SetCaption(classeur);
  // The inner max keeps the upper bound at 0 for an empty list; std::clamp requires that it not
  // fall below the lower one.
  const int position = std::clamp(UpDown9->Position(), 0, std::max(0, nombre_images - 1));
  const std::string nom = nombre_images > 0 ? table_images[static_cast<std::size_t>(position)] : "";
  const std::string chemin = dossier + "/" + nom;
  // Kept because rebuilding the content pages below changes projet_courant; a failed recall puts
  // this name back.
  const std::string avant = projet_courant;
  TBitmap image;
  const bool lu = !nom.empty() && win32::FileExists(chemin) && lit_image(chemin, image);
  // Only a file that exists but cannot be decoded is reported. An empty list or a file that has
  // gone ends the recall without this message.
  if (!nom.empty() && win32::FileExists(chemin) && !lu) signale_image_illisible(chemin);

  // The mannequin number follows the picture's name only once the picture has been read; otherwise
  // the previous one stays.
  if (lu) numero_mannequin = modele_en_cours = numero_mannequin_nom(nom);
  Label7->SetCaption("0");
  Label45->SetCaption("00");
  onglet_selon_mannequin();
  // The content pages are rebuilt for the workbook (they name each photo as they go).
  SpeedButton1000Click(Sender);
  ListBox2->SetItemIndex(ComboBox5->ItemIndex());
  ListBox3->SetItemIndex(ComboBox5->ItemIndex());
  PageControl1->SetVisible(false);
  // On failure the window is closed and the pages are rebuilt, but the view, its size and
  // fichier_du_dessin still belong to the previous drawing.
  if (!lu) {
    projet_courant = avant;
    return;
  }

  Image1->Picture()->SetBitmap(&image);
  if (!image_travail) recree(image_travail);
  // The working picture must match the view, since dessin_a_ecrire may choose it as the drawing to
  // save.
  prend(image_travail, Image1);
  if (numero_mannequin < 1) CheckBox4->SetEnabled(false);
  projet_courant = nom;
  projet_a_charger = nom;
  // projet_courant holds the bare name, while this is the full path that sauve_dessin writes over.
  fichier_du_dessin = chemin;
  largeur_dessin = image.Width();
  hauteur_dessin = image.Height();
  // For a size that is not an editor page, this flag makes confirme_remplacement ask before
  // overwriting, even when the new picture is no smaller than the file.
  dessin_photo = !page_de_l_editeur(largeur_dessin, hauteur_dessin);
  // 458 by 430 gives 1, 470 by 650 gives 5, and other sizes give 4. With 1, dessin_a_ecrire takes
  // the view rather than image_travail.
  format_dessin = largeur_dessin == 458 && hauteur_dessin == 430 ? 1
                  : largeur_dessin == 470 && hauteur_dessin == 650 ? 5
                                                                 : 4;
  Image1->SetWidth(largeur_dessin);
  Image1->SetHeight(hauteur_dessin);
  Label88->SetCaption(std::to_string(largeur_dessin));
  Label90->SetCaption(std::to_string(hauteur_dessin));
  SetCaption(projet_courant);
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  // Offsets, pending zones and zoom modes belonged to the previous drawing and would misplace the
  // new one.
  decalage_vue_x = decalage_vue_y = decalage_zoom_x = decalage_zoom_y = 0;
  tampon_en_attente = zone_en_attente = 0;
  mode_zoom = mode_loupe = 0;
  annulation_faite = 0;
  photo_affichee = 1;
  image_modifiee = 0;
  // Both flags are cleared, because the save step turns a pending retouch into a change and would
  // ask about an untouched picture.
  retouche_en_attente = 0;
  fichier_mannequin_projet = nom_fichier_mannequin(numero_mannequin);
  // Reads projet_courant, so it has to follow the assignment of the new name.
  ajoute_projet_recent(Sender);
  win32::SetCurrentDir(dossier_installation);
  if (recadrage_automatique == 1) Reduction470_650(Sender);
}

void TForm1::SpeedButton22Click(TObject* Sender) {
  const int position = UpDown9->Position();
  if (nombre_images <= 0 || position < 0 || position >= nombre_images) return;
  const std::string nom = table_images[static_cast<std::size_t>(position)];
  const int reponse = message_langue(textes_projets::question_destruction, nom, MB_YESNO | MB_ICONQUESTION);
  if (reponse == IDYES) {
    const std::string dossier = dossier_rappel();
    if (win32::FileExists(dossier + "/" + nom)) {
      win32::DeleteFile(dossier + "/" + nom);
      RetourDossierProgramme retour;
      win32::SetCurrentDir(dossier);
      liste_fichiers_bmp();
      if (nombre_fichiers_bmp > 500) {
        message_langue(textes_projets::banque_trop_grande, textes_projets::titre_banque_trop_grande,
                       MB_OK | MB_ICONINFORMATION);
        nombre_fichiers_bmp = 499;
      }
    }
  }
  // The list is reread with the "all" filter whatever the answer. After a deletion the following
  // entries move up by one, so old positions no longer hold.
  ComboBox1->SetItemIndex(0);
  SpeedButton22->SetEnabled(false);
  ComboBox1Change(Sender);
  UpDown9->SetPosition(0);
}

// "Sélection d'une collection" shows the window with the man projects; the
// list is filtered too, so that it says what the filter names.
void TForm1::SpeedButton2Click(TObject* Sender) {
  Toutlesprojets1Click(Sender);
  // Stops when the call above closed the window, or when a refused save left it hidden.
  if (!PageControl1->Visible()) return;
  ComboBox1->SetItemIndex(1);
  ComboBox1Change(Sender);
}

void TForm1::SpeedButton1301Click(TObject* Sender) {
  Toutlesprojets1Click(Sender);
  if (!PageControl1->Visible()) return;
  // Set after the opening, which may itself put the filter back to 0 when the workbook has
  // changed. Filter 3 keeps numbers 300 to 399.
  ComboBox1->SetItemIndex(3);
  ComboBox1Change(Sender);
}

void TForm1::SpeedButton1304Click(TObject* Sender) {
  ComboBox1->SetItemIndex(0);
  // Forces a fresh listing even for the same folder, so files added since the last one appear. It
  // also records the folder, which spares the opening below a second listing.
  ComboBox5Change(Sender);
  UpDown9->SetPosition(0);
  Toutlesprojets1Click(Sender);
}

void TForm1::RappeldufichierBak1Click(TObject* Sender) {
  if (projet_courant.size() < 5) return;
  if (message_langue(textes_projets::question_rappel_sauvegarde, titre_message_espace_avant,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  const std::string nom = nom_sans_dossier(projet_courant);
  // Four characters are dropped as the extension: "robe.jpg" looks for "robe.BMP" in Images/old,
  // then "robe.bmp", which is a different file where names are case sensitive.
  const std::string base = nom.size() > 4 ? nom.substr(0, nom.size() - 4) : nom;
  const std::string dossier = dossier_installation + "/Images/old/";
  std::string sauvegarde = dossier + base + ".BMP";
  if (!win32::FileExists(sauvegarde)) sauvegarde = dossier + base + ".bmp";
  if (!win32::FileExists(sauvegarde)) return;
  // The saved version is read into memory first, because its file is about to be overwritten with
  // the shown one. Running the command again therefore brings the other version back.
  TBitmap ancienne;
  if (!lit_image(sauvegarde, ancienne)) return;
  // The shown version takes the saved one's place; a failed write swaps nothing.
  try {
    TBitmap actuelle;
    actuelle.Assign(Image1->Picture()->Graphic());
    actuelle.SaveToFile(sauvegarde);
  } catch (const std::exception&) {
    message_langue(choisit(textes_projets::echec_sauvegarde, langue_interface) + sauvegarde, titre_message,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  // The view is copied before it changes, so image_restitution holds the version that was shown
  // until now.
  if (!image_restitution) recree(image_restitution);
  prend(image_restitution, Image1);
  annulation_faite = 1;
  Image1->Picture()->SetBitmap(&ancienne);
  if (!image_travail) recree(image_travail);
  prend(image_travail, Image1);
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::Sauvegardeautomatique1Click(TObject* Sender) {
  // The menu check mark is the only state kept here; the second command forwards to this one, so
  // both act on the same mark.
  Sauvegardeautomatique1->SetChecked(!Sauvegardeautomatique1->Checked());
}

void TForm1::Sauvegardeautomatique2Click(TObject* Sender) { Sauvegardeautomatique1Click(Sender); }

}  // namespace ostrel
