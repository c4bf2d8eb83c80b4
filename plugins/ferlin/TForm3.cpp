/*
 * Offers mannequin pictures from two banks of bitmap resources and from a folder of .bmp files,
 * and hands the choice back as Man.bmp plus a 284-byte donnees.inf. The constructor builds the
 * controls, reads the language, notes the current folder and opens on the folder's pictures
 * through filtre. ComboBox1 switches banks; the arrows move by resource number or by index in
 * offerts. OK writes both files before closing, while cancelling writes number 0 in the record.
 * Lists and last record outlast the form; the loaded picture library does not.
 */
#include "plugins/ferlin/TForm3.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "family/Langues.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/ResourceBitmap.h"
#include "platform/win32/Files.h"
#include "plugins/commun/Echange.h"

namespace ferlin {

using ostrel::etiquette;
namespace {

// The unit's state, kept while the library is loaded.
std::uint8_t resultat_mannequin[284] = {};
// Number of the bitmap resource to show in the loaded library, counted from 1. It is not used for
// the personal pictures, which go by their index in offerts.
int numero_image = 1;
std::vector<std::string> personnels;  // at most 500 names, kept whole
// Kept in step with ListBox1, index for index; montre_lisible removes an entry from both.
std::vector<std::string> offerts;     // after the type filter
int compteurs[3] = {};                // man, woman, child
// Survives a change of bank and an empty list, and is also written into the record when a resource
// bank is chosen.
std::string nom_personnel;            // shown last
std::int32_t langue = 0;
std::string dossier_appel;
bool personnels_a_l_ouverture = false;

// Serves as the arrows' maximum too. With 500 names the last index is 499, so position 500 can
// still be reached and wraps to the first.
constexpr int kTable = 500;
// These are the item positions in ComboBox1 and also the bank number written at offset 4 of the
// record, so the three must stay in the order in which construit adds the items.
constexpr int kClassique = 0, kModern = 1, kPersonnel = 2;

// The picture libraries are looked for beside this library.
const char ancre = 0;

// Indexed by picture number minus 1; the 18 entries match the wrap limits in UpDown1Click.
const char* const kNomsClassique[18] = {
    "Homme Face1",    "Homme Profil1",    "Homme Face2",    "Homme Profil2",  "Homme Face3",
    "Femme Face1",    "Femme Profil1",    "Femme Face2",    "Femme Profil2",  "Femme Face3",
    "Femme Profil3",  "Femme Profil4",    "Fillette Face1", "Fillette Profil1", "Fillette Face2",
    "Fillette Profil2", "Garçon Face1",   "Garçon Profil1"};
const char* const kNomsModern[2] = {"Homme Face", "Femme Face"};

// Texts by language: French, English, Italian, Spanish; nullptr keeps the design.
struct Texte {
  const char* element;
  const char* textes[4];
};
// Element names follow pose_texte: Form is the window, a dotted name sets a hint, a plain name
// sets a caption.
const Texte kTextes[] = {
    {"Form", {"Banque des Modeles", " Bank of the Models ", "Banca di Modelli", "Banco de Modelos"}},
    {"Label3", {"Banque Mannequins", "  Bank Mannequin", "Banca Modelli", "Maniquí del Banco"}},
    {"Label2", {"Nom", "Name", "Nome", "Nombre"}},
    {"Label1", {"Quantité", "Quantity", "Quantità", "Cantidad"}},
    {"Label5", {"Créateur :", "Creator :", "Creatore :", nullptr}},
    {"SpeedButton2.Hint",
     {"Sélection du modèle et sortie", "Selection of the model and exit", "Selezione del modello ed uscita",
      "Selección del modelo y salida"}},
    {"SpeedButton1", {"Annul", "Cancel", " Annul ", "Cancelación"}},
    {"SpeedButton1.Hint",
     {"Annulation et Sortie", "Cancellation and Left", " Annullamento ed Uscita ", "Cancelación e Izquierda"}},
    {"GroupBox2", {"format", "format", "formato", "formato"}},
    {"RadioButton2", {"Ecran", "Screen", "Schermo", "Pantalla"}},
    {"RadioButton3.Hint", {"Normal", nullptr, " Normale ", nullptr}},
    {"RadioButton4.Hint", {"Inverse", nullptr, " Inverso ", nullptr}},
    {"ComboBox2.Hint", {"Sélection d'un créateur", " Selection of a creator ", " Selezione di un creatore ", nullptr}},
    {"ComboBox1.Hint",
     {"Sélection d'un type de mannequin", " Selection of model's type", " Selezione di un tipo di modello ",
      nullptr}},
};
// The column is the value ComboBox3 passes to filtre, 0 being no filter. There is no Spanish row,
// so applique_langue must not index this table with 3.
const char* const kFiltres[3][4] = {
    {"Tous les Projets", "Type homme", "Type femme", "Type enfant"},
    {"All Projects", "Type man", "Type woman", "Type child"},
    {" Tutti i Progetti ", " Tipo uomo ", " Tipo donna ", " Tipo bambino "}};

const ostrel::Texte3 kNomTropLong{
    "Le nom de ce mannequin ne peut pas être rendu au programme de dessin :\n",
    "The name of this mannequin cannot be handed to the drawing program:\n",
    "Il nome di questo manichino non può essere reso al programma di disegno:\n"};
// Followed by the picture's name.
const ostrel::Texte3 kImageIllisible{"Cette image des mannequins ne peut pas être lue ; elle est laissée de côté :\n",
                                     "This mannequin picture cannot be read; it is left out:\n",
                                     "Questa immagine dei manichini non può essere letta; è lasciata da parte:\n"};
const ostrel::Texte3 kEcritureImpossible{
    "Le choix n'a pas pu être écrit dans donnees.inf.", "The choice could not be written to donnees.inf.",
    "La scelta non ha potuto essere scritta in donnees.inf."};

std::string dossier_mannequins() { return plugins::chemin(dossier_appel, "Mannequins"); }

// The type after the first "_": its first run of digits, 0 without one.
int type_du_nom(const std::string& nom) {
  // The search starts after the first underscore, so digits before it do not count: a2_x101.bmp
  // gives 101.
  const auto souligne = nom.find('_');
  if (souligne == std::string::npos) return 0;
  std::size_t i = souligne + 1;
  while (i < nom.size() && !std::isdigit(static_cast<unsigned char>(nom[i]))) ++i;
  int type = 0;
  while (i < nom.size() && std::isdigit(static_cast<unsigned char>(nom[i]))) {
    type = type * 10 + (nom[i] - '0');
    // Stops a long run of digits before the multiplication can overflow an int. Any value this
    // large is outside every filter range anyway.
    if (type > 100000) break;
    ++i;
  }
  return type;
}

TRadioButton* radio(TForm3* f, TWinControl* parent, const char* nom, int x, int y, const char* texte, bool actif) {
  auto* r = new TRadioButton(f);
  r->SetName(nom);
  r->SetParent(parent);
  // Two columns in a 150-pixel box, wide enough for the longest caption of each.
  r->SetBounds(x, y, x < 76 ? 66 : 74, 17);
  r->SetCaption(texte);
  r->SetEnabled(actif);
  r->SetShowHint(true);
  return r;
}

}  // namespace

// The order matters: the language must be known before filtre can report an unreadable picture,
// and dossier_appel must be set before liste_personnel builds its path from it. The first resource
// picture is replaced when filtre finds a readable personal one.
TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
  construit();
  charge("tolbec.dll");
  numero_image = 1;
  montre_numero();
  langue = plugins::lit_langue();
  ostrel::langue_interface = langue;
  applique_langue();
  // Kept for the whole dialog, so the picture folder and both output files stay tied to it even if
  // the current folder changes later.
  dossier_appel = win32::GetCurrentDir();
  UpDown1->SetPosition(1);
  ComboBox1->SetItemIndex(kPersonnel);
  liste_personnel();
  // Fixed here for the life of the form: with no personal picture at opening, ComboBox3Change does
  // nothing afterwards.
  personnels_a_l_ouverture = !personnels.empty();
  filtre(0);
}

TForm3::~TForm3() {
  // A dialog ended otherwise than by its buttons still gives its library back.
  libere();
}

void TForm3::construit() {
  TFormResourceGuard building(this);
  SetName("Form3");
  SetCaption("Banque des Models");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetBounds(0, 0, 479, 540);
  SetPosition(poScreenCenter);
  Label3 = etiquette(this, this, "Label3", 8, 6, "Banque Mannequins");
  Label3->Font()->SetStyle(fsBold);
  Label3->Font()->SetSize(12);
  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(8, 30, 293, 447);
  Image1->SetStretch(true);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(this);
  ComboBox1->SetBounds(312, 30, 150, 20);
  ComboBox1->SetStyle(csDropDownList);
  for (const char* b : {"Classique", "Modern", "Personnel"}) ComboBox1->Items()->Add(b);
  ComboBox1->SetItemIndex(kClassique);
  ComboBox1->SetShowHint(true);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox3 = new TComboBox(this);
  ComboBox3->SetName("ComboBox3");
  ComboBox3->SetParent(this);
  ComboBox3->SetBounds(312, 56, 150, 20);
  ComboBox3->SetStyle(csDropDownList);
  // The two empty items give indexes 4 and 5, which filtre treats as no filter. These French items
  // also remain when the language is Spanish.
  for (const char* t : {"Tous les types", "Type homme", "Type femme", "Type enfant", "", ""})
    ComboBox3->Items()->Add(t);
  ComboBox3->SetItemIndex(0);
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  Label2 = etiquette(this, this, "Label2", 312, 86, "Nom");
  Label2->Font()->SetStyle(fsBold);
  UpDown1 = new TUpDown(this);
  UpDown1->SetName("UpDown1");
  UpDown1->SetParent(this);
  UpDown1->SetBounds(312, 106, 50, 22);
  UpDown1->SetOrientation(udHorizontal);
  // The range runs one step past the valid numbers at both ends, which is how UpDown1Click notices
  // that it must wrap.
  UpDown1->SetMin(0);
  UpDown1->SetMax(kTable);
  UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
  Label1 = etiquette(this, this, "Label1", 312, 138, "Quantité :");
  Label4 = etiquette(this, this, "Label4", 400, 138, "00");
  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetBounds(312, 160, 150, 92);
  GroupBox1->SetCaption("Type");
  RadioButton5 = radio(this, GroupBox1, "RadioButton5", 8, 18, "Vide", true);
  RadioButton5->SetChecked(true);
  RadioButton6 = radio(this, GroupBox1, "RadioButton6", 76, 18, "Plein", false);
  RadioButton3 = radio(this, GroupBox1, "RadioButton3", 8, 44, "Normal", true);
  RadioButton3->SetHint("Normal");
  RadioButton4 = radio(this, GroupBox1, "RadioButton4", 76, 44, "Inverse", false);
  RadioButton4->SetHint("Inverse");
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RadioButton4->OnClick = [this](TObject* s) { RadioButton4Click(s); };
  // Normal stands alone in its own row of the group, as the only choice of the two.
  RadioButton3->SetChecked(true);
  GroupBox2 = new TGroupBox(this);
  GroupBox2->SetName("GroupBox2");
  GroupBox2->SetParent(this);
  GroupBox2->SetBounds(312, 260, 150, 70);
  GroupBox2->SetCaption("format");
  RadioButton1 = radio(this, GroupBox2, "RadioButton1", 8, 18, "A4", true);
  RadioButton1->SetChecked(true);
  RadioButton2 = radio(this, GroupBox2, "RadioButton2", 76, 18, "Ecran", false);
  RadioButton7 = radio(this, GroupBox2, "RadioButton7", 8, 42, "A3", false);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  Label5 = etiquette(this, this, "Label5", 312, 342, "Créateur : ");
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(this);
  ComboBox2->SetBounds(312, 360, 150, 20);
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->Items()->Add("Atelier Ostrel");
  ComboBox2->SetItemIndex(0);
  ComboBox2->SetShowHint(true);
  SpeedButton2 = new TSpeedButton(this);
  SpeedButton2->SetName("SpeedButton2");
  SpeedButton2->SetParent(this);
  SpeedButton2->SetBounds(312, 420, 70, 25);
  SpeedButton2->SetCaption("OK");
  SpeedButton2->SetHint("Sélection du Modèle et Sortie");
  SpeedButton2->SetShowHint(true);
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton1 = new TSpeedButton(this);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(this);
  SpeedButton1->SetBounds(392, 420, 70, 25);
  SpeedButton1->SetCaption("Annul");
  SpeedButton1->SetHint("Annulation et sortie de la banque");
  SpeedButton1->SetShowHint(true);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  ListBox1 = new TListBox(this);
  ListBox1->SetName("ListBox1");
  ListBox1->SetParent(this);
  ListBox1->SetBounds(312, 460, 150, 20);
  ListBox1->SetVisible(false);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm3::applique_langue() {
  // Guards the four-entry text arrays against a language number read from a file; outside 0 to 3
  // the texts from construit stay.
  if (langue < 0 || langue > 3) return;
  for (const Texte& t : kTextes)
    if (t.textes[langue]) plugins::pose_texte(*this, t.element, t.textes[langue]);
  if (langue <= 2) {
    // Refilling the list loses its selection, so the first item is selected again.
    ComboBox3->Items()->Clear();
    for (const char* f : kFiltres[langue]) ComboBox3->Items()->Add(f);
    ComboBox3->SetItemIndex(0);
  }
}

// The old library is released first, so the form holds at most one at a time. The address of ancre
// tells the loader which module to search beside.
void TForm3::charge(const char* nom) {
  libere();
  bibliotheque_ = win32::LoadLibrary(nom, &ancre);
}

// Clearing the handle makes a second call harmless, which matters because the buttons and the
// destructor both come here.
void TForm3::libere() {
  if (bibliotheque_) win32::FreeLibrary(bibliotheque_);
  bibliotheque_ = nullptr;
}

void TForm3::montre_numero() { LoadBitmapResource(Image1->Picture()->Bitmap(), bibliotheque_, numero_image); }

// Turns a load failure into a message and false, so one damaged picture does not stop the bank
// from opening. langue selects the message text.
bool TForm3::montre_personnel(const std::string& nom) {
  try {
    Image1->Picture()->LoadFromFile(plugins::chemin(dossier_mannequins(), nom));
    return true;
  } catch (const std::exception&) {
    ostrel::message_langue(std::string(ostrel::choisit(kImageIllisible, langue)) + nom, ostrel::titre_information,
                           MB_OK | MB_ICONINFORMATION);
    return false;
  }
}

// Shows the offered picture at `i`, leaving out (and off the list) those that
// cannot be read, so that none can be chosen; the index of the one shown, -1 when none is left.
int TForm3::montre_lisible(std::size_t i) {
  // Each round either returns or removes one entry, so the loop ends. With three names and index 2
  // unreadable, the list shrinks to two, index 2 is past the end and the search goes on from 0.
  // The caller must use the returned index, which can differ from the one it asked for.
  while (!offerts.empty()) {
    if (i >= offerts.size()) i = 0;
    if (montre_personnel(offerts[i])) return static_cast<int>(i);
    offerts.erase(offerts.begin() + static_cast<std::ptrdiff_t>(i));
    ListBox1->Items()->Delete(static_cast<int>(i));
    Label4->SetCaption(std::to_string(offerts.size()));
  }
  // Reached when no readable picture remains; OK is disabled because there is nothing to hand
  // back.
  SpeedButton2->SetEnabled(false);
  return -1;
}

void TForm3::liste_personnel() {
  const std::vector<std::string> noms = plugins::liste_images(dossier_mannequins(), true);
  // Names beyond the first 500 are dropped, in the order the folder listing gave them.
  personnels.assign(noms.begin(), noms.begin() + std::min<std::size_t>(noms.size(), kTable));
}

// Rebuilds the offer from the folder at each call, so files added or removed since the last one
// are taken into account. It also forces ComboBox1 to the personal bank.
void TForm3::filtre(int entree) {
  ComboBox1->SetItemIndex(kPersonnel);
  UpDown1->SetPosition(0);
  liste_personnel();
  offerts.clear();
  for (int& c : compteurs) c = 0;
  for (const std::string& nom : personnels) {
    // Anything other than 1, 2 or 3 offers every name, including -1 when nothing is selected.
    if (entree <= 0 || entree > 3) {
      offerts.push_back(nom);
      continue;
    }
    const int type = type_du_nom(nom);
    // Each type owns a block of one hundred: filter 2 accepts 200 to 299, so x_215.bmp passes and
    // x_315.bmp does not. A name without a number has type 0 and appears just in the unfiltered
    // list.
    if (type >= entree * 100 && type < entree * 100 + 100) {
      offerts.push_back(nom);
      ++compteurs[entree - 1];
      UpDown1->SetPosition(0);
    }
  }
  // Nothing offered, nothing to choose.
  SpeedButton2->SetEnabled(!offerts.empty());
  Label4->SetCaption(std::to_string(offerts.size()));
  // Filled before montre_lisible runs, because that call deletes unreadable entries from this list
  // by index.
  ListBox1->Clear();
  for (const std::string& n : offerts) ListBox1->Items()->Add(n);
  // A picture that cannot be read is said and left out: the bank opens all the same.
  montre_lisible(0);
  // Read after montre_lisible, which may have removed names. Starting from 0 it removes just front
  // entries, so the picture shown is the present front.
  Label2->SetCaption(offerts.empty() ? std::string() : offerts.front());
  if (!offerts.empty()) nom_personnel = offerts.front();
}

void TForm3::ComboBox1Change(TObject*) {
  const int banque = ComboBox1->ItemIndex();
  // OK may have been disabled by an empty personal list; a resource bank has something to choose.
  // For the personal bank filtre decides again.
  SpeedButton2->SetEnabled(true);
  if (banque != kPersonnel) {
    ComboBox3->SetEnabled(false);
    ComboBox3->SetItemIndex(0);
  } else {
    ComboBox3->SetEnabled(true);
  }
  if (banque == kClassique) {
    RadioButton5->SetEnabled(true);
    RadioButton6->SetEnabled(true);
    RadioButton5->SetChecked(true);
    charge("tolbec.dll");
    numero_image = 1;
    UpDown1->SetPosition(1);
    montre_numero();
    Label2->SetCaption(kNomsClassique[0]);
    Label4->SetCaption("18");
  } else if (banque == kModern) {
    RadioButton5->SetEnabled(false);
    RadioButton6->SetEnabled(false);
    // Done before the library is loaded: should checking the button run RadioButton5Click, which
    // loads tolbec.dll, the next line still puts the right library in place.
    RadioButton5->SetChecked(true);
    charge("sardoun3.dll");
    numero_image = 1;
    UpDown1->SetPosition(1);
    Label2->SetCaption(kNomsModern[0]);
    Label4->SetCaption("2");
    montre_numero();
  } else if (banque == kPersonnel) {
    filtre(0);
  }
}

void TForm3::ComboBox3Change(TObject*) {
  if (!personnels_a_l_ouverture) return;
  ComboBox3->SetEnabled(true);
  filtre(ComboBox3->ItemIndex());
}

// The control has already moved when this runs, so the new position is first brought into the
// bank's range and then written back.
void TForm3::UpDown1Click(TObject*, TUDBtnType) {
  const int banque = ComboBox1->ItemIndex();
  int p = UpDown1->Position();
  if (banque == kClassique) {
    // Positions 1 to 18 are valid here: 19 wraps to 1 and 0 wraps to 18.
    if (p >= 19) p = 1;
    if (p <= 0) p = 18;
  } else if (banque == kModern) {
    if (p >= 6) p = 1;
    if (p <= 0) p = 5;
    // Whatever the tests above gave, p leaves here as 1 or 2, the two entries of kNomsModern.
    if (p >= 3) p = 1;
  } else {
    const int n = static_cast<int>(offerts.size());
    // Personal positions count from 0, unlike the resource banks. Moving past the last name
    // returns to the first.
    if (p >= n) p = 0;
    if (n == 0) {
      UpDown1->SetPosition(p);
      return;
    }
    // Unreadable pictures met on the way are removed, so the position is taken from the result and
    // the arrows are set to it.
    p = montre_lisible(static_cast<std::size_t>(p));
    if (p < 0) {
      UpDown1->SetPosition(0);
      Label2->SetCaption("");
      return;
    }
    UpDown1->SetPosition(p);
    nom_personnel = offerts[static_cast<std::size_t>(p)];
    Label2->SetCaption(nom_personnel);
    return;
  }
  UpDown1->SetPosition(p);
  numero_image = p;
  montre_numero();
  Label2->SetCaption(banque == kClassique ? kNomsClassique[p - 1] : kNomsModern[p - 1]);
}

// Switches the library but keeps numero_image, so the same picture number is shown in its other
// version.
void TForm3::RadioButton5Click(TObject*) {
  charge("tolbec.dll");
  montre_numero();
}

void TForm3::RadioButton6Click(TObject*) {
  charge("sardoun1.dll");
  montre_numero();
}

void TForm3::RadioButton3Click(TObject*) {
  // A click can come while no library is loaded, for instance before the constructor calls charge.
  if (bibliotheque_) montre_numero();
}

// Works on a local copy and returns early on failure, so resultat_mannequin and the loaded library
// are left alone until both files are written.
void TForm3::SpeedButton2Click(TObject*) {
  const int banque = ComboBox1->ItemIndex();
  std::int32_t numero = 0;
  std::string nom = nom_personnel;
  if (banque == kPersonnel) {
    if (offerts.empty()) return;
    const int p = UpDown1->Position();
    // The position is capped at the last index, since the list may have shrunk since the arrows
    // were last set.
    nom = offerts.size() == 1 ? offerts.front() : offerts.at(std::min<std::size_t>(p, offerts.size() - 1));
    // Drops the four characters of the extension, then keeps the last three of what remains:
    // homme_101.bmp gives homme_101, then 101. A name of four characters or fewer leaves an empty
    // text, which StrToInt rejects.
    const std::string sans_ext = nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string();
    const std::string fin = sans_ext.size() > 3 ? sans_ext.substr(sans_ext.size() - 3) : sans_ext;
    numero = StrToInt(fin);  // a name not ending in a number is reported, and the dialog stays
  } else if (banque == kClassique) {
    numero = UpDown1->Position();
  } else {
    // The offset keeps the second bank apart from the first: its two pictures give 41 and 42,
    // while the classic ones give 1 to 18.
    numero = UpDown1->Position() + 40;
  }
  std::uint8_t record[284];
  std::copy(std::begin(resultat_mannequin), std::end(resultat_mannequin), record);
  plugins::ecrit_entier(record, 0, numero);
  plugins::ecrit_entier(record, 4, banque);
  // Layout of the 284 bytes: number at 0, bank at 4, zeros from 8 to 19, the name slot from 20 to
  // 279, zeros from 280 to 283.
  std::fill(record + 8, record + 20, 0);
  std::fill(record + 280, record + 284, 0);
  // Zeroed first, so no part of an earlier, longer name can remain behind a shorter one.
  std::uint8_t slot[260] = {};
  if (banque == kPersonnel || !nom.empty()) {
    // Checked before either file is touched: a name that does not fit the slot leaves the previous
    // picture and record in place.
    if (!plugins::ecrit_nom(slot, sizeof slot, nom)) {
      ostrel::message_langue(std::string(ostrel::choisit(kNomTropLong, langue)) + nom, ostrel::titre_information,
                             MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  std::copy(std::begin(slot), std::end(slot), record + 20);
  // A separate bitmap, so saving does not disturb the picture on screen. For a resource bank it is
  // loaded again from the library, which is why libere must wait until the end.
  TBitmap resultat;
  if (banque == kPersonnel)
    resultat.Assign(Image1->Picture()->Graphic());
  else
    LoadBitmapResource(&resultat, bibliotheque_, numero_image);
  // A failed write is reported and the dialog stays, its library still loaded.
  resultat.SaveToFile(plugins::chemin(dossier_appel, "Man.bmp"));
  // Written after the picture, so a new record is not put in place when saving the picture throws.
  if (!plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), record, sizeof record)) {
    ostrel::message_langue(kEcritureImpossible, ostrel::titre_information, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // From here the choice is final; a later cancel starts from these bytes and changes just the
  // number.
  std::copy(std::begin(record), std::end(record), resultat_mannequin);
  if (banque == kPersonnel) nom_personnel = nom;
  libere();
  // Must be set before Close, because FormClose would otherwise treat the closing as a cancel and
  // overwrite the number with 0.
  fini_ = true;
  Close();
}

void TForm3::SpeedButton1Click(TObject*) {
  libere();
  // Number 0 marks a cancel; the choices themselves start at 1 in the resource banks. The other
  // bytes keep the last confirmed choice, or zeros if there was none.
  plugins::ecrit_entier(resultat_mannequin, 0, 0);
  plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), resultat_mannequin,
                        sizeof resultat_mannequin);
  fini_ = true;
  Close();
}

// The close box counts as Annul.
void TForm3::FormClose(TObject*, TCloseAction&) {
  // The test also stops recursion: SpeedButton1Click sets fini_ before it calls Close, so closing
  // again does nothing here.
  if (!fini_) SpeedButton1Click(nullptr);
}

}  // namespace ferlin
