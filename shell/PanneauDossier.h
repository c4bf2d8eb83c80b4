#pragma once
// The folder panels of the archive and FTP pages share one shape: a title, the
// folder they act in, a name of 30 characters at most and a row of three
// buttons (create, rename, cancel). One builder makes them from a description.
#include "family/Ressource.h"

namespace ostrel {

struct BoutonPanneau {
  const char* nom;
  int gauche;
  const char* legende;
};

struct PanneauDossier {
  const char* nom;  // the panel
  int l, t, w, h;
  const char* titre_nom;  // the title, at 8, 8
  const char* titre;
  const char* fleche_nom;   // the "->" before the folder, at 8, 26; nullptr when none
  const char* dossier_nom;  // the folder acted in, "..." until shown, at 28, 26
  const char* saisie_nom;   // the new name, at 8, 46
  int saisie_largeur;
  int bouton_largeur;  // the buttons' row, at 90, 25 high
  BoutonPanneau boutons[3];
};

// Builds the panel hidden, with an empty caption, and its controls in the
// order above.
inline TPanel* panneau_dossier(TComponent* owner, TWinControl* parent, const PanneauDossier& d) {
  auto* p = cache(cree<TPanel>(owner, parent, d.nom, d.l, d.t, d.w, d.h));
  p->SetCaption("");
  etiquette(owner, p, d.titre_nom, 8, 8, d.titre);
  if (d.fleche_nom) etiquette(owner, p, d.fleche_nom, 8, 26, "->");
  etiquette(owner, p, d.dossier_nom, 28, 26, "...");
  cree<TEdit>(owner, p, d.saisie_nom, 8, 46, d.saisie_largeur, 21)->SetMaxLength(30);
  for (const BoutonPanneau& b : d.boutons)
    bouton(owner, p, b.nom, b.gauche, 90, d.bouton_largeur, 25, b.legende);
  return p;
}

// The four panels, as the archive page (Panel7, Panel17) and the FTP page
// (Panel10 beside the workstation's folders, Panel15 for the server's) design them.
inline constexpr PanneauDossier dossier_archivage{
    "Panel7", 580, 262, 273, 129,
    "Label126", "Créer un nouveau dossier dans :", "Label128", "Label127",
    "Edit6", 257, 80,
    {{"SpeedButton52", 8, "Créer"}, {"SpeedButton53", 92, "Annuler"}, {"SpeedButton54", 176, "Renommer"}}};

inline constexpr PanneauDossier dossier_archivage_autre{
    "Panel17", 259, 240, 257, 129,
    "Label164", "Créer un nouveau dossier dans :", nullptr, "Label165",
    "Edit20", 240, 76,
    {{"SpeedButton107", 8, "Créer"}, {"SpeedButton108", 88, "Annuler"}, {"SpeedButton109", 168, "Renommer"}}};

inline constexpr PanneauDossier dossier_ftp_poste{
    "Panel10", 106, 288, 314, 129,
    "Label153", "Créer un nouveau dossier dans :", nullptr, "Label154",
    "Edit18", 296, 90,
    {{"SpeedButton91", 8, "Créer"}, {"SpeedButton93", 104, "Renommer"}, {"SpeedButton92", 200, "Annuler"}}};

inline constexpr PanneauDossier dossier_ftp_serveur{
    "Panel15", 106, 288, 314, 129,
    "Label143", "Dossier ", nullptr, "Label156",
    "Edit7", 296, 90,
    {{"SpeedButton79", 8, "Créer"}, {"SpeedButton96", 104, "Renommer"}, {"SpeedButton80", 200, "Annuler"}}};

}  // namespace ostrel
