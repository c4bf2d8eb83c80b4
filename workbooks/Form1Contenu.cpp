// The content browser: the selected workbook's folder sorted into photos,
// videos and other documents, and the column of photo thumbnails.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ThumbnailService.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "editor/EtatEditeur.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/Mannequins.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/Vignette.h"
#include "workbooks/Voisins.h"
#include "workbooks/GenresFichiers.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {


// The number is put before the text only when something was found; the text for none stands alone.
std::string legende(int n, const Texte3& trouves, const Texte3& aucun) {
  return n > 0 ? std::to_string(n) + en_langue(trouves) : en_langue(aucun);
}

}  // namespace

// Reads the folder of the workbook selected in ComboBox5 and sorts its files into photos, videos
// and other documents. It also changes the disk, since names with spaces are renamed on the way.
// Afterwards dossier_contenu names the folder listed, which is also the current directory, so bare
// file names can be opened from there.
void TForm1::liste_fichiers_classeur() {
  // Thumbnails are matched to these names by position, so the callers remove the old thumbnails
  // before this list is refilled.
  noms_photos->Clear();
  ListBox1->Items()->Clear();
  ListBox7->Items()->Clear();
  nb_photos = nb_videos = nb_autres = 0;
  photo_affichee = 0;
  Label7->SetCaption("0");
  Label38->SetCaption("00");
  Label78->SetCaption("00");
  ListBox1->SetScrollWidth(560);
  ListBox7->SetScrollWidth(560);

  const int index = ComboBox5->ItemIndex();
  Edit1->SetText(index > 0 && index < ComboBox5->Items()->Count() ? ComboBox5->Items()->Strings(index)
                                                                  : std::string());
  dossier_contenu = index > 0 && index < ComboBox5->Items()->Count()
                        ? dossier_annee() + "/" + ComboBox5->Items()->Strings(index)
                        : dossier_annee();
  win32::SetCurrentDir(dossier_installation);

  // With the setting at 2, for instance, the limit is 2 * 100 + 99 = 299 photos.
  const int limite = limite_photos_listees();
  // A build may hold fewer files per collection than the table.
  const FormeEdition& forme = forme_edition();
  // A value of 0 means that no such ceiling applies.
  const int plafond = forme.limite_fichiers_collection;
  int listes = 0;
  int laisses = 0;
  // Both lists stay frozen until EndUpdate after the loop, so the loop must be left with break and
  // not with return.
  ListBox1->Items()->BeginUpdate();
  ListBox7->Items()->BeginUpdate();
  for (const win32::DirEntry& e :
       win32::ListFolder(dossier_contenu, "*.*", win32::ListKind::Both, true)) {
    const std::string bas = LowerCase(e.name);
    enum { Photo, Video, Autre, Rien } sorte = Rien;
    // The order of the tests matters. A photo beyond the limit, or a video while videos are not
    // asked for, goes on to the last test and counts as another document if its name passes. That
    // test wants a dot and more than 5 characters: "ab.txt" passes, "a.txt" does not.
    if (contient_un(bas, extensions_photo) && nb_photos < limite)
      sorte = Photo;
    else if (listes_au_rappel[1] == 1 && contient_un(bas, extensions_video))
      sorte = Video;
    else if (longueur_caracteres(e.name) > 5 && e.name.find('.') != std::string::npos)
      sorte = Autre;
    if (sorte == Rien) continue;
    // Files beyond the table's size are only counted, so that a single message after the loop can
    // report the cut.
    if (listes >= taille_table_fichiers - 1) {
      ++laisses;
      continue;
    }
    // Counts every sorted file, including documents that the switch below then leaves out of the
    // list.
    ++listes;

    std::string nom = e.name;
    // The file itself is renamed, not just its entry: "my photo.jpg" becomes "my_photo.jpg" on
    // disk.
    if (nom.find(' ') != std::string::npos) {
      std::string sans_blanc = nom;
      std::replace(sans_blanc.begin(), sans_blanc.end(), ' ', '_');
      // Never over an existing file: when the new name is taken, the real name stays listed.
      if (win32::RenameFile(dossier_contenu + "/" + nom, dossier_contenu + "/" + sans_blanc))
        nom = sans_blanc;
    }
    switch (sorte) {
      case Photo:
        noms_photos->Add(nom);
        ++nb_photos;
        Label38->SetCaption(std::to_string(nb_photos));
        Label201->SetCaption(std::to_string(nb_photos));
        Label38->Repaint();
        Label201->Repaint();
        // Shown once, when the last allowed photo is added, because the sorting above takes no
        // photo after that. With the setting at 1 this happens at photo 199, and the number put in
        // the text is 200.
        if (nb_photos >= 499 || nb_photos == limite)
          message_langue(en_langue(tc::limite_photos_debut) + std::to_string(indice_limite_photos() * 100 + 100) +
                             en_langue(tc::limite_photos_fin),
                         titre_message_espaces_en_apres, MB_OK | MB_ICONINFORMATION);
        break;
      case Video:
        ListBox1->Items()->Add(nom);
        ++nb_videos;
        Label7->SetCaption(std::to_string(nb_videos));
        break;
      case Autre:
        // Documents appear only when their listing is switched on, and pstat7.000 is left out in
        // either case.
        if (nom != "pstat7.000" && listes_au_rappel[2] == 1) {
          ListBox7->Items()->Add(nom);
          ++nb_autres;
          Label78->SetCaption(std::to_string(nb_autres));
        }
        break;
      case Rien: break;
    }
    if (plafond > 0 && listes >= plafond) {
      if (forme.message_limite && forme.titre_limite) message_langue(*forme.message_limite, *forme.titre_limite, MB_OK);
      break;
    }
  }
  ListBox1->Items()->EndUpdate();
  ListBox7->Items()->EndUpdate();
  photo_affichee = nb_photos;
  // After a listing the turns act on the last photo listed (none: nothing to turn).
  photo_courante = nb_photos > 0 ? noms_photos->Strings(nb_photos - 1) : std::string();

  TabSheet19->SetCaption(legende(nb_videos, tc::videos_trouvees, tc::aucune_video));
  TabSheet21->SetCaption(legende(nb_photos, tc::photos_trouvees, tc::aucune_photo));
  TabSheet8->SetCaption(legende(nb_autres, tc::fichiers_trouves, tc::aucun_fichier));
  // During the loop this label counted photos alone; now it takes the total of the three kinds.
  Label201->SetCaption(std::to_string(nb_photos + nb_videos + nb_autres));
  if (laisses > 0) signale_liste_limitee(listes);
  win32::SetCurrentDir(dossier_contenu);
}

// Stops the running pass before deleting its images, since that pass adds to the same vector. The
// images are held as plain pointers, so each is deleted before the vector is emptied. The progress
// bar and label are hidden here because a cancelled pass may not reach its own end.
void TForm1::efface_vignettes() {
  // A new selection: the old pass places nothing more.
  if (TThumbnailService::Instance().Busy()) {
    TThumbnailService::Instance().Cancel();
    ProgressBar4->SetVisible(false);
    ProgressBar4->SetPosition(0);
    Label133->SetVisible(false);
  }
  for (TImage* v : vignettes_photos) delete v;
  vignettes_photos.clear();
}

void TForm1::attend_vignettes() { TThumbnailService::Instance().WaitIdle(); }

// Starts a new pass over noms_photos and returns before the thumbnails are placed. The service
// calls place for a photo and fin at the end, so nothing after this call may count on the images
// being there; attend_vignettes waits for them.
void TForm1::affiche_vignettes_photos() {
  efface_vignettes();
  const int n = noms_photos->Count();
  ProgressBar4->SetPosition(0);
  // The maximum is at least 1, so that an empty list still gives the bar a valid range.
  ProgressBar4->SetMax(std::max(n, 1));
  ProgressBar4->SetVisible(true);
  Label133->SetVisible(true);
  Label45->SetCaption("00");
  // Read once for the whole pass. Thumbnails made while another page is active get no parent and
  // stay unseen.
  const bool montree = PageControl15->ActivePage() == TabSheet21;
  // The photos are decoded by the platform's workers; each thumbnail is placed
  // here, on the event thread, in the order of the list, while the window answers.
  std::vector<std::string> noms, chemins;
  for (int i = 0; i < n; ++i) {
    noms.push_back(noms_photos->Strings(i));
    chemins.push_back(dossier_contenu + "/" + noms.back());
  }
  // The next free top edge, shared by any copies of the callback. It starts at 10 and, with images
  // 250 high and a gap of 10, goes on to 270 and 530.
  auto haut = std::make_shared<int>(10);
  // The callback holds its own copies of the names and paths, because it runs later, when
  // noms_photos may have been refilled.
  auto place = [this, montree, haut, noms, chemins](int i, const TBitmap* miniature) {
    // Memory is checked again before every thumbnail; when it runs short, the rest of the pass is
    // cancelled and this image is not made.
    memoire_saturee = 0;
    alerte_memoire();
    if (memoire_saturee == 1) {
      TThumbnailService::Instance().Cancel();
      relance_brisane();
      return;
    }
    auto* v = new TImage(this);
    Label45->SetCaption(std::to_string(i + 1));
    if (montree) v->SetParent(ScrollBox4);
    v->SetBounds(10, *haut, 170, 250);
    v->SetCursor(crHandPoint);
    v->SetAutoSize(true);
    v->SetStretch(true);
    v->OnClick = [this](TObject* s) { clic_vignette(s); };
    v->OnDblClick = [this](TObject* s) { double_clic_vignette(s); };
    TBitmap fond;
    fond.SetSize(170, 250);
    fond.Canvas()->Brush()->SetColor(clWhite);
    fond.Canvas()->FillRect(Rect(0, 0, 470, 650));
    const std::string& chemin = chemins[static_cast<std::size_t>(i)];
    // A photo that has gone since the listing still gets a white thumbnail. Skipping it would
    // shift the later images against their names.
    if (win32::FileExists(chemin)) {
      // The turns act on this photo; the drawing and its name stay as they are.
      photo_courante = noms[static_cast<std::size_t>(i)];
      // The whole photo, upright, fitted and centred on the white; a damaged one leaves it white.
      if (miniature && !miniature->Empty())
        fond.Canvas()->StretchDraw(rectangle_ajuste(miniature->Width(), miniature->Height(), Rect(0, 0, 170, 250)),
                                   miniature);
    }
    v->Picture()->SetGraphic(&fond);
    vignettes_photos.push_back(v);
    *haut = v->Top() + v->Height() + 10;
    ProgressBar4->SetPosition(i + 1);
    ProgressBar4->Repaint();
    Label45->Repaint();
    if (montree) v->Repaint();
  };
  auto fin = [this]() {
    ProgressBar4->SetVisible(false);
    ProgressBar4->SetPosition(0);
    Label133->SetVisible(false);
  };
  // The paths can be moved away here because place took its own copy when it was created.
  TThumbnailService::Instance().Request(std::move(chemins), place, fin);
}

void TForm1::clic_vignette(TObject* Sender) {
  // The position of the clicked image in vignettes_photos is also that of its name in noms_photos.
  // An image not found there, or one without a name at its position, is ignored.
  const auto it = std::find(vignettes_photos.begin(), vignettes_photos.end(), Sender);
  if (it == vignettes_photos.end()) return;
  const int i = static_cast<int>(it - vignettes_photos.begin());
  if (i >= noms_photos->Count()) return;
  const std::string nom = noms_photos->Strings(i);
  if (PageControl15->ActivePage() != TabSheet21) return;
  Label48->SetCaption(nom);
  Label48->SetAlignment(longueur_caracteres(nom) > 20 ? taRightJustify : taLeftJustify);
  ScrollBox4->SetFocus();
}

// Opens the double-clicked photo as the current project. Nothing is renamed until
// prepare_changement_projet agrees, so a refusal there leaves the project untouched.
void TForm1::double_clic_vignette(TObject* Sender) {
  const auto it = std::find(vignettes_photos.begin(), vignettes_photos.end(), Sender);
  if (it == vignettes_photos.end()) return;
  const int i = static_cast<int>(it - vignettes_photos.begin());
  if (i >= noms_photos->Count()) return;
  if (axes_affiches == 1) trace_axes_page(Sender);
  if (!prepare_changement_projet(Sender)) return;
  // Kept so that the name and the window title can be put back if the recall fails.
  const std::string avant = projet_courant, titre = Caption();
  projet_courant = noms_photos->Strings(i);
  photo_courante = projet_courant;
  SetCaption(projet_courant);
  win32::SetCurrentDir(dossier_contenu);
  if (!win32::FileExists(dossier_contenu + "/" + projet_courant)) return;
  if (!rappel_photo_projet(Sender)) {
    // A photo that cannot be read leaves the drawing and its name as they were.
    projet_courant = avant;
    SetCaption(titre);
  }
}

// Loads the current project's photo into the drawing view. The loading comes before any change to
// the view, and the marks for unsaved changes are cleared only after it has succeeded.
void TForm1::ouvre_photo_classeur(TObject* Sender) {
  RetourDossierProgramme retour;
  // A name that starts with "/" is taken as a full path; any other is looked up in the current
  // directory, which a listing leaves at the workbook's folder.
  const std::string chemin =
      !projet_courant.empty() && projet_courant[0] == '/' ? projet_courant
                                                          : win32::GetCurrentDir() + "/" + projet_courant;
  if (!win32::FileExists(chemin)) return;
  // The whole photo, as the drawing view works on it. One that cannot be read
  // leaves the view and the drawing as they were.
  if (!charge_image_travail(Sender, chemin)) {
    signale_image_illisible(chemin);
    return;
  }
  // The drawing is that photo's now.
  fichier_du_dessin = chemin;
  image_modifiee = 0;
  retouche_en_attente = 0;
  // The view receives its own copy of the working image, so the sizes set below are those of the
  // picture as loaded.
  TBitmap image;
  if (image_travail && image_travail->Picture()->Graphic()) image.Assign(image_travail->Picture()->Graphic());
  Image1->SetBounds(Image1->Left(), Image1->Top(), image.Width(), image.Height());
  Image1->Picture()->SetGraphic(&image);
  // An image with the size of an editor page counts as a drawing; any other size counts as a
  // photo.
  dessin_photo = !page_de_l_editeur(image.Width(), image.Height());
  largeur_image = image.Width();
  hauteur_image = image.Height();
  Label88->SetCaption(std::to_string(largeur_image));
  Label90->SetCaption(std::to_string(hauteur_image));
  SetCaption(projet_courant);
  ScrollBox5->HorzScrollBar()->SetPosition(0);
  ScrollBox5->VertScrollBar()->SetPosition(0);
  PageControl1->SetVisible(false);
  // A photo named after a mannequin keeps the mannequin; another one fits the page when asked.
  const int mannequin = numero_mannequin_projet(projet_courant);
  // The number in the name is not enough: the mannequin's file must exist too, otherwise the photo
  // is treated as an ordinary one and may be reduced.
  const bool avec_mannequin =
      mannequin > 0 && win32::FileExists(dossier_installation + "/Mannequins/" + nom_fichier_mannequin(mannequin));
  if (!avec_mannequin && recadrage_automatique == 1) Reduction470_650(Sender);
  ajoute_projet_recent(Sender);
}

// Rebuilds the content pages. The old thumbnails go first, then the folder is listed, and new
// thumbnails are requested only when listes_au_rappel[0] is 1.
void TForm1::SpeedButton1000Click(TObject*) {
  Label7->SetCaption("00");
  Label45->SetCaption("00");
  Label34->SetCaption("...");
  Label48->SetCaption("...");
  efface_vignettes();
  liste_fichiers_classeur();
  if (listes_au_rappel[0] == 1) affiche_vignettes_photos();
}

void TForm1::PageControl15Change(TObject* Sender) {
  // A count of 0 is taken as not listed yet, so a folder without photos is read again at each
  // change of page.
  if (nb_photos == 0) SpeedButton1000Click(Sender);
}

void TForm1::CheckBox14Click(TObject* Sender) { SpeedButton1000Click(Sender); }

// Does the same as SpeedButton1000Click, except that the thumbnails are drawn whatever
// listes_au_rappel[0] says.
void TForm1::SpeedButton1305Click(TObject*) {
  Label7->SetCaption("00");
  Label45->SetCaption("00");
  Label45->Repaint();
  Label34->SetCaption("...");
  Label48->SetCaption("...");
  efface_vignettes();
  liste_fichiers_classeur();
  affiche_vignettes_photos();
}

}  // namespace ostrel
