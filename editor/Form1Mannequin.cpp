// The mannequin laid under a drawing: the last one chosen in the mannequin bank,
// its removal by comparison with the mannequin as loaded, its recall, and the
// edit of a picture of the bank.
#include <algorithm>
#include <exception>
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "editor/NatureImage.h"
#include "family/LecturePhoto.h"
#include "family/Messages.h"
#include "platform/vcl/CursorPos.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

// A name the dialog gave without its folder is in the folder current at the time.
std::string chemin_absolu(const std::string& chemin) {
  if (chemin.empty() || chemin.front() == '/') return chemin;
  return win32::GetCurrentDir() + "/" + chemin;
}

bool TForm1::lit_image_entiere(const std::string& chemin, TBitmap& lue) {
  try {
    lit_photo(chemin, lue);
    if (lue.Width() <= 0 || lue.Height() <= 0) throw EInvalidGraphic(chemin);
    return true;
  } catch (const std::exception& e) {
    signale_image_illisible(chemin, e);
    return false;
  }
}

void TForm1::signale_ecriture_impossible(const std::string& chemin) {
  message_langue(choisit(textes_superpositions::ecriture_impossible, langue_interface) + chemin,
                 titre_message, MB_OK | MB_ICONWARNING);
}

void TForm1::DernierMannequinutilis1Click(TObject* Sender) {
  (void)Sender;
  numero_mannequin = bloc_programmes.marqueur_mannequin();
  forme_dernier_mannequin = bloc_programmes.format_mannequin();
  if (numero_mannequin <= 0) return;
  // Read first: a damaged Man.bmp leaves the view and the tools as they were.
  const std::string fichier = dossier_installation + "/Man.bmp";
  TBitmap lue;
  const bool present = win32::FileExists(fichier);
  if (present && !lit_image_entiere(fichier, lue)) return;

  SetCursorPos(400, 275);
  code_outil = 21;
  mode_zone = 0;
  if (format_dessin != 1) {
    if (!image_reception) reinit_canevas_reception();
    prend(image_reception, image_travail);
  }
  recree(image_tampon, 470, 650);
  image_tampon->SetTransparent(true);
  recree(image_reference);
  prend(image_reference, Image1);
  if (present) {
    image_tampon->Picture()->SetBitmap(&lue);
    image_tampon->SetTransparent(true);
  }
  largeur_recue = 470;
  hauteur_recue = 650;
  if (forme_dernier_mannequin == 2) {
    Image1->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  } else if (forme_dernier_mannequin == 1) {
    // The mannequin copied as it is (its white too), then reduced.
    TBitmap travail;
    travail.Assign(image_tampon->Picture()->Graphic());
    travail.SetTransparent(false);
    travail.SetSize(470, 650);
    recree(image_tampon, 335, 464);
    image_tampon->SetTransparent(true);
    largeur_recue = 335;
    hauteur_recue = 464;
    image_tampon->Canvas()->StretchDraw(Rect(0, 0, 335, 464), &travail);
    image_tampon->SetTransparent(false);
    image_tampon->SetTransparent(true);
    Image1->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  }
}

void TForm1::DernierMannequinutilis2Click(TObject* Sender) { DernierMannequinutilis1Click(Sender); }

bool TForm1::retire_modele(int w, int h) {
  if (!image_mannequin || !image_travail) return false;
  if (!image_travail->Picture()->Graphic()) return false;
  if (!dynamic_cast<TBitmap*>(image_travail->Picture()->Graphic())) {
    TBitmap decode;  // a JPEG drawing is compared decoded
    decode.Assign(image_travail->Picture()->Graphic());
    image_travail->Picture()->SetBitmap(&decode);
  }
  auto* dessin = dynamic_cast<TBitmap*>(image_travail->Picture()->Graphic());
  TBitmap modele;
  modele.Assign(image_mannequin->Picture()->Graphic());
  // Only where both pictures have pixels: a read past the mannequin's edge is no colour.
  const int largeur = std::min({w, dessin->Width(), modele.Width()});
  const int hauteur = std::min({h, dessin->Height(), modele.Height()});
  const int pas_d = dessin->PixelFormat() == pf32bit ? 4 : 3;
  const int pas_m = modele.PixelFormat() == pf32bit ? 4 : 3;
  for (int y = 0; y < hauteur; ++y) {
    std::uint8_t* d = dessin->ScanLine(y);
    const std::uint8_t* m = modele.ScanLine(y);
    for (int x = 0; x < largeur; ++x, d += pas_d, m += pas_m)
      if (d[0] == m[0] && d[1] == m[1] && d[2] == m[2]) d[0] = d[1] = d[2] = 0xFF;
    ProgressBar1->SetPosition(y + 1);
  }
  return true;
}

void TForm1::charge_vetement(const char* nom) {
  win32::SetCurrentDir(dossier_installation);
  const std::string fichier = dossier_installation + "/" + nom;
  if (!win32::FileExists(fichier)) return;
  try {
    charge_dans(image_vetement, fichier);
  } catch (const std::exception&) {
    // A damaged garment picture leaves the one there was.
  }
}

void TForm1::RetraitduMannequin1Click(TObject* Sender) {
  (void)Sender;
  recree(image_reference);
  prend(image_reference, image_travail);
  ProgressBar1->SetMax(hauteur_dessin);
  ProgressBar1->SetPosition(0);
  ProgressBar1->SetVisible(true);
  const bool fait = retire_modele(largeur_dessin, hauteur_dessin);
  ProgressBar1->SetVisible(false);
  if (fait) {
    Image1->Canvas()->CopyRect(Rect(0, 0, 650, 650), image_travail->Canvas(), Rect(0, 0, 650, 650));
    rect_source_vue = Rect(0, 0, 650, 650);
  }
  mannequin_affiche = 0;
  image_modifiee = 1;
  charge_vetement("vetement.bmp");
}

// The drawing laid transparently over the mannequin as loaded.
static void pose_sur_mannequin(TForm1& f) {
  delete f.image_restitution;
  f.image_restitution = new TImage(&f);
  if (f.image_mannequin) f.Image1->Picture()->Assign(f.image_mannequin->Picture());
  if (f.image_travail) {
    f.image_travail->SetTransparent(true);
    f.Image1->Canvas()->Draw(0, 0, f.image_travail->Picture()->Graphic());
    f.image_travail->SetTransparent(false);
  }
}

void TForm1::RappelduMannequin1Click(TObject* Sender) {
  (void)Sender;
  if (mannequin_affiche == 1) return;
  if (image_modifiee == 0) {
    if (image_avant_retrait) Image1->Picture()->Assign(image_avant_retrait->Picture());
  } else {
    pose_sur_mannequin(*this);
  }
  mannequin_affiche = 1;
  numero_mannequin = modele_en_cours;  // the number the project's name carries
  recree(image_vetement);
  charge_vetement("bust_vetement.bmp");
}

void TForm1::CheckBox4Click(TObject* Sender) {
  if (projet_avec_mannequin != 1 || numero_mannequin <= 0) return;
  if (!CheckBox4->Checked()) {
    recree(image_avant_retrait);
    prend(image_avant_retrait, Image1);
    RetraitduMannequin1Click(Sender);
    mannequin_affiche = 0;
    numero_mannequin = 1;
    image_modifiee = 1;
    charge_vetement("vetement.bmp");
  } else {
    pose_sur_mannequin(*this);
    recree(image_vetement);
    charge_vetement("bust_vetement.bmp");
    mannequin_affiche = 1;
    numero_mannequin = 1;
  }
}

void TForm1::RappelretraitMannquin1Click(TObject* Sender) {
  if (mannequin_affiche != 1) return;
  recree(image_avant_retrait);
  prend(image_avant_retrait, Image1);
  RetraitduMannequin1Click(Sender);
  mannequin_affiche = 0;
  charge_vetement("vetement.bmp");
}

void TForm1::superpose_mannequin_photo(const std::string& photo) {
  recree(image_mannequin);
  prend(image_mannequin, Image1);
  mannequin_affiche = 1;
  recree(image_apercu);
  if (win32::FileExists(photo)) {
    try {
      charge_dans(image_apercu, photo);
    } catch (const std::exception&) {
      // The photo was read just before; one that went bad since is not laid.
    }
  }
  recree(image_mannequin);
  prend(image_mannequin, Image1);
  image_apercu->SetTransparent(true);
  if (!image_apercu->Picture()->Empty()) Image1->Canvas()->StretchDraw(rect_apercu, image_apercu->Picture()->Graphic());
}

void TForm1::Rappel_mannequin_a_modifier(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  // A changed drawing is saved or given up first; a save that fails keeps it.
  if (!etape_sauvegarde_projet(Sender)) return;
  OpenPictureDialog1->SetInitialDir(dossier_installation + "/Mannequins/");
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  if (!OpenPictureDialog1->Execute()) return;
  const std::string chemin = chemin_absolu(OpenPictureDialog1->FileName());
  TBitmap lue;
  if (!win32::FileExists(chemin)) {
    signale_image_illisible(chemin, EInvalidGraphic(chemin));
    return;
  }
  if (!lit_image_entiere(chemin, lue)) return;
  // Only a picture that was read becomes the project.
  projet_courant = chemin;
  mannequin_a_modifier = chemin;
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  image_travail->Picture()->SetBitmap(&lue);
  largeur_dessin = image_travail->Picture()->Width();
  hauteur_dessin = image_travail->Picture()->Height();
  format_dessin = (largeur_dessin == 470 && hauteur_dessin == 650) ? 5 : 4;
  {
    TBitmap vue;
    vue.SetSize(470, 650);
    Image1->Picture()->SetBitmap(&vue);
  }
  Image1->Canvas()->CopyRect(Rect(0, 0, 470, 650), image_travail->Canvas(), Rect(0, 0, 470, 650));
  SetCaption(projet_courant);
  projet_avec_mannequin = 0;
  numero_mannequin = 0;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  image_modifiee = 0;
  vue_modifiee = 0;
  tampon_en_attente = zone_en_attente = mode_loupe = 0;
  memo_disponible = 1;
  recree(image_reference);
}

void TForm1::Sauvegarde_mannequin_modifie(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  // Only the bank picture that was opened for editing is written, and only while
  // it is still the drawing in the view.
  if (projet_courant.empty() || mannequin_a_modifier.empty() || projet_courant != mannequin_a_modifier) return;
  if (vue_modifiee) image_modifiee = 1;
  if (image_modifiee == 0) return;
  const int reponse = message_langue(textes_superpositions::question_sauve_mannequin, projet_courant,
                                     MB_YESNOCANCEL | MB_ICONQUESTION);
  if (reponse == IDCANCEL) return;
  if (reponse == IDNO) {
    image_modifiee = 0;
    vue_modifiee = 0;
    return;
  }
  // What was drawn in the view goes back into the whole picture first.
  copie_vue_arriere(470, 650);
  try {
    if (nature_image(mannequin_a_modifier) == NatureImage::Jpeg) {
      TJPEGImage jpeg;
      jpeg.Assign(image_travail->Picture()->Graphic());
      jpeg.SaveToFile(mannequin_a_modifier);
    } else {
      TBitmap bmp;
      bmp.Assign(image_travail->Picture()->Graphic());
      bmp.SaveToFile(mannequin_a_modifier);
    }
  } catch (const std::exception&) {
    signale_ecriture_impossible(mannequin_a_modifier);
    return;
  }
  image_modifiee = 0;
  vue_modifiee = 0;
  affiche_etat_fenetre(Sender);
}

}  // namespace ostrel
