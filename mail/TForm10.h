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

// The estimated build time in seconds of `volume_ko`, doubled when the JPEG
// quality item is above 0; never 0 once there is a megabyte.
std::int32_t estime_duree(std::int32_t volume_ko, int index_qualite);
// "<s> (S)", or " X (Minute)" above 90 seconds.
std::string texte_duree(std::int32_t secondes);
// The attachment limit in KB for an index of limite_pieces_jointes.
std::int64_t limite_ko(std::int32_t index);

class TForm10 : public TForm {
 public:
  explicit TForm10(TComponent* Owner);
  ~TForm10() override;

  // Parameters.
  TLabel *Label217 = nullptr, *Label2 = nullptr, *Label206 = nullptr, *Label219 = nullptr, *Label220 = nullptr;
  TLabel* Label224 = nullptr;
  TCheckBox* CheckBox11 = nullptr;
  TComboBox *ComboBox14 = nullptr, *ComboBox1 = nullptr;
  // Construction.
  TLabel *Label3 = nullptr, *Label203 = nullptr, *Label204 = nullptr, *Label226 = nullptr, *Label227 = nullptr;
  TLabel *Label205 = nullptr, *Label215 = nullptr, *Label214 = nullptr, *Label216 = nullptr, *Label225 = nullptr;
  TLabel *Label221 = nullptr, *Label207 = nullptr, *Label222 = nullptr, *Label223 = nullptr;
  TLabel *Label209 = nullptr, *Label210 = nullptr;
  TImage* Image111122 = nullptr;
  TProgressBar* ProgressBar13 = nullptr;
  TListBox* ListBox13 = nullptr;
  TSpeedButton *SpeedButton138 = nullptr, *SpeedButton135 = nullptr, *SpeedButton137 = nullptr,
               *SpeedButton13400 = nullptr;

  // Absolute paths of the work folder and of its package folder.
  static std::string dossier_envoi();
  static std::string dossier_liste_archives();
  // Creates (or empties) the work folder and liste_archives; false after a
  // message when they cannot be made, and nothing is done elsewhere.
  static bool prepare_dossier_travail();
  // Copies the files into the work folder; an archive (found by opening it) is
  // unpacked there instead. Missing files are skipped. A name already there
  // asks whether to replace it; false when the user cancels.
  static bool remplit_dossier(const std::vector<std::string>& fichiers);
  // The checked attachments of the mail tab and their volume.
  void liste_fichiers_envoi();
  static void liste_cochee(std::vector<std::string>& fichiers, std::int32_t& volume_ko);
  // What a window made at start did beyond itself: the checked attachments
  // (none at start) put into the emptied work folder, without the window.
  static void prepare_au_demarrage();
  // Empties and fills the work folder, then shows the volume and the estimate;
  // false when the folder cannot be made or the user cancelled.
  bool estime_envoi();
  // The time estimate of the volume into Label227.
  void affiche_estimation();
  // Gathers and fills again; false when the user cancelled.
  bool recalcule_envoi();
  // Removes, after a message, every file of the work folder over the limit on its own.
  void controle_tailles(std::int64_t limite_en_ko);
  // Cuts the work folder's files (sub-folders too) into packages in
  // liste_archives; each file is compressed once. The number of packages.
  int construit_paquets(std::uint64_t limite_octets);
  // Writes the picture `fichier` re-encoded at the chosen quality into
  // `brouillon`; false when it cannot be decoded.
  bool recompresse_jpeg(const std::string& fichier, const std::string& brouillon);

  void CheckBox11Click(TObject* Sender);
  void ComboBox14Change(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void SpeedButton138Click(TObject* Sender);    // Construire
  void SpeedButton135Click(TObject* Sender);    // Sortie
  void SpeedButton137Click(TObject* Sender);    // help
  void SpeedButton13400Click(TObject* Sender);  // opens liste_archives
  void ListBox13MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox13DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

  std::vector<std::string> fichiers_envoi;  // absolute paths of the checked attachments
  std::int32_t volume_envoi_ko = 0;
  std::int32_t duree_estimee = 0;
  int nombre_paquets = 0;
  std::int32_t cumul_paquets_ko = 0;
  std::int32_t reconstruction_demandee = 0;
  std::string objet_memorise;
  // The user cancelled while the constructor filled the work folder: the window is not shown.
  bool ouverture_annulee = false;

  // The connection panel and the sending of the packages.
#include "mail/TForm10Envoi.h"

 private:
  void cree_ressource();
  void applique_langue();
};

// The window built at start, and while the window is open the one shown.
extern TForm10* Form10;

}  // namespace ostrel
