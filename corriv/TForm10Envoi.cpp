// The sending tab: server, connection, the send checks and the component's events.
#include "corriv/Fournisseurs.h"
#include "corriv/TForm10.h"
#include "corriv/TextesCorriv.h"
#include "family/QuestionsSmtp.h"
#include "family/RaisonsEchec.h"
#include "family/Messages.h"

namespace corriv {

namespace {

// The language is read at the call, so a caption set earlier keeps its old wording until something
// sets it again.
const char* t(const Texte3& x) { return ostrel::choisit(x, ostrel::langue_interface); }

}  // namespace

// Joins two sources: the component's last reason code, mapped by raison_smtp, and the server's own
// refusal text. NMSMTP1Failure allows for an empty result.
std::string TForm10::raison() const {
  return ostrel::texte_raison(ostrel::raison_smtp(NMSMTP1->LastReason()), NMSMTP1->LastRefusal(),
                              ostrel::langue_interface);
}

// Brackets Connect and SendMail. The three button handlers below test occupe_ on entry, so a call
// left without its occupation(false) would lock them out for good.
void TForm10::occupation(bool o) {
  occupe_ = o;
  // Commands that would re-enter the component wait for it.
  for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
    c->SetEnabled(!o);
  sortie->SetEnabled(!o);
}

void TForm10::arrete_progression() {
  Timer1->SetEnabled(false);
  ProgressBar1->SetEnabled(false);
  ProgressBar1->SetPosition(0);
}

void TForm10::ComboBox1Change(TObject*) {
  if (ComboBox1->ItemIndex() >= 0) Edit1->SetText(serveur_fournisseur(ComboBox1->ItemIndex()));
}

// Chooses where the server name comes from: Edit8 when ticked, the provider list otherwise. Both
// end up in Edit1, the one field the connection reads.
void TForm10::CheckBox3Click(TObject* s) {
  if (CheckBox3->Checked()) {
    ComboBox1->SetEnabled(false);
    Edit8->SetEnabled(true);
    Edit1->SetText(Edit8->Text());
  } else {
    ComboBox1->SetEnabled(true);
    Edit8->SetEnabled(false);
    ComboBox1Change(s);
  }
}

void TForm10::SpeedButton1Click(TObject* s) {
  if (occupe_) return;
  // Edit1 is filled again here because CheckBox3Click copies Edit8 just once, and Edit8 stays open
  // to typing after that.
  if (CheckBox3->Checked()) Edit1->SetText(Edit8->Text());
  else if (ComboBox1->ItemIndex() >= 0) Edit1->SetText(serveur_fournisseur(ComboBox1->ItemIndex()));
  if (NMSMTP1->Connected()) {
    Label8->SetCaption(t(textes::deconnecte_etat));
    // memoire_etat keeps the connection state apart from Label8, which send events overwrite;
    // SpeedButton3Click puts it back.
    memoire_etat = Label8->Caption();
    SpeedButton1->SetCaption(t(textes::bouton_connexion));
    arrete_progression();
    NMSMTP1->Disconnect();
    return;
  }
  // "host" or "host:port".
  const ostrel::AdresseServeur serveur = ostrel::decoupe_serveur(Edit1->Text());
  const std::string& hote = serveur.hote;
  const int port = serveur.port;
  NMSMTP1->Host = hote;
  NMSMTP1->Port = port;
  // The sender address is the login name; the password goes only into AUTH.
  NMSMTP1->UserID = Edit4->Text();
  NMSMTP1->Password = Edit2->Text();
  // Set again for each connection, so that leave given for a local host does not carry over to a
  // remote one.
  NMSMTP1->AllowPlainLogin = ostrel::serveur_local(hote);
  // Must come before Connect: other events can run while it waits, which is how
  // fermeture_demandee_ may become true before it returns.
  occupation(true);
  try {
    NMSMTP1->Connect();
  } catch (const ENMSMTPError& e) {
    occupation(false);
    // A close asked meanwhile stopped the connection: no message, the window goes.
    if (!fermeture_demandee_)
      ostrel::message_langue(std::string(t(textes::connexion_impossible)) + raison(), textes::titre_corriv,
                           MB_OK | MB_ICONERROR);
    if (fermeture_demandee_) Close();
    return;
  }
  occupation(false);
  Label8->SetCaption(t(textes::connecte));
  memoire_etat = Label8->Caption();
  SpeedButton1->SetCaption(t(textes::bouton_deconnexion));
  if (fermeture_demandee_) Close();
}

// The checks run in a fixed order and the first failure ends the handler, so one fault is shown at
// a time. The connection comes last: addresses are marked even while offline.
void TForm10::SpeedButton2Click(TObject*) {
  if (occupe_) return;
  // 1.
  if (liste_modifiee == 1 && RadioButton2->Checked()) {
    if (ostrel::message_langue(textes::zip_modifie, textes::titre_zip_modifie, MB_YESNO | MB_ICONQUESTION) == IDYES)
      RadioButton2Click(this);
  }
  // 2.
  const std::string exp = Edit4->Text();
  auto marque = [](TLabel* l, const Texte3& x) {
    l->SetCaption(t(x));
    l->SetVisible(true);
  };
  if (exp.empty()) return marque(Label3, textes::expediteur_absent);
  if (exp.find('@') == std::string::npos) return marque(Label3, textes::expediteur_sans_arobase);
  // The tests look for the characters anywhere: "nom@hote" passes the first and stops here for
  // want of a dot.
  if (exp.find('.') == std::string::npos) return marque(Label3, textes::expediteur_sans_point);
  // 3.
  const std::string dest = Edit6->Text();
  if (dest.empty()) return marque(Label13, textes::destinataire_absent);
  if (dest.find('@') == std::string::npos || dest.find('.') == std::string::npos)
    return marque(Label13, textes::destinataire_invalide);
  // 4.
  if (!NMSMTP1->Connected()) {
    arrete_progression();
    ostrel::message_langue(textes::non_connecte, textes::titre_corriv, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // 5. The message, filled afresh from the fields.
  TPostMessage& m = NMSMTP1->PostMessage;
  m.FromAddress = exp;
  m.FromName = Edit5->Text();
  m.ToAddress = {dest};
  // m refers to the component's own message, which outlives this call; without the clears, lines
  // and attachments of an earlier send would pile up.
  m.ToCarbonCopy.clear();
  m.Body.clear();
  for (int i = 0; i < Memo4->Lines()->Count(); ++i) m.Body.push_back(Memo4->Lines()->Strings(i));
  m.Attachments.clear();
  if (RadioButton1->Checked()) {
    for (int i = 0; i < ListBox1->Items()->Count(); ++i) m.Attachments.push_back(ListBox1->Items()->Strings(i));
  } else if (RadioButton2->Checked() && !chemin_paquet.empty()) {
    // The package goes from where it was written.
    m.Attachments.push_back(chemin_paquet);
  }
  m.Subject = Edit7->Text();
  m.Date = Edit3->Text();
  m.LocalProgram = Edit7->Text();
  ProgressBar1->SetPosition(0);
  occupation(true);
  // No result is read here: the Success and Failure handlers report the outcome.
  NMSMTP1->SendMail();
  occupation(false);
  if (fermeture_demandee_) Close();
}

void TForm10::SpeedButton3Click(TObject*) {
  if (occupe_) return;
  NMSMTP1->ClearParameters();
  Edit5->SetText("");
  Edit7->SetText("");
  Edit6->SetText("");
  ListBox1->Items()->Clear();
  ListBox3->Items()->Clear();
  arrete_progression();
  // The weights go together with the two lists, since poids_fichiers_ko shares their indexes.
  poids_total_ko = 0;
  poids_fichiers_ko.clear();
  Label14->SetCaption("0");
  Label8->SetCaption(memoire_etat);
  liste_modifiee = 0;
  fait_suffixe_zip();
  nom_zip_envoi = suffixe_zip;
  chemin_paquet.clear();
  RadioButton1->SetChecked(true);
  RadioButton2->SetChecked(false);
}

// The bar moves with time, not with bytes sent: from 5 at the start of a send, one step per tick,
// until 100 stops the timer.
void TForm10::Timer1Timer(TObject*) {
  if (ProgressBar1->Position() >= 100) {
    Timer1->SetEnabled(false);
    ProgressBar1->SetEnabled(false);
  } else if (Timer1->Enabled()) {
    ProgressBar1->StepIt();
    ProgressBar1->SetVisible(true);
  }
}

void TForm10::NMSMTP1Connect(TObject*) { Label8->SetCaption(t(textes::connecte)); }

void TForm10::NMSMTP1SendStart(TObject*) {
  Timer1->SetEnabled(true);
  ProgressBar1->SetEnabled(true);
  ProgressBar1->SetPosition(5);
  Label8->SetCaption(t(textes::envoi_en_cours));
}

void TForm10::NMSMTP1Success(TObject*) {
  Label8->SetCaption(t(textes::succes));
  ProgressBar1->SetPosition(100);
  ProgressBar1->StepIt();
  Timer1->SetEnabled(false);
  ProgressBar1->SetPosition(0);
}

void TForm10::NMSMTP1Failure(TObject*) {
  arrete_progression();
  const std::string pourquoi = raison();
  Label8->SetCaption(pourquoi.empty() ? std::string(t(textes::echec)) : std::string(t(textes::echec)) + " " + pourquoi);
}

// The third wordings of codage and encode are empty, so language 2 leaves the label as it was.
void TForm10::NMSMTP1EncodeStart(TObject*, const std::string& f) {
  if (ostrel::langue_interface != 2) Label8->SetCaption(t(textes::codage) + f);
}

void TForm10::NMSMTP1EncodeEnd(TObject*, const std::string& f) {
  if (ostrel::langue_interface != 2) Label8->SetCaption(f + t(textes::encode));
}

void TForm10::NMSMTP1AttachmentNotFound(TObject*, const std::string& f) {
  arrete_progression();
  Label8->SetCaption("Fichier attaché" + f + "non trouvé");
}

void TForm10::NMSMTP1RecipientNotFound(TObject*, const std::string& a) {
  arrete_progression();
  Label8->SetCaption(std::string(t(textes::destinataire)) + a + t(textes::non_trouve));
}

// handled is changed only when the helper returns true; otherwise the component gets back the
// value it passed in.
void TForm10::NMSMTP1AuthenticationFailed(TObject*, bool& handled) {
  arrete_progression();
  if (ostrel::redemande_mot_de_passe(*NMSMTP1)) handled = true;
}

void TForm10::NMSMTP1HeaderIncomplete(TObject*, bool& handled, int type) {
  arrete_progression();
  // A type other than hiFromAddress is treated as a missing recipient.
  if (ostrel::complete_entete(*NMSMTP1, type == hiFromAddress ? hiFromAddress : hiToAddress)) handled = true;
}

}  // namespace corriv
