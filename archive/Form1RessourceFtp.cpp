// Form resource of the FTP page: the workstation side on the left, the
// connection, the server listing and its commands on the right.
#include <tuple>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "archive/Form1FtpListe.h"
#include "platform/vcl/SaveDialog.h"
#include "family/Ressource.h"
#include "shell/PanneauDossier.h"
#include "shell/TForm1.h"

namespace ostrel {

// Builds the FTP page under TabSheet9 in code: controls are created first, then given their
// handlers. Controls used often elsewhere are stored in TForm1 members, while the others are
// reachable only by the name given at creation. Handlers are attached in two ways: directly on the
// control just created, or at the end through lie, which looks the button up by name. The order
// therefore matters, because every name passed to trouve or lie must already exist. Commands that
// need a server start disabled, and nothing in this method enables them.
void TForm1::cree_ressource_ftp() {
  TWinControl* p = TabSheet9;
  TabSheet9->OnShow = [this](TObject* s) { TabSheet9Show(s); };

  // Workstation side.
  auto* poste = cree<TPanel>(this, p, "Panel13", 0, 0, 440, 649);
  // Left alignment makes the panel follow the page's height and keep its width of 440; the
  // right-hand column uses fixed positions from x = 444, which leaves a gap of 4.
  poste->SetAlign(alLeft);
  poste->SetCaption("");
  etiquette(this, poste, "Label148", 8, 6, "Poste utilisateur");
  auto* collection = cree<TRadioButton>(this, poste, "RadioButton9", 8, 26, 100, 17);
  collection->SetCaption("Collection");
  // Checked is set before OnClick is attached, so this initial choice cannot run RadioButton9Click
  // while the drive, folder and file lists below do not exist yet.
  collection->SetChecked(true);
  collection->OnClick = [this](TObject* s) { RadioButton9Click(s); };
  auto* archive = cree<TRadioButton>(this, poste, "RadioButton5", 112, 26, 100, 17);
  archive->SetCaption("Archive");
  archive->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  auto* expedition = cree<TRadioButton>(this, poste, "RadioButton8", 216, 26, 100, 17);
  expedition->SetCaption("Expédition");
  expedition->OnClick = [this](TObject* s) { RadioButton8Click(s); };
  auto* autre = cree<TRadioButton>(this, poste, "RadioButton10", 320, 26, 100, 17);
  autre->SetCaption("Autre");
  // Disabled and without a click handler: the user cannot pick this source, though code can still
  // check it.
  autre->SetEnabled(false);
  cree<TDriveComboBox>(this, poste, "DriveComboBox2", 8, 50, 300, 21);
  bouton(this, poste, "SpeedButton86", 314, 49, 23, 22);
  bouton(this, poste, "SpeedButton82", 340, 49, 23, 22);
  cree<TDirectoryListBox>(this, poste, "DirectoryListBox2", 8, 76, 424, 170)->OnChange = [this](TObject* s) {
    DirectoryListBox2Change(s);
  };
  bouton(this, poste, "SpeedButton32", 8, 250, 23, 22);
  bouton(this, poste, "SpeedButton88", 34, 250, 23, 22);
  bouton(this, poste, "SpeedButton104", 60, 250, 23, 22, "✖")->SetHint("Supprimer le dossier");
  auto* fichiers = cree<TFileListBox>(this, poste, "FileListBox2", 8, 276, 424, 187);
  fichiers->SetMultiSelect(true);
  // Both events lead to the same handler, so one user action may run it twice; it has to give the
  // same result when repeated.
  fichiers->OnChange = [this](TObject* s) { FileListBox2Change(s); };
  fichiers->OnClick = [this](TObject* s) { FileListBox2Change(s); };
  bouton(this, poste, "SpeedButton94", 8, 468, 23, 22);
  etiquette(this, poste, "Label149", 40, 472, "0");
  etiquette(this, poste, "Label151", 8, 584, "");
  etiquette(this, poste, "Label152", 8, 604, "");
  // The same helper builds the folder panel of each side; the last argument tells them apart, and
  // the server's one is created further down with the page itself as parent.
  panneau_dossier(this, poste, dossier_ftp_poste);

  // Connection.
  // 548 wide: inside the page at the window's smallest width too.
  Panel12 = cree<TPanel>(this, p, "Panel12", 444, 0, 548, 150);
  Panel12->SetCaption("");
  etiquette(this, Panel12, "Label145", 8, 6, "Serveur FTP");
  etiquette(this, Panel12, "Label139", 8, 30, "Serveur :");
  ComboBox12 = cree<TComboBox>(this, Panel12, "ComboBox12", 100, 26, 200, 21);
  ComboBox12->OnSelect = [this](TObject* s) { ComboBox12Select(s); };
  etiquette(this, Panel12, "Label140", 8, 58, "Utilisateur :");
  UserIDEdit = cree<TEdit>(this, Panel12, "UserIDEdit", 100, 54, 200, 21);
  etiquette(this, Panel12, "Label141", 8, 86, "Mot de passe :");
  PasswordEdit = cree<TEdit>(this, Panel12, "PasswordEdit", 100, 82, 200, 21);
  // This masks only the display: Text still returns the characters as typed.
  PasswordEdit->SetPasswordChar('*');
  CheckBox9 = cree<TCheckBox>(this, Panel12, "CheckBox9", 308, 84, 120, 17);
  CheckBox9->SetCaption("Mémo");
  bouton(this, Panel12, "SpeedButton77", 308, 24, 100, 25, "Connexion")->OnClick = [this](TObject* s) {
    SpeedButton77Click(s);
  };
  bouton(this, Panel12, "SpeedButton85", 308, 52, 100, 25, "Nouveau")->OnClick = [this](TObject* s) {
    SpeedButton85Click(s);
  };
  etiquette(this, Panel12, "Label147", 420, 30, "Server: Disconnected");
  cache(etiquette(this, Panel12, "Label144", 420, 56, "Wait..."));
  Panel3 = cree<TPanel>(this, Panel12, "Panel3", 8, 114, 534, 25);
  Panel3->SetCaption("Current directory is: ");

  // Server listing and its commands.
  cree<TPanel>(this, p, "Panel11", 444, 152, 550, 25)->SetCaption("Dossier courant sur serveur : ");
  auto* commandes = cree<TPanel>(this, p, "CommandPanel", 444, 180, 550, 32);
  commandes->SetCaption("");
  // Each button starts 92 after the previous one, 88 of width and 4 of gap: 4, 96, 188, 280, and
  // then 372 for SpeedButton110 below. All the tuples must keep the same element types, because
  // the loop deduces a single list type from them.
  for (auto [nom, gauche, legende] :
       {std::tuple{"SpeedButton72", 4, "Supprimer"}, std::tuple{"SpeedButton73", 96, "Retour"},
        std::tuple{"SpeedButton78", 188, "Créer"}, std::tuple{"SpeedButton95", 280, "Renommer"}})
    bouton(this, commandes, nom, gauche, 4, 88, 24, legende)->SetEnabled(false);
  bouton(this, commandes, "SpeedButton110", 372, 4, 24, 24)->SetEnabled(false);
  DirectoryListBox = cree<TListBox>(this, p, "DirectoryListBox", 444, 214, 550, 323);
  DirectoryListBox->SetMultiSelect(true);
  DirectoryListBox->SetExtendedSelect(true);
  DirectoryListBox->OnClick = [this](TObject* s) { DirectoryListBoxClick(s); };
  DirectoryListBox->OnDblClick = [this](TObject* s) { DirectoryListBoxDblClick(s); };
  // Owner drawing leaves the painting of each row to OnDrawItem below. No height handler is
  // attached here, so the row height is the 18 set on the next line.
  DirectoryListBox->SetStyle(lbOwnerDrawVariable);
  DirectoryListBox->SetItemHeight(18);
  DirectoryListBox->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    DirectoryListBoxDrawItem(c, i, r, st);
  };
  // This list shares the top left corner of the server listing (444, 214), so making it visible
  // would cover the first rows. It serves as storage for names, not as something to look at.
  ListBox9 = cache(cree<TListBox>(this, p, "ListBox9", 444, 214, 100, 100));
  etiquette(this, p, "Label150", 700, 540, "Dossier : 00  |  Fichier : 00 ");
  etiquette(this, p, "Label146", 444, 540, "Information :");

  // Transfers.
  auto* transferts = cree<TPanel>(this, p, "Panel14", 444, 558, 550, 60);
  transferts->SetCaption("");
  // Widths differ here, so each left position is the previous left plus its width plus 4: 4 + 88 +
  // 4 = 96, 96 + 108 + 4 = 208, and so on up to 412 for SpeedButton99. Changing one width means
  // moving all the buttons after it.
  for (auto [nom, gauche, largeur, legende] :
       {std::tuple{"SpeedButton76", 4, 88, "Transférer"},
        std::tuple{"SpeedButton83", 96, 108, "Transférer tout"},
        std::tuple{"SpeedButton75", 208, 88, "Recevoir"},
        std::tuple{"SpeedButton84", 300, 108, "Recevoir tout"}})
    bouton(this, transferts, nom, gauche, 4, largeur, 24, legende)->SetEnabled(false);
  cache(bouton(this, transferts, "SpeedButton99", 412, 4, 60, 24, "Arrêt"));
  ProgressBar8 = cache(cree<TProgressBar>(this, transferts, "ProgressBar8", 4, 34, 300, 16));
  ProgressBar8->SetMax(50);
  Label142 = cache(etiquette(this, transferts, "Label142", 310, 36, "Wait..."));
  // This bar and the three labels after it are not kept in members here, so code that updates them
  // has to find them by these exact names.
  cache(cree<TProgressBar>(this, transferts, "ProgressBar10", 380, 34, 100, 16));
  cache(etiquette(this, transferts, "Label171", 484, 36, "0"));
  cache(etiquette(this, transferts, "Label172", 500, 36, "/"));
  cache(etiquette(this, transferts, "Label173", 510, 36, "00"));
  bouton(this, p, "SpeedButton129", 931, 622, 23, 22)->OnClick = [this](TObject* s) {
    SpeedButton129Click(s);
  };
  SpeedButton81 = bouton(this, p, "SpeedButton81", 958, 616, 33, 33);
  // The handler's number differs from the button's: changing SpeedButton111Click changes this exit
  // button too.
  SpeedButton81->OnClick = [this](TObject* s) { SpeedButton111Click(s); };

  // Server folder panel: create or rename on the server.
  panneau_dossier(this, p, dossier_ftp_serveur);

  composant<TSaveDialog>(this, "SaveDialog1");
  cree_client_ftp(*this);
  // The inner lambda copies this and the member pointer, so the handler stays valid after lie and
  // this method have ended. The lookup result is used without a test: a misspelt name fails here,
  // not at the click.
  auto lie = [this](const char* nom, void (TForm1::*h)(TObject*)) {
    trouve<TSpeedButton>(this, nom)->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  };
  // Panel15 is not created by name in this method, so the helper calls above must have made it
  // before this lookup. Its three mouse handlers share panneau15_x, panneau15_y and
  // panneau15_deplace, and have to be attached together for a drag to work.
  auto* serveur = trouve<TPanel>(this, "Panel15");
  serveur->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel15MouseDown(s, b, sh, x, y);
  };
  serveur->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel15MouseMove(s, sh, x, y); };
  serveur->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel15MouseUp(s, b, sh, x, y);
  };
  lie("SpeedButton72", &TForm1::SpeedButton72Click);
  lie("SpeedButton73", &TForm1::SpeedButton73Click);
  lie("SpeedButton78", &TForm1::SpeedButton78Click);
  lie("SpeedButton95", &TForm1::SpeedButton95Click);
  lie("SpeedButton110", &TForm1::SpeedButton110Click);
  // SpeedButton79, 96 and 80 do not appear among the buttons created by name above; like Panel15,
  // they must exist before these lookups.
  lie("SpeedButton79", &TForm1::SpeedButton79Click);
  lie("SpeedButton96", &TForm1::SpeedButton96Click);
  lie("SpeedButton80", &TForm1::SpeedButton80Click);
  lie("SpeedButton76", &TForm1::SpeedButton76Click);
  lie("SpeedButton83", &TForm1::SpeedButton83Click);
  lie("SpeedButton75", &TForm1::SpeedButton75Click);
  lie("SpeedButton84", &TForm1::SpeedButton84Click);
  lie("SpeedButton99", &TForm1::SpeedButton99Click);
  lie("SpeedButton86", &TForm1::SpeedButton86Click);
  lie("SpeedButton82", &TForm1::SpeedButton82Click);
}

}  // namespace ostrel
