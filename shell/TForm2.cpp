/*
 * Lets the user edit the program's settings held in globals: the constructor builds five pages,
 * then fills their controls from those globals, and the save button copies the controls back.
 * Closing any other way leaves most globals as they were, but a player path is stored as soon as
 * it is picked. Clean-up requests are recorded at once too, and survive the closing only if
 * sauvegarde_ was set first. While an FTP test runs, save and close requests are only noted in
 * fermeture_apres_test_. An active edition can adjust the window through two hooks, before and
 * after the filling.
 */
#include "shell/TForm2.h"

#include <algorithm>
#include <string>

#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "family/AdressesSite.h"
#include "shell/EtatFenetre.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "shell/TextesForm2.h"

namespace ostrel {

TForm2* Form2 = nullptr;

namespace {

// Rows 0 to 7 of the program page, in the order of programmes_par_type: moving an entry would show
// a stored program beside another type.
const char* const types_documents[8] = {
    "DOC   ( WORD )",       "TXT  ( WORD )",      "HTM  ( Editeur html )", "PDF  ( PDF créator )",
    "PPT  ( PowerPoint )", "XLS  ( EXCEL )",     "PSD  ( Photoshop )",    "ZIP  ( Winzip )"};
const char* const recherches[10] = {"SpeedButton6",  "SpeedButton7",  "SpeedButton8",
                                    "SpeedButton9",  "SpeedButton10", "SpeedButton11",
                                    "SpeedButton12", "SpeedButton13", "SpeedButton14",
                                    "SpeedButton15"};
// SpeedButton16 is the window's close button, so the first row breaks the sequence with
// SpeedButton35.
const char* const effacements_programme[10] = {
    "SpeedButton35", "SpeedButton17", "SpeedButton18", "SpeedButton19", "SpeedButton20",
    "SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton24", "SpeedButton25"};
const char* const labels_ftp[14] = {"Label28", "Label32", "Label33", "Label34", "Label35",
                                    "Label36", "Label37", "Label38", "Label39", "Label40",
                                    "Label41", "Label42", "Label43", "Label44"};
// The sequence skips SpeedButton35, which already names the first program row's erase button.
const char* const tests_ftp[14] = {
    "SpeedButton27", "SpeedButton28", "SpeedButton29", "SpeedButton30", "SpeedButton31",
    "SpeedButton32", "SpeedButton33", "SpeedButton34", "SpeedButton36", "SpeedButton37",
    "SpeedButton38", "SpeedButton39", "SpeedButton40", "SpeedButton41"};
const char* const extensions[] = {
"$$$",
"1ST ",
"3DS ",
"AIF ",
"AIFF ",
"ANI",
"ARC",
"ARJ ",
"ASP  ",
"ASM",
"ATM",
"AI",
"AVI",
"BAK ",
"BAS",
"BMP ",
"BAT ",
"BIN",
"CAB",
"CDA ",
"CDR",
" CFG",
"CGI",
"CGM",
"CHK ",
"CHM",
"CLASS",
"CLP",
"CNV",
"COM",
"CPE",
"CPL",
"CSS",
"CSV ",
"CUR ",
"CUT",
"DAT ",
"DBF",
"DBX ",
"DIB",
"DIC ",
"DIF",
"DIR ",
"DIZ",
"DLL",
"DOC",
"DOS",
"DOT ",
"DRV",
"DRW ",
"DWG",
"DXF",
"ECD",
"EMF ",
"EPS",
"EQN",
"EXE",
"FIF",
"FLC",
"FLI",
"FON",
"FOT",
"GEM ",
"GID ",
"GIF",
"GRP ",
"GZ ",
"HLP",
"HGL",
"HPGL",
"HTM",
"HTML ",
"ICO",
"IDF",
"IDX",
"IFF",
"IMG",
"INF",
"INI",
"JAV",
"JPEG ",
"JPG",
"JS",
"LHA",
"LBM",
"LGC",
"LIB",
"LNK",
"LOG",
"LSE",
"LZH",
"M3U",
"MAC",
"MDZ",
"MHT",
"MID ",
"MNG ",
"MOV",
"MP2",
"MP3",
"MPG",
"MSP",
"MSG",
"NFO",
"OBT",
"OCX ",
"OFT",
"OLD ",
"PAS",
"PBM",
"PCD",
"PIC",
"PCT",
"PCX",
"PDF",
"PHP",
"PIF",
"PL",
"PNG",
"POT",
"PPT",
"PQI",
"PS",
"PSD",
"PSP",
"PUB",
"PWL",
"RA",
"RAM ",
"RAW",
"RAR",
"REG",
"RLE",
"RTF ",
"SAV",
"SCR",
"SCP",
"SLK",
"SND",
"SQL",
"SYS",
"SWP",
"TAR",
"TGA",
"TGZ",
"TIF",
"TIFF",
"TMP",
"TTF",
"TXT",
"URL",
"UU",
"UUE",
"VBS",
"VOC",
"VST",
"VXD",
"WAB",
"WAV",
"WCM",
"WDB",
"WIZ",
"WK3 ",
"WKS",
"WMF",
"WPG ",
"WPS",
"WQ1 ",
"WRI",
"XLA",
"XLC ",
"XLG",
"XLM",
"XLS ",
"XLT ",
"XLW",
"ZIP"};

// The programs of this system.
const char* const dossier_programmes = "/usr/bin";

// A slot holds 259 bytes and its zero; a longer text is cut at a character boundary.
std::string borne(std::string s) {
  if (s.size() <= 259) return s;
  // Since s is longer than 259 bytes, s[259] exists and is the first byte to be dropped. If it
  // continues a UTF-8 character, the cut moves back to that character's first byte: with a
  // two-byte "é" at 258 and 259, n becomes 258 and the whole letter goes.
  std::size_t n = 259;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.resize(n);
  return s;
}

// nom("Edit", 3) gives "Edit3". The string is a temporary at its callers, so its c_str() holds
// only until the end of the calling statement.
std::string nom(const char* prefixe, int n) { return prefixe + std::to_string(n); }

}  // namespace

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  // Null when no edition is active; the hooks below are then skipped.
  const DescriptionEdition* edition = description_active();
  {
    TFormResourceGuard building(this);
    SetName("Form2");
    SetCaption("Paramètres de Ostrel");
    SetClientSize(576, 527);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);  // closed by its own buttons only
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    SetShowHint(true);
    Label6 = cree<TLabel>(this, this, "Label6", 12, 6, 550, 18);
    Label6->SetCaption("Ostrel version 1.5 (175 types de documents)");
    PageControl1 = cree<TPageControl>(this, this, "PageControl1", 8, 28, 560, 450);
    TabSheet1 = feuille(this, PageControl1, "TabSheet1", "Autre fichier");
    TabSheet2 = feuille(this, PageControl1, "TabSheet2", "Vidéo");
    TabSheet3 = feuille(this, PageControl1, "TabSheet3", "Général");
    TabSheet4 = feuille(this, PageControl1, "TabSheet4", "Outil FTP");
    TabSheet5 = feuille(this, PageControl1, "TabSheet5", "Nettoyage");
    // The five builders need the pages created just above, and they set the pointers and arrays
    // that the filling code below uses without testing them.
    cree_general();
    cree_programmes();
    cree_video();
    cree_ftp();
    cree_nettoyage();
    PageControl1->SetActivePage(TabSheet3);
    SpeedButton3 = cree<TSpeedButton>(this, this, "SpeedButton3", 250, 490, 100, 27);
    SpeedButton3->SetCaption("Sauvegarder");
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton16 = cree<TSpeedButton>(this, this, "SpeedButton16", 360, 490, 100, 27);
    SpeedButton16->SetCaption("Fermer");
    SpeedButton16->OnClick = [this](TObject* s) { SpeedButton16Click(s); };
    SpeedButton55 = cree<TSpeedButton>(this, this, "SpeedButton55", 470, 490, 96, 27);
    SpeedButton55->SetCaption("Restaurer");
    SpeedButton55->SetEnabled(false);
    // Each picker keeps its own dialog, so one's folder never moves another's.
    TOpenDialog** dialogues[3] = {&OpenDialog1, &OpenDialog2, &OpenDialog3};
    // OpenDialog1 serves the ten program rows, OpenDialog2 the QuickTime path and OpenDialog3 the
    // VLC path.
    for (int d = 0; d < 3; ++d) {
      *dialogues[d] = new TOpenDialog(this);
      (*dialogues[d])->SetName(nom("OpenDialog", d + 1));
      (*dialogues[d])->SetInitialDir(dossier_programmes);
    }
    // Both timers check state once a second instead of reacting to changes: this one the player
    // files, Timer2 the clean-up boxes.
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2 = new TTimer(this);
    Timer2->SetName("Timer2");
    Timer2->SetInterval(1000);
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    // Runs when every control exists but before any value is loaded, so a list of limits changed
    // here is the one the clamp below counts.
    if (edition && edition->reglages_fenetre.avant) edition->reglages_fenetre.avant(*this);
  }

  affiche_lignes_ftp();
  // A player value out of range keeps the designed choice (the viewer).
  if (choix_lecteur_video >= 1 && choix_lecteur_video <= 3) {
    // The choice is set even while its button is still disabled. A player whose file is missing
    // therefore stays selected, and saving keeps it.
    RadioButton1->SetChecked(choix_lecteur_video == 1);
    RadioButton2->SetChecked(choix_lecteur_video == 2);
    RadioButton3->SetChecked(choix_lecteur_video == 3);
  }
  applique_langue();
  CheckBox1->SetChecked(recadrage_automatique != 0);
  CheckBox3->SetChecked(onglets_visibles[0] != 0);
  CheckBox4->SetChecked(onglets_visibles[1] != 0);
  CheckBox5->SetChecked(onglets_visibles[2] != 0);
  CheckBox6->SetChecked(listes_au_rappel[0] != 0);
  CheckBox7->SetChecked(listes_au_rappel[1] != 0);
  CheckBox8->SetChecked(listes_au_rappel[2] != 0);
  // A path is shown only if it is set and its file exists; otherwise the field keeps the single
  // blank that cree_programmes gave it.
  for (int k = 0; k < 10; ++k)
    if (!programmes_par_type[k].empty() && win32::FileExists(programmes_par_type[k]))
      programmes[k]->SetText(programmes_par_type[k]);
  // Slots 10 and 11 hold the file types chosen for rows 8 and 9; the programs of those rows are in
  // slots 8 and 9.
  ComboBox4->SetText(programmes_par_type[10]);
  ComboBox5->SetText(programmes_par_type[11]);
  Label11->SetVisible(true);
  // Values out of range in the stores are shown clamped, within the build's list.
  ComboBox1->SetItemIndex(std::clamp<int>(limite_pieces_jointes, 0, std::max(ComboBox1->Items()->Count() - 1, 0)));
  // The global holds a position in the list, not a number of pictures: 2 selects "300", and a
  // stored 9 is shown as 4, "499".
  ComboBox6->SetItemIndex(std::clamp<int>(limite_photos, 0, 4));
  // Called once by hand so that the player buttons are right at opening, not a second later at the
  // first tick.
  Timer1Timer(nullptr);
  Timer1->SetEnabled(true);
  Timer2->SetEnabled(true);
  // Runs after values and texts are in place, so what this hook sets overrides them.
  if (edition && edition->reglages_fenetre.apres) edition->reglages_fenetre.apres(*this);
}

void TForm2::cree_general() {
  TTabSheet* p = TabSheet3;
  auto etiquette = [&](const char* n, int l, int t, int w, const char* texte) {
    auto* e = cree<TLabel>(this, p, n, l, t, w, 16);
    e->SetCaption(texte);
    return e;
  };
  auto case_ = [&](const char* n, int l, int t, int w, const char* texte) {
    auto* c = cree<TCheckBox>(this, p, n, l, t, w, 18);
    c->SetCaption(texte);
    return c;
  };
  etiquette("Label1", 16, 16, 80, "Volume");
  ComboBox1 = cree<TComboBox>(this, p, "ComboBox1", 100, 12, 60, 22);
  ComboBox1->SetStyle(csDropDownList);
  // Saving stores the position in this list, so inserting or reordering entries changes what an
  // already stored value means.
  for (const char* v : {"5", "10", "15"}) ComboBox1->Items()->Add(v);
  etiquette("Label3", 166, 16, 30, "MB");
  Label11 = etiquette("Label11", 200, 16, 340, "");
  Label11->SetVisible(false);
  etiquette("Label7", 16, 50, 80, "Cadrage");
  CheckBox1 = case_("CheckBox1", 100, 48, 200, "Automatique");
  etiquette("Label13", 16, 80, 80, "Mémoire");
  CheckBox2 = case_("CheckBox2", 100, 78, 300, "Rafraîchissement automatique");
  // Fixed on: the box is disabled and saving does not read it.
  CheckBox2->SetChecked(true);
  CheckBox2->SetEnabled(false);
  etiquette("Label23", 16, 114, 300, "Onglet actif");
  CheckBox3 = case_("CheckBox3", 32, 134, 300, "Affiche l'onglet (photo)");
  CheckBox4 = case_("CheckBox4", 32, 154, 300, "Affiche l'onglet (vidéo)");
  CheckBox5 = case_("CheckBox5", 32, 174, 300, "Affiche l'onglet (autre fichier)");
  etiquette("Label27", 16, 208, 400, "Listes créées à chaque rappel de classeur");
  auto* aide = etiquette("Label47", 420, 208, 16, "?");
  aide->SetShowHint(true);
  CheckBox6 = case_("CheckBox6", 32, 228, 300, "Liste des photos");
  CheckBox7 = case_("CheckBox7", 32, 248, 300, "Liste des vidéos");
  CheckBox8 = case_("CheckBox8", 32, 268, 300, "Liste des fichiers");
  etiquette("Label2", 16, 306, 380, "Nombre maximum d'image rappelée (par classeur)");
  ComboBox6 = cree<TComboBox>(this, p, "ComboBox6", 400, 302, 70, 22);
  ComboBox6->SetStyle(csDropDownList);
  // The constructor clamps the stored position to 0..4, the bounds of these five entries; a change
  // in their number must be made there too.
  for (const char* v : {"100", "200", "300", "400", "499"}) ComboBox6->Items()->Add(v);
  etiquette("Label24", 16, 336, 380, "Nombre maximum de fichier (par classeur)");
  ComboBox7 = cree<TComboBox>(this, p, "ComboBox7", 400, 332, 70, 22);
  ComboBox7->SetText("4000");
  ComboBox7->SetEnabled(false);
}

void TForm2::cree_programmes() {
  TTabSheet* p = TabSheet1;
  cree<TLabel>(this, p, "Label14", 8, 6, 150, 16)->SetCaption("Type de fichier");
  cree<TLabel>(this, p, "Label17", 160, 6, 200, 16)->SetCaption("Programme");
  cree<TLabel>(this, p, "Label18", 440, 6, 100, 16)->SetCaption("Affectation");
  for (int k = 0; k < 10; ++k) {
    // Rows are 34 apart: the first is at 28 and the last at 28 + 9 * 34 = 334.
    const int t = 28 + k * 34;
    // The first eight rows have a fixed type label; the last two let the user pick the type from a
    // list, kept in ComboBox4 and ComboBox5 for loading and saving.
    if (k < 8) {
      cree<TLabel>(this, p, nom("LabelType", k + 1).c_str(), 8, t + 3, 150, 16)
          ->SetCaption(types_documents[k]);
    } else {
      auto* liste = cree<TComboBox>(this, p, k == 8 ? "ComboBox4" : "ComboBox5", 8, t, 100, 22);
      for (const char* e : extensions) liste->Items()->Add(e);
      liste->SetText("$$$");
      (k == 8 ? ComboBox4 : ComboBox5) = liste;
    }
    auto* champ = cree<TEdit>(this, p, nom("Edit", k + 1).c_str(), 160, t, 270, 22);
    champ->SetBorderStyle(bsNone);
    champ->SetText(" ");
    // The same limit as in borne, which is applied again on saving whatever the field let through.
    champ->SetMaxLength(259);
    programmes[k] = champ;
    auto* r = cree<TSpeedButton>(this, p, recherches[k], 436, t, 70, 22);
    r->SetCaption("Recherche");
    // k is captured by value because the click comes long after the loop variable is gone.
    r->OnClick = [this, k](TObject*) { recherche_programme(k); };
    auto* e = cree<TSpeedButton>(this, p, effacements_programme[k], 510, t, 24, 22);
    e->SetCaption("X");
    // Empties the field only; the stored program changes when the user saves.
    e->OnClick = [this, k](TObject*) { programmes[k]->SetText(""); };
  }
}

void TForm2::cree_video() {
  TTabSheet* p = TabSheet2;
  cree<TLabel>(this, p, "Label4", 16, 8, 200, 16)->SetCaption("PLAYER ");
  cree<TLabel>(this, p, "Label9", 330, 8, 200, 16)->SetCaption("FORMAT VIDEO");
  // The three buttons have this box as their parent, which makes them exclude one another. The
  // first is checked at design and stays so when the stored choice is outside 1..3.
  auto* groupe = cree<TGroupBox>(this, p, "RadioGroup1", 8, 30, 310, 150);
  groupe->SetCaption("Sélection");
  RadioButton1 = cree<TRadioButton>(this, groupe, "RadioButton1", 12, 24, 140, 20);
  RadioButton1->SetCaption("Par défaut");
  RadioButton1->SetChecked(true);
  RadioButton2 = cree<TRadioButton>(this, groupe, "RadioButton2", 12, 64, 140, 20);
  RadioButton2->SetCaption("QuickYime");
  // Disabled until Timer1Timer finds the player's file; the VLC button below works the same way.
  RadioButton2->SetEnabled(false);
  RadioButton3 = cree<TRadioButton>(this, groupe, "RadioButton3", 12, 104, 140, 20);
  RadioButton3->SetCaption("VLC MédiaPlayer");
  RadioButton3->SetEnabled(false);
  cree<TLabel>(this, groupe, "Label5", 160, 26, 140, 16)->SetCaption("Visionneuse");
  auto* b1 = cree<TSpeedButton>(this, groupe, "SpeedButton1", 160, 62, 90, 22);
  b1->SetCaption("Installer");
  b1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  auto* b4 = cree<TSpeedButton>(this, groupe, "SpeedButton4", 256, 62, 40, 22);
  b4->SetCaption("...");
  // The argument selects the player: false for QuickTime here, true for VLC in the handler below.
  b4->OnClick = [this](TObject*) { choisit_lecteur(false); };
  auto* b2 = cree<TSpeedButton>(this, groupe, "SpeedButton2", 160, 102, 90, 22);
  b2->SetCaption("Installer");
  b2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  auto* b5 = cree<TSpeedButton>(this, groupe, "SpeedButton5", 256, 102, 40, 22);
  b5->SetCaption("...");
  b5->OnClick = [this](TObject*) { choisit_lecteur(true); };
  cree<TLabel>(this, p, "Label8", 330, 56, 220, 16)->SetCaption("AVI; MPEG; MPG; WMV");
  cree<TLabel>(this, p, "Label10", 330, 96, 220, 16)->SetCaption("MOV; MPEG; MPG; WMV...");
  cree<TLabel>(this, p, "Label12", 330, 136, 220, 16)->SetCaption("RAW; MOV; MPEG; MPG; WMV...");
}

void TForm2::cree_ftp() {
  TTabSheet* p = TabSheet4;
  cree<TLabel>(this, p, "Label29", 40, 4, 180, 16)->SetCaption("Serveur (FTP)");
  cree<TLabel>(this, p, "Label30", 226, 4, 130, 16)->SetCaption("Utilisateur (FTP)");
  cree<TLabel>(this, p, "Label31", 362, 4, 100, 16)->SetCaption("M/P (FTP)");
  for (int i = 0; i < 14; ++i) {
    // Row i shows slot i + 1 of the FTP tables: the first row is number 1 at top 22, the last is
    // number 14 at 22 + 13 * 26 = 360.
    const int n = i + 1, t = 22 + i * 26;
    cree<TLabel>(this, p, labels_ftp[i], 4, t + 3, 34, 16)->SetCaption("(" + std::to_string(n) + ")");
    serveurs[i] = cree<TEdit>(this, p, nom("serveur", n).c_str(), 40, t, 180, 22);
    utilisateurs[i] = cree<TEdit>(this, p, nom("utilisateur", n).c_str(), 226, t, 130, 22);
    mots_de_passe[i] = cree<TEdit>(this, p, nom("MaskEdit", n).c_str(), 362, t, 100, 22);
    mots_de_passe[i]->SetPasswordChar('*');
    // The change event is what tells a typed password from the empty field that stands for a
    // stored one; saving relies on that mark.
    mots_de_passe[i]->OnChange = [this, i](TObject*) { mot_de_passe_touche(i); };
    for (TEdit* e : {serveurs[i], utilisateurs[i], mots_de_passe[i]}) e->SetMaxLength(259);
    tests[i] = cree<TSpeedButton>(this, p, tests_ftp[i], 468, t, 44, 22);
    tests[i]->SetCaption("Test");
    tests[i]->OnClick = [this, i](TObject*) { teste_serveur_ftp(i); };
    // The first row takes SpeedButton26 and the others SpeedButton42 to SpeedButton54, since
    // SpeedButton41 is the last test button and SpeedButton55 the restore button.
    effacements[i] = cree<TSpeedButton>(
        this, p, (i == 0 ? std::string("SpeedButton26") : nom("SpeedButton", 41 + i)).c_str(),
        516, t, 24, 22);
    effacements[i]->SetCaption("X");
    // The row is marked by hand because the password field is often empty already, and setting it
    // to empty again need not raise a change event. With the mark, a server typed in afterwards is
    // saved without the old password.
    effacements[i]->OnClick = [this, i](TObject*) {
      serveurs[i]->SetText("");
      utilisateurs[i]->SetText("");
      mots_de_passe[i]->SetText("");
      mot_de_passe_touche(i);  // the stored password goes too
    };
  }
  Label45 = cree<TLabel>(this, p, "Label45", 40, 392, 380, 16);
  Label45->Font()->SetColor(RGB(128, 0, 0));
  CheckBox9 = cree<TCheckBox>(this, p, "CheckBox9", 430, 392, 100, 18);
  CheckBox9->SetCaption("Afficher");
  CheckBox9->OnClick = [this](TObject* s) { CheckBox9Click(s); };
}

void TForm2::cree_nettoyage() {
  TTabSheet* p = TabSheet5;
  cree<TLabel>(this, p, "Label46", 16, 10, 300, 18)->SetCaption("Nettoyage");
  const char* noms[6] = {"CheckBox10", "CheckBox11", "CheckBox12",
                         "CheckBox13", "CheckBox14", "CheckBox15"};
  // Pointers to the members let the loop assign them; both arrays must keep the same order, or a
  // box would get another one's name and place.
  TCheckBox** cases[6] = {&CheckBox10, &CheckBox11, &CheckBox12,
                          &CheckBox13, &CheckBox14, &CheckBox15};
  for (int i = 0; i < 6; ++i) *cases[i] = cree<TCheckBox>(this, p, noms[i], 32, 40 + i * 26, 420, 18);
  // These two boxes cannot be ticked by the user, and neither the select-all button nor the
  // clean-up requests include them.
  CheckBox12->SetEnabled(false);
  CheckBox15->SetEnabled(false);
  SpeedButton56 = cree<TSpeedButton>(this, p, "SpeedButton56", 32, 212, 130, 25);
  SpeedButton56->OnClick = [this](TObject* s) { SpeedButton56Click(s); };
  SpeedButton57 = cree<TSpeedButton>(this, p, "SpeedButton57", 172, 212, 130, 25);
  // Enabled once a box is ticked, by the select-all button at once or by Timer2Timer within about
  // a second.
  SpeedButton57->SetEnabled(false);
  SpeedButton57->OnClick = [this](TObject* s) { SpeedButton57Click(s); };
}

// The edition's table comes second, so where both name the same control its text wins.
void TForm2::applique_langue() {
  applique_textes(textes_form2());
  if (const DescriptionEdition* d = description_active()) applique_textes(d->textes.reglages);
}

void TForm2::applique_textes(std::span<const TexteParametre> table) {
  // A language the program does not know leaves the designed texts.
  if (langue_interface < 0 || langue_interface > 2) return;
  for (const TexteParametre& t : table) {
    const std::string texte = choisit(t.texte, langue_interface);
    if (texte.empty()) continue;  // design text in this language
    // An entry without a target sets the window title. A target that is not found in this window
    // is skipped without an error.
    if (!t.cible) {
      SetCaption(texte);
    } else if (auto* c = trouve_si<TControl>(this, t.cible)) {
      if (t.bulle)
        c->SetHint(texte);
      else
        c->SetCaption(texte);
    }
  }
}

void TForm2::SpeedButton3Click(TObject*) {
  // Nothing is copied while a test runs. The 2 replaces a plain close request, whereas the other
  // two paths write 1 only over 0, so a pending save is never lowered to a close.
  if (test_en_cours_) {
    fermeture_apres_test_ = 2;
    return;
  }
  for (int i = 0; i < 14; ++i) {
    // Row i goes back to slot i + 1, and slot 0 is left alone. The server must be copied before
    // the password, because the test below reads the new server value.
    serveurs_ftp[i + 1] = borne(serveurs[i]->Text());
    utilisateurs_ftp[i + 1] = borne(utilisateurs[i]->Text());
    // An untouched field keeps the stored password; a row without a server
    // keeps none, since nothing could use it.
    if (serveurs_ftp[i + 1].empty())
      mots_de_passe_ftp[i + 1].clear();
    else if (mot_de_passe_saisi[i])
      mots_de_passe_ftp[i + 1] = borne(mots_de_passe[i]->Text());
  }
  for (int k = 0; k < 10; ++k) programmes_par_type[k] = borne(programmes[k]->Text());
  programmes_par_type[10] = borne(ComboBox4->Text());
  programmes_par_type[11] = borne(ComboBox5->Text());
  // The order matches the values 1, 2 and 3 that the constructor reads; with no button checked the
  // previous choice stays.
  if (RadioButton1->Checked())
    choix_lecteur_video = 1;
  else if (RadioButton2->Checked())
    choix_lecteur_video = 2;
  else if (RadioButton3->Checked())
    choix_lecteur_video = 3;
  // Positions are stored, not the numbers shown: "300" pictures is kept as 2.
  limite_pieces_jointes = ComboBox1->ItemIndex();
  limite_photos = ComboBox6->ItemIndex();
  // Photo, video, other file: the same order as in the constructor, and in the recall lists below.
  onglets_visibles = {CheckBox3->Checked() ? 1 : 0, CheckBox4->Checked() ? 1 : 0,
                      CheckBox5->Checked() ? 1 : 0};
  recadrage_automatique = CheckBox1->Checked() ? 1 : 0;
  listes_au_rappel = {CheckBox6->Checked() ? 1 : 0, CheckBox7->Checked() ? 1 : 0,
                      CheckBox8->Checked() ? 1 : 0};
  // Must be set before Close, because FormClose drops the clean-up requests when it is still
  // false.
  sauvegarde_ = true;
  Close();
}

void TForm2::SpeedButton16Click(TObject*) {
  if (test_en_cours_) {
    // Noted for after the test, unless a request is already waiting.
    if (fermeture_apres_test_ == 0) fermeture_apres_test_ = 1;
    return;
  }
  nettoyage_demande = {0, 0, 0, 0};
  Close();
}

void TForm2::FormClose(TObject*, TCloseAction& Action) {
  if (test_en_cours_) {
    // Refuses the closing, so the window and its fields remain there for the running test.
    Action = caNone;
    if (fermeture_apres_test_ == 0) fermeture_apres_test_ = 1;
    return;
  }
  // However the window goes (the window manager may still close it), only
  // "Sauvegarder" leads to the clean-ups.
  if (!sauvegarde_) nettoyage_demande = {0, 0, 0, 0};
}

void TForm2::affiche_lignes_ftp() {
  // FTP rows from slots 1..14. A stored password is never put into its field:
  // the empty field stands for it until the user types another.
  for (int i = 0; i < 14; ++i) {
    serveurs[i]->SetText(serveurs_ftp[i + 1]);
    utilisateurs[i]->SetText(utilisateurs_ftp[i + 1]);
    mots_de_passe[i]->SetText("");
    // Reset after SetText, which can itself raise the change event and mark the row. In the other
    // order, saving could overwrite the stored password with the empty field.
    mot_de_passe_saisi[i] = false;
    // The hint is the one sign that a password is stored for this row; without one the field is
    // simply blank.
    mots_de_passe[i]->SetTextHint(mots_de_passe_ftp[i + 1].empty() ? std::string()
                                                                   : choisit(mot_de_passe_enregistre, langue_interface));
  }
}

void TForm2::mot_de_passe_touche(int ligne) {
  mot_de_passe_saisi[ligne] = true;
  // From now on the field counts as it stands, even empty, so it must no longer suggest that a
  // stored password is in use.
  mots_de_passe[ligne]->SetTextHint("");
}

void TForm2::recherche_programme(int ligne) {
  // Any file may be a program here: no extension filter.
  if (OpenDialog1->Execute()) programmes[ligne]->SetText(OpenDialog1->FileName());
}

void TForm2::choisit_lecteur(bool vlc) {
  // A file dialog can change the current folder, from which relative paths are taken; it is put
  // back after a cancel too.
  const std::string courant = win32::GetCurrentDir();
  TOpenDialog* dialogue = vlc ? OpenDialog3 : OpenDialog2;
  // Goes straight into the global, unlike the program rows, so closing without saving does not
  // undo it. Timer1Timer enables the matching button at its next tick.
  if (dialogue->Execute()) (vlc ? chemin_vlc : chemin_quicktime) = borne(dialogue->FileName());
  win32::SetCurrentDir(courant);
}

void TForm2::SpeedButton1Click(TObject*) {
  // Only opens the player's web page; the installed file is then named with the "..." button
  // beside it.
  win32::ShellExecute("open", adresse_page_quicktime(), "", "", win32::SW_SHOWNORMAL);
}

void TForm2::SpeedButton2Click(TObject*) {
  win32::ShellExecute("open", adresse_page_vlc(), "", "", win32::SW_SHOWNORMAL);
}

void TForm2::Timer1Timer(TObject*) {
  // Changes only whether the button can be clicked, not whether it is checked. An empty path is
  // ruled out before the disk is asked.
  RadioButton2->SetEnabled(!chemin_quicktime.empty() && win32::FileExists(chemin_quicktime));
  RadioButton3->SetEnabled(!chemin_vlc.empty() && win32::FileExists(chemin_vlc));
}

void TForm2::CheckBox9Click(TObject*) {
  // A zero character shows the text in clear. Only passwords typed in this window can appear,
  // since stored ones are not put into the fields.
  for (TEdit* e : mots_de_passe) e->SetPasswordChar(CheckBox9->Checked() ? '\0' : '*');
}

void TForm2::SpeedButton56Click(TObject*) {
  // CheckBox10 alone decides the direction: if it is clear, all four boxes are ticked, even when
  // others already were; if it is ticked, all four are cleared.
  const bool tout = !CheckBox10->Checked();
  for (TCheckBox* c : {CheckBox10, CheckBox11, CheckBox13, CheckBox14}) c->SetChecked(tout);
  // Set here as well, so the button does not wait for the next tick of Timer2.
  SpeedButton57->SetEnabled(tout);
}

void TForm2::Timer2Timer(TObject*) {
  SpeedButton57->SetEnabled(CheckBox10->Checked() || CheckBox11->Checked() ||
                            CheckBox12->Checked() || CheckBox13->Checked() ||
                            CheckBox14->Checked());
}

void TForm2::SpeedButton57Click(TObject*) {
  // The number indexes both the question and the request. CheckBox12 has no entry, so CheckBox13
  // maps to 2 and not to 3.
  const std::pair<TCheckBox*, int> demandes[] = {
      {CheckBox10, 0}, {CheckBox11, 1}, {CheckBox13, 2}, {CheckBox14, 3}};
  for (const auto& [boite, demande] : demandes) {
    if (!boite->Checked()) continue;
    // Any answer but Yes ends the whole series and keeps the requests already confirmed. Starting
    // from zeros with boxes 10, 11 and 13 ticked, Yes then No leaves {1, 0, 0, 0}, and the third
    // question is not asked.
    if (message_langue(questions_nettoyage[demande], titre_messagio, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Only records the request; nothing is cleaned here, and FormClose resets it unless the user
    // saves.
    nettoyage_demande[demande] = 1;
  }
}

}  // namespace ostrel
