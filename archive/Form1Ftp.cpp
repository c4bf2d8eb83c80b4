// The FTP page: connection, the server listing and the server folder commands.
// Every handler that talks to the server returns at once while another one
// runs (the client keeps events flowing while it waits), and after a failure
// the page is left usable: commands enabled, listing read again, the real
// connection state shown.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "archive/Form1FtpListe.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "family/RaisonsFtp.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/Globales.h"
#include "archive/TextesFtp.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// A folder's new name must be one the server can take and not be taken in
// the current server folder; `pris` says it is. True when refused, and said so.
bool nom_ftp_refuse(const TListBox* noms, const std::string& nom, const Texte3& pris) {
  // Validity is tested first, so a name that is both invalid and present gets the message about
  // its form.
  if (!net::nom_ftp_valide(nom)) {
    message_langue(textes_ftp::nom_refuse, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
    return true;
  }
  // The comparison is exact, case included, and runs against ListBox9, which ftp_change_dossier
  // fills. It therefore reflects the last listing read, not a fresh question to the server.
  for (int i = 0; i < noms->Count(); ++i)
    if (noms->Items()->Strings(i) == nom) {
      message_langue(pris, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
      return true;
    }
  return false;
}

// The standard error box of the page, with the reason in the user's language.
void montre_erreur(const std::exception& e) {
  // The pointer form of the cast gives null for other exceptions, which then show their own what()
  // text instead of an explained FTP reason.
  const auto* ftp = dynamic_cast<const net::EIdFTP*>(&e);
  message_langue(std::string(choisit(textes_ftp::erreur_ftp, langue_interface)) +
                     (ftp != nullptr ? explique_erreur_ftp(*ftp, langue_interface) : std::string(e.what())),
                 titre_message, MB_OK | MB_ICONERROR);
}

// Holds the page's FTP client for the life of the window.
class ProprietaireFtp : public TComponent {
 public:
  explicit ProprietaireFtp(TComponent* owner) : TComponent(owner) {}
  // Held by value, so the client is destroyed together with this component. TForm1::IdFTP1 only
  // borrows its address and must not be deleted.
  net::TIdFTP ftp;
};

}  // namespace

// The count lasts as long as the object, so it drops on an early return or an exception too.
// Handlers must ask ftp_occupe() before creating one, or they would find themselves busy. They
// create it outside their try block, so the page still counts as busy while ftp_apres_erreur reads
// the listing again.
CommandeFtp::CommandeFtp(TForm1& f) : f_(f) { ++f_.ftp_commandes_en_cours; }
CommandeFtp::~CommandeFtp() { --f_.ftp_commandes_en_cours; }

void cree_client_ftp(TForm1& f) {
  // The form becomes the owner and frees this component when it is destroyed, which is why nothing
  // here deletes it.
  auto* p = new ProprietaireFtp(&f);
  p->SetName("IdFTP1");
  f.IdFTP1 = &p->ftp;
  f.IdFTP1->Port = 21;
  // Active on a clear session as the page always was; a TLS session is passive.
  f.IdFTP1->Passive = false;
  f.IdFTP1->TransferType = net::ftBinary;
}

// Busy either because a handler holds a CommandeFtp or because the client itself is at work.
// Before the client exists, the counter alone decides.
bool TForm1::ftp_occupe() const {
  return ftp_commandes_en_cours > 0 || (IdFTP1 != nullptr && IdFTP1->Occupe());
}

void TForm1::ftp_active_commandes(bool on) {
  // When this hook is set it replaces the whole method, and none of the controls below are touched
  // from here.
  if (ftp_active_commandes_edition) return ftp_active_commandes_edition(on);
  if (auto* panneau = trouve_si<TWinControl>(this, "CommandPanel"))
    for (int i = 0; i < panneau->ControlCount(); ++i) panneau->Controls(i)->SetEnabled(on);
  for (const char* n : {"SpeedButton75", "SpeedButton76", "SpeedButton83", "SpeedButton84"})
    trouve<TSpeedButton>(this, n)->SetEnabled(on);
  auto* barre = trouve<TProgressBar>(this, "ProgressBar8");
  if (on) {
    // The bar is filled, drawn at once and held for 100 ms, so the user sees it complete before
    // the loop below hides it.
    barre->SetPosition(barre->Max());
    barre->Repaint();
    win32::Sleep(100);
  }
  for (const char* n : {"ProgressBar8", "Label142", "ProgressBar10", "Label171", "Label172", "Label173"})
    trouve<TControl>(this, n)->SetVisible(false);
  // The counter goes back to 0 when a command starts, ready for the next transfer to show it.
  if (!on) trouve<TLabel>(this, "Label173")->SetCaption("0");
}

// Enters a folder and rebuilds both lists from the server. Errors from the client pass through to
// the caller, whose catch block restores the page. Calling it with the current folder is how the
// other handlers refresh the listing.
void TForm1::ftp_change_dossier(const std::string& chemin) {
  ftp_active_commandes(false);
  // The destructor enables the commands again on every way out, including an exception from the
  // calls below. A caller that wants them disabled has to do so after this method has ended.
  struct Toujours {
    TForm1& f;
    ~Toujours() { f.ftp_active_commandes(true); }
  } toujours{*this};
  IdFTP1->ChangeDir(chemin);
  // Listings are read as text, and the client stays in this mode afterwards; a download has to set
  // binary again.
  IdFTP1->TransferType = net::ftASCII;
  // The path is asked from the server because chemin can be relative: after ".." only the server's
  // answer gives the folder to display.
  const std::string courant = IdFTP1->RetrieveCurrentDir();
  trouve<TPanel>(this, "Panel11")->SetCaption(std::string(choisit(textes_ftp::dossier_serveur, langue_interface)) + courant);
  trouve<TPanel>(this, "Panel3")->SetCaption("Current directory is: " + courant);
  std::vector<std::string> lignes, noms;
  // Two listings are read: full lines for display and for telling folders from files, then bare
  // names for the duplicate check in nom_ftp_refuse.
  IdFTP1->List(lignes, true);
  IdFTP1->List(noms, false);
  // Line 0 is never an entry: the "total" line when the server sends one,
  // else the folder itself, so that every real entry can be chosen.
  std::string entete;
  std::vector<std::string> entrees;
  for (const auto& l : lignes) {
    bool d = false;
    if (!ftp_analyse_ligne_liste(l, d).empty())
      entrees.push_back(l);
    else if (entete.empty() && l.rfind("total", 0) == 0)
      entete = l;
  }
  if (entete.empty()) entete = courant;
  // Whole lines are sorted, not names. In a Unix-style listing a file line starts with "-" and a
  // folder line with "d", so files come before folders.
  std::sort(entrees.begin(), entrees.end());
  DirectoryListBox->Clear();
  DirectoryListBox->Items()->Add(entete);
  for (const auto& e : entrees) DirectoryListBox->Items()->Add(e);
  ListBox9->Clear();
  std::sort(noms.begin(), noms.end());
  // Names that fail the check are dropped, so a row number in ListBox9 does not match one in
  // DirectoryListBox.
  for (const auto& n : noms)
    if (net::nom_ftp_valide(n)) ListBox9->Items()->Add(n);
}

// Counts from the rows on display without asking the server, so it has to run after the list was
// filled or cleared. A "total" row, two folder rows and three file rows give 2 and 3, as the
// header yields no name and is skipped.
void TForm1::ftp_compte() {
  ftp_dossiers = 0;
  ftp_fichiers = 0;
  for (int i = 0; i < DirectoryListBox->Count(); ++i) {
    bool d = false;
    if (ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(i), d).empty()) continue;
    (d ? ftp_dossiers : ftp_fichiers) += 1;
  }
  const std::string a = std::to_string(ftp_dossiers), b = std::to_string(ftp_fichiers);
  std::string texte;
  switch (langue_interface) {
    case 1: texte = "File : " + a + "  |  Index : " + b; break;
    case 2: texte = "Repertorio : " + a + "  |  Schedario : " + b; break;
    default: texte = "Dossier : " + a + "  |  Fichier : " + b;
  }
  trouve<TLabel>(this, "Label150")->SetCaption(texte);
}

// Called from the handlers' catch blocks. It first tries to read the current folder again, then
// sets the page by the state the client reports.
void TForm1::ftp_apres_erreur(const std::exception& e) {
  trouve<TSpeedButton>(this, "SpeedButton99")->SetVisible(false);
  if (IdFTP1->Connected()) {
    try {
      ftp_change_dossier(IdFTP1->RetrieveCurrentDir());
    } catch (const std::exception&) {
    }
  }
  // Asked a second time because the attempt to read the listing may itself have shown that the
  // connection is gone.
  if (!IdFTP1->Connected()) {
    DirectoryListBox->Clear();
    ListBox9->Clear();
    trouve<TSpeedButton>(this, "SpeedButton77")->SetCaption("Connect");
    trouve<TLabel>(this, "Label147")->SetCaption("Server: Disconnected");
    ftp_active_commandes(false);
  } else {
    ftp_active_commandes(true);
  }
  ftp_compte();
  // The message box comes last, so the lists, buttons and labels already show the real state while
  // the user reads it.
  montre_erreur(e);
}

// One button both connects and disconnects: the client's current state picks the branch, and the
// caption names the next action.
void TForm1::SpeedButton77Click(TObject* Sender) {
  if (ftp_occupe()) return;
  // Any valid host name or address; a user and a password.
  if (!net::analyse_adresse_ftp(ComboBox12->Text()).valide || UserIDEdit->Text().empty() ||
      PasswordEdit->Text().empty()) {
    message_langue(textes_ftp::champs_requis, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CommandeFtp commande(*this);
  // The window goes to menu navigation, with only this page's tab shown.
  Accsmenu1->SetChecked(true);
  Accsonglet1->SetChecked(false);
  for (TTabSheet* s : {TabSheet1, TabSheet2, TabSheet5}) s->SetTabVisible(false);
  TabSheet9->SetTabVisible(true);
  auto* bouton = trouve<TSpeedButton>(this, "SpeedButton77");
  auto* etat = trouve<TLabel>(this, "Label147");
  auto* attente = trouve<TLabel>(this, "Label144");
  ftp_dossiers = ftp_fichiers = 0;
  // Starts as a failure and is cleared by each outcome that needs no login message. If Connect()
  // throws an error that echec_dit_par_login accepts, connecte is still false, the value stays 1
  // and the login message appears at the end.
  ftp_echec_connexion = 1;
  if (IdFTP1->Connected()) {
    ftp_echec_connexion = 0;
    IdFTP1->Quit();
    DirectoryListBox->Clear();
    ListBox9->Clear();
    ProgressBar8->SetVisible(false);
    Label142->SetVisible(false);
    bouton->SetCaption("Connect");
    bouton->SetEnabled(true);
    attente->SetVisible(false);
    ftp_active_commandes(false);
    etat->SetCaption("Server: Disconnected");
  } else {
    attente->SetVisible(true);
    attente->Repaint();
    IdFTP1->Username = UserIDEdit->Text();
    IdFTP1->Password = PasswordEdit->Text();
    IdFTP1->Host = ComboBox12->Text();
    // Separates a failed login from a failed first listing. Connected() cannot do this in the
    // catch block, since a session may also drop after a good login.
    bool connecte = false;
    try {
      IdFTP1->Connect();
      connecte = true;
      bouton->SetCaption("DisConnect");
      bouton->SetEnabled(true);
      attente->SetVisible(false);
      ftp_echec_connexion = 0;
      etat->SetCaption(IdFTP1->Connected() ? "Server : Connected" : "Server: Disconnected");
      ftp_change_dossier("/");
      DirectoryListBox->SetScrollWidth(720);
      DirectoryListBox->SetItemIndex(0);
      ftp_active_commandes(true);
      // The server is remembered only after the login and the first listing both succeeded; an
      // exception in either skips this line.
      ftp_memorise_serveur(ComboBox12->Text(), "FTPHOST");
    } catch (const net::EIdFTP& e) {
      bouton->SetEnabled(true);
      attente->SetVisible(false);
      // The client is asked for its real state, because a listing can fail while the session stays
      // open and usable.
      const bool c = IdFTP1->Connected();
      bouton->SetCaption(c ? "Disconnect" : "Connect");
      etat->SetCaption(c ? "Server : Connected" : "Server: Disconnected");
      if (!c) {
        DirectoryListBox->Clear();
        ListBox9->Clear();
      }
      ftp_active_commandes(c);
      // A login that went through and a listing that failed, or a refusal
      // the login message would misstate (TLS, certificate, time-out): the
      // standard error box with the reason.
      if (connecte || !echec_dit_par_login(e.raison())) {
        ftp_echec_connexion = 0;
        ftp_compte();
        montre_erreur(e);
      }
    }
  }
  ftp_compte();
  if (FileListBox2->Count() > 0 && FileListBox2->ItemIndex() == 0) {
    FileListBox2->SetSelected(0, true);
    trouve<TSpeedButton>(this, "SpeedButton76")->SetEnabled(true);
  }
  if (ftp_echec_connexion == 1) message_langue(textes_ftp::login_refuse, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
  ftp_echec_connexion = 0;
}

void TForm1::SpeedButton110Click(TObject* Sender) {
  // The null test has to come first, as the next one goes through the pointer. With no connection
  // there is nothing to refresh.
  if (IdFTP1 == nullptr || !IdFTP1->Connected() || ftp_occupe()) return;
  CommandeFtp commande(*this);
  try {
    ftp_active_commandes(true);
    ftp_memorise_serveur(ComboBox12->Text(), "FTPHOST");
    const std::string courant = IdFTP1->RetrieveCurrentDir();
    DirectoryListBox->SetItemIndex(0);
    // Changing to the folder the session is already in reads both listings again without moving.
    ftp_change_dossier(courant);
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

void TForm1::SpeedButton73Click(TObject* Sender) {
  if (ftp_occupe()) return;
  CommandeFtp commande(*this);
  trouve<TSpeedButton>(this, "SpeedButton99")->SetVisible(false);
  try {
    // The parent folder is left for the server to resolve; ftp_change_dossier then asks where that
    // led.
    if (IdFTP1->Connected()) ftp_change_dossier("..");
    trouve<TPanel>(this, "Panel15")->SetVisible(false);
    ftp_compte();
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

namespace {

void place_panneau_serveur(TForm1& f) {
  auto* panneau = trouve<TPanel>(&f, "Panel15");
  // Keeps a 20-pixel margin on the right: in a Panel13 800 wide, the left edge is at 466 and the
  // right edge at 466 + 314 = 780.
  panneau->SetBounds(trouve<TPanel>(&f, "Panel13")->Width() - 334, 288, 314, 129);
}

}  // namespace

// Opens Panel15 to create a folder. The same panel serves for renaming, and the two buttons tell
// the uses apart: here SpeedButton79 is enabled and SpeedButton96 is not.
void TForm1::SpeedButton78Click(TObject* Sender) {
  place_panneau_serveur(*this);
  trouve<TLabel>(this, "Label156")->SetCaption("...");
  trouve<TPanel>(this, "Panel15")->SetVisible(true);
  trouve<TSpeedButton>(this, "SpeedButton79")->SetEnabled(true);
  trouve<TSpeedButton>(this, "SpeedButton96")->SetEnabled(false);
}

void TForm1::SpeedButton95Click(TObject* Sender) {
  // An index below 1 covers both no selection (-1) and the header in row 0, neither of which can
  // be renamed.
  if (DirectoryListBox->ItemIndex() < 1) {
    message_langue(textes_ftp::aucune_selection, titre_message_espaces_fr, MB_OK | MB_ICONINFORMATION);
    return;
  }
  place_panneau_serveur(*this);
  auto* nom = trouve<TLabel>(this, "Label156");
  const std::string ligne = DirectoryListBox->Items()->Strings(DirectoryListBox->ItemIndex());
  nom->SetCaption(ligne);
  nom->SetAlignment(ligne.size() > 35 ? taRightJustify : taLeftJustify);
  trouve<TPanel>(this, "Panel15")->SetVisible(true);
  trouve<TSpeedButton>(this, "SpeedButton79")->SetEnabled(false);
  trouve<TSpeedButton>(this, "SpeedButton96")->SetEnabled(true);
}

void TForm1::SpeedButton80Click(TObject* Sender) { trouve<TPanel>(this, "Panel15")->SetVisible(false); }

void TForm1::SpeedButton79Click(TObject* Sender) {
  if (ftp_occupe()) return;
  const std::string nom = trouve<TEdit>(this, "Edit7")->Text();
  if (nom_ftp_refuse(ListBox9, nom, textes_ftp::dossier_existe)) return;
  // The folder is made in the current server folder, whatever line is selected.
  if (!IdFTP1->Connected()) return;
  CommandeFtp commande(*this);
  try {
    ftp_active_commandes(false);
    IdFTP1->MakeDir(nom);
    // The listing is read again from the server, so the new folder appears as the server reports
    // it and the next duplicate check knows its name.
    ftp_change_dossier(IdFTP1->RetrieveCurrentDir());
    trouve<TPanel>(this, "Panel15")->SetVisible(false);
    ftp_compte();
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

void TForm1::SpeedButton96Click(TObject* Sender) {
  if (ftp_occupe()) return;
  const std::string nom = trouve<TEdit>(this, "Edit7")->Text();
  if (nom_ftp_refuse(ListBox9, nom, textes_ftp::nom_existe)) return;
  const int index = DirectoryListBox->ItemIndex();
  if (!IdFTP1->Connected() || index < 1) return;
  bool d = false;
  // The row holds a whole listing line, so the name has to be extracted before it can be sent; a
  // row without a name stops here.
  const std::string ancien = ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(index), d);
  if (ancien.empty()) return;
  CommandeFtp commande(*this);
  try {
    ftp_active_commandes(false);
    IdFTP1->Rename(ancien, nom);
    ftp_change_dossier(IdFTP1->RetrieveCurrentDir());
    trouve<TPanel>(this, "Panel15")->SetVisible(false);
    ftp_compte();
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

// Deletes the current row's element on the server but leaves the list alone, so row numbers taken
// beforehand stay valid across calls. It catches nothing: an error goes to SpeedButton72Click and
// ends that loop.
void TForm1::ftp_supprime_element() {
  const int index = DirectoryListBox->ItemIndex();
  if (!IdFTP1->Connected() || index < 1) return;
  bool d = false;
  const std::string nom = ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(index), d);
  if (nom.empty()) return;
  ftp_active_commandes(false);
  // The kind found in the listing line picks the request, since FTP removes folders and files with
  // different commands.
  if (d)
    IdFTP1->RemoveDir(nom);
  else
    IdFTP1->Delete(nom);
}

void TForm1::SpeedButton72Click(TObject* Sender) {
  if (ftp_occupe()) return;
  trouve<TPanel>(this, "Panel15")->SetVisible(false);
  if (DirectoryListBox->ItemIndex() < 1) {
    message_langue(textes_ftp::aucune_selection, titre_message_espaces_fr, MB_OK | MB_ICONINFORMATION);
    return;
  }
  int n = 0;
  // Counting starts at row 1, so a selected header does not raise the number shown in the
  // question.
  for (int i = 1; i < DirectoryListBox->Count(); ++i) n += DirectoryListBox->Selected(i);
  std::string titre;
  if (selection_serveur > 1) {
    static const Texte3 prefixe{"Nombre de fichier-> ", "Number of file-> ", "Numero di schedario-> "};
    titre = choisit(prefixe, langue_interface) + std::to_string(n);
  } else {
    static const Texte3 prefixe{"Fichier-> ", "File-> ", "Schedario-> "};
    bool d = false;
    titre = choisit(prefixe, langue_interface) +
            ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(DirectoryListBox->ItemIndex()), d);
  }
  if (message_langue(textes_ftp::question_suppression, titre, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (!IdFTP1->Connected()) return;
  CommandeFtp commande(*this);
  try {
    // The folder is noted before the deletions so that the listing can be read again from the same
    // place at the end.
    const std::string garde = IdFTP1->RetrieveCurrentDir();
    // The selection is taken first: the list is the one the user saw.
    std::vector<int> choisis;
    for (int i = 1; i < DirectoryListBox->Count(); ++i)
      if (DirectoryListBox->Selected(i)) choisis.push_back(i);
    for (int i : choisis) {
      // ftp_supprime_element works on the current row, so each chosen row is made current before
      // the call.
      DirectoryListBox->SetItemIndex(i);
      ftp_supprime_element();
    }
    // One refresh follows the whole batch. If a deletion throws, the remaining rows are not tried,
    // and ftp_apres_erreur refreshes the list instead.
    ftp_change_dossier(garde);
    ftp_compte();
    DirectoryListBox->SetItemIndex(0);
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

void TForm1::DirectoryListBoxDblClick(TObject* Sender) {
  if (ftp_occupe()) return;
  const int index = DirectoryListBox->ItemIndex();
  if (!IdFTP1->Connected() || index < 1) return;
  bool d = false;
  const std::string nom = ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(index), d);
  if (nom.empty()) return;
  CommandeFtp commande(*this);
  try {
    if (d) {
      ftp_active_commandes(false);
      ftp_change_dossier(nom);
    } else {
      auto* dialogue = trouve<TSaveDialog>(this, "SaveDialog1");
      dialogue->SetFileName(nom);
      if (dialogue->Execute()) {
        ftp_active_commandes(false);
        // Reading the listing left the client in ASCII mode, which may convert line endings and
        // would damage a file such as a zip.
        IdFTP1->TransferType = net::ftBinary;
        IdFTP1->Size(nom);
        IdFTP1->Get(nom, dialogue->FileName(), true);
      }
    }
    ftp_active_commandes(true);
    DirectoryListBox->SetItemIndex(0);
    ftp_compte();
    DirectoryListBox->SetItemIndex(0);
  } catch (const net::EIdFTP& e) {
    ftp_apres_erreur(e);
  }
}

void TForm1::DirectoryListBoxClick(TObject* Sender) {
  const int index = DirectoryListBox->ItemIndex();
  if (index < 0) return;
  bool d = false;
  const std::string nom = ftp_analyse_ligne_liste(DirectoryListBox->Items()->Strings(index), d);
  // The header row yields no name, so clicking it empties this label.
  trouve<TLabel>(this, "Label156")->SetCaption(nom);
  auto* info = trouve<TLabel>(this, "Label146");
  if (d) {
    static const Texte3 notice{"Information : Téléchargement autorisé uniquement pour les fichiers.",
                               "Information : Authorized downloading solely for the files.",
                               "Notizia : Teletrasmissione autorizzata unicamente per gli schedari."};
    info->SetCaption(choisit(notice, langue_interface));
    return;
  }
  selection_serveur = 0;
  // Selected() adds 0 or 1 per row, so the sum is the number of selected rows; SpeedButton72Click
  // later uses it to word its question.
  for (int i = 0; i < DirectoryListBox->Count(); ++i) selection_serveur += DirectoryListBox->Selected(i);
  if (selection_serveur == 0) return;
  static const Texte3 debut{"Information : ", "Information : ", "Notizia : "};
  static const Texte3 fin{" Fichier (s)", " File (s)", " Schedario (s)"};
  info->SetCaption(choisit(debut, langue_interface) + std::to_string(selection_serveur) +
                   choisit(fin, langue_interface));
}

void TForm1::DirectoryListBoxDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  auto* liste = dynamic_cast<TListBox*>(Control);
  // The index is checked against the current list because a row may have gone between the paint
  // request and the drawing.
  if (liste == nullptr || Index < 0 || Index >= liste->Count()) return;
  const std::string ligne = liste->Items()->Strings(Index);
  bool d = false;
  ftp_analyse_ligne_liste(ligne, d);
  // Line 0 is no entry: no picture.
  dessine_article(Control, Index, Rect, Index == 0 || ImageList4 == nullptr ? -1 : ftp_image_ligne(ligne, d));
}

void TForm1::DirectoryListBoxMeasureItem(TWinControl* Control, int Index, int& Height) {
  // Leaves 2 pixels beyond the picture: 16-pixel images give rows of 18, the same height as when
  // there is no image list.
  Height = (ImageList4 != nullptr ? ImageList4->Height() : 16) + 2;
}

void TForm1::Panel15MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  // The grip point is noted in the panel's own coordinates, and the move flag starts clear so that
  // a plain click can be recognised on release.
  panneau15_x = X;
  panneau15_y = Y;
  panneau15_deplace = false;
}

void TForm1::Panel15MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!(Shift & ssLeft)) return;
  auto* panneau = trouve<TPanel>(this, "Panel15");
  // X and Y are relative to the panel, so the difference from the grip point is the distance to
  // move. Gripped at 10 with the pointer now at 14, the panel shifts by 4 and the pointer is back
  // at 10, which is why the grip point needs no update.
  panneau->SetBounds(panneau->Left() + X - panneau15_x, panneau->Top() + Y - panneau15_y, panneau->Width(),
                     panneau->Height());
  panneau15_deplace = true;
}

// A plain click, without a move, closes the panel.
void TForm1::Panel15MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  if (!panneau15_deplace) trouve<TPanel>(this, "Panel15")->SetVisible(false);
}

void TForm1::ftp_quitte_session() {
  if (IdFTP1 == nullptr) return;
  // A running operation is aborted before the session is closed. The connection is tested only
  // afterwards, because the abort may have ended it already, and then there is nothing left to
  // quit.
  if (IdFTP1->Occupe()) IdFTP1->Abort();
  if (!IdFTP1->Connected()) return;
  IdFTP1->Quit();
  DirectoryListBox->Clear();
  ListBox9->Clear();
  trouve<TPanel>(this, "Panel3")->SetCaption("Current directory is: ");
  ProgressBar8->SetVisible(false);
  Label142->SetVisible(false);
}

}  // namespace ostrel
