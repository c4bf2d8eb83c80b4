/*
 * Shows the pictures of the Tissu folder as repeated swatches, lets the user pick, delete or sweep
 * through them, and hands the choice back in the 52-byte donnees.inf record. The constructor fills
 * tissus and the list box, and a row number indexes both. Clicks and arrows go through
 * montre_choix, while a sweep advances in Timer1Timer. The two meet in position_courante, and
 * arret decides whether a tick does anything. OK and cancel set fini_ before closing, so that
 * FormClose can tell a finished window from one closed otherwise.
 */
#include "plugins/gavrel/TForm2.h"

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
std::uint8_t resultat_tissu[52] = {};
// The unnamed namespace keeps these apart from the variables of the same names in the accessory
// bank.
std::vector<std::string> tissus;  // at most 500 names, kept whole
int trouves = 0;                  // every file found
int offerts = 0;                  // names offered in the list
// The row last shown by a choice or a sweep, or one less after a pause. It is -1 at opening, even
// when a row is preselected, and after the last fabric is deleted.
int position_courante = -1;
// While true, Timer1Timer returns at once, even with Timer1 enabled.
bool arret = true;
std::int32_t langue = 0;
std::string dossier_appel;

constexpr int kTableTissus = 500;

std::string dossier_tissus() { return plugins::chemin(dossier_appel, "Tissu"); }

// Texts by language: French, English, Italian (the window's designed texts stay
// for any other value).
struct Texte {
  const char* element;
  ostrel::Texte3 texte;
};
const Texte kTextes[] = {
    {"Form", {"Banque des Tissus", "Bank of Fabrics", " Banca dei Tessuti "}},
    {"ListBox1", {"Banque personnelle de Tissu", "Personal Fabric bank", "Banca personale di Tessuto"}},
    {"Label1", {"Information fichier", "Information file", "Notizia schedario"}},
    {"Label2", {"Quantité :", "Quantity :", "Quantità :"}},
    {"Label3", {"Nom :", "Name", "Nome :"}},
    {"Label4", {"Position :", "Position :", "Posizione :"}},
    {"Label7", {"Fichiers Tissus", " Files Cloths", "Schedari Tessuti"}},
    {"SpeedButton1", {"Balayage", "Sweeping", "Scopatura"}},
    {"SpeedButton1.Hint",
     {"Balayage de la banque des tissus au pas de 2", "Sweeping of the bank of fabrics to the step of 2",
      " Scopatura della banca dei tessuti al passo di 2"}},
    {"SpeedButton9", {"Pause", "Pauses", "Pausa"}},
    {"SpeedButton9.Hint", {"Arrèt sur le tissu en cours", "arrèt on fabric in progress", " Arrèt sul tessuto in corso"}},
    {"SpeedButton8", {"Reprise", "Recovery", "Ripresa"}},
    {"SpeedButton8.Hint",
     {"Reprise du balayage de la banque", "Begun again sweeping of the bank", " Ripresa dello scopatura della banca"}},
    {"SpeedButton2", {"Supprimer ->", "Suppress ->", "Sopprimere ->"}},
    {"SpeedButton2.Hint",
     {"Suppression du tissu en cours de sélection", " Suppression of cloth under selection ",
      " Soppressione del tessuto durante selezione "}},
    {"SpeedButton6", {"Sélection", "Selection", "Selezione"}},
    {"SpeedButton6.Hint", {"Sélection et sortie", "Selection and exit", " Selezione ed uscita"}},
    {"SpeedButton7", {"Annulation", "Cancellation", "Annullare"}},
    {"SpeedButton7.Hint", {"Sortie sans sélection", "Exit without selection", "Uscita senza selezione"}},
};

const ostrel::Texte3 kAucunTissu{"   Aucun Tissu crée ! \n          ou \nprésent dans ce repertoir !\n",
                                 "   Aucun Tissu crée ! \n          ou \nprésent dans ce repertoir !\n",
                                 "   Aucun Tissu crée ! \n          ou \nprésent dans ce repertoir !\n"};
const ostrel::Texte3 kPlusDe500{
    "La banque de tissus contient plus de 500 motifs : seuls les 500 premiers peuvent être affichés.",
    "The fabric bank holds more than 500 patterns: only the first 500 can be shown.",
    "La banca dei tessuti contiene più di 500 motivi: solo i primi 500 possono essere visualizzati."};
const ostrel::Texte3 kDetruire{"êtes vous sure de vouloir détruire cette Image ? \n",
                               "Are you sure to want to destroy this Picture? \n ",
                               "Siete sicure di volere distruggere questa Immagine ? \n "};
const ostrel::Texte3 kTitreDetruire{"Suppression du tissu", "Deleting the fabric", "Soppressione del tessuto"};
const ostrel::Texte3 kNomTropLong{
    "Le nom de ce tissu est trop long pour être rendu au programme de dessin (31 caractères au plus) :\n",
    "The name of this fabric is too long to be handed to the drawing program (31 characters at most):\n",
    "Il nome di questo tessuto è troppo lungo per essere reso al programma di disegno (31 caratteri al "
    "massimo):\n"};

}  // namespace

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  construit();
  langue = plugins::lit_langue();
  ostrel::langue_interface = langue;
  applique_langue();
  TBitmap* b = Image1->Picture()->Bitmap();
  // Sized here because apercu tiles over this bitmap's own width and height; an empty one would
  // get no swatch.
  b->SetSize(313, 105);
  b->Canvas()->Brush()->SetColor(clWhite);
  b->Canvas()->FillRect(Rect(0, 0, 313, 105));
  arret = true;
  position_courante = -1;
  // Has to precede liste_tissus, whose path starts from this folder.
  dossier_appel = win32::GetCurrentDir();
  liste_tissus();
  if (trouves > kTableTissus)
    ostrel::message_langue(kPlusDe500, std::string("Information"), MB_OK | MB_ICONQUESTION);
  Label5->SetCaption(std::to_string(trouves));
  remplit_liste();
  plugins::lit_record("donnees.inf", resultat_tissu, sizeof resultat_tissu);
  const int voulu = plugins::lit_entier(resultat_tissu, 4);
  // The row read at offset 4 counts only if this list has it: 12 with 10 fabrics, or a negative
  // value, leaves nothing selected.
  if (offerts > 0 && voulu >= 0 && voulu < offerts) {
    ListBox1->SetItemIndex(voulu);
    UpDown1->SetPosition(voulu);
    apercu(tissus[voulu]);
  }
  // Ticks start now but do nothing yet: arret stays true until SpeedButton1Click or
  // SpeedButton8Click clears it.
  Timer1->SetEnabled(true);
}

void TForm2::construit() {
  TFormResourceGuard building(this);
  cadre_banque(this, "Form2", "Banque des Tissus");
  SetClientSize(328, 316);
  Image1 = apercu_banque(this, 8, 16, 313, 105);
  Label1 = etiquette(this, this, "Label1", 8, 126, "Information Fichier  ");
  Label1->Font()->SetStyle(fsBold);
  Label2 = etiquette(this, this, "Label2", 8, 144, "Quantité :");
  Label5 = etiquette(this, this, "Label5", 80, 144, "00000");
  Label3 = etiquette(this, this, "Label3", 8, 162, "Nom :");
  Label6 = etiquette(this, this, "Label6", 80, 162, "Aucun");
  Label4 = etiquette(this, this, "Label4", 8, 180, "Position : ");
  Label8 = etiquette(this, this, "Label8", 80, 180, "00000");
  Label8->SetHint("Numéro d'index");
  Label8->SetShowHint(true);
  Label7 = etiquette(this, this, "Label7", 176, 126, "Fichiers Tissus");
  Label7->Font()->SetStyle(fsBold);
  liste_banque(this, 186, 144, 135, 110);  // room for the bank's "Standard"
  defileur_banque(this, 8, 200);
  auto* banque = etiquette(this, this, "Label10", 50, 204, "Banque : ");
  (void)banque;
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(this);
  ComboBox1->SetBounds(104, 200, 80, 20);
  ComboBox1->Items()->Add("Standard");
  ComboBox1->SetItemIndex(0);
  SpeedButton1 = bouton_banque(this, "SpeedButton1", 8, 232, 80, "Balayage", true);
  SpeedButton9 = bouton_banque(this, "SpeedButton9", 92, 232, 83, "Pause", true);
  SpeedButton8 = bouton_banque(this, "SpeedButton8", 8, 258, 80, "Reprise", true);
  // Disabled until montre_choix has a selected row to delete.
  SpeedButton2 = bouton_banque(this, "SpeedButton2", 92, 258, 83, "Supprimer->", false);
  Label9 = etiquette(this, this, "Label9", 176, 262, "Aucun");
  SpeedButton6 = bouton_banque(this, "SpeedButton6", 8, 288, 80, "Sélection", false);
  SpeedButton7 = bouton_banque(this, "SpeedButton7", 92, 288, 83, "Annuler", true);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(1000);
  // Off during building, so that no tick comes before the constructor has filled the list.
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm2::applique_langue() {
  // Another code keeps the texts set in construit.
  if (langue < 0 || langue > 2) return;
  // The list's text is its hint.
  for (const Texte& t : kTextes)
    plugins::pose_texte(*this, t.element, ostrel::choisit(t.texte, langue), std::string(t.element) == "ListBox1");
}

int TForm2::PositionCourante() const { return position_courante; }
bool TForm2::ArretBalayage() const { return arret; }

void TForm2::liste_tissus() {
  const std::vector<std::string> noms = plugins::liste_images(dossier_tissus());
  trouves = static_cast<int>(noms.size());
  tissus.assign(noms.begin(), noms.begin() + std::min<std::size_t>(noms.size(), kTableTissus));
  // Above 500 files one row fewer is offered than names are kept: 620 files keep 500 names and
  // offer 499. offerts thus stays within tissus, and a row can index it.
  offerts = trouves > kTableTissus ? kTableTissus - 1 : trouves;
}

void TForm2::remplit_liste() {
  ListBox1->Clear();
  for (int i = 0; i < offerts; ++i) ListBox1->Items()->Add(tissus[i]);
}

// The swatch: the fabric's top-left 8 x 8 pixels, kept as prov.bmp in Tissu,
// repeated over the whole preview, drawn into the preview's own picture.
void TForm2::apercu(const std::string& nom) {
  // Drawing into the existing bitmap keeps the preview at its 313 by 105, whatever the size of the
  // fabric's file.
  TBitmap* vue = Image1->Picture()->Bitmap();
  TCanvas* c = vue->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, vue->Width(), vue->Height()));
  TPicture tissu;
  tissu.LoadFromFile(plugins::chemin(dossier_tissus(), nom));
  TBitmap source;
  // A TGraphic has no canvas to copy from; assigned to a TBitmap, its pixels can be read through
  // one.
  source.Assign(tissu.Graphic());
  TBitmap motif;
  motif.SetSize(8, 8);
  motif.Canvas()->Brush()->SetColor(clWhite);
  motif.Canvas()->FillRect(Rect(0, 0, 8, 8));
  // Both rectangles are 8 x 8, so pixels are copied one to one, without scaling.
  motif.Canvas()->CopyRect(Rect(0, 0, 8, 8), source.Canvas(), Rect(0, 0, 8, 8));
  motif.SaveToFile(plugins::chemin(dossier_tissus(), "prov.bmp"));
  // On 313 by 105 the tiles start at x 0 to 312 and y 0 to 104, 40 across and 14 down. The last
  // column and row are clipped to one pixel, so no white edge is left.
  for (int y = 0; y < vue->Height(); y += 8)
    for (int x = 0; x < vue->Width(); x += 8) c->Draw(x, y, &motif);
}

void TForm2::montre_choix() {
  const int i = ListBox1->ItemIndex();
  if (i < 0) return;
  apercu(tissus[i]);
  SpeedButton2->SetEnabled(true);
  SpeedButton6->SetEnabled(true);
  // Shared with the sweep: with row 4 chosen while it runs, the next tick shows row 5. arret is
  // left alone, so a choice neither starts nor stops it.
  position_courante = i;
  Label8->SetCaption(std::to_string(i));  // the list position, from 0
  Label6->SetCaption(tissus[i]);
  Label9->SetCaption(tissus[i]);
}

void TForm2::SpeedButton1Click(TObject*) {
  if (offerts == 0) {
    ostrel::message_langue(kAucunTissu, std::string("Information"), MB_OK | MB_ICONQUESTION);
    return;
  }
  // Needed here because Timer1Timer selects rows without going through montre_choix, which
  // otherwise enables this button.
  SpeedButton6->SetEnabled(true);
  position_courante = 0;
  arret = false;
  Timer1->SetEnabled(true);
}

void TForm2::Timer1Timer(TObject*) {
  // The second test matters when the last fabric is deleted during a sweep: arret can still be
  // false then, and tissus is empty.
  if (arret || offerts == 0) return;
  ++position_courante;
  // Wraps a sweep resumed from the last row: with 5 fabrics, 4 becomes 5 and then 0. A single
  // fabric goes from 0 to 1 and back to 0, so it is shown too.
  if (position_courante >= offerts) position_courante = 0;
  ListBox1->SetItemIndex(position_courante);
  UpDown1->SetPosition(position_courante);
  apercu(tissus[position_courante]);
  Label8->SetCaption(std::to_string(position_courante));
  Label6->SetCaption(tissus[position_courante]);
  // The sweep halts on the last row. The timer itself keeps ticking without effect until Balayage
  // or Reprise clears arret.
  if (position_courante == offerts - 1) arret = true;
}

// With no fabric shown yet there is nothing to pause on.
void TForm2::SpeedButton9Click(TObject*) {
  if (position_courante < 0) return;
  // Timer1Timer adds one before it shows, so stepping back makes Reprise begin with the fabric
  // paused on: paused at 4, kept as 3, shown again as 4.
  --position_courante;
  arret = true;
  Timer1->SetEnabled(false);
}

void TForm2::SpeedButton8Click(TObject*) {
  if (offerts == 0) {
    ostrel::message_langue(kAucunTissu, std::string("Information"), MB_OK | MB_ICONQUESTION);
    return;
  }
  // Only a scan that was started resumes.
  if (position_courante > 0 && position_courante != offerts) {
    arret = false;
    Timer1->SetEnabled(true);
  }
}

void TForm2::ListBox1Click(TObject*) { montre_choix(); }

void TForm2::UpDown1Click(TObject*, TUDBtnType) {
  int p = UpDown1->Position();
  // The arrows run to 500 whatever the list holds, so they are held at offerts: with 3 fabrics,
  // position 4 goes back to 3 and the selection is untouched.
  if (p > offerts) {
    UpDown1->SetPosition(offerts);
    return;
  }
  // With nothing selected, the first press shows row 0 and sets the arrows to 0, whichever way was
  // pressed.
  if (offerts > 0 && ListBox1->ItemIndex() < 0) {
    ListBox1->SetItemIndex(0);
    UpDown1->SetPosition(0);
    p = 0;
  }
  if (ListBox1->ItemIndex() < 0) return;
  // At p equal to offerts there is no such row, so the current one stays selected and is drawn
  // again.
  if (p < offerts) ListBox1->SetItemIndex(p);
  montre_choix();
}

void TForm2::SpeedButton2Click(TObject*) {
  const int i = ListBox1->ItemIndex();
  if (i < 0) return;
  const std::string nom = tissus[i];
  // Deleting needs a confirmation in one of the three languages; with another code the click ends
  // here.
  if (langue < 0 || langue > 2) return;
  if (ostrel::message_langue(kDetruire, kTitreDetruire, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    win32::DeleteFile(plugins::chemin(dossier_tissus(), nom));
    // The folder is read again rather than one entry removed, so a file that could not be deleted
    // stays in the list.
    liste_tissus();
    remplit_liste();
    if (offerts == 0) {
      TCanvas* c = Image1->Picture()->Bitmap()->Canvas();
      c->Brush()->SetColor(clWhite);
      c->FillRect(Rect(0, 0, 281, 105));
      for (TControl* b : {static_cast<TControl*>(SpeedButton1), static_cast<TControl*>(SpeedButton6),
                          static_cast<TControl*>(SpeedButton2), static_cast<TControl*>(SpeedButton8),
                          static_cast<TControl*>(SpeedButton9)})
        b->SetEnabled(false);
      // Marks that nothing is shown any more. A sweep under way goes idle too, since Timer1Timer
      // returns while offerts is 0.
      position_courante = -1;
      Label6->SetCaption("");
      Label9->SetCaption("");
    } else {
      // Starts again from the first row. montre_choix also sets position_courante to 0, so a
      // running sweep goes on from there.
      ListBox1->SetItemIndex(0);
      montre_choix();
    }
  }
  Label5->SetCaption(std::to_string(offerts));
}

void TForm2::SpeedButton6Click(TObject*) {
  const int i = ListBox1->ItemIndex();
  if (i < 0) return;
  // The choice is prepared in a copy, and resultat_tissu takes it only once the file is written.
  // After a refusal the user can choose again, or cancel with the record as it was read.
  std::uint8_t record[52];
  std::copy(std::begin(resultat_tissu), std::end(resultat_tissu), record);
  plugins::ecrit_entier(record, 0, i);
  // The host reads at most 31 bytes of the name: a longer one is refused.
  if (!plugins::ecrit_nom(record + 20, 32, tissus[i])) {
    ostrel::message_langue(std::string(ostrel::choisit(kNomTropLong, langue)) + tissus[i],
                           ostrel::titre_information, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Goes to the folder noted at opening, even if the current directory has changed since.
  if (!plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), record, sizeof record)) {
    ostrel::message_langue(kEcritureImpossible, ostrel::titre_information, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::copy(std::begin(record), std::end(record), resultat_tissu);
  // Must precede Close: FormClose would otherwise run the cancel and set offset 0 back to 0.
  fini_ = true;
  Close();
}

void TForm2::SpeedButton7Click(TObject*) {
  // The other 48 bytes go back as they were read when the window opened.
  plugins::ecrit_entier(resultat_tissu, 0, 0);
  plugins::ecrit_record(plugins::chemin(dossier_appel, "donnees.inf"), resultat_tissu, sizeof resultat_tissu);
  fini_ = true;
  Close();
}

// The window shows no close box; one the window manager closes anyway is "Annuler".
void TForm2::FormClose(TObject*, TCloseAction&) {
  // Ends the chain: SpeedButton7Click sets fini_ and calls Close, and a second pass through here
  // then does nothing.
  if (!fini_) SpeedButton7Click(nullptr);
}

}  // namespace gavrel
