/*
 * Runs the edition's mail panel: it connects to an SMTP server, checks and sends the message on
 * the form, and shows progress and failures. One PanneauMailBrisane object, owned by the main
 * window, holds the SMTP component and the state shared by the handlers, such as the current host,
 * the connection text and the pending close. applique_panneau_mail_brisane creates it and wires
 * the events. A send needs an open connection, so the buttons lead through connecte first and then
 * SpeedButton7Click, which calls envoie. The component's events update the labels, and success
 * also records the mail in the history.
 */
#include "editions/brisane/PanneauMailBrisane.h"

#include <string>

#include "editions/brisane/HistoriqueBrisane.h"
#include "editions/brisane/TextesMailBrisane.h"
#include "family/ChampSecret.h"
#include "family/FournisseursSmtp.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "family/QuestionsSmtp.h"
#include "family/RaisonsEchec.h"
#include "family/Ressource.h"
#include "mail/Courrier.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

namespace tc = textes_courrier;
namespace tb = textes_mail_brisane;

// The object is given this name in its constructor and found again by it in panneau_mail_brisane.
constexpr const char* NomPanneau = "PanneauMailBrisane";
// The confirmation is asked above this weight; exactly 5000 passes without a question.
constexpr float PoidsAverti = 5000.0f;  // KB

const char* t(const Texte3& x) { return choisit(x, langue_interface); }

// Gives null when nothing suitable is found, so the helpers below test the result and skip a
// missing control.
template <class T>
T* trouve(TForm1& f, const char* nom) { return trouve_si<T>(&f, nom); }

void legende(TForm1& f, const char* nom, const std::string& texte) {
  if (auto* l = trouve<TLabel>(f, nom)) l->SetCaption(texte);
}

void visible(TForm1& f, const char* nom, bool v) {
  if (auto* c = trouve<TControl>(f, nom)) c->SetVisible(v);
}

void actif(TForm1& f, const char* nom, bool a) {
  if (auto* c = trouve<TControl>(f, nom)) c->SetEnabled(a);
}

// A missing box counts as unticked.
bool coche(TForm1& f, const char* nom) {
  auto* c = trouve<TCheckBox>(f, nom);
  return c && c->Checked();
}

// A missing field reads as empty, which the callers treat like a field left blank.
std::string texte(TForm1& f, const char* nom) {
  auto* e = trouve<TEdit>(f, nom);
  return e ? e->Text() : std::string();
}

// A name of the collection folder, or an absolute path kept as it is.
std::string absolu(const std::string& dossier, const std::string& nom) {
  // With the folder "/p/Images", "a.jpg" becomes "/p/Images/a.jpg" while "/q/a.jpg" stays as it
  // is. The test for an empty name comes first because it guards the access to the first
  // character.
  return !nom.empty() && nom[0] == '/' ? nom : dossier + "/" + nom;
}

// Panel4 holds only what this edition's connection needs: the provider, the
// own server, the password (Edit5) and its "Mémoriser".
void dispose_panneau_connexion(TForm1& f) {
  for (const char* n : {"Label33", "Edit22", "CheckBox12", "Label27", "Edit21", "Label230", "Label231"})
    visible(f, n, false);
  auto place = [&f](const char* nom, int l, int t, int w, int h) {
    if (auto* c = trouve<TControl>(f, nom)) c->SetBounds(l, t, w, h);
  };
  place("Label44", 8, 12, 80, 13);
  place("ComboBox4", 92, 8, 117, 21);
  place("CheckBox5", 8, 36, 60, 17);
  place("Label26", 8, 60, 90, 13);
  place("Edit8", 100, 56, 109, 21);
  place("Label30", 8, 88, 80, 13);
  place("Edit5", 92, 84, 104, 21);
  place("Label61", 200, 88, 12, 13);
  place("CheckBox1", 92, 110, 117, 17);
  place("SpeedButton6", 8, 136, 96, 25);
  place("SpeedButton9", 112, 136, 96, 25);
  place("SpeedButton1340", 186, 168, 23, 22);
  place("Label60", 8, 172, 60, 13);
  legende(f, "Label30", "Mot Passe :");
  f.Edit5->SetPasswordChar('*');
  // Disabled in the form; CheckBox5 enables it, so that the own server can be typed.
  actif(f, "Edit8", false);
  visible(f, "Edit8", false);
  visible(f, "Label61", false);
  visible(f, "Label60", false);
  legende(f, "Label84", "Wait...");
  visible(f, "Label84", false);
  if (auto* c = trouve<TComboBox>(f, "ComboBox4")) {
    // The list is rebuilt in the order of noms_fournisseurs, because connecte passes the selected
    // index straight to serveur_fournisseur.
    c->Items()->Clear();
    for (const char* nom : noms_fournisseurs) c->Items()->Add(nom);
    // The first provider is also the host set by the constructor, so the list and the host agree
    // at start.
    c->SetItemIndex(0);
  }
}

}  // namespace

// The window is passed as owner, so it destroys this object along with its other components; the
// handlers can therefore keep plain pointers to it.
PanneauMailBrisane::PanneauMailBrisane(TForm1& fenetre) : TComponent(&fenetre), f(fenetre) {
  nom_libre(&fenetre, NomPanneau);
  SetName(NomPanneau);
  hote = serveur_fournisseur(0);
}

// Null when the window has no component of that name or when it is of another class.
PanneauMailBrisane* panneau_mail_brisane(TForm1& f) {
  return dynamic_cast<PanneauMailBrisane*>(f.FindComponent(NomPanneau));
}

// The text is kept as well as shown, because other events write to Label12 too and
// SpeedButton8Click restores it from this copy.
void PanneauMailBrisane::etat_connexion(const std::string& texte) {
  statut_connexion = texte;
  legende(f, "Label12", texte);
}

// The timer stops before the bar is reset, so that no later tick moves it again. The send buttons
// are left to fin_envoi.
void PanneauMailBrisane::arrete_progression() {
  if (Timer5) Timer5->SetEnabled(false);
  if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) {
    b->SetEnabled(false);
    b->SetPosition(0);
  }
}

// Puts the send controls back at rest. It follows a finished send, an exception and an attempt
// without a connection, so it must not assume that a send really began.
void PanneauMailBrisane::fin_envoi() {
  if (Timer5) Timer5->SetEnabled(false);
  if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) b->SetPosition(0);
  actif(f, "SpeedButton7", true);
  actif(f, "SpeedButton15", false);
}

void PanneauMailBrisane::ouvre_panneau(bool depuis_panneau, int hauteur) {
  auto* p = trouve<TPanel>(f, "Panel4");
  if (!p) return;
  // Inside the connection panel the position is fixed; otherwise it shifts with the window. The
  // division is on integers: a width of 1018 gives 220, 1218 gives 200 / 20 + 220 = 230, and 1030
  // still gives 220.
  if (depuis_panneau) p->SetBounds(224, 16, 217, hauteur);
  else p->SetBounds((f.Width() - 1018) / 20 + 220, 40, 217, hauteur);
  p->SetVisible(true);
}

// Connects, or disconnects when a connection is already open. The flag tells which button was
// pressed: it decides where the panel opens and which waiting label is used.
void PanneauMailBrisane::connecte(bool depuis_panneau) {
  if (NMSMTP1.Busy()) return;
  if (coche(f, "CheckBox5")) {
    hote = texte(f, "Edit8");
    // Without a server name there is nothing to connect to, so the panel is opened for the user to
    // type one.
    if (hote.empty()) {
      ouvre_panneau(depuis_panneau, depuis_panneau ? 209 : 210);
      return;
    }
  } else {
    if (depuis_panneau) {
      // Here the panel is already in front of the user, so a question mark beside the password
      // field replaces opening it.
      if (f.Edit5->Text().empty()) {
        legende(f, "Label61", "?");
        visible(f, "Label61", true);
        return;
      }
      visible(f, "Label60", true);
    }
    // A name typed into the list selects no preset: the last host stays.
    auto* liste = trouve<TComboBox>(f, "ComboBox4");
    // The index is -1 for a typed name and also when the list is missing; the range test keeps
    // both away from the preset table.
    const int k = liste ? liste->ItemIndex() : -1;
    if (k >= 0 && k < NombreFournisseurs) hote = serveur_fournisseur(k);
  }
  auto* bouton = trouve<TSpeedButton>(f, "SpeedButton10");
  // The same button serves both directions, so the caption and the stored status are switched back
  // before the connection is dropped.
  if (NMSMTP1.Connected()) {
    etat_connexion(t(tc::deconnecte));
    if (bouton) bouton->SetCaption(t(tc::bouton_connexion));
    if (f.Timer1) f.Timer1->SetEnabled(false);
    if (auto* b = trouve<TProgressBar>(f, "ProgressBar2")) {
      b->SetEnabled(false);
      b->SetPosition(0);
    }
    NMSMTP1.Disconnect();
    return;
  }
  // The host text may carry a port, so it is split before the component receives the two parts.
  const AdresseServeur serveur = decoupe_serveur(hote);
  NMSMTP1.Host = serveur.hote;
  NMSMTP1.Port = serveur.port;
  // The sender address is the login name; Edit5 goes only into AUTH.
  NMSMTP1.UserID = f.ComboBox11->Text();
  NMSMTP1.Password = f.Edit5->Text();
  // Plain login is permitted just when serveur_local accepts the host part, and the value is set
  // anew for each connection so that it follows a change of server.
  NMSMTP1.AllowPlainLogin = serveur_local(serveur.hote);
  // This also catches the panel button with an own server, a path that skips the earlier password
  // test.
  if (f.Edit5->Text().empty()) {
    ouvre_panneau(depuis_panneau, 209);
    return;
  }
  const char* attente = depuis_panneau ? "Label60" : "Label84";
  visible(f, attente, true);
  try {
    // A refused connection arrives as ENMSMTPError. The waiting label is hidden before the message
    // box opens, and the reason is read from the component. Exceptions of other types pass on to
    // the caller.
    NMSMTP1.Connect();
  } catch (const ENMSMTPError&) {
    visible(f, attente, false);
    message_langue(std::string(t(tc::connexion_impossible)) +
                       texte_raison(raison_smtp(NMSMTP1.LastReason()), NMSMTP1.LastRefusal(), langue_interface),
                   tb::titre_brisane, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Reached when Connect has returned without an exception; from here on the button offers to
  // disconnect.
  etat_connexion(t(tc::connecte));
  if (bouton) bouton->SetCaption(t(tc::bouton_deconnexion));
  visible(f, "Panel4", false);
  visible(f, attente, false);
}

void PanneauMailBrisane::SpeedButton10Click(TObject*) { connecte(false); }

void PanneauMailBrisane::SpeedButton6Click(TObject*) { connecte(true); }

void PanneauMailBrisane::Paramtresdeconnexion1Click(TObject*) {
  // The mail page must be in front for the panel to be seen.
  f.PageControl2->SetActivePage(f.TabSheet2);
  if (auto* p = trouve<TPanel>(f, "Panel4")) {
    p->SetBounds((f.Width() - 1018) / 20 + 220, 40, 217, 210);
    p->SetVisible(true);
  }
}

// Ticking the box shows and enables the own-server field. connecte reads the same box to choose
// between that field and the provider list.
void PanneauMailBrisane::CheckBox5Click(TObject*) {
  const bool propre = coche(f, "CheckBox5");
  visible(f, "Edit8", propre);
  actif(f, "Edit8", propre);
  if (auto* memos = trouve<TControl>(f, "PageControl5")) memos->SetBounds(271, 0, 500, 729);
}

// An empty password cannot be remembered, so the box is enabled only while the field has text.
void PanneauMailBrisane::Edit5Change(TObject*) { f.CheckBox1->SetEnabled(!f.Edit5->Text().empty()); }

void PanneauMailBrisane::CheckBox1Click(TObject*) {
  // Kept protected by the store's writer, at the close.
  const bool garde = f.CheckBox1->Checked();
  // The password is copied at the moment of the click. Unticking empties the copy and resets the
  // flag together, so neither is left behind without the other.
  mot_de_passe_smtp = garde ? f.Edit5->Text() : std::string();
  memorise_mot_de_passe = garde ? 1 : 0;
}

// The checks run in order: weight, archive, recipient, sender, connection. Those that fail return
// before envoie, so the message in the component is not touched until everything has been
// accepted.
void PanneauMailBrisane::SpeedButton7Click(TObject*) {
  // The window can still react during a send, so a second press has to be turned away here.
  if (NMSMTP1.Busy()) return;
  // 1.
  if (f.poids_pieces_jointes > PoidsAverti &&
      message_langue(tb::trop_volumineux, tb::titre_volumineux, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // 2.
  visible(f, "Label19", false);
  // Marks from an earlier attempt are cleared before the addresses are checked again.
  visible(f, "Label18", false);
  legende(f, "Label55", t(tc::preparation_envoi));
  // 3.
  auto* zip = trouve<TRadioButton>(f, "RadioButton2");
  // The question is asked when the file list has changed since the archive was chosen. Yes runs
  // the form's RadioButton2Click before going on; no continues with the archive as it stands.
  if (zip && zip->Checked() && f.liste_pieces_modifiee &&
      message_langue(tc::zip_perime, tc::titre_corriv, MB_YESNO | MB_ICONQUESTION) == IDYES)
    f.RadioButton2Click(&f);
  // 4.
  auto mauvaise = [](const std::string& a) {
    return a.find('@') == std::string::npos || a.find('.') == std::string::npos;
  };
  const std::string destinataire = f.ComboBox8->Text();
  if (destinataire.empty() || mauvaise(destinataire)) {
    legende(f, "Label19", t(destinataire.empty() ? tc::adresse_vide : tc::invalide));
    visible(f, "Label19", true);
    legende(f, "Label55", "...");
    return;
  }
  // 5. A sender without "@" leaves the preparation text, as the form always did.
  const std::string expediteur = f.ComboBox11->Text();
  if (expediteur.empty() || mauvaise(expediteur)) {
    legende(f, "Label18", t(expediteur.empty() ? tc::emetteur_vide : tc::invalide));
    visible(f, "Label18", true);
    // An empty sender or "a@b" puts the dots back; "ab" keeps the preparation text.
    if (expediteur.find('@') != std::string::npos || expediteur.empty()) legende(f, "Label55", "...");
    return;
  }
  // 6.
  if (!NMSMTP1.Connected()) {
    if (Timer5) Timer5->SetEnabled(false);
    if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) {
      b->SetEnabled(false);
      b->SetVisible(false);
      b->SetPosition(0);
    }
    ShowMessage(t(tc::non_connecte));
    legende(f, "Label55", "...");
    // Starts a connection, but the send is not resumed afterwards: the user presses the send
    // button again once connected.
    SpeedButton10Click(&f);
    fin_envoi();
    return;
  }
  // Whatever envoie throws, the buttons are restored first and the exception then goes on
  // unchanged.
  try {
    envoie();
  } catch (...) {
    fin_envoi();
    throw;
  }
  fin_envoi();
  // The window was closed during the send: it goes now.
  if (fermeture_apres_envoi) {
    // The flag is cleared before closing, so the request is used once. The component is no longer
    // busy at this point, so the close handler lets the call through to the earlier handler.
    fermeture_apres_envoi = false;
    f.Close();
  }
}

// Fills the component's message and sends it. The caller has already checked both addresses and
// the connection.
void PanneauMailBrisane::envoie() {
  // 7.
  TPostMessage& m = NMSMTP1.PostMessage;
  m.FromAddress = f.ComboBox11->Text();
  m.FromName = f.Edit9->Text();
  m.ReplyTo = f.ComboBox11->Text();
  m.ToAddress = {f.ComboBox8->Text()};
  // The message object is reused from one send to the next, so the lists are emptied before they
  // are filled; otherwise old lines or attachments would go out again.
  m.ToCarbonCopy.clear();
  m.Subject = texte(f, "Edit10");
  m.Date = f.Edit11->Text();
  m.Body.clear();
  for (int i = 0; i < f.Memo4->Lines()->Count(); ++i) m.Body.push_back(f.Memo4->Lines()->Strings(i));
  m.Attachments.clear();
  // While the send lasts, the cancel button is available and the send button is not.
  actif(f, "SpeedButton15", true);
  actif(f, "SpeedButton7", false);
  // Every attachment goes by its absolute path; the folders the form made
  // current for them are left again at the end.
  RetourDossierProgramme retour;
  auto* separes = trouve<TRadioButton>(f, "RadioButton1");
  auto* zip = trouve<TRadioButton>(f, "RadioButton2");
  // With separate files chosen but an empty list, no attachment is added from this branch and the
  // mail can go as text alone.
  if (separes && separes->Checked() && f.CheckListBox2->Items()->Count() > 0) {
    // 8.
    std::string dossier = dossier_installation + "/Images/" + annee_courante;
    const int k = f.ListBox3->ItemIndex();
    // Index 0 and no selection (-1) both mean the year's own folder. With year "2014" and the
    // third line "Mer" selected, the folder ends in "/Images/2014/Mer".
    if (k > 0) dossier += "/" + f.ListBox3->Items()->Strings(k);
    win32::SetCurrentDir(dossier);
    // The hidden list receives the same absolute paths as the message; it is emptied first so that
    // it matches this send.
    auto* cachee = trouve<TListBox>(f, "ListBox10");
    if (cachee) cachee->Items()->Clear();
    for (int i = 0; i < f.CheckListBox2->Items()->Count(); ++i) {
      if (!f.CheckListBox2->Checked(i)) continue;
      const std::string chemin = absolu(dossier, f.CheckListBox2->Items()->Strings(i));
      if (cachee) cachee->Items()->Add(chemin);
      m.Attachments.push_back(chemin);
    }
  } else if (zip && zip->Checked()) {
    // 9.
    const std::string dossier = dossier_installation + "/Expeditions";
    win32::SetCurrentDir(dossier);
    // A known archive path is used as it is; otherwise the message's archive name is looked for in
    // the Expeditions folder.
    m.Attachments.push_back(f.zip_courrier.empty() ? absolu(dossier, f.nom_zip_message) : f.zip_courrier);
  }
  // 10.
  if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) {
    b->SetPosition(0);
    b->SetVisible(true);
  }
  // Comes last, once the message is complete. The handlers wired below report the outcome, and the
  // caller restores the buttons when this returns.
  NMSMTP1.SendMail();
}

// Starts a new message by running the main window's own handler between a save and a restore of
// what this edition wants kept.
void PanneauMailBrisane::SpeedButton8Click(TObject* Sender) {
  if (NMSMTP1.Busy()) return;
  NMSMTP1.ClearParameters();
  // The main window's new message, but for the date, which only a successful
  // send changes, and "Envoyer", which it leaves as it is.
  const std::string date = f.Edit11->Text();
  auto* envoyer = trouve<TControl>(f, "SpeedButton7");
  const bool envoyer_actif = envoyer && envoyer->Enabled();
  // The date and the state of the send button must be read before this call, since it changes
  // them.
  f.SpeedButton8Click(Sender);
  f.Edit11->SetText(date);
  if (envoyer) envoyer->SetEnabled(envoyer_actif);
  if (auto* memo = trouve<TMemo>(f, "Memo2")) memo->Lines()->Clear();
  actif(f, "SpeedButton15", false);
  if (f.Timer1) f.Timer1->SetEnabled(false);
  visible(f, "ProgressBar1", false);
  legende(f, "Label23", "0");
  // The connection is not affected by a new message, so its last status is shown again.
  legende(f, "Label12", statut_connexion);
}

void PanneauMailBrisane::SpeedButton15Click(TObject*) {
  NMSMTP1.ClearParameters();
  actif(f, "SpeedButton15", false);
  actif(f, "SpeedButton7", true);
}

// Animates the bar, starting again from 0 when it reaches 100. The step depends on the timer still
// being enabled, so a tick handled after the stop does not advance the bar.
void PanneauMailBrisane::Timer5Timer(TObject*) {
  auto* b = trouve<TProgressBar>(f, "ProgressBar3");
  if (!b) return;
  if (b->Position() >= 100) b->SetPosition(0);
  if (Timer5 && Timer5->Enabled()) b->StepIt();
  b->SetVisible(true);
}

// Deliberately without effect: it takes the place of the handler Timer1 had on the form.
void PanneauMailBrisane::Timer1Timer(TObject*) {}

// Changes the label alone; connecte stores the status when Connect returns.
void PanneauMailBrisane::NMSMTP1Connect(TObject*) { legende(f, "Label12", t(tc::connecte)); }

// The bar starts at 5 so that some progress is seen before the first tick.
void PanneauMailBrisane::NMSMTP1SendStart(TObject*) {
  if (Timer5) Timer5->SetEnabled(true);
  if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) {
    b->SetEnabled(true);
    b->SetPosition(5);
  }
  legende(f, "Label55", t(tc::envoi_en_cours));
}

void PanneauMailBrisane::montre_succes() {
  legende(f, "Label55", t(tc::envoi_reussi));
  if (auto* b = trouve<TProgressBar>(f, "ProgressBar3")) {
    b->SetPosition(100);
    b->StepIt();
    if (Timer5) Timer5->SetEnabled(false);
    b->SetPosition(0);
  }
}

// The one event that writes to the history, so failed sends leave no entry.
void PanneauMailBrisane::NMSMTP1Success(TObject*) {
  montre_succes();
  enregistre_envoi_brisane(f);
}

void PanneauMailBrisane::NMSMTP1Failure(TObject*) {
  arrete_progression();
  legende(f, "Label12", t(tc::echec));
  // Why, in the user's language, where the send's state is shown.
  const std::string pourquoi =
      texte_raison(raison_smtp(NMSMTP1.LastReason()), NMSMTP1.LastRefusal(), langue_interface);
  // Without a known reason Label55 keeps its text, rather than being blanked.
  if (!pourquoi.empty()) legende(f, "Label55", pourquoi);
}

void PanneauMailBrisane::NMSMTP1EncodeStart(TObject*, const std::string&) {}

void PanneauMailBrisane::NMSMTP1EncodeEnd(TObject*, const std::string&) {}

void PanneauMailBrisane::NMSMTP1RecipientNotFound(TObject*, const std::string& Address) {
  arrete_progression();
  // No blank between the word and the address.
  legende(f, "Label12", std::string(t(tc::destinataire_avant)) + Address + t(tc::destinataire_apres));
}

void PanneauMailBrisane::NMSMTP1AttachmentNotFound(TObject*, const std::string& FileName) {
  arrete_progression();
  legende(f, "Label55", std::string(tb::fichier_attache) + FileName + tb::non_trouve);
}

// Handled is set when the password has been asked for again with success; otherwise the
// component's own value is left alone.
void PanneauMailBrisane::NMSMTP1AuthenticationFailed(TObject*, bool& Handled) {
  arrete_progression();
  if (redemande_mot_de_passe(NMSMTP1)) Handled = true;
}

// Follows the same rule as the password: the component is told to go on when the missing header
// field, identified by hiType, has been supplied.
void PanneauMailBrisane::NMSMTP1HeaderIncomplete(TObject*, bool& Handled, int hiType) {
  arrete_progression();
  if (complete_entete(NMSMTP1, hiType)) Handled = true;
}

// Called once the form's controls are loaded. The object comes first because each handler below
// captures it.
void applique_panneau_mail_brisane(TForm1& f) {
  auto* p = new PanneauMailBrisane(f);
  dispose_panneau_connexion(f);

  p->Timer5 = composant<TTimer>(&f, "Timer5");
  // The timer stays off until NMSMTP1SendStart; it then ticks every 25 ms, or 40 times a second.
  p->Timer5->SetEnabled(false);
  p->Timer5->SetInterval(25);
  p->Timer5->OnTimer = [p](TObject* s) { p->Timer5Timer(s); };
  if (f.Timer1) f.Timer1->OnTimer = [p](TObject* s) { p->Timer1Timer(s); };

  TNMSMTP& smtp = p->NMSMTP1;
  // A starting value: connecte replaces it with the port taken from the server text.
  smtp.Port = 25;
  smtp.EncodeType = uuMime;
  smtp.SubType = mtPlain;
  smtp.OnConnect = [p](TObject* s) { p->NMSMTP1Connect(s); };
  smtp.OnSendStart = [p](TObject* s) { p->NMSMTP1SendStart(s); };
  smtp.OnSuccess = [p](TObject* s) { p->NMSMTP1Success(s); };
  smtp.OnFailure = [p](TObject* s) { p->NMSMTP1Failure(s); };
  smtp.OnEncodeStart = [p](TObject* s, const std::string& n) { p->NMSMTP1EncodeStart(s, n); };
  smtp.OnEncodeEnd = [p](TObject* s, const std::string& n) { p->NMSMTP1EncodeEnd(s, n); };
  smtp.OnRecipientNotFound = [p](TObject* s, const std::string& a) { p->NMSMTP1RecipientNotFound(s, a); };
  smtp.OnAttachmentNotFound = [p](TObject* s, const std::string& n) { p->NMSMTP1AttachmentNotFound(s, n); };
  smtp.OnAuthenticationFailed = [p](TObject* s, bool& h) { p->NMSMTP1AuthenticationFailed(s, h); };
  smtp.OnHeaderIncomplete = [p](TObject* s, bool& h, int k) { p->NMSMTP1HeaderIncomplete(s, h, k); };

  // Binds a button to a member function by name; a control missing from the form is skipped.
  auto clic = [&f, p](const char* nom, void (PanneauMailBrisane::*h)(TObject*)) {
    if (auto* c = trouve<TControl>(f, nom)) c->OnClick = [p, h](TObject* s) { (p->*h)(s); };
  };
  clic("SpeedButton10", &PanneauMailBrisane::SpeedButton10Click);
  clic("SpeedButton6", &PanneauMailBrisane::SpeedButton6Click);
  clic("CheckBox5", &PanneauMailBrisane::CheckBox5Click);
  clic("CheckBox1", &PanneauMailBrisane::CheckBox1Click);
  clic("SpeedButton7", &PanneauMailBrisane::SpeedButton7Click);
  clic("SpeedButton8", &PanneauMailBrisane::SpeedButton8Click);
  clic("SpeedButton15", &PanneauMailBrisane::SpeedButton15Click);
  if (auto* menu = trouve<TMenuItem>(f, "Paramtresdeconnexion1"))
    menu->OnClick = [p](TObject* s) { p->Paramtresdeconnexion1Click(s); };
  // The main window's password field is not this edition's.
  f.Edit21->OnChange = nullptr;
  // The old handler was removed just before, so emptying the field cannot trigger it.
  f.Edit21->SetText("");
  f.Edit5->OnChange = [p](TObject* s) { p->Edit5Change(s); };
  // The remembered login, back in the field it came from.
  f.Edit5->SetText(memorise_mot_de_passe == 1 ? mot_de_passe_utilisable(mot_de_passe_smtp) : std::string());
  // Called directly so that CheckBox1 gets its right state even if setting the text raised no
  // change event.
  p->Edit5Change(&f);
  legende(f, "Label12", p->statut_connexion);

  // A close during a send stops the send first; the window goes once it has given the hand back.
  auto fermeture = f.OnClose;
  // The earlier close handler is captured by value and called when no send is running. During a
  // send the close is refused with caNone and noted in the flag, which SpeedButton7Click reads
  // after the send; destroying the window at once would remove the object whose code is still
  // running.
  f.OnClose = [p, fermeture](TObject* s, TCloseAction& a) {
    if (p->NMSMTP1.Busy()) {
      p->NMSMTP1.Abort();
      p->fermeture_apres_envoi = true;
      a = caNone;
      return;
    }
    if (fermeture) fermeture(s, a);
  };

  applique_historique_brisane(f);
}

}  // namespace ostrel
