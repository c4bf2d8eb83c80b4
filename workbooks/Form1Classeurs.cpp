// Years and workbooks of the collections page: the four workbook lists, the
// selection every other page follows, the creation of a workbook, the year
// change and the creation of a missing year.
#include <string>

#include "family/Messages.h"
#include "family/Ressource.h"
#include "family/TextesEdition.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/Voisins.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

// The last `n` characters of a UTF-8 text.
std::string derniers_caracteres(const std::string& s, int n) {
  int vus = 0;
  // Walks back over the bytes and counts only those that begin a character, since UTF-8
  // continuation bytes have the form 10xxxxxx. The last 2 characters of "étés!" are "s!". A text
  // shorter than n comes back whole, and so does any text when n is 0 or less.
  for (std::size_t i = s.size(); i-- > 0;) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++vus == n) return s.substr(i);
  }
  return s;
}

// The four workbook lists must hold the same names in the same rows, because an index read from
// one is used in the others.
void ajoute_partout(std::initializer_list<TStrings*> listes, const std::string& nom) {
  for (TStrings* l : listes) l->Add(nom);
}

}  // namespace

// Built anew at each call, so it follows annee_courante as soon as that changes.
std::string TForm1::dossier_annee() const {
  return dossier_installation + "/Images/" + annee_courante;
}

// Row 0 is "Utilisateur", which stands for the year folder itself. An index of -1 or one past the
// end gives the year folder too. With the rows "Utilisateur", "abcde" and "Printemps", index 2
// gives the folder "Printemps" inside the year.
std::string TForm1::dossier_classeur(int index) const {
  if (index > 0 && index < ListBox2->Items()->Count())
    return dossier_annee() + "/" + ListBox2->Items()->Strings(index);
  return dossier_annee();
}

// The number shown is how many entries were kept, not how many exist.
void TForm1::signale_liste_limitee(int gardes) {
  message_langue(en_langue(tc::liste_limitee_debut) + std::to_string(gardes) + en_langue(tc::liste_limitee_fin),
                 titre_information, MB_OK | MB_ICONINFORMATION);
}

// Creates a workbook in three stages: the name is checked, the folder is made, and only then do
// the lists receive the name and the new row get selected. A refusal at either of the first two
// stages leaves the lists as they were and the name panel open for another try.
void TForm1::SpeedButton1810Click(TObject* Sender) {
  const std::string nom = Edit4->Text();
  const auto refuse = [&](const Texte3& texte, const std::string& titre) {
    message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
    RadioButton11->SetChecked(true);
    Edit4->SetFocus();
  };
  // Every reason other than Aucun shows its message and leaves the method, so the code after the
  // switch runs only for an accepted name.
  switch (verifie_nom_classeur(nom, dossier_annee())) {
    case RefusNom::Aucun: break;
    case RefusNom::Vide: return refuse(tc::nom_vide, titre_en_langue(titre_notizia_espace));
    case RefusNom::Reserve: return refuse(tc::nom_reserve, titre_en_langue(titre_information_di));
    case RefusNom::TropCourt: return refuse(tc::nom_trop_court, titre_en_langue(titre_notizia_espace));
    case RefusNom::Tiret:
    case RefusNom::Espace: return refuse(tc::creation_tiret, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Point: return refuse(tc::creation_point, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Souligne: return refuse(tc::creation_souligne, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Separateur:
    case RefusNom::Controle: return refuse(tc::nom_separateur, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Existe: return refuse(tc::creation_existe, "workbook-> " + nom);
  }
  win32::SetCurrentDir(dossier_annee());
  if (!win32::CreateDir(dossier_annee() + "/" + nom)) {
    // Lists that named a folder which is not there would mislead every page.
    return refuse(tc::dossier_non_cree, "workbook-> " + nom);
  }
  ajoute_partout({ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()}, nom);
  // The count includes "Utilisateur": with four workbooks n is 5, the tab shows 4, and the row
  // just added is n - 1, that is 4.
  const int n = ListBox2->Items()->Count();
  TabSheet14->SetCaption(std::to_string(n - 1) + en_langue(texte_edition(suffixe_classeurs)));
  Label109->SetCaption(std::to_string(n));
  Label82->SetCaption(std::to_string(n));
  ListBox2->SetScrollWidth(240);
  Panel2->SetVisible(false);
  demande_nouveau_classeur = 0;
  ListBox2->SetItemIndex(n - 1);
  ListBox2Click(Sender);
}

void TForm1::SpeedButton1811Click(TObject*) { Edit4->SetText(""); }

void TForm1::Edit4Change(TObject*) {
  // The comparison spares Edit2 a write when it already holds the same text.
  if (Edit2->Text() != Edit4->Text()) Edit2->SetText(Edit4->Text());
}

void TForm1::Nouvellecollection1Click(TObject* Sender) {
  // The name panel lies in the recall window: it has to be in view to be used.
  PageControl1->SetVisible(true);
  PageControl1->BringToFront();
  SpeedButton1800Click(Sender);
}

void TForm1::SpeedButton1800Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  Panel2->SetVisible(true);
  Panel2->BringToFront();
  // The focus comes after the panel is shown, since a VCL control that cannot be seen cannot take
  // it.
  Edit2->SetFocus();
}

// Makes the rest of the window follow the selected workbook. Low memory or a refused save puts the
// former row back and stops before the other lists move. Otherwise the other lists take the same
// row, the project is recalled, and the folder is listed if the recall did not do it.
void TForm1::ListBox2Click(TObject* Sender) {
  // A selection that arrives while another is being handled is dropped, not queued.
  if (selection_classeur_en_cours) return;
  selection_classeur_en_cours = 1;
  // Whatever stops the selection (an exception, the restart), the next one works.
  struct Garde {
    // The destructor clears the flag on each way out, including the early returns below.
    ~Garde() { selection_classeur_en_cours = 0; }
  } garde;

  PageControl15->SetActivePage(TabSheet21);
  for (TLabel* l : {Label88, Label90, Label78}) l->SetCaption("00");
  Label134->SetCaption("...");
  for (TLabel* l : {Label45, Label38}) {
    l->SetCaption(" 00");
    l->Repaint();
  }
  // The workbook still shown is the one the recall window names.
  const auto garde_classeur_affiche = [this] {
    // ComboBox5 has not moved yet at the points where this is called, so its row is still that of
    // the former workbook.
    const int affiche = ComboBox5->ItemIndex();
    if (affiche < ListBox2->Items()->Count()) ListBox2->SetItemIndex(affiche);
  };
  alerte_memoire();
  if (memoire_saturee == 1) {
    relance_brisane();
    garde_classeur_affiche();
    return;
  }
  win32::SetCurrentDir(dossier_annee());
  // A drawing the user wants kept but that was not saved keeps the workbook too.
  if (!etape_sauvegarde_projet(Sender)) {
    garde_classeur_affiche();
    win32::SetCurrentDir(dossier_installation);
    return;
  }
  affiche_etat_fenetre(Sender);
  const int i = ListBox2->ItemIndex();
  // ComboBox5 has to move before the recall and the listing below, because liste_fichiers_classeur
  // takes the folder from its row and not from ListBox2.
  for (TComboBox* c : {ComboBox5}) c->SetItemIndex(i);
  for (TListBox* l : {ListBox3, ListBox5})
    if (i < l->Items()->Count()) l->SetItemIndex(i);
  classeur_du_courrier(*this, Sender);
  // With no row selected the name is empty, and the captions below are emptied with it.
  const std::string nom = i >= 0 && i < ListBox2->Items()->Count() ? ListBox2->Items()->Strings(i) : "";
  Label85->SetCaption(nom);
  Label85->SetAlignment(longueur_caracteres(nom) > 30 ? taRightJustify : taLeftJustify);
  Label133->SetVisible(true);
  Label133->Repaint();
  // The recall of the chosen project rebuilds the workbook's content pages.
  SpeedButton33Click(Sender);
  // Avoids listing the folder and starting its thumbnails twice. liste_fichiers_classeur records
  // the folder it listed, so a difference here means the recall has not listed this one. The test
  // compares text, so both methods must go on building the path the same way.
  if (dossier_contenu != dossier_classeur(i)) SpeedButton1000Click(Sender);
  // From 29 characters on, the label shows two dots and the last 28 characters, 30 in all; a name
  // of 28 characters is shown whole.
  const bool long_nom = longueur_caracteres(nom) >= 29;
  Label9->SetCaption(long_nom ? ".." + derniers_caracteres(nom, 28) : nom);
  Label74->SetCaption(nom);
  Label49->SetCaption(nom);
  for (TLabel* l : {Label9, Label74, Label49}) l->SetAlignment(long_nom ? taRightJustify : taLeftJustify);
  Label133->SetVisible(false);
}

void TForm1::ListBox2DblClick(TObject*) {}

void TForm1::SpeedButton1820Click(TObject*) {
  win32::SetCurrentDir(dossier_annee());
  // A false answer means the listing stopped at its table's size. The names it kept are still
  // shown after the message.
  if (!liste_classeurs()) signale_liste_limitee(nombre_classeurs);
  for (TStrings* l : {ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()}) l->Clear();
  // Unlike the other lists, this one may not exist when the method runs.
  if (CheckListBox3) CheckListBox3->Items()->Clear();
  ajoute_partout({ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()},
                 "Utilisateur");
  if (nombre_classeurs > 0) {
    // "Utilisateur" was added first, so entry k of the table becomes row k + 1 of the lists.
    for (int k = 0; k < nombre_classeurs; ++k)
      ajoute_partout({ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()},
                     table_classeurs[k]);
    ComboBox5->SetItemIndex(0);
    ListBox2->SetItemIndex(0);
    ListBox3->SetItemIndex(0);
    TabSheet14->SetCaption(std::to_string(nombre_classeurs) + en_langue(texte_edition(suffixe_classeurs)));
    Label109->SetCaption(std::to_string(nombre_classeurs));
    Label82->SetCaption(std::to_string(ListBox2->Items()->Count()));
    ComboBox5Change(this);
  }
  // Runs even when the year has no workbook. For a year whose folder is found, it goes through
  // change_annee, which reads the workbooks and fills the lists once more.
  ComboBox3Change(this);
  Label9->SetAlignment(longueur_caracteres(Label9->Caption()) > 25 ? taRightJustify : taLeftJustify);
}

// Uses the form's own choice of titles and captions when choix_annee is set, and the standard one
// otherwise. The standard choice is built once and keeps the addresses of the titles, not copies
// of them.
void TForm1::ComboBox3Change(TObject* Sender) {
  static const ChoixAnnee principal{&titre_information, &titre_message,
                                    {"Label124", "Label4", "Label186"},
                                    {"Label4", "Label186", "Label65", "Label124"},
                                    // Every caption names the year now current, the one created or the calendar year.
                                    {"Label4", "Label186", "Label65", "Label124"}};
  choisit_annee(Sender, choix_annee ? *choix_annee : principal);
}

// Handles a new row in ComboBox3. A refused save or a later year puts the old state back; a year
// whose folder is found is entered at once; a missing one is created if the user agrees, and
// otherwise the calendar year is entered. annee_courante changes only inside change_annee, so
// until then the captions and paths still mean the former year.
void TForm1::choisit_annee(TObject* Sender, const ChoixAnnee& choix) {
  const auto legendes = [this](const std::vector<const char*>& noms, const std::string& annee) {
    for (const char* n : noms)
      if (auto* l = trouve_si<TLabel>(this, n)) l->SetCaption(annee);
  };
  win32::SetCurrentDir(dossier_annee());
  // A drawing the user wants kept but that was not saved keeps the year too.
  if (!etape_sauvegarde_projet(Sender)) {
    // Both year boxes return to the year still current. If the list does not hold that year, they
    // are left alone.
    const int affichee = ComboBox3->Items()->IndexOf(annee_courante);
    if (affichee >= 0) {
      ComboBox3->SetItemIndex(affichee);
      ComboBox6->SetItemIndex(affichee);
    }
    win32::SetCurrentDir(dossier_installation);
    return;
  }
  CheckListBox2->Items()->Clear();
  affiche_etat_fenetre(Sender);
  ListBox2->SetScrollWidth(240);
  ListBox5->SetScrollWidth(240);
  Label88->SetCaption("00");
  Label90->SetCaption("00");
  legendes(choix.au_debut, annee_courante);

  win32::SetCurrentDir(dossier_installation + "/Images");
  const int choisi = ComboBox3->ItemIndex();
  if (choisi < 0) return;
  // The comparison is between rows, not year numbers, so it relies on the years being listed in
  // ascending order.
  if (choisi > index_annee_en_cours) {
    message_langue(tc::annee_posterieure, *choix.titre_posterieure, MB_OK | MB_ICONINFORMATION);
    ComboBox3->SetItemIndex(index_annee_en_cours);
    ComboBox6->SetItemIndex(index_annee_en_cours);
    // The year stays as it was, and so do the captions that name it.
    return;
  }
  if (!liste_dossiers_images()) signale_liste_limitee(nombre_dossiers_images);
  Edit14->SetText(ComboBox3->Items()->Strings(choisi));
  const std::string annee = Edit14->Text();
  if (nombre_dossiers_images == 0) return;
  for (int k = 0; k < nombre_dossiers_images; ++k) {
    // Only the first four characters count, and a folder such as "Old" simply does not match
    // "2026".
    if (table_dossiers_images[k].compare(0, 4, annee.substr(0, 4)) != 0) continue;
    change_annee();
    legendes(choix.annee_trouvee, annee);
    return;
  }
  if (message_langue(tc::annee_non_trouvee, *choix.titre_question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // A year that could not be made is not entered: the calendar year comes back.
    if (!cree_dossiers_annee()) ComboBox3->SetItemIndex(index_annee_en_cours);
  } else {
    ComboBox3->SetItemIndex(index_annee_en_cours);
  }
  // Copied only now, because the creation or its refusal may have moved the row of ComboBox3.
  ComboBox6->SetItemIndex(ComboBox3->ItemIndex());
  change_annee();
  legendes(choix.a_la_fin, annee_courante);
}

// Makes the year's folder under Images, Archives_E and Archives_R, and answers true only when all
// three are there. Folders already made stay in place when another one is missing.
bool TForm1::cree_dossiers_annee() {
  const int i = ComboBox3->ItemIndex();
  if (i < 0) return false;
  const std::string annee = ComboBox3->Items()->Strings(i);
  const std::string base = dossier_installation + "/";
  win32::CreateDir(base + "Images/" + annee);
  // Each archive root is made before the year inside it. The answers of CreateDir are not used,
  // since it also fails on a folder that already exists; the loop below checks the result instead.
  for (const char* racine : {"Archives_E", "Archives_R"}) {
    win32::CreateDir(base + racine);
    win32::CreateDir(base + racine + "/" + annee);
  }
  for (const char* racine : {"Images", "Archives_E", "Archives_R"}) {
    if (!win32::DirectoryExists(base + racine + "/" + annee)) {
      message_langue(tc::annee_non_creee, annee, MB_OK | MB_ICONINFORMATION);
      return false;
    }
  }
  // The year lists hold every year already: the created one is not added twice.
  if (ComboBox3->Items()->IndexOf(annee) < 0) {
    ComboBox3->Items()->Add(annee);
    ComboBox3->SetItemIndex(ComboBox3->Items()->Count() - 1);
  }
  message_langue(tc::annee_creee, annee, MB_OK | MB_ICONINFORMATION);
  return true;
}

// Enters the year selected in ComboBox3. annee_courante is set before the lists are filled because
// dossier_annee depends on it, and the lists are filled before the content is read because that
// takes its folder from ComboBox5. Without a selected row the year stays as it was.
void TForm1::change_annee() {
  win32::SetCurrentDir(dossier_installation + "/Images");
  const int i = ComboBox3->ItemIndex();
  if (i < 0) return;
  Edit14->SetText(ComboBox3->Items()->Strings(i));
  annee_courante = Edit14->Text();
  // A bare year name is enough here, as the Images folder was made current at the top of the
  // method.
  win32::SetCurrentDir(annee_courante);
  Label7->SetCaption("0");
  Label45->SetCaption("00");
  remplit_listes_classeurs();
  onglet_selon_mannequin();
  SpeedButton1000Click(this);
  liste_projets_classeur();
}

void TForm1::remplit_listes_classeurs() {
  win32::SetCurrentDir(dossier_annee());
  if (!liste_classeurs()) signale_liste_limitee(nombre_classeurs);
  for (TStrings* l : {ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()}) l->Clear();
  ajoute_partout({ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()},
                 "Utilisateur");
  Label9->SetCaption("Utilisateur");
  // Without workbooks the lists hold only "Utilisateur" and no row is selected; the content
  // listing then shows the year folder.
  if (nombre_classeurs == 0) return;
  for (int k = 0; k < nombre_classeurs; ++k)
    ajoute_partout({ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()},
                   table_classeurs[k]);
  ComboBox5->SetItemIndex(0);
  for (TListBox* l : {ListBox2, ListBox3, ListBox5}) l->SetItemIndex(0);
  TabSheet14->SetCaption(std::to_string(nombre_classeurs) + en_langue(texte_edition(suffixe_classeurs)));
  Label109->SetCaption(std::to_string(nombre_classeurs));
  Label82->SetCaption(std::to_string(nombre_classeurs));
  ComboBox5Change(this);
}

// Only opens the rename panel with the present name in it; nothing is renamed on disk here.
void TForm1::Renommerlacollection1Click(TObject*) {
  const int i = ListBox2->ItemIndex();
  // "Utilisateur" is the year folder itself: it has no name of its own to change.
  if (i <= 0) {
    message_langue(tc::aucun_classeur_selectionne, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string nom = ListBox2->Items()->Strings(i);
  Label85->SetCaption(nom);
  Label85->SetAlignment(longueur_caracteres(nom) > 30 ? taRightJustify : taLeftJustify);
  Panel5->SetBounds(232, 304, 273, 129);
  Panel5->SetVisible(true);
  Panel5->BringToFront();
}

void TForm1::SpeedButton20Click(TObject*) { Panel5->SetVisible(false); }

void TForm1::Supprimerlacollection1Click(TObject* Sender) {
  // Covers both no selection and row 0. Row 0 is the whole year folder, which must not reach the
  // delete handler.
  if (ListBox2->ItemIndex() <= 0) {
    message_langue(tc::aucun_classeur_selectionne, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  SpeedButton5Click(Sender);
}

// Remembers where inside the panel the mouse took hold. panneau_deplace stays false until the
// panel moves, which tells a drag from a plain click.
void TForm1::Panel5MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  decalage_panneau_x = X;
  decalage_panneau_y = Y;
  panneau_deplace = false;
}

void TForm1::Panel5MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!(Shift & ssLeft)) return;
  // X and Y are measured from the panel itself, so the difference from the grip point is the
  // distance to move. Gripped at 10 and now at 15, the panel goes 5 to the right, and the pointer
  // is back at 10 within it.
  Panel5->SetBounds(Panel5->Left() + X - decalage_panneau_x, Panel5->Top() + Y - decalage_panneau_y,
                    Panel5->Width(), Panel5->Height());
  panneau_deplace = true;
}

}  // namespace ostrel
