// The mail page: the files to send with their weight, the connection panel,
// the send and the ZIP form of the attachments.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "archive/Archivage.h"
#include "family/DateDuJour.h"
#include "family/RaisonsEchec.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "family/Motifs.h"
#include "mail/ChampsCourrier.h"
#include "mail/PresetsSmtp.h"
#include "mail/RecodageJpeg.h"
#include "mail/TextesCourrier.h"
#include "mail/TForm10.h"
#include "platform/net/IdSMTP.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/OpenDialog.h"
#include "platform/vcl/OpenPictureDialog.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

using namespace textes_courrier;

namespace {

// Lower-cases byte by byte. The lambda takes unsigned char because std::tolower is undefined for a
// negative value, which a plain char holding an accented letter can have.
std::string minuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The recipient text as one file-name component: no folder separator, no
// control character, no name made of dots only.
std::string composant_sur(const std::string& texte) {
  // Replaces one byte by one, so the length is kept: "a/b:c" gives "a_b_c" and ".." gives "__". An
  // empty text has no character other than a dot either, and comes back empty.
  std::string r;
  for (unsigned char c : texte) r += (c < 32 || c == '/' || c == '\\' || c == ':' || c == 127) ? '_' : char(c);
  if (r.find_first_not_of('.') == std::string::npos) r = std::string(r.size(), '_');
  return r;
}

// A mail header value must stay on one line. SpeedButton7Click runs this on the subject and the
// sender before it hands the message to IdSMTP1.
bool contient_fin_de_ligne(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }



}  // namespace

// Wires the page once its controls exist. Controls looked up by name through trouve_si may be
// absent and are then skipped; ListBox3, CheckListBox2, ComboBox8, ComboBox11, Edit21 and IdSMTP1
// are used directly and must exist before the call.
void TForm1::branche_courrier() {
  if (auto* c = trouve_si<TComboBox>(this, "ComboBox4")) {
    c->Items()->Clear();
    for (const PresetSmtp& p : presets_smtp) c->Items()->Add(p.nom);
    c->SetItemIndex(0);
  }
  // Matches the item selected just above, so the host and the list agree before the first
  // connection. SpeedButton10Click sets it again from the panel.
  hote_smtp = presets_smtp[0].hote;
  // Binds a control's click to a member function. The method pointer is captured by value, since
  // the lambda outlives this call; a name that finds no control leaves its handler unbound without
  // an error.
  auto clic = [this](const char* nom, void (TForm1::*h)(TObject*)) {
    if (auto* c = trouve_si<TControl>(this, nom)) c->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  };
  clic("RadioButton1", &TForm1::RadioButton1Click);
  clic("RadioButton2", &TForm1::RadioButton2Click);
  // Same handler as RadioButton2: a click here packs the ticked files again even when the ZIP form
  // is already chosen.
  clic("SpeedButton58", &TForm1::RadioButton2Click);
  clic("SpeedButton11", &TForm1::SpeedButton11Click);
  clic("SpeedButton39", &TForm1::SpeedButton39Click);
  clic("SpeedButton87", &TForm1::SpeedButton87Click);
  // Loads the selected workbook again through the list's own handler, which does nothing while no
  // row is selected.
  clic("SpeedButton13", &TForm1::ListBox3Click);
  clic("CheckBox6", &TForm1::CheckBox6Click);
  clic("SpeedButton8", &TForm1::SpeedButton8Click);
  clic("SpeedButton10", &TForm1::SpeedButton10Click);
  // Both buttons run the one connect and disconnect toggle; the caption that follows the state is
  // that of SpeedButton10.
  clic("SpeedButton6", &TForm1::SpeedButton10Click);
  clic("CheckBox5", &TForm1::CheckBox5Click);
  clic("CheckBox1", &TForm1::CheckBox1Click);
  clic("SpeedButton7", &TForm1::SpeedButton7Click);
  clic("CheckBox7", &TForm1::CheckBox7Click);
  clic("CheckListBox2", &TForm1::CheckListBox2Click);
  clic("SpeedButton57", &TForm1::SpeedButton57Click);
  if (auto* menu = trouve_si<TMenuItem>(this, "Paramtresdeconnexion1"))
    menu->OnClick = [this](TObject* s) { Paramtresdeconnexion1Click(s); };
  // The label stands in for the text while the field is empty. ComboBox8, ComboBox11 and Edit21
  // follow the same pattern below.
  if (auto* hote = trouve_si<TEdit>(this, "Edit8"))
    hote->OnChange = [this, hote](TObject*) {
      if (auto* l = trouve_si<TLabel>(this, "Label231")) l->SetVisible(hote->Text().empty());
    };
  if (auto* p = trouve_si<TPanel>(this, "Panel4"))
    for (const char* b : {"SpeedButton9", "SpeedButton13444"})
      if (auto* c = trouve_si<TControl>(this, b)) c->OnClick = [p](TObject*) { p->SetVisible(false); };
  ListBox3->OnClick = [this](TObject* s) { ListBox3Click(s); };
  CheckListBox2->OnClickCheck = [this](TObject* s) { CheckListBox2ClickCheck(s); };
  CheckListBox2->OnDblClick = [this](TObject* s) { CheckListBox2DblClick(s); };
  if (auto* q = trouve_si<TComboBox>(this, "ComboBox9")) q->OnChange = [this](TObject* s) { ComboBox9Change(s); };
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1"))
    u->OnClick = [this](TObject* s, TUDBtnType) { UpDown1Click(s); };
  ComboBox8->OnChange = [this](TObject*) {
    if (auto* l = trouve_si<TLabel>(this, "Label19")) l->SetVisible(ComboBox8->Text().empty());
  };
  ComboBox11->OnChange = [this](TObject*) {
    if (auto* l = trouve_si<TLabel>(this, "Label18")) l->SetVisible(ComboBox11->Text().empty());
  };
  // With no password typed there is nothing to retain, so CheckBox1 is disabled along with the
  // label being shown.
  Edit21->OnChange = [this](TObject*) {
    const bool vide = Edit21->Text().empty();
    if (auto* l = trouve_si<TLabel>(this, "Label61")) l->SetVisible(vide);
    CheckBox1->SetEnabled(!vide);
  };
  IdSMTP1->OnConnected = [this](TObject*) {
    if (auto* l = trouve_si<TLabel>(this, "Label12")) l->SetCaption(choisit(textes_courrier::connecte, langue_interface));
  };
  // Keeps the text in texte_etat_connexion as well as showing it, because SpeedButton8Click writes
  // that member back into Label12 when a new message is started.
  IdSMTP1->OnDisconnected = [this](TObject*) {
    texte_etat_connexion = choisit(textes_courrier::deconnecte, langue_interface);
    if (auto* l = trouve_si<TLabel>(this, "Label12")) l->SetCaption(texte_etat_connexion);
    if (auto* b = trouve_si<TSpeedButton>(this, "SpeedButton10"))
      b->SetCaption(choisit(textes_courrier::bouton_connexion, langue_interface));
  };
  // The bar gets a fixed position at the start of the work and goes back to 0 at its end; it
  // signals activity and does not measure the bytes sent.
  IdSMTP1->OnWorkBegin = [this](TObject*) {
    if (auto* l = trouve_si<TLabel>(this, "Label55")) l->SetCaption(choisit(textes_courrier::envoi_en_cours, langue_interface));
    if (auto* b = trouve_si<TProgressBar>(this, "ProgressBar3")) b->SetPosition(5);
  };
  IdSMTP1->OnWorkEnd = [this](TObject*) {
    if (auto* l = trouve_si<TLabel>(this, "Label55")) l->SetCaption(choisit(textes_courrier::envoi_reussi, langue_interface));
    if (auto* b = trouve_si<TProgressBar>(this, "ProgressBar3")) b->SetPosition(0);
  };
  // The refused address is placed between two translated halves, so the sentence can be built in
  // whichever interface language is current.
  IdSMTP1->OnRecipientRefused = [this](TObject*, const std::string& a) {
    if (auto* l = trouve_si<TLabel>(this, "Label12"))
      l->SetCaption(std::string(choisit(textes_courrier::destinataire_avant, langue_interface)) + a +
                  choisit(textes_courrier::destinataire_apres, langue_interface));
  };
  if (auto* l = trouve_si<TLabel>(this, "Label12")) l->SetCaption(texte_etat_connexion);
  // Brings the quality list and its label into line with the checkbox at start. The handler
  // ignores its sender, so a null one is fine.
  CheckBox7Click(nullptr);
  // Gives the ZIP a name from the start: prepare_infos_zip and the attachment path in
  // SpeedButton7Click both read nom_zip_message.
  nomme_zip_message(false);
}

// Handlers that change the list, the message or the connection test this first and return, so a
// click handled during a send can't alter what is being sent.
bool TForm1::smtp_occupe() const { return IdSMTP1->Busy(); }

// Returns true when a send is under way and the window's close has to wait for it, false when it
// can go ahead. The main page's connection is looked at first, then that of the Form10 window.
bool TForm1::interrompt_envoi_pour_fermer() {
  if (smtp_occupe()) {
    // Set before the abort: the catch in SpeedButton7Click reads this flag to close the window
    // again instead of showing a failure message.
    fermeture_apres_envoi = true;
    IdSMTP1->Abort();
    return true;
  }
  if (Form10 && Form10->IdSMTP1->Busy()) {
    // Here the flag is read by ouvre_module_gros_envoi once ShowModal has returned, and the main
    // window is closed from there.
    fermeture_apres_envoi = true;
    Form10->Close();  // stops its sending; it closes when that has given the hand back
    return true;
  }
  return false;
}

// Builds the name from the recipient and the clock at the moment of the call; typing another
// recipient later doesn't change it. Numbers are not padded: recipient "x" on day 5 of month 3 at
// 14:07 gives "x_5_3_", the year, then "_14_7.zip". With tiret_annee the month and the year are
// joined by a dash.
void TForm1::nomme_zip_message(bool tiret_annee) {
  const win32::LocalTime t = win32::Now();
  nom_zip_message = composant_sur(ComboBox8->Text()) + "_" + std::to_string(t.day) + "_" +
                    std::to_string(t.month) + (tiret_annee ? "-" : "_") + std::to_string(t.year) + "_" +
                    std::to_string(t.hour) + "_" + std::to_string(t.minute) + ".zip";
}

// Places the unit and the ZIP name to the right of the weight, at 4 pixels per character. With a
// width of 1018 and the caption "250", the unit goes to 12 + 0 + 143 = 155 and the ZIP name to
// 185. Call it after the caption is set, since it measures that text.
void TForm1::place_poids() {
  auto* poids = trouve_si<TLabel>(this, "Label23");
  auto* unite = trouve_si<TLabel>(this, "Label24");
  auto* zip = trouve_si<TLabel>(this, "Label132");
  if (!poids || !unite) return;
  const int gauche = 4 * static_cast<int>(poids->Caption().size()) + (Width() - 1018) / 20 + 143;
  unite->SetLeft(gauche);
  if (zip) zip->SetLeft(gauche + 30);
}

void TForm1::resume_pieces(int n) {
  if (auto* l = trouve_si<TLabel>(this, "Label119"))
    l->SetCaption(std::string(choisit(resume_n, langue_interface)) + std::to_string(n) +
                  choisit(resume_fichiers, langue_interface));
}

// Switches to separate files and works out their weight again from the disk.
// CheckListBox2ClickCheck leads here after a change of ticks, so poids_pieces_jointes follows the
// list, and SpeedButton7Click compares it with the size limit.
void TForm1::RadioButton1Click(TObject*) {
  if (auto* l = trouve_si<TLabel>(this, "Label119")) l->SetVisible(true);
  if (auto* l = trouve_si<TLabel>(this, "Label132")) l->SetCaption("(...)");
  auto* poids = trouve_si<TLabel>(this, "Label23");
  if (poids) poids->SetCaption("0");
  // The weight is that of the ticked entries, whatever workbook is selected.
  poids_pieces_jointes = 0;
  TStrings* items = CheckListBox2->Items();
  // The weight and its caption are already back to zero here, so an empty list leaves no old total
  // behind.
  if (items->Count() == 0) return;
  if (CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
  int n = 0;
  for (int i = 0; i < items->Count(); ++i) {
    if (!CheckListBox2->Checked(i)) continue;
    const std::int64_t taille = win32::FileSize(items->Strings(i));
    // A negative size means the file could not be measured. It adds no weight and is left out of
    // the count shown, though its entry stays ticked.
    if (taille < 0) continue;
    // The integer division comes before the conversion, so each file is cut to whole thousands of
    // bytes: files of 1999 and 500 bytes add 1 and 0.
    poids_pieces_jointes += static_cast<float>(taille / 1000);
    ++n;
  }
  if (poids) poids->SetCaption(std::to_string(static_cast<std::int64_t>(poids_pieces_jointes)));
  place_poids();
  resume_pieces(n);
}

// Replaces the attachment list with the files of the selected workbook, all ticked. Entries added
// by hand before are dropped. With no row selected the list stays as it is.
void TForm1::ListBox3Click(TObject* Sender) {
  const int i = ListBox3->ItemIndex();
  if (i < 0) return;
  if (auto* apercu = trouve_si<TControl>(this, "PageControl3")) apercu->SetVisible(false);
  // Row 0 stands for the year's folder itself; a later row names a subfolder of it, and the prefix
  // is extended to match.
  std::string prefixe = dossier_installation + "/Images/" + annee_courante + "/";
  win32::SetCurrentDir(prefixe);
  const std::string classeur = ListBox3->Items()->Strings(i);
  if (Label49) Label49->SetCaption(classeur);
  if (i > 0) {
    win32::SetCurrentDir(prefixe + classeur);
    prefixe += classeur + "/";
  }
  // Takes no path, so the current folder has to be the workbook's at this point. The names come
  // back through nombre_fichiers and table_fichiers, and the program's folder is made current
  // again right after.
  liste_fichiers();
  win32::SetCurrentDir(dossier_installation);
  CheckListBox2->Items()->Clear();
  for (int k = 0; k < nombre_fichiers; ++k) {
    // Entries hold the full path, so they can still be opened once the current folder has changed.
    const int j = CheckListBox2->Items()->Add(prefixe + table_fichiers[k]);
    CheckListBox2->SetChecked(j, true);
  }
  etend_defilement(CheckListBox2);
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1")) {
    // The position is a row index: 12 entries give a range of 0 to 11. The max keeps the upper
    // bound at 0 for an empty list instead of -1.
    u->SetMax(std::max(0, CheckListBox2->Items()->Count() - 1));
    u->SetPosition(0);
  }
  if (nombre_fichiers > 0) {
    CheckListBox2->SetItemIndex(0);
    if (auto* l = trouve_si<TLabel>(this, "Label80")) l->SetCaption(nom_nu(CheckListBox2->Items()->Strings(0)));
  }
  liste_pieces_modifiee = true;
  nombre_pieces_cochees = CheckListBox2->Items()->Count();
  if (auto* l = trouve_si<TLabel>(this, "Label54")) l->SetCaption(std::to_string(nombre_pieces_cochees));
  if (auto* c = trouve_si<TCheckBox>(this, "CheckBox6")) c->SetChecked(true);
  // Called directly because setting CheckBox6 to the state it already has raises no click in the
  // VCL, and the weight of the new list would then not be counted.
  RadioButton1Click(Sender);
}

// Appends one entry, selects it if it is ticked, and adjusts the scroll width and the UpDown
// range. The closing call recounts the ticks and the weight, so callers need no refresh of their
// own.
void TForm1::ajoute_piece(const std::string& chemin, bool cochee) {
  const int j = CheckListBox2->Items()->Add(chemin);
  CheckListBox2->SetChecked(j, cochee);
  if (cochee) CheckListBox2->SetItemIndex(j);
  etend_defilement(CheckListBox2);
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1")) u->SetMax(std::max(0, CheckListBox2->Items()->Count() - 1));
  if (auto* l = trouve_si<TLabel>(this, "Label80")) l->SetCaption(nom_nu(chemin));
  if (auto* l = trouve_si<TLabel>(this, "Label54")) l->SetCaption(std::to_string(CheckListBox2->Items()->Count()));
  liste_pieces_modifiee = true;
  CheckListBox2ClickCheck(nullptr);
}

void TForm1::SpeedButton57Click(TObject*) {
  // Dialogs and list changes wait until the send is over.
  if (smtp_occupe()) return;
  auto* tout = trouve_si<TCheckBox>(this, "CheckBox6");
  if (tout && tout->Checked()) tout->SetChecked(false);  // unticks every entry
  auto* image = trouve_si<TRadioButton>(this, "RadioButton6");
  const bool images = image && image->Checked();
  std::unique_ptr<TOpenDialog> d;
  if (images) d = std::make_unique<TOpenPictureDialog>(this);
  else {
    d = std::make_unique<TOpenDialog>(this);
    d->SetFilter("Tous|*.*|Document Word|*.doc|Document text|*.txt|Archive ZIP|*.zip|Fichier PDF|*.pdf");
  }
  d->SetInitialDir(dossier_installation);
  // Added to the options already set, so the dialog's defaults are kept.
  d->SetOptions(d->Options() | ofAllowMultiSelect);
  // Cancelling adds nothing, but CheckBox6 was cleared before the dialog opened, and the ticks it
  // removed are not put back.
  if (!d->Execute()) return;
  // Pictures: only the last one added is ticked; documents come unticked.
  const int n = d->Files()->Count();
  // With three pictures chosen, rows 0 and 1 are added unticked and row 2 ticked. With documents
  // the flag is false for all of them.
  for (int i = 0; i < n; ++i) ajoute_piece(d->Files()->Strings(i), images && i == n - 1);
}

// Takes the selected entry off the list; the file on disk is not touched. The first remaining row
// becomes the selected one.
void TForm1::SpeedButton11Click(TObject* Sender) {
  const int i = CheckListBox2->ItemIndex();
  if (i < 0 || smtp_occupe()) return;
  CheckListBox2->Items()->Delete(i);
  liste_pieces_modifiee = true;
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1")) {
    u->SetMax(std::max(0, CheckListBox2->Items()->Count() - 1));
    u->SetPosition(0);
  }
  if (CheckListBox2->Items()->Count() > 0) CheckListBox2->SetItemIndex(0);
  // Recounts after the removal. If the list is now empty, this brings the tick count and the
  // weight to zero.
  CheckListBox2ClickCheck(Sender);
}

// Empties the list without asking; SpeedButton87Click asks first and SpeedButton8Click uses it as
// part of a new message. It sets the labels, weight and count itself and does not go through
// CheckListBox2ClickCheck.
void TForm1::SpeedButton39Click(TObject*) {
  if (smtp_occupe()) return;
  // Without a selected workbook, clicking the same row again loads its files again.
  ListBox3->SetItemIndex(-1);
  CheckListBox2->Items()->Clear();
  liste_pieces_modifiee = true;
  if (auto* l = trouve_si<TLabel>(this, "Label119")) l->SetCaption(choisit(aucune_piece, langue_interface));
  if (auto* l = trouve_si<TLabel>(this, "Label80")) l->SetCaption("...");
  if (auto* l = trouve_si<TLabel>(this, "Label54")) l->SetCaption("0");
  if (auto* l = trouve_si<TLabel>(this, "Label23")) l->SetCaption("00");
  if (auto* l = trouve_si<TLabel>(this, "Label24")) l->SetCaption(" (KB)");
  if (auto* l = trouve_si<TLabel>(this, "Label132")) l->SetCaption("(...)");
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1")) {
    u->SetMax(0);
    u->SetPosition(0);
  }
  // After the caption "00" is set, because the position depends on the caption's length.
  place_poids();
  poids_pieces_jointes = 0;
  nombre_pieces_cochees = 0;
}

void TForm1::SpeedButton87Click(TObject* Sender) {
  if (smtp_occupe()) return;
  if (message_langue(vider_liste_fichiers, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  SpeedButton39Click(Sender);
  // Replaces the text SpeedButton39Click has just put in Label119 with the counted form, here with
  // 0 files.
  resume_pieces(0);
}

// Gives all entries the state of CheckBox6, then recounts once at the end rather than per entry.
// If the checkbox is not found, the entries are unticked.
void TForm1::CheckBox6Click(TObject* Sender) {
  auto* tout = trouve_si<TCheckBox>(this, "CheckBox6");
  const bool coche = tout && tout->Checked();
  for (int i = 0; i < CheckListBox2->Items()->Count(); ++i) CheckListBox2->SetChecked(i, coche);
  liste_pieces_modifiee = true;
  CheckListBox2ClickCheck(Sender);
}

// The common end of the changes to ticks: it recounts them, marks the list as changed and goes
// back to separate files. RadioButton2Click relies on nombre_pieces_cochees being kept here, and
// SpeedButton7Click asks about an outdated ZIP from liste_pieces_modifiee.
void TForm1::CheckListBox2ClickCheck(TObject* Sender) {
  int n = 0;
  for (int i = 0; i < CheckListBox2->Items()->Count(); ++i)
    if (CheckListBox2->Checked(i)) ++n;
  nombre_pieces_cochees = n;
  liste_pieces_modifiee = true;
  if (auto* l = trouve_si<TLabel>(this, "Label54")) l->SetCaption(std::to_string(n));
  // Back to the separate files: a ZIP must be built again. Ticking the button runs the count.
  auto* separes = trouve_si<TRadioButton>(this, "RadioButton1");
  // One branch or the other, so the weight is not counted twice: the change of state raises the
  // click that runs RadioButton1Click, and a button already checked would raise none.
  if (separes && !separes->Checked()) separes->SetChecked(true);
  else RadioButton1Click(Sender);
}

// Tells whether the selected entry is a picture the preview accepts, and shows the refusal itself
// when it isn't. With no selection it returns false without a message and leaves piece_refusee
// alone.
bool TForm1::controle_type_piece_jointe() {
  const int i = CheckListBox2->ItemIndex();
  if (i < 0) return false;
  const std::string e = CheckListBox2->Items()->Strings(i);
  // Compares the last three characters, in all-lower or all-upper case: "photo.jpg" gives "jpg"
  // and is accepted, "photo.jpeg" gives "peg" and is refused. A text shorter than three characters
  // is taken whole, as substr would otherwise start from a wrapped position.
  const std::string fin = e.size() >= 3 ? e.substr(e.size() - 3) : e;
  if (fin == "bmp" || fin == "BMP" || fin == "jpg" || fin == "JPG") {
    piece_refusee = 0;
    return true;
  }
  message_langue(refus, std::string(choisit(titre_fichier_refuse, langue_interface)) + e, MB_OK | MB_ICONINFORMATION);
  piece_refusee = 1;
  return false;
}

void TForm1::CheckListBox2Click(TObject* Sender) {
  const int i = CheckListBox2->ItemIndex();
  if (i < 0) return;
  // Passes the row through the UpDown control, so that a click in the list and a click on the
  // arrows share UpDown1Click for the selection and the name shown.
  if (auto* u = trouve_si<TUpDown>(this, "UpDown1")) u->SetPosition(i);
  UpDown1Click(Sender);
}

void TForm1::UpDown1Click(TObject*) {
  const int n = CheckListBox2->Items()->Count();
  auto* u = trouve_si<TUpDown>(this, "UpDown1");
  if (!u || n == 0) return;
  int p = u->Position();
  // A position outside the list goes back to the first row: position 7 with 5 entries gives 0. The
  // corrected value is written back so that the arrows and the list stay in step.
  if (p >= n || p < 0) p = 0;
  u->SetPosition(p);
  CheckListBox2->SetItemIndex(p);
  const std::string e = CheckListBox2->Items()->Strings(p);
  if (auto* l = trouve_si<TLabel>(this, "Label80")) l->SetCaption(nom_nu(e));
}

// Sorts the entry by extension: one group gets a message, another is started in the external
// player, and the rest goes through the picture check before the preview is shown.
void TForm1::CheckListBox2DblClick(TObject*) {
  const int i = CheckListBox2->ItemIndex();
  if (i < 0) return;
  const std::string e = CheckListBox2->Items()->Strings(i);
  // Decided by the extension only, not by a text anywhere in the path.
  const auto point = e.find_last_of('.');
  // "clip.MOV" gives "mov". A path without a dot gives an empty extension, matches neither video
  // group and falls through to the picture check.
  const std::string ext = point == std::string::npos ? "" : minuscules(e.substr(point + 1));
  if (ext == "mov" || ext == "raw") {
    message_langue(video, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (ext == "avi" || ext == "mpg" || ext == "wmv") {
    // The player gets the whole path as one argument, wherever the file lies.
    const auto barre = e.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? dossier_installation : e.substr(0, barre);
    // WinExec-style result: a value above 31 means the program was started, 31 or less is an error
    // code.
    if (win32::WinExecArgs(dossier_installation + "/lecteur_video.exe", {e}, dossier) <= 31)
      message_langue(textes_classeurs::programme_non_demarre, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The type is checked first and reports its own refusal. A picture whose file is gone ends here
  // without a message.
  if (!controle_type_piece_jointe() || !win32::FileExists(e)) return;
  if (auto* apercu = trouve_si<TControl>(this, "PageControl3")) apercu->SetVisible(true);
  if (auto* l = trouve_si<TLabel>(this, "Label80")) l->SetCaption(nom_nu(e));
}

// Starts a new message: fields, status, ZIP and attachments go back to their initial state. The
// order of the steps matters, because some of the calls raise events or flags that later lines
// undo.
void TForm1::SpeedButton8Click(TObject* Sender) {
  if (smtp_occupe()) return;
  for (const char* n : {"Edit9", "Edit10"})
    if (auto* e = trouve_si<TEdit>(this, n)) e->SetText("");
  Memo4->Lines()->Clear();
  Edit11->SetText(date_du_jour());
  if (auto* l = trouve_si<TLabel>(this, "Label55")) l->SetCaption("...");
  pieces_presentes = 0;
  infos_archive.nombre_a_archiver = 0;
  poids_pieces_jointes = 0;
  if (auto* l = trouve_si<TLabel>(this, "Label12")) l->SetCaption(texte_etat_connexion);
  image_modifiee = 0;
  // Called while ComboBox8 still holds its text, so the name is built from that recipient and the
  // current time.
  nomme_zip_message(true);
  zip_courrier.clear();
  if (auto* r = trouve_si<TRadioButton>(this, "RadioButton1")) r->SetChecked(true);
  // A typed recipient goes through the recipient add the button runs, with its checks.
  if (auto* b = trouve_si<TSpeedButton>(this, "SpeedButton40"); b && b->OnClick) b->OnClick(Sender);
  ComboBox8->SetText("");
  // Emptying ComboBox8 makes its OnChange show Label19, so the markers are hidden after that and
  // not before.
  for (const char* n : {"Label19", "Label18"})
    if (auto* l = trouve_si<TLabel>(this, n)) l->SetVisible(false);
  SpeedButton39Click(Sender);
  // SpeedButton39Click has just raised this flag. It is lowered again so that a fresh message does
  // not begin with a ZIP reported as out of date.
  liste_pieces_modifiee = false;
  if (auto* b = trouve_si<TControl>(this, "ProgressBar3")) b->SetVisible(false);
  if (auto* b = trouve_si<TControl>(this, "SpeedButton7")) b->SetEnabled(true);
}

void TForm1::Paramtresdeconnexion1Click(TObject*) {
  PageControl2->SetActivePage(TabSheet2);
  if (auto* p = trouve_si<TPanel>(this, "Panel4")) {
    // The panel moves right by one pixel for every 20 pixels of window width beyond 1018: a width
    // of 1218 gives 10 + 220 = 230.
    p->SetLeft((Width() - 1018) / 20 + 220);
    p->SetTop(96);
    p->SetHeight(273);
    p->SetWidth(289);
    p->SetVisible(true);
  }
}

// Switches between a server typed by hand and one from the preset list. Edit8, Edit22 and
// CheckBox12 belong to the typed form, so they are shown or enabled when the preset list is
// disabled.
void TForm1::CheckBox5Click(TObject*) {
  auto* propre = trouve_si<TCheckBox>(this, "CheckBox5");
  const bool coche = propre && propre->Checked();
  auto* hote = trouve_si<TEdit>(this, "Edit8");
  if (hote) hote->SetVisible(coche);
  if (auto* c = trouve_si<TControl>(this, "ComboBox4")) c->SetEnabled(!coche);
  if (auto* l = trouve_si<TLabel>(this, "Label231")) l->SetVisible(coche && hote && hote->Text().empty());
  for (const char* n : {"Edit22", "CheckBox12"})
    if (auto* c = trouve_si<TControl>(this, n)) c->SetEnabled(coche);
}

void TForm1::CheckBox1Click(TObject*) {
  // The start ticks the box from the settings: that is no new password to keep.
  if (!fenetre_prete) return;
  // Runs for ticking and for unticking alike; the first argument carries the choice.
  retient_mot_de_passe_smtp(CheckBox1->Checked(), Edit21->Text());
}

// Connects, or disconnects if a connection is open. The panel's fields are read and checked first
// in both cases, so a missing host, password or user name opens the panel and stops here even when
// the intent was to disconnect.
void TForm1::SpeedButton10Click(TObject*) {
  if (smtp_occupe()) return;
  auto* panneau = trouve_si<TPanel>(this, "Panel4");
  // Marks a missing value with "?" and opens the panel, so the user sees which field to fill.
  // Callers return right after it.
  auto montre = [&](const char* label) {
    if (auto* l = trouve_si<TLabel>(this, label)) {
      l->SetCaption("?");
      l->SetVisible(true);
    }
    if (panneau) {
      panneau->SetHeight(273);
      panneau->SetWidth(289);
      panneau->SetVisible(true);
    }
  };
  utilisateur_smtp = Edit5->Text();
  auto* propre = trouve_si<TCheckBox>(this, "CheckBox5");
  auto* port_edit = trouve_si<TEdit>(this, "Edit22");
  auto* auth = trouve_si<TCheckBox>(this, "CheckBox12");
  int port = 0;
  bool login = false;
  if (propre && propre->Checked()) {
    auto* hote = trouve_si<TEdit>(this, "Edit8");
    hote_smtp = hote ? hote->Text() : "";
    try {
      // std::stoi throws on an empty text, on one that doesn't begin with a number and on a number
      // too large for int; the port is then 0. Trailing text is ignored, so "25 x" reads as 25.
      port = port_edit ? std::stoi(port_edit->Text()) : 0;
    } catch (...) {
      port = 0;
    }
    login = auth && auth->Checked();
    if (hote_smtp.empty()) {
      montre("Label231");
      return;
    }
    if (auto* l = trouve_si<TLabel>(this, "Label231")) l->SetVisible(false);
  } else {
    auto* liste = trouve_si<TComboBox>(this, "ComboBox4");
    // The preset's port and login are written into the fields and read back below, which keeps the
    // panel showing the values used. If no preset is returned, hote_smtp keeps its earlier value.
    if (const PresetSmtp* r = preset_smtp(liste ? liste->ItemIndex() : 0)) {
      hote_smtp = r->hote;
      if (port_edit) port_edit->SetText(std::to_string(r->port));
      if (auth) auth->SetChecked(r->login);
    }
    try {
      port = port_edit ? std::stoi(port_edit->Text()) : 0;
    } catch (...) {
      port = 0;
    }
    login = auth && auth->Checked();
  }
  if (Edit21->Text().empty()) {
    montre("Label61");
    return;
  }
  if (Edit5->Text().empty()) {
    montre("Label230");
    return;
  }
  auto* etat = trouve_si<TLabel>(this, "Label12");
  auto* bouton = trouve_si<TSpeedButton>(this, "SpeedButton10");
  // Here the click means disconnect: state, label and button caption are changed, then the
  // connection is closed.
  if (IdSMTP1->Connected()) {
    texte_etat_connexion = choisit(textes_courrier::deconnecte, langue_interface);
    if (etat) etat->SetCaption(texte_etat_connexion);
    if (bouton) bouton->SetCaption(choisit(textes_courrier::bouton_connexion, langue_interface));
    IdSMTP1->Disconnect();
    return;
  }
  auto* attente = trouve_si<TLabel>(this, "Label84");
  if (attente) attente->SetVisible(true);
  if (!connecte_smtp(*IdSMTP1, hote_smtp, port, Edit5->Text(), Edit21->Text(), login)) {
    // On failure the panel is not hidden and the state text is unchanged, so the settings can be
    // corrected and the button used again.
    if (attente) attente->SetVisible(false);
    return;
  }
  texte_etat_connexion = choisit(textes_courrier::connecte, langue_interface);
  if (etat) etat->SetCaption(texte_etat_connexion);
  if (bouton) bouton->SetCaption(choisit(textes_courrier::bouton_deconnexion, langue_interface));
  if (panneau) panneau->SetVisible(false);
  if (attente) attente->SetVisible(false);
}

// Runs the separate window for sends over the size limit, modally, with its own connection. It
// returns early if the work folder can't be released or if the window cancelled its own opening.
void TForm1::ouvre_module_gros_envoi() {
  // The work folder is also the open archive's: it is offered for rebuild and closed first.
  if (!libere_dossier_temp_archive()) return;
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  const std::string objet = trouve_si<TEdit>(this, "Edit10") ? trouve_si<TEdit>(this, "Edit10")->Text() : std::string();
  // The window has its own connection.
  if (IdSMTP1->Connected()) IdSMTP1->Disconnect();
  // Its constructor gathers the ticked files and fills the work folder.
  std::unique_ptr<TForm10> fenetre(NewForm<TForm10>(Application));
  TForm10& f = *fenetre;
  f.objet_memorise = objet;
  // Cancelled at a duplicate name, or no work folder: the window does not open.
  if (f.ouverture_annulee) return;
  TForm10* demarrage = Form10;
  // Published before ShowModal, because interrompt_envoi_pour_fermer looks through Form10 for a
  // running send when the main window is closed.
  Form10 = &f;
  try {
    f.ShowModal();
  } catch (...) {
    // The previous pointer is put back on the exception path as well: fenetre destroys the window
    // when this method is left, and Form10 must not point to it afterwards.
    Form10 = demarrage;
    throw;
  }
  Form10 = demarrage;
  // The main window was closed while the window sent: it goes now.
  if (fermeture_apres_envoi) {
    // Lowered before Close, so that the request is used up and does not close the window after
    // some later send.
    fermeture_apres_envoi = false;
    Close();
  }
}

// Checks in turn the age of the ZIP, the two addresses, the weight and the connection, then builds
// the message and sends it. A check that fails puts the status back to "..." and returns before
// the send button is disabled, so the user can try again at once.
void TForm1::SpeedButton7Click(TObject* Sender) {
  if (smtp_occupe()) return;
  auto* statut = trouve_si<TLabel>(this, "Label55");
  auto statut_texte = [&](const std::string& t) {
    if (statut) statut->SetCaption(t);
  };
  statut_texte(choisit(textes_courrier::preparation_envoi, langue_interface));
  auto* zip = trouve_si<TRadioButton>(this, "RadioButton2");
  const bool forme_zip = zip && zip->Checked();
  // Answering no keeps the existing ZIP for this send; answering yes packs the ticked files again
  // before the checks go on.
  if (forme_zip && liste_pieces_modifiee &&
      message_langue(zip_perime, titre_corriv, MB_YESNO | MB_ICONQUESTION) == IDYES)
    RadioButton2Click(Sender);
  // Returns true for an address that may pass. An empty one gets the caller's own text, and one
  // without "@" or without a dot gets the common "invalide" text. The test looks at the field as a
  // whole, before it is split into recipients.
  auto verifie = [&](const std::string& a, const char* marque, const Texte3& vide) {
    auto* l = trouve_si<TLabel>(this, marque);
    const Texte3* t = nullptr;
    if (a.empty()) t = &vide;
    else if (a.find('@') == std::string::npos || a.find('.') == std::string::npos) t = &invalide;
    if (!t) return true;
    if (l) {
      l->SetCaption(choisit(*t, langue_interface));
      l->SetVisible(true);
    }
    statut_texte("...");
    return false;
  };
  if (!verifie(ComboBox8->Text(), "Label19", adresse_vide)) return;
  if (!verifie(ComboBox11->Text(), "Label18", emetteur_vide)) return;
  // A negative index is raised to 0 and stored back. The limit is in thousands of bytes: index 0
  // gives 5000, index 1 gives 10000, index 3 gives 20000. A weight equal to the limit passes.
  const int index = std::max(limite_pieces_jointes, 0);
  limite_pieces_jointes = index;
  const float limite = static_cast<float>(index * 5000 + 5000);
  if (poids_pieces_jointes > limite) {
    // This send ends here whatever the answer; yes hands the files over to the large-send window.
    if (message_langue(trop_lourd, titre_message_fr_espaces_it_apres, MB_YESNO | MB_ICONQUESTION) == IDYES) ouvre_module_gros_envoi();
    statut_texte("...");
    return;
  }
  auto* barre = trouve_si<TProgressBar>(this, "ProgressBar3");
  if (!IdSMTP1->Connected()) {
    if (barre) {
      barre->SetPosition(0);
      barre->SetVisible(false);
    }
    message_langue(textes_courrier::non_connecte, titre_message, MB_OK | MB_ICONINFORMATION);
    statut_texte("...");
    // Opens the connection or the panel, then returns: the message is not sent automatically once
    // connected, and the user has to click send again.
    SpeedButton10Click(Sender);
    return;
  }
  // The message object is a member reused from one send to the next, so the recipients, body lines
  // and attachments of the previous one have to go first.
  IdMessage1.Clear();
  IdMessage1.From = ComboBox11->Text();
  IdMessage1.Recipients = decoupe_destinataires(ComboBox8->Text());
  for (int i = 0; i < Memo4->Lines()->Count(); ++i) IdMessage1.Body.push_back(Memo4->Lines()->Strings(i));
  // Tells whether the list has entries at all; whether they are ticked is tested one by one in the
  // loop below.
  pieces_presentes = CheckListBox2->Items()->Count() > 0 ? 1 : 0;
  auto* envoyer = trouve_si<TControl>(this, "SpeedButton7");
  if (forme_zip) {
    // Attached by the path it was written to, whatever folder is current.
    IdMessage1.Attachments.push_back(zip_courrier.empty() ? dossier_installation + "/Expeditions/" + nom_zip_message
                                                          : zip_courrier);
  } else if (pieces_presentes) {
    // ListBox10 is filled with the same paths as the attachments, so it is emptied first and holds
    // those of this send alone.
    if (auto* cachee = trouve_si<TListBox>(this, "ListBox10")) cachee->Items()->Clear();
    for (int i = 0; i < CheckListBox2->Items()->Count(); ++i)
      if (CheckListBox2->Checked(i)) {
        IdMessage1.Attachments.push_back(CheckListBox2->Items()->Strings(i));
        if (auto* cachee = trouve_si<TListBox>(this, "ListBox10")) cachee->Items()->Add(CheckListBox2->Items()->Strings(i));
      }
  }
  auto* sujet = trouve_si<TEdit>(this, "Edit10");
  IdMessage1.Subject = sujet ? sujet->Text() : "";
  // A line break inside the subject or the sender would end that header and turn the rest into
  // another one, so the send is refused.
  if (contient_fin_de_ligne(IdMessage1.Subject) || contient_fin_de_ligne(IdMessage1.From)) {
    message_langue(en_tete, titre_message, MB_OK | MB_ICONINFORMATION);
    statut_texte("...");
    return;
  }
  // Disabled after the last check, so that the early returns above don't have to restore it. Both
  // the SMTP error path and the normal end enable it again.
  if (envoyer) envoyer->SetEnabled(false);
  if (barre) {
    barre->SetPosition(0);
    barre->SetVisible(true);
  }
  try {
    IdSMTP1->Send(IdMessage1);
  } catch (const EIdSMTPError& e) {
    // The message stays as it is, for another try.
    if (envoyer) envoyer->SetEnabled(true);
    if (barre) barre->SetVisible(false);
    statut_texte("...");
    if (fermeture_apres_envoi) {
      // Stopped for the close that was asked: no message, the window goes.
      fermeture_apres_envoi = false;
      // The flag raised by interrompt_envoi_pour_fermer is already lowered, so this second close
      // finds no request left over.
      Close();
      return;
    }
    message_langue(std::string(choisit(textes_courrier::echec_envoi, langue_interface)) +
                       texte_raison(raison_smtp(e.raison), e.reponse_refus, langue_interface),
                   titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (envoyer) envoyer->SetEnabled(true);
  if (barre) barre->SetVisible(false);

  // The sent-mail record, while the list holds 15 items or fewer.
  enregistre_envoi(" [", IdMessage1.Subject);
}

// Fills infos_archive before demande_accord_archive is called. The weight is measured again from
// the ticked files, with the same cut to whole thousands and the same skipping of unreadable files
// as in RadioButton1Click.
void TForm1::prepare_infos_zip() {
  poids_pieces_jointes = 0;
  int n = 0;
  for (int i = 0; i < CheckListBox2->Items()->Count(); ++i) {
    if (!CheckListBox2->Checked(i)) continue;
    const std::int64_t t = win32::FileSize(CheckListBox2->Items()->Strings(i));
    if (t < 0) continue;
    poids_pieces_jointes += static_cast<float>(t / 1000);
    ++n;
  }
  // Estimates the time at 2800 thousand bytes per second, cut to whole seconds: a weight of 14000
  // gives 5. A weight under 2800 gives 0, which is replaced by 2 so that the estimate is never
  // zero.
  int secondes = static_cast<int>(poids_pieces_jointes / 2800);
  if (secondes == 0) secondes = 2;
  infos_archive.volume_ko = static_cast<std::int32_t>(poids_pieces_jointes);
  infos_archive.nombre_a_archiver = n;
  infos_archive.secondes_estimees = secondes;
  infos_archive.nom_archive = nom_zip_message;
  // The archive information carries a workbook name, so the first one is selected if none is. With
  // an empty workbook list the name stays empty.
  if (ListBox3->ItemIndex() < 0 && ListBox3->Items()->Count() > 0) ListBox3->SetItemIndex(0);
  infos_archive.nom_classeur = ListBox3->ItemIndex() >= 0 ? ListBox3->Items()->Strings(ListBox3->ItemIndex()) : "";
}

// Packs the ticked files into one ZIP in the Expeditions folder and makes it the attachment.
// zip_courrier is set once the ZIP has been closed successfully; a cancel leaves it as it was, and
// a failure while packing clears it.
void TForm1::RadioButton2Click(TObject*) {
  if (smtp_occupe()) return;
  auto* attente = trouve_si<TLabel>(this, "Label56");
  if (auto* l = trouve_si<TLabel>(this, "Label119")) l->SetCaption(choisit(resume_zip, langue_interface));
  // Uses the count kept by CheckListBox2ClickCheck; nothing is created on disk when it is zero.
  if (nombre_pieces_cochees == 0) {
    message_langue(rien, titre_information, MB_OK | MB_ICONINFORMATION);
    if (attente) attente->SetVisible(false);
    return;
  }
  const std::string dossier = dossier_installation + "/Expeditions";
  if (!win32::DirectoryExists(dossier) && !win32::ForceDirectories(dossier)) {
    message_langue(dossier_impossible, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  prepare_infos_zip();
  // A refusal here comes before the ZIP is opened, so an earlier one stays in place and attached.
  if (!demande_accord_archive()) return;
  if (attente) attente->SetVisible(true);
  auto* nom_affiche = trouve_si<TLabel>(this, "Label132");
  // Kept for the cancel path, which puts this caption back; the failure path shows "(...)"
  // instead.
  const std::string nom_avant = nom_affiche ? nom_affiche->Caption() : std::string();
  if (nom_affiche) nom_affiche->SetCaption("[ " + nom_zip_message + " ]");
  const std::string chemin = dossier + "/" + nom_zip_message;
  auto* qualite = trouve_si<TComboBox>(this, "ComboBox9");
  auto* jpeg = trouve_si<TCheckBox>(this, "CheckBox7");
  const bool recode = jpeg && jpeg->Checked();
  const int q = qualite_jpeg(qualite ? qualite->ItemIndex() : 0);
  // The scratch of the re-encoding is the mail's own, in the private Expeditions.
  const std::string brouillon = dossier + "/." + nom_zip_message + ".prov.jpg";
  zipkit::HZIP z = zipkit::cree_zip(chemin);
  std::vector<std::string> refuses;
  std::string erreur;
  // A ZIP that can't be created goes through the same failure path as a picture that can't be
  // re-encoded. The loop and the closing calls test z, so a null handle is not used.
  if (!z) erreur = chemin;
  // The window repaints while it packs; Escape spoils the new ZIP, whose close then keeps the old one.
  TTravailEnCours en_cours;
  if (z) zipkit::suivi_zip(z, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  for (int i = 0; z && i < CheckListBox2->Items()->Count(); ++i) {
    if (!CheckListBox2->Checked(i)) continue;
    const std::string e = CheckListBox2->Items()->Strings(i);
    const std::string nom = nom_nu(e);
    std::string source = e;
    // Re-encoding needs both the checkbox and a name that nom_a_recoder accepts; other files are
    // packed straight from their own path.
    if (recode && nom_a_recoder(nom)) {
      if (!recode_jpeg(e, brouillon, q)) {
        // A picture that cannot be decoded spoils the ZIP: it is not kept.
        erreur = e;
        break;
      }
      source = brouillon;
    }
    // Stored under the bare file name, so the folders of this computer do not appear in the ZIP
    // and a re-encoded picture keeps its original name.
    const zipkit::ZRESULT ajout = zipkit::ajoute_fichier_zip(z, nom, source);
    // The scratch path is shared by all the pictures, so it is removed after each add, whether the
    // add worked or not.
    if (source == brouillon) win32::DeleteFile(brouillon);
    if (ajout == zipkit::ZR_ABORT) break;
    // A file that can't be added does not stop the others. It is noted, and the list of refused
    // files is shown at the end beside a usable ZIP.
    if (ajout != zipkit::ZR_OK) refuses.push_back(e);
  }
  // Looked at before the error text, so a stop asked by the user is reported as a stop and leaves
  // zip_courrier untouched.
  if (en_cours.Annule()) {
    // As before the click: the old ZIP, attached or not, stays as it was.
    if (z) zipkit::ferme_zip_ecriture(z);
    if (attente) attente->SetVisible(false);
    if (nom_affiche) nom_affiche->SetCaption(nom_avant);
    message_langue(zip_arrete, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!erreur.empty()) {
    // Without a close the kit's temporary file is removed and no ZIP is put in place.
    if (z) zipkit::ferme_zip_lecture(z);
    if (z) zipkit::ferme_zip_ecriture(z);
    win32::DeleteFile(chemin);
    zip_courrier.clear();
    if (attente) attente->SetVisible(false);
    if (nom_affiche) nom_affiche->SetCaption("(...)");
    message_langue(std::string(choisit(zip_impossible, langue_interface)) + erreur, titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The result of the close decides: until it succeeds there is no finished ZIP to attach,
  // whatever the adds returned.
  const bool ferme = zipkit::ferme_zip_ecriture(z) == zipkit::ZR_OK;
  if (!ferme) {
    zip_courrier.clear();
    if (attente) attente->SetVisible(false);
    message_langue(std::string(choisit(zip_impossible, langue_interface)) + chemin, titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  zip_courrier = chemin;
  // The ZIP now matches the ticks, so SpeedButton7Click won't ask about it until the list changes
  // again.
  liste_pieces_modifiee = false;
  // From here the weight is that of the ZIP, and this is what the size limit is compared with:
  // 3456789 bytes give 3456. The max turns a negative size, from a file that can't be measured,
  // into 0.
  poids_pieces_jointes = static_cast<float>(std::max<std::int64_t>(win32::FileSize(chemin), 0) / 1000);
  if (auto* l = trouve_si<TLabel>(this, "Label23")) {
    l->SetCaption(std::to_string(static_cast<std::int64_t>(poids_pieces_jointes)));
    l->SetLeft((Width() - 1018) / 20 + 128);
  }
  place_poids();
  if (attente) attente->SetVisible(false);
  if (!refuses.empty()) {
    std::string liste = choisit(non_ajoutes, langue_interface);
    for (const auto& r : refuses) liste += r + "\n";
    message_langue(liste, titre_message, MB_OK | MB_ICONINFORMATION);
  }
}

// Sets the quality list from the checkbox: entry 4 when re-encoding is on, entry 0 and a disabled
// list when it is off. The label is written last because it reads the entry just selected.
void TForm1::CheckBox7Click(TObject*) {
  auto* jpeg = trouve_si<TCheckBox>(this, "CheckBox7");
  auto* qualite = trouve_si<TComboBox>(this, "ComboBox9");
  if (!jpeg || !qualite) return;
  qualite->SetEnabled(jpeg->Checked());
  qualite->SetItemIndex(jpeg->Checked() ? 4 : 0);
  if (auto* l = trouve_si<TLabel>(this, "Label41")) l->SetCaption(choisit(mot_qualite_jpeg(qualite->ItemIndex()), langue_interface));
}

void TForm1::ComboBox9Change(TObject* Sender) {
  auto* qualite = trouve_si<TComboBox>(this, "ComboBox9");
  if (auto* l = trouve_si<TLabel>(this, "Label41"))
    l->SetCaption(choisit(mot_qualite_jpeg(qualite ? qualite->ItemIndex() : 0), langue_interface));
  // A ZIP already built holds pictures at the former quality, so a new choice packs again at once,
  // with the usual request for agreement.
  RadioButton2Click(Sender);
}

}  // namespace ostrel
