// The settings window's FTP connection test, on its own client. The test
// passes only on a real login; the OK status never shows with the failure box.
// After the login the root is listed, and a failed listing adds its line, so
// that a server whose data connections fail does not look good.
#include <string>
#include <vector>

#include "archive/Archivage.h"
#include "family/ChampSecret.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "family/RaisonsFtp.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/Globales.h"
#include "shell/TForm2.h"

namespace ostrel {

namespace {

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
    message_langue(textes_ftp::champs_requis, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  test_en_cours_ = true;
  Label45->SetCaption(choisit(textes_ftp::patienter, langue_interface));
  Label45->SetHint("");
  Label45->Repaint();
  win32::Sleep(100);
  bool reussi = false;
  net::RaisonFtp raison = net::RaisonFtp::Autre;
  std::string explication;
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
      Label45->SetCaption(reussi ? choisit(textes_ftp::connexion_ok, langue_interface) : "Server: Disconnected");
    } catch (const net::EIdFTP& e) {
      if (IdFTP1->Connected()) IdFTP1->Quit();
      Label45->SetCaption("Server: Disconnected");
      raison = e.raison();
      explication = explique_erreur_ftp(e, langue_interface);
    }
    if (reussi) {
      try {
        std::vector<std::string> lignes;
        IdFTP1->ChangeDir("/");
        IdFTP1->List(lignes, true);
      } catch (const net::EIdFTP& e) {
        // The line fits under the rows; the reason goes to the label's hint.
        Label45->SetCaption(std::string(choisit(textes_ftp::connexion_ok, langue_interface)) + "\n" +
                            choisit(textes_ftp::liste_echouee, langue_interface));
        Label45->SetHint(explique_erreur_ftp(e, langue_interface));
        Label45->SetShowHint(true);
      }
    }
  }
  test_en_cours_ = false;
  if (!reussi && echec_dit_par_login(raison))
    message_langue(textes_ftp::login_refuse, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
  else if (!reussi)
    // TLS refused, a certificate not trusted, a time-out: said as such.
    message_langue(explication, titre_messaggio_espace, MB_OK | MB_ICONINFORMATION);
  // A close asked during the test.
  const int fermeture = fermeture_apres_test_;
  fermeture_apres_test_ = 0;
  if (fermeture == 2)
    SpeedButton3Click(nullptr);
  else if (fermeture == 1)
    SpeedButton16Click(nullptr);
}

}  // namespace ostrel
