// The send list, the ZIP package, the picture preview and the year lists.
#include <algorithm>

#include "corriv/PaquetZip.h"
#include "corriv/TForm10.h"
#include "corriv/TextesCorriv.h"
#include "family/Messages.h"
#include "platform/vcl/Beep.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"

namespace corriv {

namespace {

const char* t(const Texte3& x) { return ostrel::choisit(x, ostrel::langue_interface); }

std::string minuscules(std::string s) {
  // tolower is undefined for negative values, which accented bytes are where char is signed; hence
  // the cast.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Entries of `dossier` without a dot and other than "old", at most 500.
std::vector<std::string> liste_noms(const std::string& dossier) {
  std::vector<std::string> v;
  for (const auto& e : win32::ListFolder(dossier)) {
    // The dot test drops files with an extension, and "." and ".." too, without asking what kind
    // of entry it is.
    if (e.name.find('.') != std::string::npos || e.name == "old") continue;
    v.push_back(e.name);
    if (v.size() == 500) break;
  }
  return v;
}

}  // namespace

// Shifts Label16 by 4 pixels per digit to keep it beside the number: a total of 1234 with gauche
// 327 puts it at 343.
void TForm10::montre_taille(int gauche) {
  Label14->SetCaption(std::to_string(poids_total_ko));
  Label16->SetLeft(4 * static_cast<int>(Label14->Caption().size()) + gauche);
}

// ListBox1, ListBox3 and poids_fichiers_ko are parallel: row i is the same file in the three, so
// they must grow and shrink together. A full list returns false with nothing changed. The callers
// here set liste_modifiee and refresh the size.
bool TForm10::ajoute_fichier(const std::string& chemin) {
  if (ListBox1->Items()->Count() >= MaxFichiers) {
    ostrel::message_langue(textes::liste_pleine, textes::titre_corriv, MB_OK | MB_ICONWARNING);
    return false;
  }
  ListBox1->Items()->Add(chemin);
  ListBox3->Items()->Add(chemin);
  const std::int64_t octets = win32::FileSize(chemin);
  // Thousands of bytes, cut off: 2999 gives 2 and 999 gives 0. A size of zero or less also counts
  // as 0.
  const int ko = octets > 0 ? static_cast<int>(octets / 1000) : 0;
  poids_fichiers_ko.push_back(ko);
  poids_total_ko += ko;
  Label24->SetCaption(std::to_string(ListBox3->Items()->Count()));
  return true;
}

// An index outside the list changes nothing, not even liste_modifiee. The weight is taken off the
// total before its entry is erased.
void TForm10::retire_fichier(int index) {
  if (index < 0 || index >= ListBox1->Items()->Count()) return;
  poids_total_ko = std::max(0, poids_total_ko - poids_fichiers_ko[index]);
  poids_fichiers_ko.erase(poids_fichiers_ko.begin() + index);
  ListBox1->Items()->Delete(index);
  ListBox3->Items()->Delete(index);
  liste_modifiee = 1;
}

void TForm10::SpeedButton5Click(TObject*) {
  ListBox3->SetScrollWidth(400);
  Image1->Picture()->SetGraphic(nullptr);
  // Row 0 is the "Utilisateur" heading and -1 means no choice, so neither adds a folder. With
  // RadioButton3, year 2014 and collection "Robes", depart ends in /Images/2014/Robes/.
  const std::string collection =
      ComboBox5->ItemIndex() > 0 ? ComboBox5->Items()->Strings(ComboBox5->ItemIndex()) + "/" : "";
  std::string depart;
  if (RadioButton3->Checked()) depart = dossier_installation + "/Images/" + annee_courante + "/" + collection;
  else if (RadioButton4->Checked()) depart = dossier_installation + "/Garde-Robe/" + collection;
  else depart = dossier_installation + "/" + collection;
  if (RadioButton6->Checked()) {
    OpenPictureDialog1->SetFilter("Tous (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
    OpenPictureDialog1->SetInitialDir(depart);
    if (!OpenPictureDialog1->Execute()) return;
    const std::string chemin = OpenPictureDialog1->FileName();
    Label20->SetCaption(chemin);
    // The picture is loaded first: one that cannot be decoded leaves the list as it was.
    apercu(chemin);
    if (!ajoute_fichier(chemin)) return;
    liste_modifiee = 1;
    montre_taille(327);
    ListBox3->SetItemIndex(ListBox3->Items()->Count() - 1);
    affiche_dimensions();
  } else {
    OpenDialog1->SetFilter("Tous|*.*");
    if (!OpenDialog1->Execute()) return;
    const std::string chemin = OpenDialog1->FileName();
    Label20->SetCaption(chemin);
    if (!ajoute_fichier(chemin)) return;
    liste_modifiee = 1;
    montre_taille(327);
    ListBox3->SetItemIndex(ListBox3->Items()->Count() - 1);
  }
}

// Key 45 adds a picture and 46 removes the selected row. The index may come from either list, as
// their rows match; a Sender that is no list box cannot remove.
void TForm10::ListBox1KeyDown(TObject* Sender, WORD& Key, TShiftState) {
  auto* liste = dynamic_cast<TListBox*>(Sender);
  if (Key == 45) {
    OpenPictureDialog1->SetFilter("Tous (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
    if (!OpenPictureDialog1->Execute()) return;
    if (ajoute_fichier(OpenPictureDialog1->FileName())) {
      liste_modifiee = 1;
      montre_taille(327);
    }
  } else if (Key == 46 && liste && liste->ItemIndex() >= 0) {
    retire_fichier(liste->ItemIndex());
    montre_taille(322);
    Label24->SetCaption(std::to_string(ListBox3->Items()->Count()));
  }
}

void TForm10::SpeedButton8Click(TObject*) {
  const int i = ListBox3->ItemIndex();
  if (ListBox3->Items()->Count() == 0 || i < 0) {
    Beep();
    return;
  }
  retire_fichier(i);
  // In ZIP mode Label14 holds the archive's size, which removing a row does not change.
  if (RadioButton1->Checked()) montre_taille(322);
  Image1->Picture()->SetGraphic(nullptr);
  Label24->SetCaption(std::to_string(ListBox3->Items()->Count()));
  if (ListBox3->Items()->Count() > 0) {
    ListBox3->SetItemIndex(ListBox3->Items()->Count() - 1);
    ListBox3Click(this);
  } else {
    Label25->SetCaption("...");
  }
}

void TForm10::apercu(const std::string& chemin) {
  const std::string nom = minuscules(nom_nu(chemin));
  if (nom.find("jpg") == std::string::npos && nom.find("bmp") == std::string::npos) return;
  Image1->Picture()->LoadFromFile(chemin);
  // Replaced after the load, so a load that throws leaves the former dimensions in place. copie_
  // receives the picture's size but no pixels here; affiche_dimensions and SpeedButton48Click read
  // that size.
  copie_ = std::make_unique<TBitmap>();
  copie_->SetSize(Image1->Picture()->Width(), Image1->Picture()->Height());
  affiche_dimensions();
}

void TForm10::affiche_dimensions() {
  const int w = copie_ ? copie_->Width() : 0, h = copie_ ? copie_->Height() : 0;
  Label25->SetCaption("X=" + std::to_string(w) + " (Pixels)  |  Y=" + std::to_string(h) + " (Pixels)");
}

void TForm10::ListBox3Click(TObject*) {
  Image1->Picture()->SetGraphic(nullptr);
  const int i = ListBox3->ItemIndex();
  if (i < 0) return;
  fichier_a_envoyer = ListBox3->Items()->Strings(i);
  // The last three characters stand for the extension: "envoi.zip" gives "zip", whose z ends the
  // handler with the preview empty. Shorter names are taken whole, as the unsigned subtraction
  // would wrap and substr would throw.
  const std::string fin = fichier_a_envoyer.size() >= 3 ? fichier_a_envoyer.substr(fichier_a_envoyer.size() - 3) : fichier_a_envoyer;
  if (fin.find('z') != std::string::npos) return;
  apercu(fichier_a_envoyer);
}

void TForm10::UpDown1Click(TObject*, TUDBtnType) {
  const int n = ListBox3->Items()->Count();
  if (n == 0) {
    Beep();
    return;
  }
  if (ListBox3->ItemIndex() < 0) ListBox3->SetItemIndex(0);
  // Wraps past the end: with 3 rows the positions are 0 to 2, and 3 goes back to 0.
  if (UpDown1->Position() > n - 1) UpDown1->SetPosition(0);
  ListBox3->SetItemIndex(UpDown1->Position());
  ListBox3Click(this);
}

// Switches between natural size, taken from copie_, and the picture stretched into 265 by 489.
// Without a loaded picture there is no size to restore, hence the early return.
void TForm10::SpeedButton48Click(TObject*) {
  if (!copie_ || ListBox3->Items()->Count() == 0) return;
  if (Image1->Stretch()) {
    Image1->SetBounds(0, 0, copie_->Width(), copie_->Height());
    Image1->SetStretch(false);
  } else {
    Image1->SetBounds(0, 0, 265, 489);
    Image1->SetStretch(true);
    ListBox3Click(this);
  }
}

void TForm10::RadioButton1Click(TObject*) { montre_taille(327); }

// Builds the archive from ListBox1, both on the button's click and when SpeedButton2Click asks for
// it. The result passed on is chemin_paquet, which the send attaches.
void TForm10::RadioButton2Click(TObject*) {
  const std::string expeditions = dossier_installation + "/Expeditions";
  const std::string dossier = win32::DirectoryExists(expeditions) ? expeditions : dossier_installation;
  nom_zip_envoi = composant_sur(Edit6->Text()) + suffixe_zip;
  std::vector<std::string> fichiers;
  for (int i = 0; i < ListBox1->Items()->Count(); ++i) fichiers.push_back(ListBox1->Items()->Strings(i));
  const auto illisibles = fichiers_illisibles(fichiers);
  if (!illisibles.empty()) {
    std::string liste;
    for (const auto& f : illisibles) liste += f + "\n";
    std::string texte = t(textes::illisibles);
    texte.replace(texte.find("%s"), 2, liste);
    if (ostrel::message_langue(texte, textes::titre_corriv, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Works on the local copy: the unreadable files stay in ListBox1 and are left out of this
    // archive.
    fichiers.erase(std::remove_if(fichiers.begin(), fichiers.end(),
                                  [&](const std::string& f) {
                                    return std::find(illisibles.begin(), illisibles.end(), f) != illisibles.end();
                                  }),
                   fichiers.end());
  }
  ProgressBar2->SetPosition(0);
  // At least 1, so an empty list still gives the bar a valid range.
  ProgressBar2->SetMax(std::max<int>(1, static_cast<int>(fichiers.size())));
  ProgressBar2->SetVisible(true);
  const std::string chemin = dossier + "/" + nom_zip_envoi;
  const bool ok = construit_paquet(chemin, fichiers, [this] { ProgressBar2->StepIt(); });
  ProgressBar2->SetVisible(false);
  ProgressBar2->SetMax(250);
  if (!ok) {
    // Emptied so that the send cannot attach an archive that was not written properly.
    chemin_paquet.clear();
    ostrel::message_langue(std::string(t(textes::paquet_impossible)) + chemin, textes::titre_corriv,
                           MB_OK | MB_ICONERROR);
    return;
  }
  chemin_paquet = chemin;
  const std::int64_t octets = win32::FileSize(chemin);
  Label14->SetCaption(std::to_string(octets > 0 ? octets / 1000 : 0));
  Label16->SetLeft(4 * static_cast<int>(Label14->Caption().size()) + 325);
}

void TForm10::RadioButton6Click(TObject*) {
  // These three choose the starting folder, which SpeedButton5Click applies just to the picture
  // dialog; RadioButton7Click therefore disables them.
  for (TControl* c : std::initializer_list<TControl*>{RadioButton3, RadioButton4, RadioButton5}) c->SetEnabled(true);
}

void TForm10::RadioButton7Click(TObject*) {
  for (TControl* c : std::initializer_list<TControl*>{RadioButton3, RadioButton4, RadioButton5}) c->SetEnabled(false);
}

void TForm10::remplit_collections() {
  const auto noms = liste_noms(dossier_installation + "/Images/" + annee_courante);
  ComboBox5->Items()->Clear();
  // "Utilisateur" must stay at row 0: SpeedButton5Click takes rows above 0 as folder names.
  ComboBox5->Items()->Add("Utilisateur");
  for (const auto& n : noms) ComboBox5->Items()->Add(n);
  ComboBox5->SetItemIndex(noms.empty() ? -1 : 0);
}

void TForm10::choisit_annee() {
  annee_courante = ComboBox3->Items()->Strings(ComboBox3->ItemIndex()).substr(0, 4);
  remplit_collections();
}

void TForm10::ComboBox3Change(TObject*) {
  const int choisi = ComboBox3->ItemIndex();
  if (choisi < 0) return;
  // Rows beyond index_annee_en_cours are later years: the choice is refused and the selection put
  // back.
  if (choisi > index_annee_en_cours) {
    ostrel::message_langue(textes::annee_posterieure, textes::titre_velmora, MB_OK | MB_ICONINFORMATION);
    ComboBox3->SetItemIndex(index_annee_en_cours);
    return;
  }
  const auto annees = liste_noms(dossier_installation + "/Images");
  if (annees.empty()) return;
  const std::string annee = ComboBox3->Items()->Strings(choisi).substr(0, 4);
  for (const auto& a : annees)
    if (a.substr(0, 4) == annee) {
      // The folder may carry more than the year ("2014 hiver").
      annee_courante = a;
      remplit_collections();
      return;
    }
  ostrel::message_langue(textes::annee_introuvable, textes::titre_velmora_annee, MB_OK | MB_ICONINFORMATION);
  ComboBox3->SetItemIndex(index_annee_en_cours);
  if (index_annee_en_cours >= 0) choisit_annee();
}

void TForm10::PageControl1Change(TObject*) { Image1->Picture()->SetGraphic(nullptr); }

// The timer derives the button's state from the count, so code that changes the list need not
// update it.
void TForm10::Timer2Timer(TObject*) { SpeedButton8->SetEnabled(ListBox3->Items()->Count() > 0); }

}  // namespace corriv
