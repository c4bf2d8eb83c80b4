// The drawing-project commands: the open step and the loader, the switch
// between projects, the blank page and the mannequin of a project.
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "editor/Editeur.h"
#include "family/Ressource.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/Mannequins.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"
#include "workbooks/ProjetsTextes.h"

namespace ostrel {

namespace {

// The page kind of a loaded picture of w x h pixels.
int format_selon_taille(int w, int h) {
  // Only exact sizes count: 458 x 430 gives 1 and 470 x 650 gives 5, while 650 x 470, or 0 x 0 for
  // no picture, gives 4.
  if (w == 458 && h == 430) return 1;
  if (w == 470 && h == 650) return 5;
  return 4;
}

// The mannequin picture with the drawing laid over it, for the editor's
// mannequin overlay once it keeps those pictures.
template <class Fenetre>
void compose_mannequin(Fenetre& f, const std::string& chemin) {
  // Decided at compile time: if the window type lacks either picture member, the body is discarded
  // and the call does nothing. That works only because Fenetre is a template parameter.
  if constexpr (requires { f.image_mannequin->Picture(); f.composite_mannequin->Picture(); }) {
    try {
      // Read into a local picture first: a damaged file throws here, before the former mannequin
      // is deleted.
      TPicture lu;
      lu.LoadFromFile(chemin);
      delete f.image_mannequin;
      f.image_mannequin = new TImage(&f);
      f.image_mannequin->Picture()->Assign(&lu);
      mannequin_affiche = 0;
      delete f.composite_mannequin;
      f.composite_mannequin = new TImage(&f);
      // The composite starts as a copy, so the drawing is laid over it and image_mannequin stays
      // bare.
      f.composite_mannequin->Picture()->Assign(f.image_mannequin->Picture());
      if (f.image_travail) {
        // The transparency is set on a copy, so the working image keeps its own setting; the copy
        // is then stretched to the 470 x 650 page.
        TBitmap dessin;
        dessin.Assign(f.image_travail->Picture()->Graphic());
        dessin.SetTransparent(true);
        f.composite_mannequin->Canvas()->StretchDraw(Rect(0, 0, 470, 650), &dessin);
      }
    } catch (const std::exception&) {
      // A damaged mannequin picture gives no composite.
    }
  }
}

}  // namespace

// The folder of the current year, plus the binder chosen in ComboBox5. Row 0 or no selection (-1)
// leaves the year folder alone.
std::string TForm1::dossier_rappel() const {
  std::string dossier = dossier_installation + "/Images/" + annee_courante;
  const int i = ComboBox5->ItemIndex();
  if (i > 0 && i < ComboBox5->Items()->Count()) dossier += "/" + ComboBox5->Items()->Strings(i);
  return dossier;
}

std::string TForm1::chemin_projet(const std::string& projet) const {
  return ProjetsRecents::chemin_complet(projet, dossier_rappel());
}

// The loaded picture sets the drawing's size and kind; the view starts at its corner.
static void apres_chargement(TForm1& f) {
  // Must follow the load, since the sizes come from the picture now in Image1. Without a graphic
  // both become 0 and the kind is 4.
  const TGraphic* g = f.Image1->Picture()->Graphic();
  largeur_dessin = g ? g->Width() : 0;
  hauteur_dessin = g ? g->Height() : 0;
  format_dessin = format_selon_taille(largeur_dessin, hauteur_dessin);
  f.Image1->SetWidth(largeur_dessin);
  f.Image1->SetHeight(hauteur_dessin);
  f.ScrollBar1->SetPosition(0);
  f.ScrollBar2->SetPosition(0);
  // Offsets, zoom and pending areas were measured on the former drawing and would be wrong on this
  // one.
  decalage_vue_x = decalage_vue_y = decalage_zoom_x = decalage_zoom_y = 0;
  tampon_en_attente = zone_en_attente = 0;
  mode_zoom = mode_loupe = 0;
  annulation_faite = 0;
  photo_affichee = 1;
}

void TForm1::Ouvrir1Click(TObject* Sender) {
  if (axes_affiches == 1) trace_axes_page(Sender);
  SpeedButton109Click(Sender);
}

// Runs in a fixed order: save the drawing that is left, choose a file, read it, and only then
// change the project. A refused save or a cancelled dialog leaves the project as it was.
void TForm1::SpeedButton109Click(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  if (!etape_sauvegarde_projet(Sender)) return;
  OpenPictureDialog1->SetInitialDir(dossier_installation + "/Images");
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  if (!OpenPictureDialog1->Execute()) return;
  const std::string chemin = OpenPictureDialog1->FileName();
  // The view changes only once the chosen file has been read.
  try {
    // A missing file and an unknown kind are thrown into the same catch as a failed read, so the
    // user gets one message for the three.
    if (!win32::FileExists(chemin) || nature_image(chemin) == NatureImage::Aucune)
      throw EInvalidGraphic(chemin);
    charge_image_chemin(Sender, chemin);
  } catch (const std::exception& e) {
    signale_image_illisible(chemin, e);
    return;
  }
  // Set before affiche_mannequin_projet, which derives the mannequin's name from it, and before
  // the captions and the recent list.
  projet_courant = chemin;
  // A file opened as a project is a drawing: only a larger picture there asks before a save.
  fichier_du_dessin = chemin;
  dessin_photo = false;
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  affiche_mannequin_projet(Sender);
  apres_chargement(*this);
  Label88->SetCaption(std::to_string(largeur_dessin));
  Label90->SetCaption(std::to_string(hauteur_dessin));
  SetCaption(projet_courant);
  Edit1->SetText(projet_courant);
  ajoute_projet_recent(Sender);
  image_modifiee = 0;
  retouche_en_attente = 0;
  numero_mannequin = 0;
}

// Loads the project named in projet_a_charger, which the caller must set first, as charge_projet
// does.
void TForm1::SpeedButton3Click(TObject* Sender) {
  CheckBox4->SetEnabled(true);
  win32::SetCurrentDir(dossier_installation);
  // Leaving here keeps image_modifiee as it is, which is how charge_projet learns that nothing was
  // loaded.
  if (!etape_sauvegarde_projet(Sender)) return;
  affiche_etat_fenetre(Sender);
  projet_courant = projet_a_charger;
  OpenPictureDialog1->SetFileName(projet_courant);
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  // A square of 650 covers both page sizes, 470 x 650 and 458 x 430, so nothing of the former
  // drawing remains if the new file is missing.
  peint_blanc(Image1, Rect(0, 0, 650, 650));
  if (image_travail) peint_blanc(image_travail, Rect(0, 0, 650, 650));

  {
    RetourDossierProgramme retour;
    win32::SetCurrentDir(dossier_rappel());
    Edit1->SetText(ComboBox5->Text());
    const std::string chemin = chemin_projet(projet_courant);
    // A project whose file is gone ends here, after the view was whitened and projet_courant was
    // changed.
    if (!win32::FileExists(chemin)) return;
    try {
      charge_image_chemin(Sender, chemin);
    } catch (const std::exception& e) {
      signale_image_illisible(chemin, e);
      return;
    }
    fichier_du_dessin = chemin;
    dessin_photo = false;
    // Both numbers come from the project's path. Below 1 there is no mannequin, and CheckBox4,
    // enabled at the start, is turned off again.
    numero_mannequin = modele_en_cours = numero_mannequin_projet(chemin);
    if (numero_mannequin < 1) CheckBox4->SetEnabled(false);
  }

  apres_chargement(*this);
  Label88->SetCaption(std::to_string(largeur_dessin));
  Label90->SetCaption(std::to_string(hauteur_dessin));
  SetCaption(projet_courant);
  image_modifiee = 0;
  retouche_en_attente = 0;
  PageControl1->SetVisible(false);
  fichier_mannequin_projet = nom_fichier_mannequin(numero_mannequin);
  if (auto* mot = trouve_si<TLabel>(this, "Label100"))
    mot->SetCaption(choisit(textes_projets::mot_documents, langue_interface));
  ajoute_projet_recent(Sender);
  win32::SetCurrentDir(dossier_installation);
  // A relative name, so it depends on the line before: the command ends in the Mannequins folder
  // of the installation.
  win32::SetCurrentDir("Mannequins");
}

// The file is forgotten only once the save step has agreed, since that step may still need it.
void TForm1::Nouveau1Click(TObject* Sender) {
  if (!etape_sauvegarde_projet(Sender)) return;
  fichier_du_dessin.clear();
  SpeedButton101Click(Sender);
}

// Starts a white page of 470 x 650 without a project or a file; the size labels show "00" because
// no picture was loaded.
void TForm1::Nouveau_projet(TObject* Sender) {
  if (axes_affiches == 1) trace_axes_page(Sender);
  if (!etape_sauvegarde_projet(Sender)) return;
  numero_mannequin = 0;
  projet_courant.clear();
  fichier_du_dessin.clear();
  TBitmap page;
  page.SetSize(470, 650);
  page.Canvas()->Brush()->SetStyle(bsSolid);
  page.Canvas()->Brush()->SetColor(clWhite);
  page.Canvas()->FillRect(Rect(0, 0, 470, 650));
  Image1->Picture()->SetBitmap(&page);
  Image1->SetWidth(470);
  Image1->SetHeight(650);
  affiche_etat_fenetre(Sender);
  Label88->SetCaption("00");
  Label90->SetCaption("00");
}

// Gives back the answer of the save step: on false the caller must stay on the current drawing.
bool TForm1::prepare_changement_projet(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  if (rafraichir_vue == 1) {
    rafraichir_vue = 0;
    repeint_fenetre();
  }
  // Done before the save step, so that the typed text is dealt with while its own drawing is still
  // open.
  if (edit && edit->Visible()) {
    // The text being typed belongs to the drawing that is left.
    edit->SetVisible(false);
    code_outil = 0;
    affiche_texte_memo();
  }
  return etape_sauvegarde_projet(Sender);
}

// Opens the project named in projet_courant: the name is handed to SpeedButton3Click through
// projet_a_charger, and the reduction to 470 x 650 follows if it is switched on.
void TForm1::charge_projet(TObject* Sender) {
  PageControl2->SetActivePage(TabSheet1);
  if (axes_affiches == 1) trace_axes_page(Sender);
  win32::SetCurrentDir(dossier_installation + "/Images");
  nb_photos = 1;
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  // Fewer than five bytes cannot hold a letter, a dot and a three-letter extension: "a.bmp" is the
  // shortest accepted.
  if (projet_courant.size() < 5) return;
  win32::SetCurrentDir(dossier_installation);
  projet_a_charger = projet_courant;
  SpeedButton3Click(Sender);
  // A drawing still changed here was kept by the save step: nothing was loaded.
  if (image_modifiee) return;
  // SpeedButton3Click returns nothing, so the file is looked for again before reducing: with a
  // missing one, only the whitened page would be reduced.
  if (recadrage_automatique == 1 && projet_courant == projet_a_charger &&
      win32::FileExists(chemin_projet(projet_courant)))
    Reduction470_650(Sender);
}

void TForm1::sup1Click(TObject* Sender) {
  // Recreated before the file is tried, so a missing or damaged vide.bmp still leaves a page to
  // show.
  recree(image_tampon, 470, 650);
  image_tampon->SetTransparent(true);
  win32::SetCurrentDir(dossier_installation);
  // The name is relative and relies on the current folder set just above.
  if (win32::FileExists("vide.bmp")) {
    try {
      charge_dans(image_tampon, "vide.bmp");
    } catch (const std::exception&) {
      // A damaged blank page leaves the white one.
    }
  }
  largeur_dessin = 470;
  hauteur_dessin = 650;
  // The view shows the page as it is; only the stamp is drawn transparent.
  TBitmap page;
  page.Assign(image_tampon->Picture()->Graphic());
  page.SetTransparent(false);
  Image1->Picture()->SetBitmap(&page);
}

// Without a mannequin file for the project nothing is composed, and the pictures already held stay
// as they are.
void TForm1::affiche_mannequin_projet(TObject* Sender) {
  const std::string chemin = dossier_installation + "/Mannequins/" + nom_mannequin_projet(projet_courant);
  win32::SetCurrentDir(dossier_installation);
  if (win32::FileExists(chemin)) compose_mannequin(*this, chemin);
  win32::SetCurrentDir(dossier_installation);
}

}  // namespace ostrel
