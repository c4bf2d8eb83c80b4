// The banks of the view's pop-up menu, the pictures and codes exchanged with the
// design plug-ins through files, the transfer tools and the tool-menu twins.
#include <string>
#include <utility>

#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "family/DonneesEchange.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierDonnees.h"

namespace ostrel {

// Hands the gradient code and the interface language to the colour chart through donnees.inf, then
// takes the code back from the same file.
void TForm1::Accsaunuancierdecouleurs1Click(TObject* Sender) {
  valide_superpositions(Sender);
  // donnees.inf is the program folder's, whatever folder a command left current.
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  // Kept so that a failed write leaves the data in memory as it was, without values that never
  // reached the file.
  const DonneesEchange avant = donnees_echange;
  donnees_echange.set_code_nuancier(code_degrade);
  donnees_echange.set_langue_nuancier(langue_interface);
  if (!sauvegarde_donnees()) {
    donnees_echange = avant;
    signale_ecriture_impossible(dossier_installation + "/donnees.inf");
    return;
  }
  lecture_donnees();
  // Taken from the data after the reading, so code_degrade follows what the file holds and not
  // what was just sent.
  code_degrade = donnees_echange.code_nuancier();
}

void TForm1::AccsbanquedesAccessoires1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::AccsbanquedesAccessoires1Click);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  regle_en_attente();
}

// Does nothing; the pop-up entry tied to it is created disabled.
void TForm1::AccsbanquedesCanvas1Click(TObject* Sender) { (void)Sender; }

// The shared picture dialog gets its filter back for the other commands.
struct FiltreGarde {
  // Reads the filter at construction and sets it again in the destructor, so each return of the
  // using method restores it, a cancelled dialog included. The dialog is not owned and must
  // outlive the guard.
  explicit FiltreGarde(TOpenPictureDialog* d) : dialogue(d), filtre(d->Filter()) {}
  ~FiltreGarde() { dialogue->SetFilter(filtre); }
  // Not copyable: a copy would put the filter back a second time, at the end of its own life.
  FiltreGarde(const FiltreGarde&) = delete;
  FiltreGarde& operator=(const FiltreGarde&) = delete;
  TOpenPictureDialog* dialogue;
  std::string filtre;
};

// Loads a decoration into the preview only; the drawing, the tool and the modified flags are not
// touched.
void TForm1::AccessbanksoftheDecorations1Click(TObject* Sender) {
  (void)Sender;
  RetourDossierProgramme retour;
  FiltreGarde garde(OpenPictureDialog1);
  const std::string themes = dossier_installation + "/themes";
  win32::SetCurrentDir(themes);
  OpenPictureDialog1->SetInitialDir(themes);
  OpenPictureDialog1->SetFilter("Tous (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
  if (!OpenPictureDialog1->Execute()) return;
  const std::string chemin = OpenPictureDialog1->FileName();
  if (win32::FileExists(chemin)) {
    TBitmap lue;
    // The file is read into a local bitmap first, so an unreadable one leaves the former preview
    // and nom_image_ouverte unchanged.
    if (!lit_image_entiere(chemin, lue)) return;
    if (!image_apercu) image_apercu = new TImage(this);
    image_apercu->Picture()->SetBitmap(&lue);
  }
  nom_image_ouverte = chemin;
  rect_apercu = Rect(0, 0, 77, 57);
}

// Lays a decoration behind the drawing. Nothing of the view or tool changes until the file has
// been read, so a cancelled dialog or an unreadable picture ends the command without effect on
// them.
void TForm1::AccsbanquedesDcors1Click(TObject* Sender) {
  (void)Sender;
  RetourDossierProgramme retour;
  const std::string themes = dossier_installation + "/themes";
  win32::SetCurrentDir(themes);
  OpenPictureDialog1->SetInitialDir(themes);
  if (!OpenPictureDialog1->Execute()) return;
  const std::string chemin = OpenPictureDialog1->FileName();
  if (win32::FileExists(chemin)) {
    TBitmap lue;
    if (!lit_image_entiere(chemin, lue)) return;
    if (!image_apercu) image_apercu = new TImage(this);
    image_apercu->Picture()->SetBitmap(&lue);
  }
  nom_image_ouverte = chemin;
  // Three copies of the view are taken before anything is painted: image_reference to undo from,
  // image_texte to lay over the decoration, image_copie_vue as the view's current copy. Taken
  // after the draws, they would already contain the decoration.
  recree(image_reference);
  prend(image_reference, Image1);
  code_outil = 76;
  recree(image_texte);
  prend(image_texte, Image1);
  image_texte->SetTransparent(true);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  Image1->SetCursor(crHandPoint);
  // The zone spans the whole drawing, shifted by the 92 pixels that zone abscissas carry: a
  // drawing 458 wide gives 92 to 550.
  zone_gauche = 92;
  zone_droite = largeur_dessin + 92;
  zone_haut = 0;
  zone_bas = hauteur_dessin;
  rafraichir_vue = 1;
  image_modifiee = 1;
  vue_modifiee = 1;
  // The drawing, its page's white left out, stands in front of the decoration.
  if (image_apercu) Image1->Canvas()->Draw(0, 0, image_apercu->Picture()->Graphic());
  Image1->Canvas()->Draw(0, 0, image_texte->Picture()->Graphic());
}

// Chooses the bitmap to transfer and puts it in image_texte. The tool is dropped before the dialog
// opens, so it stays dropped even when the choice is cancelled.
void TForm1::SlectiondImagesTransfrer1Click(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  RetourDossierProgramme retour;
  const std::string canvas = dossier_installation + "/canvas";
  win32::SetCurrentDir(canvas);
  OpenPictureDialog2->SetInitialDir(canvas);
  OpenPictureDialog2->SetFilter("Bitmaps (*.bmp)|*.bmp");
  if (!OpenPictureDialog2->Execute()) return;
  const std::string chemin = OpenPictureDialog2->FileName();
  TBitmap lue;
  const bool present = win32::FileExists(chemin);
  // Leaves before chemin_image_transfert is written, so an unreadable file doesn't replace the
  // path or picture chosen earlier.
  if (present && !lit_image_entiere(chemin, lue)) return;
  chemin_image_transfert = chemin;
  if (!image_texte) reinit_canevas_selection();
  // White is painted first and remains as the picture when the chosen file doesn't exist.
  peint_blanc(image_texte, Rect(0, 0, 540, 430));
  if (present) image_texte->Picture()->SetBitmap(&lue);
}

// Writes image_texte to temp.bmp and the view to copy.bmp in the canvas folder, and ends with
// either both new files or a message naming the one that failed.
void TForm1::DplacementdelImage1Click(TObject* Sender) {
  (void)Sender;
  RetourDossierProgramme retour;
  const std::string canvas = dossier_installation + "/canvas";
  // The folder may not exist yet, and neither file could be created without it.
  win32::ForceDirectories(canvas);
  win32::SetCurrentDir(canvas);
  if (!image_texte) reinit_canevas_selection();
  // The framing windows read both files together: when the second cannot be
  // written, the first is put back as it was.
  const std::string temp = canvas + "/temp.bmp";
  const std::string ancien = canvas + "/.temp.bmp.ostrel-ancien";
  // True when an older temp.bmp was found and its copy made; this decides between restoring and
  // deleting further down.
  const bool avait_temp = win32::FileExists(temp) && win32::CopyFile(temp, ancien);
  // Turns an exception from the copy or the save into false, so the caller can undo the first
  // file. The graphic is assigned to a separate bitmap, so what is written is a bitmap file
  // whatever kind the picture holds.
  const auto ecrit = [](TImage* image, const std::string& chemin) {
    try {
      TBitmap bmp;
      bmp.Assign(image->Picture()->Graphic());
      bmp.SaveToFile(chemin);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  // Path of the file that failed; empty means that both were written.
  std::string rate;
  if (!ecrit(image_texte, temp)) {
    rate = temp;
  } else if (!ecrit(Image1, canvas + "/copy.bmp")) {
    rate = canvas + "/copy.bmp";
    // With the second file missing, a new temp.bmp must not stay beside an old copy.bmp: the
    // former one comes back, or the new one is deleted if there was none.
    if (avait_temp) win32::CopyFile(ancien, temp);
    else win32::DeleteFile(temp);
  }
  if (win32::FileExists(ancien)) win32::DeleteFile(ancien);
  if (!rate.empty()) {
    signale_ecriture_impossible(rate);
    return;
  }
  // Reached only when both files are in place; it changes the data in memory and doesn't save them
  // here.
  donnees_echange.set_langue(langue_interface);
}

// The cursor also goes into curseur_crayon, which the red crumple pen shows when it is chosen
// later.
void TForm1::TransfertparRemplissage1Click(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = 6;
  Image1->SetCursor(51);
  curseur_crayon = 51;
}

void TForm1::TransfertparColoriage1Click(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = 7;
  Image1->SetCursor(11);
  curseur_crayon = 11;
}

// Commands of the menus that do nothing.
void TForm1::TransfertTotal1Click(TObject*) {}
void TForm1::Transfertparzone1Click(TObject*) {}
void TForm1::TransfertTissus1Click(TObject*) {}
void TForm1::EmplissageEcran1Click(TObject*) {}
void TForm1::RemplissageZone1Click(TObject*) {}
void TForm1::NouveurTissu1Click(TObject*) {}
void TForm1::NouveauCanevas1Click(TObject*) {}
void TForm1::NouveauMotif1Click(TObject*) {}
void TForm1::NouvelleDcoration1Click(TObject*) {}
void TForm1::SlectiondoutildArchivage1Click(TObject*) {}

// Common body of the tool-menu twins. `valide` lays pending overlays before the tool changes; the
// code is narrowed to eight bits, so it must stay between 0 and 255.
void TForm1::outil_menu(TObject* Sender, bool valide, int code, int curseur) {
  if (valide) valide_superpositions(Sender);
  code_outil = static_cast<std::uint8_t>(code);
  Image1->SetCursor(curseur);
  curseur_outil = curseur;
}

void TForm1::MenuItem66Click(TObject* s) { outil_menu(s, true, 27, 19); }
void TForm1::MenuItem67Click(TObject* s) { outil_menu(s, true, 2, 21); }
void TForm1::MenuItem70Click(TObject* s) { outil_menu(s, true, 28, 18); }
void TForm1::MenuItem71Click(TObject* s) { outil_menu(s, true, 29, 20); }
// This entry and the next five all select tool 26 with the same cursor.
void TForm1::MenuItem74Click(TObject* s) { outil_menu(s, true, 26, 22); }
void TForm1::MenuItem75Click(TObject* s) { outil_menu(s, true, 26, 22); }
void TForm1::MenuItem76Click(TObject* s) { outil_menu(s, true, 26, 22); }
void TForm1::MenuItem77Click(TObject* s) { outil_menu(s, true, 26, 22); }
void TForm1::MenuItem78Click(TObject* s) { outil_menu(s, true, 26, 22); }
void TForm1::MenuItem79Click(TObject* s) { outil_menu(s, true, 26, 22); }
// From here on the pending overlays are left as they are and the cursor is 51. The codes cover 46
// to 55 once each but not in menu order: this entry gives 47, the next 46.
void TForm1::MenuItem82Click(TObject* s) { outil_menu(s, false, 47, 51); }
void TForm1::MenuItem83Click(TObject* s) { outil_menu(s, false, 46, 51); }
void TForm1::MenuItem84Click(TObject* s) { outil_menu(s, false, 48, 51); }
void TForm1::MenuItem85Click(TObject* s) { outil_menu(s, false, 49, 51); }
void TForm1::MenuItem88Click(TObject* s) { outil_menu(s, false, 54, 51); }
void TForm1::MenuItem89Click(TObject* s) { outil_menu(s, false, 55, 51); }
void TForm1::MenuItem94Click(TObject* s) { outil_menu(s, false, 51, 51); }
void TForm1::MenuItem95Click(TObject* s) { outil_menu(s, false, 52, 51); }
void TForm1::MenuItem96Click(TObject* s) { outil_menu(s, false, 50, 51); }
void TForm1::MenuItem97Click(TObject* s) { outil_menu(s, false, 53, 51); }

// Builds the bank entries of the view's pop-up menu. Their handlers keep a pointer to this form,
// so the entries must not be used after it is destroyed.
void TForm1::cree_ressource_superpositions() {
  DernierMannequinutilis3 =
      article(this, PopupMenu1->Items(), "DernierMannequinutilis3", "Dernier Mannequin utilisé");
  DernierMannequinutilis3->OnClick = [this](TObject* s) { DernierMannequinutilis1Click(s); };
  // Created before the entries below because it is the parent they are added to.
  LesBanques1 = article(this, PopupMenu1->Items(), "LesBanques1", "Les Banques");
  AccsbanquedesAccessoires2 =
      article(this, LesBanques1, "AccsbanquedesAccessoires2", "Accès banque des Accessoires");
  AccsbanquedesAccessoires2->OnClick = [this](TObject* s) { AccsbanquedesAccessoires1Click(s); };
  AccsbanquedesCanvas2 = article(this, LesBanques1, "AccsbanquedesCanvas2", "Accès banque des Canvas");
  AccsbanquedesCanvas2->OnClick = [this](TObject* s) { AccsbanquedesCanvas1Click(s); };
  AccsbanquedesCanvas2->SetEnabled(false);
  AccsbanquedesDcors2 = article(this, LesBanques1, "AccsbanquedesDcors2", "Accès banque des Décors");
  // Calls the command that only loads the preview, not AccsbanquedesDcors1Click, which paints the
  // decoration behind the drawing.
  AccsbanquedesDcors2->OnClick = [this](TObject* s) { AccessbanksoftheDecorations1Click(s); };
  AccsbanquedesDcors2->SetEnabled(false);
}

}  // namespace ostrel
