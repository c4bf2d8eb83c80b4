/*
 * Lists the pictures of one accessory category, previews and deletes them, and writes the chosen
 * one into the 544-byte donnees.inf record. The constructor builds the controls, reads the record
 * and ends in ComboBox1Change, the path a later change of category takes too. From there
 * liste_categorie refreshes the names, remplit_liste copies them to the list box, and montre_choix
 * brings preview, arrows, labels and buttons into line with the selected row. List rows serve as
 * indexes into accessoires, so the two must be refilled together. OK and Annulation both write the
 * record before closing.
 */
#include "plugins/gavrel/TForm1.h"

#include <algorithm>
#include <cstdint>

#include "family/Langues.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "plugins/gavrel/Banque.h"
#include "platform/win32/Files.h"
#include "plugins/commun/Echange.h"

namespace gavrel {

using ostrel::etiquette;
namespace {

// The unit's state, kept while the library is loaded.
std::uint8_t resultat_accessoire[544] = {};
// Not translated, since it is both the folder's name on disk and the text OK writes at offset 20.
std::string dossier_categorie = "accessoires";  // the category's folder name
std::string dossier_liste;                      // the folder actually listed
std::vector<std::string> accessoires;           // at most 500 names, kept whole
// trouves counts the files in the folder, offerts the rows put in the list. offerts stays within
// accessoires.size(), which makes a row number a valid index there.
int trouves = 0;
int offerts = 0;
std::int32_t langue = 0;          // the window's texts (pstat7.000)
std::int32_t langue_record = 0;   // the category caption and the delete question
std::int32_t position_lue = 0;    // offset 4 as read at opening
// Working directory at opening, kept so that listing and saving use the same folder even if the
// current directory changes later.
std::string dossier_appel;

constexpr int kTable = 500;

struct Categorie {
  const char* dossier;
  ostrel::Texte3 nom;  // French, English, Italian
};
// Rows match the entries of ComboBox1 by position: index 5, the one set at opening, is Chaussures.
// The first string is the folder on disk and must stay as it is; the other three are captions.
const Categorie kCategories[12] = {
    {"Boutons", {"Boutons", "Put", " Bottoni "}},        {"Bottes", {"Bottes", "Boots", " Stivali "}},
    {"Boucles", {"Boucles", "Buckles", " Ricci "}},      {"Ceintures", {"Ceintures", "Belts", " Cinture "}},
    {"Chapeaux", {"Chapeaux", "Hats", " Cappelli "}},    {"Chaussures", {"Chaussures", "Shoes", " Scarpe "}},
    {"Colliers", {"Colliers", "Necklaces", " Collane "}}, {"Cravates", {"Cravates", "Ties", " Cravatte "}},
    {"Foulards", {"Foulards", "Scarfs", " Foulard "}},   {"Lunettes", {"Lunettes", "Glasses", " Occhiali "}},
    {"Noeud", {"Noeud", "Knot", " Nodo "}},              {"Sacs", {"Sacs", "Bags", " Borse "}}};
// Captions given while the window is built, and kept when the language code is outside 0 to 2.
// They lead to no folder, so a spelling may differ from kCategories, but the order may not.
const char* const kCategoriesDessinees[12] = {"Boutons",  "Bottes",     "Boucles",  "Ceintures",
                                              "Chapeaux", "Chaussures", "Colliers", "Cravattes",
                                              "Foulards", "Lunettes",   "Noeux",    "Sacs"};

struct Texte {
  const char* element;
  ostrel::Texte3 texte;
};
const Texte kTextes[] = {
    {"Form", {"Banque des Accessoires", "Bank of accessories", " Banca degli Accessori "}},
    {"ListBox1.Hint", {"Banque personnelle de Accessoires", "Personal  bank", " Banca personale di Accessori "}},
    {"Label1",
     {"  Information fichier accessoires", "      Information file accessories", " Notizia schedario accessori "}},
    {"Label2", {"Nombre :", "Number :", " Numero :"}},
    {"Label10", {"Créateur : ", "Creator :", " Creatore: "}},
    {"SpeedButton1.Hint",
     {"Suppression de l'accessoire en cours", "To suppress the accessory in progress",
      " Soppressione dell'accessorio in corso "}},
    {"SpeedButton6", {"Sélection OK", "Selection Ok", " Selezione OK "}},
    {"SpeedButton6.Hint", {"Sélection et sortie", "Selection and exit", " Selezione ed uscita "}},
    {"SpeedButton7", {"Annulation", "Cancellation", " Annullamento "}},
    {"SpeedButton7.Hint", {"Sortie sans sélection", "Exit without selection", " Uscita senza selezione "}},
};

const ostrel::Texte3 kPlusDe500{
    "Vous avez  une banque d'accessoires de plus de 500\n Motifs , et je ne peut en visualiser que 500\n  "
    "maximum  avec cette version ? \n",
    "Vous avez  une banque d'accessoires de plus de 500\n Motifs , et je ne peut en visualiser que 500\n  "
    "maximum  avec cette version ? \n",
    "Vous avez  une banque d'accessoires de plus de 500\n Motifs , et je ne peut en visualiser que 500\n  "
    "maximum  avec cette version ? \n"};
// By the record's language code.
const ostrel::Texte3 kDetruire{"Etes vous sure de vouloir détruire cette accessoire ? \n",
                               "Are you sure to want to destroy this accessory ? \n",
                               "Siete voi sicura di volere distruggere questo accessorio ? \n"};
const ostrel::Texte3 kNomTropLong{
    "Le nom de cet accessoire est trop long pour être rendu au programme de dessin :\n",
    "The name of this accessory is too long to be handed to the drawing program:\n",
    "Il nome di questo accessorio è troppo lungo per essere reso al programma di disegno:\n"};

// Cuts a dot and a three-letter extension: sac.bmp gives sac. Four characters or fewer give an
// empty string, which also keeps size() - 4 from wrapping round.
std::string sans_extension(const std::string& nom) {
  return nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

}  // namespace

// construit comes first because applique_langue writes into its controls, and dossier_appel is set
// before the first listing because liste_categorie builds its path from it.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  construit();
  langue = plugins::lit_langue();
  applique_langue();
  dossier_appel = win32::GetCurrentDir();
  // Read whole, so that the bytes this window does not set go back unchanged when the record is
  // written.
  plugins::lit_record("donnees.inf", resultat_accessoire, sizeof resultat_accessoire);
  langue_record = plugins::lit_entier(resultat_accessoire, 0);
  position_lue = plugins::lit_entier(resultat_accessoire, 4);
  ostrel::langue_interface = langue;
  dossier_categorie = "accessoires";
  // Asks for accessoires inside accessoires; where there is no such folder, the base itself is
  // listed. The ComboBox1Change call below then replaces this list with category 5.
  liste_categorie(dossier_categorie);
  if (trouves > kTable) ostrel::message_langue(kPlusDe500, std::string("Information"), MB_OK | MB_ICONQUESTION);
  Label5->SetCaption(std::to_string(trouves));
  if (offerts > 0) {
    remplit_liste();
    if (position_lue >= 0 && position_lue < offerts) {
      ListBox1->SetItemIndex(position_lue);
      UpDown1->SetPosition(position_lue);
    }
  }
  ComboBox1->SetItemIndex(5);
  // Called directly so that the list, the preview and the buttons follow the category just set.
  ComboBox1Change(ComboBox1);
}

void TForm1::construit() {
  TFormResourceGuard building(this);
  cadre_banque(this, "Form1", "Banque des Accessoires");
  SetBounds(0, 0, 292, 528);
  Label1 = etiquette(this, this, "Label1", 8, 6, "Information Fichier");
  Label1->Font()->SetStyle(fsBold);
  Image1 = apercu_banque(this, 30, 24, 221, 200);
  Image1->SetStretch(true);
  Image1->SetCenter(true);
  Label4 = etiquette(this, this, "Label4", 8, 234, "Type :");
  Label6 = etiquette(this, this, "Label6", 60, 234, "Inconnu");
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(this);
  ComboBox1->SetBounds(150, 230, 124, 20);
  ComboBox1->SetStyle(csDropDownList);
  for (const char* c : kCategoriesDessinees) ComboBox1->Items()->Add(c);
  // Connected once the entries are in, so that adding them cannot run ComboBox1Change while
  // ListBox1 is still null.
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  liste_banque(this, 8, 258, 266, 140);
  Label2 = etiquette(this, this, "Label2", 8, 408, "Nombre : ");
  Label8 = etiquette(this, this, "Label8", 70, 408, "00");
  Label3 = etiquette(this, this, "Label3", 96, 408, "/");
  Label5 = etiquette(this, this, "Label5", 106, 408, "00");
  defileur_banque(this, 150, 404);
  SpeedButton1 = new TSpeedButton(this);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(this);
  SpeedButton1->SetBounds(8, 432, 26, 24);
  SpeedButton1->SetGlyphName("edit-delete");
  SpeedButton1->SetShowHint(true);
  // Delete and OK start disabled; montre_choix enables them once a row is selected.
  SpeedButton1->SetEnabled(false);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Label7 = etiquette(this, this, "Label7", 42, 436, "Aucun");
  Label7->Font()->SetColor(clRed);
  SpeedButton6 = bouton_banque(this, "SpeedButton6", 8, 464, 128, "Sélection  OK", false);
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton7 = bouton_banque(this, "SpeedButton7", 146, 464, 128, "Annulation", true);
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  Label10 = etiquette(this, this, "Label10", 8, 494, "Créateur : ");
  Label11 = etiquette(this, this, "Label11", 70, 494, "Atelier Ostrel");
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(this);
  ComboBox2->SetBounds(150, 490, 124, 20);
  ComboBox2->Items()->Add("Atelier Ostrel");
  ComboBox2->SetItemIndex(0);
  ComboBox2->SetEnabled(false);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm1::applique_langue() {
  if (langue < 0 || langue > 2) return;
  for (const Texte& t : kTextes) plugins::pose_texte(*this, t.element, ostrel::choisit(t.texte, langue));
  // Replaces each text in place and keeps the order, on which ComboBox1Change relies to index
  // kCategories.
  for (int i = 0; i < 12; ++i) ComboBox1->Items()->Set(i, ostrel::choisit(kCategories[i].nom, langue));
}

std::string TForm1::DossierListe() const { return dossier_liste; }

// A category folder that is missing lists accessoires itself, as the
// original's failed folder change left it there.
void TForm1::liste_categorie(const std::string& categorie) {
  const std::string base = plugins::chemin(dossier_appel, "accessoires");
  const std::string dossier = plugins::chemin(base, categorie);
  // montre and the delete button build their paths from dossier_liste, so it has to name the
  // folder the names really came from, fallback included.
  dossier_liste = win32::DirectoryExists(dossier) ? dossier : base;
  const std::vector<std::string> noms = plugins::liste_images(dossier_liste);
  trouves = static_cast<int>(noms.size());
  accessoires.assign(noms.begin(), noms.begin() + std::min<std::size_t>(noms.size(), kTable));
  // With 500 files, 500 names are kept and offered; with 501, 500 are kept and 499 offered. Either
  // way each row has its name in accessoires.
  offerts = trouves > kTable ? kTable - 1 : trouves;
}

void TForm1::remplit_liste() {
  ListBox1->Clear();
  for (int i = 0; i < offerts; ++i) ListBox1->Items()->Add(accessoires[i]);
}

void TForm1::montre(int position) {
  Image1->Picture()->LoadFromFile(plugins::chemin(dossier_liste, accessoires[position]));
}

// Image1 stretches its picture, so a white bitmap of 264 by 221 covers the whole 221 by 200
// preview, and so does one of another height.
void TForm1::blanchit(int hauteur) {
  TBitmap b;
  b.SetSize(264, hauteur);
  b.Canvas()->Brush()->SetColor(clWhite);
  b.Canvas()->FillRect(Rect(0, 0, 264, hauteur));
  Image1->Picture()->SetBitmap(&b);
}

void TForm1::ComboBox1Change(TObject*) {
  const int index = ComboBox1->ItemIndex();
  if (index < 0 || index > 11) return;
  dossier_categorie = kCategories[index].dossier;
  liste_categorie(dossier_categorie);
  if (trouves > kTable) ostrel::message_langue(kPlusDe500, std::string("Information"), MB_OK | MB_ICONQUESTION);
  Label5->SetCaption(std::to_string(trouves));
  // Follows the record's language, not the window's: code 1 shows Hats for Chapeaux, other codes
  // show the folder name.
  Label6->SetCaption(langue_record == 1 ? kCategories[index].nom.en : kCategories[index].dossier);
  if (offerts == 0) {
    // Nothing offered: nothing to choose or delete, and no names of another category.
    ListBox1->Clear();
    SpeedButton1->SetEnabled(false);
    SpeedButton6->SetEnabled(false);
    ListBox1->SetEnabled(false);
    UpDown1->SetEnabled(false);
    Label7->SetCaption("Aucun");
    Label8->SetCaption("0");
    blanchit(221);
    return;
  }
  remplit_liste();
  // Undoes the disabling left by an empty category chosen before.
  ListBox1->SetEnabled(true);
  UpDown1->SetEnabled(true);
  // The picture asked for at opening is the one selected, so that the choice
  // is the picture shown.
  const int voulu = position_lue >= 0 && position_lue < offerts ? position_lue : 0;
  // A position of 7 read at opening selects row 7 in a category of 20 files and row 0 in one of 5.
  ListBox1->SetItemIndex(voulu);
  UpDown1->SetPosition(voulu);
  montre_choix(false);
}

// Common end of a click, an arrow step, a category change and a deletion. The caller sets the row
// in ListBox1 first, and what is shown follows from it; with no row selected nothing changes.
void TForm1::montre_choix(bool depuis_fleches) {
  const int i = ListBox1->ItemIndex();
  if (i < 0) return;
  UpDown1->SetPosition(i);
  montre(i);
  SpeedButton1->SetEnabled(true);
  SpeedButton6->SetEnabled(true);
  // A click counts from 0, the arrows from 1.
  Label8->SetCaption(std::to_string(depuis_fleches ? i + 1 : i));
  Label7->SetCaption(sans_extension(accessoires[i]));
}

void TForm1::ListBox1Click(TObject*) { montre_choix(false); }

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
  int p = UpDown1->Position();
  // One past the end is let through: with 3 files, position 3 keeps the selected row, and the next
  // step to 4 wraps to 0.
  if (p > offerts) p = 0;
  if (offerts > 0 && ListBox1->ItemIndex() < 0) {
    ListBox1->SetItemIndex(0);
    p = 0;
  }
  if (ListBox1->ItemIndex() < 0) return;
  if (p < offerts) ListBox1->SetItemIndex(p);
  montre_choix(true);
  // montre_choix has just moved the arrows to the row; p is put back so that, from offerts, the
  // next step up passes the end and wraps.
  UpDown1->SetPosition(p);
}

void TForm1::SpeedButton1Click(TObject*) {
  const int i = ListBox1->ItemIndex();
  if (i < 0) return;
  const std::string nom = accessoires[i];
  // Any other code has no question to ask, so the click ends with nothing deleted.
  if (langue_record < 0 || langue_record > 2) return;
  const std::string question = ostrel::choisit(kDetruire, langue_record);
  if (ostrel::message_langue(question, Label7->Caption(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Only in the folder listed, never in accessoires beside it.
  win32::DeleteFile(plugins::chemin(dossier_liste, nom));
  blanchit(221);
  // Reads the folder again instead of dropping one entry, so the list matches the disk even when
  // the file could not be deleted.
  liste_categorie(dossier_categorie);
  remplit_liste();
  if (offerts > 0) {
    const int suivant = offerts >= 2 ? 1 : 0;
    ListBox1->SetItemIndex(suivant);
    montre_choix(false);
  } else {
    blanchit(121);
    SpeedButton1->SetEnabled(false);
    SpeedButton6->SetEnabled(false);
    UpDown1->SetEnabled(false);
    Label7->SetCaption("Aucun");
  }
  Label5->SetCaption(std::to_string(offerts));
}

void TForm1::SpeedButton6Click(TObject*) {
  // Changes go into a copy, and the kept record takes them only after a successful write. A
  // refused name or a failed write thus leaves it as it was, with the window open for another
  // choice.
  std::uint8_t record[544];
  std::copy(std::begin(resultat_accessoire), std::end(resultat_accessoire), record);
  // The folder name fills bytes 20 to 279 and the file name 280 to 539, inside the 544 of the
  // record.
  bool pris = plugins::ecrit_nom(record + 20, 260, dossier_categorie);
  const int i = ListBox1->ItemIndex();
  if (i >= 0) {
    plugins::ecrit_entier(record, 4, i);
    pris = pris && plugins::ecrit_nom(record + 280, 260, accessoires[i]);
  }
  if (!pris) {
    ostrel::message_langue(std::string(ostrel::choisit(kNomTropLong, langue)) + (i >= 0 ? accessoires[i] : ""),
                           ostrel::titre_information, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Offset 8 carries the category's index, 0 to 11; Annulation puts -1 there instead.
  plugins::ecrit_entier(record, 8, ComboBox1->ItemIndex());
  if (!plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), record, sizeof record)) {
    ostrel::message_langue(kEcritureImpossible, ostrel::titre_information, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::copy(std::begin(record), std::end(record), resultat_accessoire);
  // Set before Close, which leads to FormClose: with fini_ still false, that would run the cancel
  // and overwrite the choice just saved.
  fini_ = true;
  Close();
}

void TForm1::SpeedButton7Click(TObject*) {
  plugins::ecrit_entier(resultat_accessoire, 8, -1);
  plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), resultat_accessoire,
                        sizeof resultat_accessoire);
  fini_ = true;
  Close();
}

// The window shows no close box; one the window manager closes anyway is "Annulation".
void TForm1::FormClose(TObject*, TCloseAction&) {
  // SpeedButton7Click sets fini_ before it calls Close, so a nested closing stops here instead of
  // cancelling again.
  if (!fini_) SpeedButton7Click(nullptr);
}

}  // namespace gavrel
