// The outside mail tools reached from the main window: the sender program, the
// reception of a picture left in Recu by a mail-reception tool, and the stop of
// a mailing.
#include <exception>
#include <string>

#include "editor/EtatEditeur.h"
#include "family/BlocProgrammes.h"
#include "family/Langues.h"
#include "family/LecturePhoto.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierProg.h"
#include "shell/stores/FichierReglages.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

// Launches an outside program, loads a picture from the Recu folder into the drawing, and stops a
// mailing. The launch and reception handlers both record themselves for repetition and run
// SpeedButton110Click first when image_modifiee is set. The reception then clears the stored
// picture name and calls rappel_image_recue, which rereads the settings, fills image_travail and
// rebuilds the view in Image1 from it. The stop handler works on the mail tab and finds its
// controls by name.
void TForm1::ExpditeursurInternet1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::ExpditeursurInternet1Click, "");
  indice_repetition(Sender);
  valide_superpositions(Sender);
  if (image_modifiee) SpeedButton110Click(Sender);
  programmes_appeles[0] = programmes_appeles[1];
  bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]);
  lance_programme_choisi();
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::RceptiondesEmails1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::RceptiondesEmails1Click, "");
  indice_repetition(Sender);
  valide_superpositions(Sender);
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_vue_x = decalage_vue_y = 0;
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  if (image_modifiee) SpeedButton110Click(Sender);
  // Cleared and saved before the recall rereads the settings, so the name of an earlier reception
  // is not loaded again.
  reglages_systeme.set_image_recue("");
  sauvegarde_reglages_systeme();
  bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]);
  rappel_image_recue();
}

void TForm1::rappel_image_recue() {
  lecture_reglages_systeme();
  const std::string nom = reglages_systeme.image_recue();
  if (nom.empty()) return;
  // The name comes from an outside tool: it names a file of Recu, nothing else.
  if (!nom_dossier_simple(nom)) return;
  const std::string chemin = joint(joint(dossier_installation, "Recu"), nom);
  SetCaption(nom);
  if (win32::FileExists(chemin)) {
    // Decoding goes to a local bitmap, so image_travail changes only once lit_photo has returned.
    // With no such file, the view is rebuilt from what image_travail already holds.
    TBitmap lue;
    try {
      lit_photo(chemin, lue);
    } catch (const std::exception& e) {
      // A damaged picture leaves the drawing as it was.
      signale_image_illisible(chemin, e);
      return;
    }
    if (!image_travail) recree(image_travail);
    image_travail->Picture()->SetBitmap(&lue);
  }
  if (!image_travail) return;
  const int w = image_travail->Picture()->Width();
  const int h = image_travail->Picture()->Height();
  TBitmap vue;
  if (w == 458 && h == 430) {
    format_dessin = 1;
    vue.SetSize(640, 640);
  } else if (w == 470 && h == 650) {
    format_dessin = 2;
    vue.SetSize(470, 650);
  } else {
    format_dessin = 3;
    vue.SetSize(w, h);
  }
  // White shows wherever the copy does not reach: in the 640 by 640 view, the copied 540 by 430
  // area leaves 100 columns at the right and 210 rows at the bottom.
  vue.Canvas()->Brush()->SetColor(clWhite);
  vue.Canvas()->FillRect(Rect(0, 0, vue.Width(), vue.Height()));
  vue.Canvas()->CopyRect(Rect(0, 0, 540, 430), image_travail->Canvas(), Rect(0, 0, 540, 430));
  Image1->Picture()->SetBitmap(&vue);
  largeur_dessin = w;
  hauteur_dessin = h;
  ScrollBar1->SetVisible(h >= 451);
  ScrollBar2->SetVisible(w >= 471);
  // Overrides the choice above for anything that needs a scroll bar: 800 by 600 goes from 3 to 2,
  // while 400 by 300 stays 3 and 458 by 430 stays 1.
  if (h >= 451 || w >= 471) format_dessin = 2;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_vue_x = decalage_vue_y = 0;
  tampon_en_attente = zone_en_attente = 0;
  // The freshly loaded picture counts as unmodified, so the next command does not run
  // SpeedButton110Click for it.
  image_modifiee = 0;
}

void TForm1::SpeedButton15Click(TObject* Sender) {
  static const Texte3 question{
      "Voulez vous vraiement arrêter cette expédition ?\nSi oui la partie du message déjà transmis sera "
      "illisible et les infos supprimées ?",
      "", ""};
  // Asked in French only; the other languages do nothing.
  if (langue_interface != 0) return;
  if (message_langue(question, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (IdSMTP1->Connected()) IdSMTP1->Disconnect();
  if (auto* envoyer = trouve_si<TControl>(this, "SpeedButton7")) envoyer->SetEnabled(true);
  if (auto* statut = trouve_si<TLabel>(this, "Label55")) statut->SetCaption("...");
  SpeedButton8Click(Sender);
}

}  // namespace ostrel
