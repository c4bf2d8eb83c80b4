#pragma once
// The large-volume sending window: the checked attachments are copied into the
// work folder, cut into numbered packages "document_n.zip" under the limit and
// sent one message per package over the window's own SMTP client.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IdSMTP.h"
#include "platform/vcl/Vcl.h"

namespace ostrel {

// What every package's message carries, read from the mail tab.
struct MessageGrosEnvoi {
  std::string expediteur;
  std::vector<std::string> destinataires;
  std::string objet;  // numbered " (i/n)" per package
  std::vector<std::string> corps;
};

class TForm10 : public TForm {
 public:
  explicit TForm10(TComponent* Owner);
  ~TForm10() override;

  TLabel *Label204 = nullptr, *Label216 = nullptr;
  TListBox* ListBox13 = nullptr;
  TSpeedButton *SpeedButton138 = nullptr, *SpeedButton135 = nullptr;

  // Absolute paths of the work folder and of its package folder.
  std::string dossier_envoi() const;
  std::string dossier_liste_archives() const;
  // Creates (or empties) the work folder and liste_archives; false after a
  // message when they cannot be made, and nothing is done elsewhere.
  bool prepare_dossier_travail();
  // Copies the files into the work folder; an archive (found by opening it) is
  // unpacked there instead. Missing files are skipped.
  bool remplit_dossier(const std::vector<std::string>& fichiers);
  // Cuts the work folder's files (sub-folders too) into packages in
  // liste_archives; each file is compressed once. The number of packages.
  int construit_paquets(std::uint64_t limite_octets);
  void SpeedButton138Click(TObject* Sender);  // Construire
  void SpeedButton135Click(TObject* Sender);  // Sortie

  std::vector<std::string> fichiers_envoi;  // absolute paths of the checked attachments
  std::uint64_t limite_octets = 5000 * 1000;
  int nombre_paquets = 0;

  // The connection panel and the sending of the packages.
#include "mail/TForm10Envoi.h"
};

}  // namespace ostrel
