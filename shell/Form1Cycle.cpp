// Creation hook, close hook and the exit commands of the main window.
#include "family/Ressource.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierContexte.h"

namespace ostrel {

namespace {

struct LigneCurseur {
  int numero;
  const char* ressource;
};

// Numbers 5 to 9 name resources the program does not ship: they keep the default cursor.
std::vector<LigneCurseur> table_curseurs() {
  std::vector<LigneCurseur> t = {{5, "FILL"}, {6, "PLUS"}, {7, "DRAW"}, {8, "ERASE"}, {9, "RIEN"}};
  static const std::vector<std::string> noms = [] {
    std::vector<std::string> n;
    for (int k = 1; k <= 19; ++k) n.push_back("CURSEUR" + std::to_string(k));
    return n;
  }();
  for (int k = 1; k <= 19; ++k) t.push_back({9 + k, noms[k - 1].c_str()});
  const char* gouttes[] = {"GOUT_G", "GOUT_P", "GOUT_CAR", "GOUT_LD", "GOUT_LG",
                           "GOUT_DD", "GOUT_DG", "GOUT_CR", "GOUT_MO"};
  for (int k = 0; k < 9; ++k) t.push_back({30 + k, gouttes[k]});
  static const std::vector<std::string> aer = [] {
    std::vector<std::string> n;
    for (int k = 1; k <= 10; ++k) n.push_back("AER" + std::to_string(k));
    return n;
  }();
  for (int k = 1; k <= 10; ++k) t.push_back({38 + k, aer[k - 1].c_str()});
  t.push_back({49, "CURSEUR20"});
  t.push_back({50, "CURSEUR21"});
  t.push_back({51, "CURSEUR22"});
  return t;
}

}  // namespace

void TForm1::FormCreate(TObject* Sender) {
  for (const LigneCurseur& l : table_curseurs())
    Screen->SetCursorAt(l.numero, LoadCursor(HInstance, l.ressource));
  if (forme_edition().fichiers_deposes) DragAcceptFiles(true);
}

void TForm1::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_DROPFILES) {
    importe_fichiers_deposes(Message);
    return;
  }
  TForm::Dispatch(Message);
}

int TForm1::code_position_onglets() const {
  switch (PageControl15->TabPosition()) {
    case tpTop: return 1;
    case tpLeft: return 2;
    case tpBottom: return 3;
    case tpRight: return 4;
  }
  return 3;
}

void TForm1::applique_position_onglets(int code) {
  switch (code) {
    case 1: PageControl15->SetTabPosition(tpTop); break;
    case 2: PageControl15->SetTabPosition(tpLeft); break;
    case 3: PageControl15->SetTabPosition(tpBottom); break;
    case 4: PageControl15->SetTabPosition(tpRight); break;
    default: break;  // the designed position stays
  }
}

void TForm1::FormClose(TObject* Sender, TCloseAction& Action) {
  // An FTP command under way is ended first; the window stays until it has.
  if (ftp_occupe()) {
    IdFTP1->Abort();
    Action = caNone;
    return;
  }
  // So is a mail being sent; the window closes once it has stopped.
  if (interrompt_envoi_pour_fermer()) {
    Action = caNone;
    return;
  }
  if (forme_edition().reconstruit_archive_fermeture && archive_modifiee == 1) reconstruit_archive_modifiee(Sender);
  fenetre_maximisee = WindowState() == wsMaximized ? 1 : 0;
  position_onglets = code_position_onglets();
  win32::SetCurrentDir(dossier_installation);
  const StoresEdition& stores = stores_edition();
  execute_stores(stores.fermeture, *this);
  // 6. A changed drawing is saved or given up by the user; one that could not
  // be saved keeps the window open. A drawing named here joins the recent projects.
  const auto recents_avant = projets_recents;
  if (!etape_sauvegarde_projet(Sender)) Action = caNone;
  fermeture_acceptee = Action != caNone;
  if (projets_recents != recents_avant) {
    win32::SetCurrentDir(dossier_installation);
    execute_stores(stores.recents, *this);
  }
}

void TForm1::SpeedButton111Click(TObject* Sender) {
  if (archive_modifiee == 1) reconstruit_archive_modifiee(Sender);
  win32::SetCurrentDir(dossier_installation);
  sauvegarde_clients();
  // The recipient add the button runs, whichever the build put there.
  if (auto* b = trouve_si<TSpeedButton>(this, "SpeedButton40"); b && b->OnClick) b->OnClick(Sender);
  ftp_quitte_session();
  SpeedButton85Click(Sender);
  Close();
}

void TForm1::SortiedeVELMORA1Click(TObject* Sender) {
  sauvegarde_contexte_affichage(*this);
  Close();
}

// Display context of the project recall window.
bool TForm1::RappelVisible() { return PageControl1->Visible(); }
int TForm1::RappelLeft() { return PageControl1->Left(); }
int TForm1::RappelTop() { return PageControl1->Top(); }
int TForm1::RappelWidth() { return PageControl1->Width(); }
int TForm1::RappelHeight() { return PageControl1->Height(); }
void TForm1::PlaceRappel(int left, int top, bool visible) {
  PageControl1->SetLeft(left);
  PageControl1->SetTop(top);
  PageControl1->SetVisible(visible);
}
bool TForm1::ModeMenuCoche() { return ModeMenu1->Checked(); }
bool TForm1::ModeMenuImagesCoche() { return ModeMenuImages1->Checked(); }

}  // namespace ostrel
