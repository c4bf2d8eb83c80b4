/*
 * Builds and runs the settings dialog for the attachment size limit and the video player. The
 * constructor lays out the controls with French texts, shows the values held in etat, then
 * replaces the texts according to langue_interface. Each handler writes its choice to etat at
 * once, so there is no confirm or cancel step and closing the window undoes nothing. Timer1Timer
 * keeps the display in step with etat: it runs at construction, after a program is picked and on
 * each tick, enabling a player when its file exists and refreshing the size warning.
 */
#include "pellago/TForm2.h"

#include "family/Langues.h"
#include "family/Ressource.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "family/AdressesSite.h"

namespace lib_pellago {

using ostrel::choisit;
using ostrel::composant;
using ostrel::cree;
using ostrel::trouve_si;
using ostrel::langue_interface;
using ostrel::Texte3;

namespace {

// One translated text for one control: bulle sends it to the hint when true and to the caption
// when false. The three strings are in the order French, English, Italian, matching
// langue_interface 0 to 2.
struct TexteForm2 {
  const char* nom;
  bool bulle;
  Texte3 texte;
};

// A control may have two rows, one for its caption and one for its hint. Names must match those
// given in the constructor, because a row whose control is not found is skipped silently. Label11
// is absent since avertissement_volume sets its text.
const TexteForm2 textes_form2[] = {
    {"Label6", false, {"BRISANE version 1.5 (Photo et Vidéo)", "BRISANE version 1.5 (Photo and Video)",
                       "BRISANE versione 1.5 (Foto e Video)"}},
    {"Label2", false, {"Volume pièce jointe", " Volume joined piece", "Volume locale unito"}},
    {"Label1", false, {"Volume", "Volume", "Volume "}},
    {"SpeedButton1", false, {"Installer", "to Install ", "Installare "}},
    {"SpeedButton1", true, {"Installation du player QuickTime sur votre poste",
                            "Installation of the QuickTime player on your station ",
                            "Installazione del player QuickTime sulla vostra stazione"}},
    {"SpeedButton2", false, {nullptr, "to Install", "Installare"}},
    {"SpeedButton2", true, {"Installation du player VLC Média Player sur votre poste",
                            "Installation of the player VLC Media Player on your station",
                            "Installazione del player VLC Media Player sulla vostra stazione"}},
    {"RadioGroup1", false, {"Sélection", "Selection ", "Selezione "}},
    {"RadioButton1", false, {"Par défaut", "by default ", "Per difetto "}},
    {"SpeedButton4", true, {"Rechercher et sélectionner le programme QuickTime comme player actif",
                            "to Search for and to select the QuickTime program as active player",
                            " Ricercare e selezionare il programma QuickTime come player attivo "}},
    {"SpeedButton5", true, {"Rechercher et sélectionner le programme vlc comme player actif",
                            "to Search for and to select the vlc program as active player",
                            " Ricercare e selezionare il programma vlc come player attivo "}},
    {"SpeedButton3", false, {"Fermer", " Close ", " Chiudere "}},
    {"SpeedButton3", true, {"Fermer la fenêtre des paramètres", " Close the window of the parameters ",
                            " Chiudere la finestra dei parametri "}},
};

const Texte3 titre_form2{"Paramètres de BRISANE", " Parameters of BRISANE ", " Parametri di Brisane "};
const Texte3 volume_important{"Pièce jointe volumineuse (Risque de blocage)",
                              "voluminous joined Piece (Risk of blockage)",
                              "Locale unito voluminoso (Rischio di blocco)"};

// The programs of this system, as the main program's pickers offer them.
const char* const dossier_programmes = "/usr/bin";

}  // namespace

TForm2::TForm2(TComponent* Owner, EtatPellago& e) : TForm(Owner), etat(e) {
  {
    // Covers the inner block alone: it ends before the translation and the first Timer1Timer call,
    // which therefore run on a finished form.
    TFormResourceGuard building(this);
    SetName("Form2");
    SetCaption("Paramétrage");
    SetClientSize(430, 330);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetShowHint(true);
    // Parents every label to the form itself. The labels inside RadioGroup1 are created directly
    // with cree, since they need the group as parent.
    auto etiquette = [this](const char* nom, int l, int t, int w, const char* texte) {
      auto* x = cree<TLabel>(this, this, nom, l, t, w, 16);
      x->SetCaption(texte);
      return x;
    };
    auto bouton = [this](TWinControl* p, const char* nom, int l, int t, int w, const char* texte) {
      auto* b = cree<TSpeedButton>(this, p, nom, l, t, w, 24);
      b->SetCaption(texte);
      return b;
    };
    Label1 = etiquette("Label1", 12, 12, 60, "Volume ");
    Label2 = etiquette("Label2", 80, 12, 200, "EXPEDITION (pièce jointe)");
    ComboBox1 = cree<TComboBox>(this, this, "ComboBox1", 290, 8, 60, 22);
    ComboBox1->SetStyle(csDropDownList);
    // The entries read 1 to 10 while their indexes run from 0 to 9; etat stores the index, so a
    // stored 5 shows as 6.
    for (int k = 1; k <= 10; ++k) ComboBox1->Items()->Add(std::to_string(k));
    ComboBox1->SetEnabled(false);
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Label3 = etiquette("Label3", 356, 12, 30, "MB");
    Label11 = etiquette("Label11", 12, 36, 400, "Pièce jointe volumineuse (Risque de blocage)");
    Label11->SetVisible(false);
    Label4 = etiquette("Label4", 12, 62, 80, "PLAYER ");
    Label9 = etiquette("Label9", 250, 62, 160, "FORMAT VIDEO");
    RadioGroup1 = cree<TGroupBox>(this, this, "RadioGroup1", 12, 82, 406, 150);
    RadioGroup1->SetCaption("Sélection");
    RadioButton1 = cree<TRadioButton>(this, RadioGroup1, "RadioButton1", 10, 22, 130, 20);
    RadioButton1->SetCaption("Par défaut");
    // Checked while no OnClick is attached yet, so this default cannot overwrite the choice stored
    // in etat.
    RadioButton1->SetChecked(true);
    Label5 = cree<TLabel>(this, RadioGroup1, "Label5", 145, 24, 90, 16);
    Label5->SetCaption("Visionneuse");
    Label8 = cree<TLabel>(this, RadioGroup1, "Label8", 240, 24, 160, 16);
    Label8->SetCaption("AVI; MPEG; MPG; WMV");
    RadioButton2 = cree<TRadioButton>(this, RadioGroup1, "RadioButton2", 10, 62, 130, 20);
    RadioButton2->SetCaption("QuickYime");
    // Stays disabled until Timer1Timer finds the program's file; the same holds for RadioButton3.
    RadioButton2->SetEnabled(false);
    Label10 = cree<TLabel>(this, RadioGroup1, "Label10", 240, 64, 160, 16);
    Label10->SetCaption("MOV; MPEG; MPG; WMV...");
    SpeedButton1 = bouton(RadioGroup1, "SpeedButton1", 145, 60, 60, "Installer");
    SpeedButton4 = bouton(RadioGroup1, "SpeedButton4", 210, 60, 24, "...");
    RadioButton3 = cree<TRadioButton>(this, RadioGroup1, "RadioButton3", 10, 102, 130, 20);
    RadioButton3->SetCaption("VLC MédiaPlayer");
    RadioButton3->SetEnabled(false);
    Label12 = cree<TLabel>(this, RadioGroup1, "Label12", 240, 104, 160, 16);
    Label12->SetCaption("RAW; MOV; MPEG; MPG; WMV...");
    SpeedButton2 = bouton(RadioGroup1, "SpeedButton2", 145, 100, 60, "Installer");
    SpeedButton5 = bouton(RadioGroup1, "SpeedButton5", 210, 100, 24, "...");
    Label6 = etiquette("Label6", 12, 248, 400, "");
    SpeedButton3 = bouton(this, "SpeedButton3", 300, 290, 118, "Fermer");
    Timer1 = composant<TTimer>(this, "Timer1");
    // In milliseconds: the player files are looked for again every second.
    Timer1->SetInterval(1000);
    OpenDialog1 = composant<TOpenDialog>(this, "OpenDialog1");
    RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // The choice is shown as it stands, without running the buttons' handlers.
    switch (etat.choix_lecteur_video) {
      // These numbers are the ones the click handlers store, so a new player needs a case here and
      // a handler that agree.
      case 1: RadioButton1->SetChecked(true); break;
      case 2: RadioButton2->SetChecked(true); break;
      case 3: RadioButton3->SetChecked(true); break;
      // For any other value RadioButton1 stays checked from above, and etat keeps the value it
      // had.
      default: break;
    }
    ComboBox1->SetItemIndex(etat.limite_pieces_jointes);
  }
  const int l = langue_interface;
  // Outside 0 to 2 there is no translation to pick, and the window keeps the texts given during
  // construction.
  if (l >= 0 && l <= 2) {
    SetCaption(choisit(titre_form2, l));
    for (const auto& t : textes_form2) {
      const char* s = choisit(t.texte, l);
      // With no text for this language the control keeps its caption: the French entry of
      // SpeedButton2 is null, and the button goes on reading Installer.
      if (!s) continue;
      auto* c = trouve_si<TControl>(this, t.nom);
      if (!c) continue;
      if (t.bulle) c->SetHint(s);
      else c->SetCaption(s);
    }
  }
  // Called directly so that the player buttons and the warning are right when the window opens,
  // not one tick later.
  Timer1Timer(Timer1);
}

// The three choices act on etat alone; the radio buttons, sharing one parent, clear each other.
void TForm2::RadioButton1Click(TObject*) { etat.choix_lecteur_video = 1; }
void TForm2::RadioButton2Click(TObject*) { etat.choix_lecteur_video = 2; }
void TForm2::RadioButton3Click(TObject*) { etat.choix_lecteur_video = 3; }

// Opens the player's web page and installs nothing itself. The path still has to be chosen with
// the button marked "..." before the player can be selected.
void TForm2::SpeedButton1Click(TObject*) {
  win32::ShellExecute("open", ostrel::adresse_page_quicktime(), "", "", win32::SW_SHOWNORMAL);
}
void TForm2::SpeedButton2Click(TObject*) {
  win32::ShellExecute("open", ostrel::adresse_page_vlc(), "", "", win32::SW_SHOWNORMAL);
}
void TForm2::SpeedButton3Click(TObject*) { Close(); }

// chemin is a field of etat passed by reference, so a successful pick is stored directly. On
// cancel it returns false before touching chemin, and the earlier path stays.
bool TForm2::cherche_programme(std::string& chemin) {
  // Any program of the system, from the programs' folder; the current folder stays as it is.
  OpenDialog1->SetFilter("");
  OpenDialog1->SetInitialDir(dossier_programmes);
  // Combined with the present options so that the others remain set.
  OpenDialog1->SetOptions(OpenDialog1->Options() | ofNoChangeDir);
  if (!OpenDialog1->Execute()) return false;
  chemin = OpenDialog1->FileName();
  // Must follow the assignment, as it tests the new path; the matching radio button then changes
  // state without waiting for the next tick.
  Timer1Timer(Timer1);
  return true;
}

void TForm2::SpeedButton4Click(TObject*) { cherche_programme(etat.chemin_quicktime); }
void TForm2::SpeedButton5Click(TObject*) { cherche_programme(etat.chemin_vlc); }

// The limit is a list index, so the threshold of 6 is the entry that reads 7: the warning shows
// for 7 to 10 and is hidden for 1 to 6.
void TForm2::avertissement_volume() {
  Label11->SetVisible(etat.limite_pieces_jointes >= 6);
  // For a language outside 0 to 2 the label is still shown, with the French text from the
  // constructor.
  if (etat.limite_pieces_jointes >= 6 && langue_interface >= 0 && langue_interface <= 2)
    Label11->SetCaption(choisit(volume_important, langue_interface));
}

// Enables or disables the players but leaves the stored choice alone: if a chosen program's file
// disappears, its button turns grey while choix_lecteur_video keeps its number. An empty path is
// ruled out before the disk is consulted.
void TForm2::Timer1Timer(TObject*) {
  RadioButton2->SetEnabled(!etat.chemin_quicktime.empty() && win32::FileExists(etat.chemin_quicktime));
  RadioButton3->SetEnabled(!etat.chemin_vlc.empty() && win32::FileExists(etat.chemin_vlc));
  avertissement_volume();
}

void TForm2::ComboBox1Change(TObject*) {
  // Stores the index, not the size shown: picking 10 stores 9. The constructor relies on the same
  // convention when it restores the selection.
  etat.limite_pieces_jointes = ComboBox1->ItemIndex();
  avertissement_volume();
}

}  // namespace lib_pellago
