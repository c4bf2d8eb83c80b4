// Quarter turns of the current photo: read from its file, turned, shown in
// the drawing view and written back in its own format over the same file.
#include <algorithm>
#include <exception>
#include <string>

#include "platform/vcl/ThumbnailService.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "editor/EtatEditeur.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/QuartDeTour.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

// Both turn buttons are off while a turn runs and on again whatever ends it:
// nothing else would give them back.
struct BoutonsTour {
  TSpeedButton* a;
  TSpeedButton* b;
  BoutonsTour(TSpeedButton* x, TSpeedButton* y) : a(x), b(y) {
    a->SetEnabled(false);
    b->SetEnabled(false);
  }
  ~BoutonsTour() {
    a->SetEnabled(true);
    b->SetEnabled(true);
  }
};

}  // namespace

namespace {

void tourne_photo(TForm1& f, bool gauche) {
  BoutonsTour boutons(f.SpeedButton64, f.SpeedButton59);
  if (nb_photos == 0) {
    message_langue(gauche ? tc::aucune_photo_gauche : tc::aucune_photo_droite, titre_information,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string photo = photo_courante.empty() ? projet_courant : photo_courante;
  if (message_langue(gauche ? tc::question_tour_gauche : tc::question_tour_droite,
                     en_langue(tc::titre_photo) + photo, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The turned photo replaces the drawing in the view (and, when the drawing
  // came from that photo, its file): a changed drawing is offered for saving first.
  if (!f.etape_sauvegarde_projet(nullptr)) return;
  f.Label39->SetVisible(true);
  f.Label39->Repaint();
  win32::SetCurrentDir(dossier_contenu);
  const std::string chemin = !photo.empty() && photo[0] == '/' ? photo : dossier_contenu + "/" + photo;
  const std::string bas = LowerCase(photo);
  const bool jpeg = bas.find("jpg") != std::string::npos;
  const bool bmp = !jpeg && bas.find("bmp") != std::string::npos;
  TBitmap source, tournee;
  bool vue_remplacee = false;
  try {
    if (jpeg) {
      // The file itself is turned, keeping its quality and metadata; the view shows the result.
      tourne_fichier_jpeg(chemin, gauche);
      TJPEGImage j;
      j.LoadFromFile(chemin);
      tournee.Assign(&j);
    } else if (bmp) {
      source.LoadFromFile(chemin);
    }
    const int colonnes = std::max(jpeg ? tournee.Height() : source.Width(), 1);
    f.ProgressBar7->SetPosition(0);
    f.ProgressBar7->SetMax(colonnes);
    f.ProgressBar7->SetVisible(true);
    const int pas = std::max(colonnes / 100, 1);
    const AvancementTour avance = [&](int faites) {
      if (faites % pas != 0 && faites != colonnes) return;
      f.ProgressBar7->SetPosition(faites);
      f.ProgressBar7->Repaint();
    };
    if (jpeg)
      avance(colonnes);
    else if (gauche)
      tourne_gauche(source, tournee, avance);
    else
      tourne_droite(source, tournee, avance);
    f.ProgressBar7->SetMax(250);
    f.ProgressBar7->SetVisible(false);
    f.Image1->SetBounds(f.Image1->Left(), f.Image1->Top(), tournee.Width(), tournee.Height());
    f.Image1->Picture()->SetGraphic(&tournee);
    vue_remplacee = true;
    largeur_image = tournee.Width();
    hauteur_image = tournee.Height();
    f.Label88->SetCaption(std::to_string(largeur_image));
    f.Label90->SetCaption(std::to_string(hauteur_image));
    // The view's picture goes over the photo in the photo's format, through a
    // file beside it renamed over it: a failed write leaves the photo whole.
    if (!tournee.Empty()) {
      // A JPEG file was turned in place above.
      if (!jpeg) f.sauve_image_sous(nullptr, chemin);
      // The view shows the photo as its file now holds it: the drawing is that photo.
      if (f.image_travail) f.image_travail->Picture()->SetGraphic(&tournee);
      largeur_dessin = tournee.Width();
      hauteur_dessin = tournee.Height();
      fichier_du_dessin = chemin;
      dessin_photo = !page_de_l_editeur(largeur_dessin, hauteur_dessin);
      projet_courant = photo;
      f.SetCaption(projet_courant);
      image_modifiee = 0;
      retouche_en_attente = 0;
    }
  } catch (const std::exception& e) {
    // The view holds a picture no file holds: a save asks for its name.
    if (vue_remplacee) fichier_du_dessin.clear();
    f.ProgressBar7->SetVisible(false);
    message_langue(en_langue(tc::tour_impossible) + e.what(), titre_information,
                   MB_OK | MB_ICONINFORMATION);
  }
  // The file changed, perhaps within the second its cached thumbnail records.
  TThumbnailService::Forget(chemin);
  f.Label39->SetVisible(false);
}

}  // namespace

void TForm1::SpeedButton64Click(TObject*) { tourne_photo(*this, true); }
void TForm1::SpeedButton59Click(TObject*) { tourne_photo(*this, false); }

}  // namespace ostrel
