// The settings window's FTP connection test, on its own client. The test
// passes only on a real login; the OK status never shows with the failure box.
#include <string>

#include "family/ChampSecret.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/Globales.h"
#include "shell/TForm2.h"

namespace ostrel {

namespace {

const Texte3 champs_requis{
    "Veuillez renseigner les champs : \n-Serveur.\n-Utilisateur.\n-Mot de passe.\nafin de vous connecter à votre serveur FTP\n",
    "Please inform the fields : \n-Server. \n-User. \n-Password.\n in order to connect you to your server FTP\n ",
    "Volete informare i campi : \n-Server. \n-Utente. \n-Parola di ordine.\n per connettervi al vostro server FTP\n "};
const Texte3 patienter{"Veuillez patienter pendant le test de connexion... ",
                       " Want to be patient during the test of connection...",
                       "Volete pazientare durante il test di connessione..."};
const Texte3 connexion_ok{"informations de connexion au serveur (OK).",
                          " information of connection to the server (OK).",
                          " notizie di connessione al server (OK)."};
const Texte3 login_refuse{
    "Nom du serveur, Nom utilisateur ou Mot de passe incorrect,\nveuillez ressaisir ces informations pour vous connecter !\n",
    "Name of the server, Name user or incorrect password, \n please recapture these information to connect to you! \n ",
    "Nome del server, Nome utente o parola di ordine scorretta, \n  volete riafferrare queste notizie per connettervi! \n "};

class ClientFtpFenetre : public TComponent {
 public:
  explicit ClientFtpFenetre(TComponent* owner) : TComponent(owner) {}
  net::TIdFTP ftp;
};

}  // namespace

void TForm2::teste_serveur_ftp(int ligne) {
  if (test_en_cours_) return;
  if (IdFTP1 == nullptr) {
    auto* c = new ClientFtpFenetre(this);
    c->SetName("IdFTP1");
    IdFTP1 = &c->ftp;
  }
  const std::string hote = serveurs[ligne]->Text();
  const std::string utilisateur = utilisateurs[ligne]->Text();
  // An untouched empty field stands for the stored password.
  std::string mot_de_passe = mots_de_passe[ligne]->Text();
  if (mot_de_passe.empty() && !mot_de_passe_saisi[ligne])
    mot_de_passe = mot_de_passe_utilisable(mots_de_passe_ftp[ligne + 1]);
  if (!net::analyse_adresse_ftp(hote).valide || utilisateur.empty() || mot_de_passe.empty()) {
    message_langue(champs_requis, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  test_en_cours_ = true;
  Label45->SetCaption(choisit(patienter, langue_interface));
  Label45->Repaint();
  win32::Sleep(100);
  bool reussi = false;
  if (IdFTP1->Connected()) {
    // A test while connected ends that connection and tests nothing.
    reussi = true;
    IdFTP1->Quit();
    Label45->SetCaption("Server: Disconnected");
  } else {
    IdFTP1->Username = utilisateur;
    IdFTP1->Password = mot_de_passe;
    IdFTP1->Host = hote;
    try {
      IdFTP1->Connect();
      reussi = IdFTP1->Connected();
      Label45->SetCaption(reussi ? choisit(connexion_ok, langue_interface) : "Server: Disconnected");
    } catch (const net::EIdFTP&) {
      if (IdFTP1->Connected()) IdFTP1->Quit();
      Label45->SetCaption("Server: Disconnected");
    }
  }
  test_en_cours_ = false;
  if (!reussi) message_langue(login_refuse, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
  // A close asked during the test.
  const int fermeture = fermeture_apres_test_;
  fermeture_apres_test_ = 0;
  if (fermeture == 2)
    SpeedButton3Click(nullptr);
  else if (fermeture == 1)
    SpeedButton16Click(nullptr);
}

}  // namespace ostrel
