/*
 * Runs the FTP tab's receive-all and send-all commands and switches its buttons on and off. Both
 * runs start only when no FTP command is busy and the client is connected, and both go through
 * their selection one entry at a time. They share arret_transfert_demande with whatever asks for a
 * stop: it is cleared at the start, tested before each entry and cleared again at the end.
 */
#include "editions/brisane15/FtpBrisane15.h"

#include <string>

#include "archive/Archivage.h"
#include "family/Ressource.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

void montre(TForm1& f, const char* nom, bool oui) {
  if (auto* c = trouve_si<TControl>(&f, nom)) c->SetVisible(oui);
}

void active(TForm1& f, const char* nom, bool oui) {
  if (auto* c = trouve_si<TControl>(&f, nom)) c->SetEnabled(oui);
}

void cache_attente(TForm1& f) {
  f.ProgressBar8->SetVisible(false);
  f.Label142->SetVisible(false);
}

}  // namespace

// Without CommandPanel nothing changes, not even the buttons named here. Enabling blocks the
// caller for 100 ms per control of the panel, so 5 controls take about 500 ms; disabling does not
// pause.
void active_commandes_brisane15(TForm1& f, bool oui) {
  auto* panneau = trouve_si<TWinControl>(&f, "CommandPanel");
  if (!panneau) return;
  for (int i = 0; i < panneau->ControlCount(); ++i) {
    panneau->Controls(i)->SetEnabled(oui);
    for (const char* n : {"SpeedButton76", "SpeedButton75"}) active(f, n, oui);
    if (oui) {
      f.ProgressBar8->SetVisible(true);
      f.ProgressBar8->SetPosition(f.ProgressBar8->Max());
      // Sleep handles no paint messages, so the bar has to be drawn before it.
      f.ProgressBar8->Repaint();
      win32::Sleep(100);
    }
    cache_attente(f);
    for (const char* n : {"SpeedButton75", "SpeedButton76", "SpeedButton83", "SpeedButton84"}) active(f, n, oui);
  }
}

// The server folder is read once and passed along with each entry. The run ends at the first entry
// for which ftp_recoit_ligne returns false, and the entries after it are not tried.
void recoit_tout_brisane15(TForm1& f) {
  if (f.ftp_occupe() || !f.IdFTP1->Connected()) return;
  CommandeFtp commande(f);
  // A stop asked for an earlier run does not end this one.
  f.arret_transfert_demande = 0;
  const std::string dossier = f.IdFTP1->RetrieveCurrentDir();
  for (const std::string& ligne : f.ftp_lignes_choisies()) {
    montre(f, "SpeedButton99", true);
    if (f.arret_transfert_demande || !f.ftp_recoit_ligne(ligne, dossier)) break;
    montre(f, "SpeedButton99", false);
  }
  f.arret_transfert_demande = 0;
  // Leaving the loop by break skips the hiding inside it, so the button is hidden here again.
  montre(f, "SpeedButton99", false);
  cache_attente(f);
  // Each "Recevoir" of a run leaves the commands to the run's end.
  f.ftp_active_commandes(f.IdFTP1->Connected());
}

void transfere_tout_brisane15(TForm1& f) {
  if (f.ftp_occupe() || !f.IdFTP1->Connected()) return;
  CommandeFtp commande(f);
  try {
    f.arret_transfert_demande = 0;
    f.ftp_active_commandes(false);
    montre(f, "SpeedButton99", true);
    for (int i = 0; i < f.FileListBox2->Count(); ++i) {
      if (!f.FileListBox2->Selected(i)) continue;
      if (f.arret_transfert_demande) break;
      f.FileListBox2->SetItemIndex(i);
      f.FileListBox2->SetSelected(i, true);
      f.ftp_envoie_fichiers();
      // A row is deselected once its send returns. With rows 0, 2 and 5 selected and a stop asked
      // during row 2, this loop leaves row 5 selected.
      f.FileListBox2->SetSelected(i, false);
    }
    // Kept before the flag is cleared, because the choice below still needs it. The server list is
    // read again after a stop too, since some files may already have been sent.
    const bool arrete = f.arret_transfert_demande != 0;
    f.arret_transfert_demande = 0;
    cache_attente(f);
    f.ftp_relit_serveur();
    montre(f, "SpeedButton99", false);
    if (arrete) return;
    f.DirectoryListBox->SetItemIndex(0);
    f.TabSheet5->SetEnabled(true);
  } catch (const net::EIdFTP& e) {
    // The flag is cleared here as well, because the exception skips the reset after the loop.
    f.arret_transfert_demande = 0;
    f.ftp_apres_erreur(e);
  }
}

void applique_ftp_brisane15(TForm1& f) {
  f.ftp_active_commandes_edition = [&f](bool oui) { active_commandes_brisane15(f, oui); };
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton84")) b->OnClick = [&f](TObject*) { recoit_tout_brisane15(f); };
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton83"))
    b->OnClick = [&f](TObject*) { transfere_tout_brisane15(f); };
  // No rules of an opened archive's buttons: this build has none.
  f.Timer6->OnTimer = [&f](TObject*) { f.regles_minuterie6(); };
}

}  // namespace ostrel
