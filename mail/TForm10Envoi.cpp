// The large-volume window's connection panel (the twin of the mail tab's) and
// the sending of its packages, one numbered message per package, with the
// main window's message read at the moment of sending.
#include <memory>
#include <string>

#include "family/RaisonsEchec.h"
#include "family/ChampSecret.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "mail/ChampsCourrier.h"
#include "mail/PresetsSmtp.h"
#include "mail/TextesCourrier.h"
#include "mail/TForm10.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "mail/TextesForm10.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

using namespace messages_form10;

namespace {


// The section's texts, set by the constructor in the interface language.
enum Sorte { Legende, Bulle };
// One row gives one control one text, either its caption or its hint. A control that needs both
// has two rows, as SpeedButton133 and CheckBox12 do.
struct TexteControle {
  const char* nom;
  Sorte sorte;
  Texte3 texte;
};
// The texts stand in the order French, English, Italian. Rows find their control by its name, so
// renaming a control in cree_envoi or cree_panneau_connexion without its row here leaves it
// without that text, and no error is raised.
const TexteControle textes[] = {
    {"Label4", Legende, {"Expédition", "Expedition", "Spedizione"}},
    {"Label1", Legende, {"Mail du destinataire", " Email of the recipient ", "Maglio del destinatario"}},
    {"ComboBox8", Bulle,
     {"Sélection d'un destinataire pour cette expédition.", " Selection of a recipient for this expedition. ",
      " Selezione di un destinatario per questa spedizione. "}},
    {"Label212", Legende, {"Statut :", "Status :", "Statuto :"}},
    {"SpeedButton133", Legende, {"Envoyer", "Send ", "Mandare "}},
    {"SpeedButton133", Bulle,
     {"Envoyer le message avec ses pièces jointes", "Send the message with his/her/its joined pieces",
      "Mandare il messaggio coi suoi locali uniti"}},
    {"Label44", Legende, {"Fournisseur :", "Supplier :", "Fornitore :"}},
    {"Label26", Legende, {"Serveur SMTP :", "Server SMTP :", "Server SMTP :"}},
    {"Label33", Legende, {"Port :", "Port :", "Porto :"}},
    {"Label30", Legende, {"Mot de passe :", "Password :", "Parola d'ordine :"}},
    {"Label229", Legende, {"Utilisateur", "User :", " Utente :"}},
    {"Edit21", Bulle, {"Mot de passe utilisateur", "Password user ", "Parola di ordine utente "}},
    {"Edit5", Bulle,
     {"Nom utilisateur (Login de connexion)", "Name user (Login of connection)",
      " Nome utente (Login di connessione)"}},
    {"Edit8", Bulle, {"Autre serveur SMTP", "Other server SMTP ", " Altro cameriere SMTP "}},
    {"Edit22", Bulle, {"Numéro du Port", "Number of the Harbor ", " Numero del Porto "}},
    {"CheckBox12", Legende, {"Authentification", "Authentification ", " Autenticazione "}},
    {"CheckBox12", Bulle,
     {"Connexion avec ou sans Authentification", "Connection with or without Authentification ",
      " Connessione con o senza Autenticazione "}},
    {"CheckBox5", Bulle,
     {"Saisie d'un autre serveur SMTP (port et type)", "Seizure of another server SMTP (harbor and type)",
      "Pignoramento di un altro cameriere SMTP (porto e tipo)"}},
    {"CheckBox1", Legende, {"Mémoriser", "Memorize", "Memorizzare"}},
    {"CheckBox1", Bulle, {"Mémoriser le mot de passe", "Memorize the password", "Memorizzare la parola d'ordine"}},
    {"SpeedButton134", Legende, {"Connexion", "Connection", "Connessione"}},
    {"SpeedButton139", Legende, {"Annuler", "Cancel", "Annullare"}},
    {"SpeedButton140", Bulle, {"Accès à l'aide", "Access to help ", "Accesso all'aiuto"}},
};

// Finds a control of the main window by name. The result is null when there is no main window or
// when the search finds nothing, so callers test it before use.
template <class T>
T* de_form1(const char* nom) {
  return Form1 ? trouve_si<T>(Form1, nom) : nullptr;
}

// Reads a whole number and accepts it only when the text is used up to its end. "587" gives 587;
// "587a" stops after three of four characters and gives 0; an empty text or a number too large for
// an int makes stoi throw, which also gives 0.
int entier_ou_zero(const std::string& t) {
  try {
    std::size_t fin = 0;
    const int v = std::stoi(t, &fin);
    return fin == t.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

// Numbering starts at 1, so i = 3 gives "document_3.zip". These names must stay the same as those
// of the packages in liste_archives, since the attachment's path is made from them.
std::string nom_paquet(int i) { return "document_" + std::to_string(i) + ".zip"; }

}  // namespace

// The order matters: the controls and the panel are made first, then the text table is applied,
// then the main window's values are copied in. IdSMTP1 must already exist when this is called,
// because its port and events are set here.
void TForm10::cree_envoi() {
  // Closing during a sending (the close box or "Sortie") stops it at once; the
  // window closes when the component has given the hand back.
  OnCloseQuery = [this](TObject*, bool& peut_fermer) {
    // With no sending under way the close goes on unchanged.
    if (!IdSMTP1->Busy()) return;
    // Set before Abort, so that envoie_paquet sees it when the send fails and shows no message.
    // The close is refused for now; SpeedButton133Click calls Close again once its loop has ended.
    fermeture_demandee = true;
    IdSMTP1->Abort();
    peut_fermer = false;
  };
  Label4 = cree<TLabel>(this, this, "Label4", 16, 334, 200, 16);
  Label4->Font()->SetStyle(fsBold);  // a section title, as the two above it
  Label1 = cree<TLabel>(this, this, "Label1", 32, 358, 165, 16);
  ComboBox8 = cree<TComboBox>(this, this, "ComboBox8", 200, 354, 250, 21);
  ComboBox8->OnChange = [this](TObject* s) { ComboBox8Change(s); };
  Label211 = cree<TLabel>(this, this, "Label211", 470, 358, 110, 16);
  Label211->SetCaption("Wait...");
  Label211->SetVisible(false);
  Label212 = cree<TLabel>(this, this, "Label212", 32, 382, 66, 16);
  Label213 = cree<TLabel>(this, this, "Label213", 100, 382, 380, 16);
  Label213->SetCaption("...");
  Label232 = cree<TLabel>(this, this, "Label232", 490, 382, 100, 16);
  Label232->SetCaption("...");
  Label232->SetVisible(false);
  ProgressBar14 = cree<TProgressBar>(this, this, "ProgressBar14", 32, 402, 270, 12);
  ProgressBar14->SetStep(1);
  ProgressBar14->SetVisible(false);
  ProgressBar15 = cree<TProgressBar>(this, this, "ProgressBar15", 310, 402, 270, 12);
  ProgressBar15->SetVisible(false);
  SpeedButton133 = cree<TSpeedButton>(this, this, "SpeedButton133", 136, 425, 110, 30);
  SpeedButton133->SetEnabled(false);
  SpeedButton133->OnClick = [this](TObject* s) { SpeedButton133Click(s); };
  // It runs only during a sending: IdSMTP1WorkBegin starts it, and IdSMTP1WorkEnd or a failure in
  // envoie_paquet stops it.
  Timer5 = composant<TTimer>(this, "Timer5");
  Timer5->SetInterval(25);
  Timer5->SetEnabled(false);
  Timer5->OnTimer = [this](TObject* s) { Timer5Timer(s); };
  IdSMTP1->Port = 587;
  IdSMTP1->OnConnected = [this](TObject* s) { IdSMTP1Connected(s); };
  IdSMTP1->OnDisconnected = [this](TObject* s) { IdSMTP1Disconnected(s); };
  IdSMTP1->OnWorkBegin = [this](TObject* s) { IdSMTP1WorkBegin(s); };
  IdSMTP1->OnWorkEnd = [this](TObject* s) { IdSMTP1WorkEnd(s); };
  cree_panneau_connexion();
  // Runs after the panel is built, because several rows name controls inside it. A row whose
  // control is not found is passed over.
  for (const TexteControle& t : textes) {
    auto* c = trouve_si<TControl>(this, t.nom);
    if (!c) continue;
    const char* texte = choisit(t.texte, langue_interface);
    if (t.sorte == Bulle) {
      c->SetHint(texte);
      c->SetShowHint(true);
    } else {
      c->SetCaption(texte);
    }
  }
  // Comes last because it writes into the edits, boxes and lists made above.
  reprend_fenetre_principale();
}

// Some labels, such as Label44 and Label26, are kept in no field: they are reached only by name,
// when cree_envoi applies the texts. Positions are relative to the panel, which is passed as the
// second argument.
void TForm10::cree_panneau_connexion() {
  // Over the other controls when shown, so it is built last.
  Panel4 = cree<TPanel>(this, this, "Panel4", 96, 89, 289, 273);
  Panel4->SetCaption("");
  Panel4->SetBorderStyle(bsSingle);  // it floats over the window's other controls
  Panel4->SetVisible(false);
  TPanel* p = Panel4;
  cree<TLabel>(this, p, "Label44", 8, 12, 90, 16);
  ComboBox4 = cree<TComboBox>(this, p, "ComboBox4", 100, 8, 180, 21);
  for (const PresetSmtp& r : presets_smtp) ComboBox4->Items()->Add(r.nom);
  ComboBox4->SetText("Orange (port 587)");
  ComboBox4->OnChange = [this](TObject* s) { ComboBox4Change(s); };
  CheckBox5 = cree<TCheckBox>(this, p, "CheckBox5", 8, 38, 70, 17);
  CheckBox5->SetCaption("smtp :");
  CheckBox5->OnClick = [this](TObject* s) { CheckBox5Click(s); };
  cree<TLabel>(this, p, "Label26", 8, 60, 90, 16);
  Edit8 = cree<TEdit>(this, p, "Edit8", 100, 56, 170, 21);
  Edit8->SetVisible(false);
  Edit8->OnChange = [this](TObject* s) { Edit8Change(s); };
  Label231 = cree<TLabel>(this, p, "Label231", 274, 60, 10, 16);
  Label231->SetCaption("?");
  Label231->SetVisible(false);
  cree<TLabel>(this, p, "Label33", 8, 88, 90, 16);
  Edit22 = cree<TEdit>(this, p, "Edit22", 100, 84, 60, 21);
  Edit22->SetText("587");
  // The port and the authentication box show the preset's values and stay locked until CheckBox5
  // is ticked for a server of one's own.
  Edit22->SetEnabled(false);
  CheckBox12 = cree<TCheckBox>(this, p, "CheckBox12", 166, 86, 120, 17);
  CheckBox12->SetChecked(true);
  CheckBox12->SetEnabled(false);
  Label229 = cree<TLabel>(this, p, "Label229", 8, 116, 90, 16);
  Edit5 = cree<TEdit>(this, p, "Edit5", 100, 112, 170, 21);
  Edit5->OnChange = [this](TObject* s) { Edit5Change(s); };
  Label230 = cree<TLabel>(this, p, "Label230", 274, 116, 10, 16);
  Label230->SetCaption("?");
  Label230->SetVisible(false);
  cree<TLabel>(this, p, "Label30", 8, 144, 90, 16);
  Edit21 = cree<TEdit>(this, p, "Edit21", 100, 140, 170, 21);
  Edit21->SetPasswordChar('*');
  Edit21->OnChange = [this](TObject* s) { Edit21Change(s); };
  Label61 = cree<TLabel>(this, p, "Label61", 274, 144, 10, 16);
  Label61->SetCaption("?");
  CheckBox1 = cree<TCheckBox>(this, p, "CheckBox1", 100, 168, 150, 17);
  // Without a password there is nothing to remember; Edit21Change unlocks the box as soon as one
  // is present.
  CheckBox1->SetEnabled(false);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  SpeedButton134 = cree<TSpeedButton>(this, p, "SpeedButton134", 8, 200, 100, 25);
  SpeedButton134->OnClick = [this](TObject* s) { SpeedButton134Click(s); };
  SpeedButton139 = cree<TSpeedButton>(this, p, "SpeedButton139", 116, 200, 100, 25);
  SpeedButton139->OnClick = [this](TObject* s) { SpeedButton139Click(s); };
  SpeedButton140 = cree<TSpeedButton>(this, p, "SpeedButton140", 250, 200, 25, 25);
  SpeedButton140->SetCaption("?");
  SpeedButton140->OnClick = [this](TObject* s) { SpeedButton140Click(s); };
  SpeedButton141 = cree<TSpeedButton>(this, p, "SpeedButton141", 250, 240, 25, 25);
  SpeedButton141->SetCaption("X");
  SpeedButton141->OnClick = [this](TObject* s) { SpeedButton141Click(s); };
}

// Appends the recipients to ComboBox8 without emptying it first, so it is meant to run once per
// window; a second call would list every recipient twice.
void TForm10::reprend_fenetre_principale() {
  Edit5->SetText(utilisateur_smtp);
  // The password the main window holds: the remembered one, or the one typed there.
  Edit21->SetText(Form1 ? Form1->Edit21->Text() : mot_de_passe_utilisable(mot_de_passe_smtp));
  // The two handlers are called by hand so that the "?" marks and CheckBox1 match the texts just
  // set. They ignore their argument, so null will do.
  Edit5Change(nullptr);
  Edit21Change(nullptr);
  // Without a main window the user name and password are still filled in; the rest keeps its
  // initial state.
  if (!Form1) return;
  CheckBox1->SetChecked(Form1->CheckBox1->Checked());
  // The index is what SpeedButton134Click reads later to find the server and port, while the text
  // is what the user sees, so both are copied.
  if (auto* presets = de_form1<TComboBox>("ComboBox4")) {
    ComboBox4->SetItemIndex(presets->ItemIndex());
    ComboBox4->SetText(presets->Text());
  }
  TStrings* items = Form1->ComboBox8->Items();
  // The object attached to each row is carried along with its text.
  for (int i = 0; i < items->Count(); ++i) ComboBox8->Items()->AddObject(items->Strings(i), items->Objects(i));
  ComboBox8->SetText(Form1->ComboBox8->Text());
}

// Does nothing when there is no connection. Otherwise it disconnects first, then brings the main
// window's stored state, label and button back to the disconnected texts.
void TForm10::ferme_connexion() {
  // The connection belongs to the window; the main window no longer shows it.
  if (!IdSMTP1->Connected()) return;
  IdSMTP1->Disconnect();
  if (!Form1) return;
  Form1->texte_etat_connexion = choisit(textes_courrier::deconnecte, langue_interface);
  if (auto* l = de_form1<TLabel>("Label12")) l->SetCaption(Form1->texte_etat_connexion);
  if (auto* b = de_form1<TSpeedButton>("SpeedButton10")) b->SetCaption(choisit(textes_courrier::bouton_connexion, langue_interface));
}

// `marque` is the "?" beside the field that is missing; null shows the panel without a mark. The
// size is set again to that given at creation, and the panel is brought to the front because it
// lies over other controls.
void TForm10::montre_panneau_connexion(TLabel* marque) {
  if (marque) {
    marque->SetCaption("?");
    marque->SetVisible(true);
  }
  Panel4->SetHeight(273);
  Panel4->SetWidth(289);
  Panel4->BringToFront();
  Panel4->SetVisible(true);
}

// A choice takes effect at once in hote_smtp and IdSMTP1, before any connection. Edit22 and
// CheckBox12 are updated too, because SpeedButton134Click reads the port and the login from those
// controls.
void TForm10::ComboBox4Change(TObject*) {
  const PresetSmtp* r = preset_smtp(ComboBox4->ItemIndex());
  if (!r) return;  // the blank row sets nothing
  hote_smtp = r->hote;
  IdSMTP1->Port = r->port;
  Edit22->SetText(std::to_string(r->port));
  IdSMTP1->AuthenticationType = r->login ? atLogin : atNone;
  CheckBox12->SetChecked(r->login);
}

// Switches between a preset and a typed server: ticked, the preset list is locked and the server,
// port and authentication can be changed. The last two keep the preset's values as a starting
// point. The "?" appears only when the box is ticked and Edit8 is empty.
void TForm10::CheckBox5Click(TObject*) {
  const bool propre = CheckBox5->Checked();
  Edit8->SetVisible(propre);
  ComboBox4->SetEnabled(!propre);
  Label231->SetVisible(propre && Edit8->Text().empty());
  Edit22->SetEnabled(propre);
  CheckBox12->SetEnabled(propre);
}

void TForm10::Edit8Change(TObject*) { Label231->SetVisible(Edit8->Text().empty()); }

void TForm10::Edit5Change(TObject*) { Label230->SetVisible(Edit5->Text().empty()); }

// An empty password shows the "?" and locks CheckBox1; a single character reverses both.
void TForm10::Edit21Change(TObject*) {
  const bool vide = Edit21->Text().empty();
  Label61->SetVisible(vide);
  CheckBox1->SetEnabled(!vide);
}

// Ticking and unticking take the same path: the state of the box is handed over with the password
// as it stands at that moment.
void TForm10::CheckBox1Click(TObject*) {
  retient_mot_de_passe_smtp(CheckBox1->Checked(), Edit21->Text());
}

// envoie_paquet reads the recipients from the main window's ComboBox8, not from this one. Without
// this copy the packages would go to the recipient chosen there before.
void TForm10::ComboBox8Change(TObject*) {
  // The choice, or what was typed, is the recipient of the packages.
  if (Form1) Form1->ComboBox8->SetText(ComboBox8->Text());
}

// Only hides the panel. What was typed stays in the fields, and a preset already chosen stays in
// force.
void TForm10::SpeedButton139Click(TObject*) { Panel4->SetVisible(false); }

void TForm10::SpeedButton141Click(TObject*) { Panel4->SetVisible(false); }

void TForm10::SpeedButton140Click(TObject* Sender) {
  // The main window's help on the connection (topic 10): a fresh help window, shown modally.
  if (Form1) Form1->SpeedButton1340Click(Sender);
}

void TForm10::IdSMTP1Connected(TObject*) {
  if (auto* l = de_form1<TLabel>("Label12")) l->SetCaption(choisit(textes_courrier::connecte, langue_interface));
}

// The disconnected state is shown by ferme_connexion itself, so the event has nothing to add.
void TForm10::IdSMTP1Disconnected(TObject*) {}

void TForm10::IdSMTP1WorkBegin(TObject*) {
  Timer5->SetEnabled(true);
  ProgressBar15->SetPosition(5);
  Label213->SetCaption(choisit(textes_courrier::envoi_en_cours, langue_interface));
}

// The pause leaves the success text on screen for half a second before the timer stops.
void TForm10::IdSMTP1WorkEnd(TObject*) {
  Label213->SetCaption(choisit(textes_courrier::envoi_reussi, langue_interface));
  win32::Sleep(500);
  Timer5->SetEnabled(false);
}

// Each tick, every 25 ms, first looks for a close asked during a sending, then moves
// ProgressBar15. The bar starts again from 0 on reaching its maximum, so it shows activity and not
// the share already sent.
void TForm10::Timer5Timer(TObject*) {
  // Shown modally, the window's close box and "Sortie" only end the modal loop,
  // which waits for the sending: the sending is stopped here, at once.
  if (IdSMTP1->Busy() && ModalResult() != mrNone && !fermeture_demandee) {
    fermeture_demandee = true;
    IdSMTP1->Abort();
  }
  if (ProgressBar15->Position() >= ProgressBar15->Max()) ProgressBar15->SetPosition(0);
  // A tick handled after the timer was stopped must not make the bar visible again.
  if (Timer5->Enabled()) {
    ProgressBar15->SetVisible(true);
    ProgressBar15->StepIt();
  }
}

// Connects, or disconnects when a connection is open. The server comes from the typed fields or
// from the preset, then the required fields are checked, and an empty one reopens the panel with
// its "?". utilisateur_smtp and hote_smtp are written before the checks, so they keep the new
// values even when the attempt stops there.
void TForm10::SpeedButton134Click(TObject*) {
  utilisateur_smtp = Edit5->Text();
  bool login = false;
  int port = 0;
  if (CheckBox5->Checked()) {
    hote_smtp = Edit8->Text();
    port = entier_ou_zero(Edit22->Text());
    login = CheckBox12->Checked();
    if (hote_smtp.empty()) {
      montre_panneau_connexion(Label231);
      return;
    }
    Label231->SetVisible(false);
  } else {
    // The preset is applied again here because the row may have been copied from the main window
    // rather than chosen in this one. Its port goes into Edit22 as text and is read back just
    // below, so that a preset and the blank row share one path.
    if (const PresetSmtp* r = preset_smtp(ComboBox4->ItemIndex())) {
      hote_smtp = r->hote;
      Edit22->SetText(std::to_string(r->port));
      CheckBox12->SetChecked(r->login);
    }
    // The blank row keeps what was there.
    port = entier_ou_zero(Edit22->Text());
    login = CheckBox12->Checked();
  }
  if (Edit21->Text().empty()) {
    montre_panneau_connexion(Label61);
    return;
  }
  if (Edit5->Text().empty()) {
    montre_panneau_connexion(Label230);
    return;
  }
  auto* bouton = de_form1<TSpeedButton>("SpeedButton10");
  // With a connection open the same button closes it, and no new one is made in the same click.
  if (IdSMTP1->Connected()) {
    if (bouton) bouton->SetCaption(choisit(textes_courrier::bouton_connexion, langue_interface));
    ferme_connexion();
    return;
  }
  // Copied at each attempt and before connecting, so that the list held by the main window at that
  // moment is the one used.
  if (Form1) IdSMTP1->TrustedCertificates = Form1->IdSMTP1->TrustedCertificates;
  if (auto* attente = de_form1<TLabel>("Label84")) attente->SetVisible(false);
  // On failure the panel is left as it is, with its fields filled, so the user can correct them
  // and try again.
  if (!connecte_smtp(*IdSMTP1, hote_smtp, port, Edit5->Text(), Edit21->Text(), login)) return;
  if (Form1) Form1->texte_etat_connexion = choisit(textes_courrier::connecte, langue_interface);
  if (auto* l = de_form1<TLabel>("Label12")) l->SetCaption(choisit(textes_courrier::connecte, langue_interface));
  if (bouton) bouton->SetCaption(choisit(textes_courrier::bouton_deconnexion, langue_interface));
  Panel4->SetVisible(false);
}

// Sends the package named by nom_zip_envoi, which the caller sets beforehand along with the
// numbered subject in Edit10. Returns 0 when sent, 1 when there is no connection or no main
// window, and 2 when the date cannot be read, the send fails or a close was asked. The caller goes
// on to the next package after 1 and ends the mailing after 2.
int TForm10::envoie_paquet() {
  volume_envoi_ko = cumul_paquets_ko;
  if (!IdSMTP1->Connected() || !Form1) {
    Timer5->SetEnabled(false);
    ProgressBar15->SetEnabled(false);
    ProgressBar15->SetVisible(false);
    ProgressBar15->SetPosition(0);
    message_langue(textes_courrier::non_connecte, titre_message, MB_OK | MB_ICONINFORMATION);
    return 1;
  }
  TForm1& f = *Form1;
  DateCourrier date;
  // The date is read only to check it: an unreadable one stops the mailing, but the value is not
  // put into the message.
  if (!lit_date_courrier(f.Edit11->Text(), date)) {
    message_langue(std::string(choisit(date_invalide, langue_interface)) + f.Edit11->Text(), titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return 2;
  }
  // The same message object serves for every package. The body lines are appended below, so
  // without this the second package would carry the text twice.
  IdMessage1.Clear();
  IdMessage1.From = f.ComboBox11->Text();
  IdMessage1.Recipients = decoupe_destinataires(f.ComboBox8->Text());
  // By now Edit10 holds the numbered subject of this package, not the one the user typed.
  if (auto* objet = de_form1<TEdit>("Edit10")) IdMessage1.Subject = objet->Text();
  // The Date header is the moment of sending, as the mail tab's: midnight of
  // the typed day would sort the message out of order in the recipient's mailbox.
  for (int i = 0; i < f.Memo4->Lines()->Count(); ++i) IdMessage1.Body.push_back(f.Memo4->Lines()->Strings(i));
  // Set to 1 as soon as the main window's list has a row, whether or not it is checked.
  f.pieces_presentes = f.CheckListBox2->Items()->Count() > 0 ? 1 : 0;
  // By its absolute path, whatever folder is current.
  IdMessage1.Attachments = {joint(dossier_liste_archives(), nom_zip_envoi)};
  try {
    // IdSMTP1WorkBegin, IdSMTP1WorkEnd and the timer act while this call runs, and a close during
    // it ends in the handler below. Only EIdSMTPError is caught here; another exception would
    // leave the method.
    IdSMTP1->Send(IdMessage1);
  } catch (const EIdSMTPError& e) {
    Timer5->SetEnabled(false);
    // Stopped for a close: no message, the window goes.
    if (fermeture_demandee) return 2;
    message_langue(std::string(choisit(textes_courrier::echec_envoi, langue_interface)) +
                       texte_raison(raison_smtp(e.raison), e.reponse_refus, langue_interface),
                   titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return 2;
  }
  return 0;
}

// Sends the packages one after the other, then records the mailing once. nombre_paquets,
// objet_memorise and the files in liste_archives must be ready before the click.
void TForm10::SpeedButton133Click(TObject*) {
  paquets_envoyes = 0;
  Label213->SetCaption(choisit(textes_courrier::preparation_envoi, langue_interface));
  Label232->SetCaption("...");
  ProgressBar14->SetPosition(0);
  ProgressBar15->SetPosition(0);
  ProgressBar14->SetVisible(true);
  ProgressBar15->SetVisible(true);
  // One step per package sent: with 3 packages the maximum is 3 and the bar is full after the
  // third success.
  ProgressBar14->SetMax(nombre_paquets);
  Label211->SetVisible(true);
  Label232->SetVisible(true);
  // Tested once before the loop, since envoie_paquet would otherwise show the same message for
  // each package. The connection panel is opened so that the user can connect and click again.
  if (!IdSMTP1->Connected()) {
    message_langue(textes_courrier::non_connecte, titre_message, MB_OK | MB_ICONINFORMATION);
    Panel4->SetBounds(96, 89, 289, 273);
    Panel4->BringToFront();
    Panel4->SetVisible(true);
    Label211->SetVisible(false);
    Label232->SetVisible(false);
    return;
  }
  // Locked during the mailing: a second click must not start another loop, and the recipient is
  // read again for every package, so changing it midway would split the packages between two
  // people.
  SpeedButton133->SetEnabled(false);
  ComboBox8->SetEnabled(false);
  Label213->SetCaption(choisit(textes_courrier::envoi_en_cours, langue_interface));
  auto* objet = de_form1<TEdit>("Edit10");
  const std::string total = std::to_string(nombre_paquets);
  // The subject of the last package that went out, kept for the record made at the end; it stays
  // empty when none did.
  std::string dernier_objet;
  for (int i = 1; i <= nombre_paquets; ++i) {
    nom_zip_envoi = nom_paquet(i);
    // Built from objet_memorise each time and not from Edit10, where the numbers would pile up.
    // With "Photos" and 3 packages, the second gives "Photos (2/3)".
    const std::string numerote = objet_memorise + " (" + std::to_string(i) + "/" + total + ")";
    if (objet) objet->SetText(numerote);
    // Packages count from 1 and list rows from 0, hence i - 1. The test covers a list with fewer
    // rows than packages.
    if (ListBox13 && i - 1 < ListBox13->Items()->Count()) ListBox13->SetItemIndex(i - 1);
    const int r = envoie_paquet();
    // A close leaves the loop without the one-second pause below.
    if (fermeture_demandee) break;
    if (r == 0) {
      ++paquets_envoyes;
      dernier_objet = numerote;
      ProgressBar14->StepIt();
      Label213->SetCaption(std::string(choisit(envoi_fait, langue_interface)) + std::to_string(i) +
                           choisit(sur, langue_interface) + total + choisit(succes, langue_interface));
      Label232->SetCaption("( " + std::to_string(i) + " / " + total + " )");
    }
    // The full bar stays for one second, then is emptied for the next package.
    ProgressBar15->SetPosition(ProgressBar15->Max());
    win32::Sleep(1000);
    ProgressBar15->SetPosition(0);
    // A refused message or date ends the mailing; a lost connection only skips.
    if (r == 2) {
      // The mailing ended: the status says no sending is under way, as the mail tab's does.
      Label213->SetCaption("...");
      break;
    }
  }
  // Packages that went out before the close are still recorded. The client is no longer busy at
  // this point, so OnCloseQuery lets this second Close through.
  if (fermeture_demandee) {
    if (paquets_envoyes > 0 && Form1) Form1->enregistre_envoi(" [", dernier_objet);
    SpeedButton133->SetEnabled(true);
    ComboBox8->SetEnabled(true);
    Close();
    return;
  }
  // What went out, not what was planned.
  ProgressBar14->SetPosition(paquets_envoyes);
  // With 5 packages and the third refused, paquets_envoyes is 2 and the label reads "( 2 / 5 )"
  // for one second before it is hidden.
  Label232->SetCaption("( " + std::to_string(paquets_envoyes) + " / " + total + " )");
  win32::Sleep(1000);
  ProgressBar14->SetPosition(0);
  ProgressBar15->SetPosition(0);
  ProgressBar14->SetVisible(false);
  ProgressBar15->SetVisible(false);
  Label211->SetVisible(false);
  Label232->SetVisible(false);
  // One record for the whole mailing, under the subject of the last package sent; none when
  // nothing went out.
  if (paquets_envoyes > 0 && Form1) Form1->enregistre_envoi(" [", dernier_objet);
  SpeedButton133->SetEnabled(true);
  ComboBox8->SetEnabled(true);
}

}  // namespace ostrel
