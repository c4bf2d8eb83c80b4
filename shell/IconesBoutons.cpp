#include "shell/IconesBoutons.h"

#include <string>

#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"

namespace ostrel {

namespace {

// Each picture says what the button's hint says.
constexpr const char* sortie = "application-exit";       // "Sortie de Ostrel"
constexpr const char* aide = "help-browser";             // "Accès à l'aide" and the help topics
constexpr const char* rafraichir = "view-refresh";       // "Rafraîchir ..."
constexpr const char* supprimer = "edit-delete";         // "Supprimer ..."
constexpr const char* nouveau_dossier = "folder-new";    // "Créer un nouveau dossier"
constexpr const char* ouvrir_dossier = "folder-open";    // "Ouvrir le dossier ..."
constexpr const char* renommer = "insert-text";          // "Renommer ..." (an "Abc" being typed)
constexpr const char* apercu = ":/boutons/apercu.png";   // "Visualisation ...": no standard name
constexpr const char* archiver = "package-x-generic";    // "Archiver ..."
constexpr const char* classeurs = "system-file-manager"; // "Afficher les classeurs existants"

const IconeBouton table[] = {
    // Collections page.
    {"Form1", "SpeedButton117", "x-office-calendar"},  // "Historique des années"
    {"Form1", "SpeedButton1101", "mail-attachment"},   // document received as attachments
    {"Form1", "SpeedButton190", "mail-send"},          // "Expédier le classeur par Email"
    {"Form1", "SpeedButton17", archiver},
    {"Form1", "SpeedButton16", "document-print"},      // "Impression de l'image"
    {"Form1", "SpeedButton4", classeurs},
    {"Form1", "SpeedButton74", classeurs},
    {"Form1", "SpeedButton2", sortie},
    {"Form1", "SpeedButton111", sortie},
    {"Form1", "SpeedButton61", sortie},
    {"Form1", "SpeedButton1371", aide},
    // Mail page.
    {"Form1", "SpeedButton71", "contact-new"},         // "Enregistrer l'expéditeur"
    {"Form1", "SpeedButton40", "contact-new"},         // "Enregistrer le nouveau destinataire"
    {"Form1", "SpeedButton58", rafraichir},            // "Mise à jour de l'archive ZIP"
    {"Form1", "SpeedButton13", rafraichir},
    {"Form1", "SpeedButton87", "edit-clear-all"},      // "Supprimer toute la liste ..."
    {"Form1", "SpeedButton12", apercu},
    {"Form1", "SpeedButton2101", "document-open-recent"},  // "Historique des envois"
    {"Form1", "SpeedButton15", "process-stop"},        // stops a sending
    {"Form1", "SpeedButton132", "list-add"},           // "Ajouter les fichiers sélectionnés ..."
    {"Form1", "SpeedButton116", rafraichir},
    {"Form1", "SpeedButton25", aide},
    {"Form1", "SpeedButton14", sortie},
    {"Form1", "SpeedButton1340", aide},                // help on the mail connection
    {"Form1", "SpeedButton1346", archiver},            // "Archiver l'historique des envois"
    {"Form1", "SpeedButton1345", "document-revert"},   // "Restaurer l'archive de mails ..."
    {"Form1", "SpeedButton13456", nouveau_dossier},    // "Créer le dossier d'archive du jour"
    {"Form1", "SpeedButton134", supprimer},
    {"Form1", "SpeedButton22101", "x-office-spreadsheet"},  // the recipients' backup workbook
    {"Form1", "SpeedButton101", "x-office-spreadsheet"},
    // Archive page.
    {"Form1", "SpeedButton31", rafraichir},
    {"Form1", "SpeedButton130", apercu},               // shows the picture view
    {"Form1", "SpeedButton98", nouveau_dossier},
    {"Form1", "SpeedButton97", renommer},
    {"Form1", "SpeedButton100", supprimer},
    {"Form1", "SpeedButton45", ouvrir_dossier},
    {"Form1", "SpeedButton49", supprimer},
    {"Form1", "SpeedButton47", renommer},
    {"Form1", "SpeedButton43", "document-save"},       // "Sauvegarder l'archive ... sur le support"
    {"Form1", "SpeedButton126", "system-run"},         // "Reconstruire l'archive modifiée"
    {"Form1", "SpeedButton131", ouvrir_dossier},
    {"Form1", "SpeedButton41", apercu},
    {"Form1", "SpeedButton48", "zoom-fit-best"},       // "Ajuster l'aperçu à la fenêtre"
    {"Form1", "SpeedButton44", "dialog-information"},  // "Information sur le choix du support"
    {"Form1", "SpeedButton55", nouveau_dossier},
    {"Form1", "SpeedButton56", renommer},
    {"Form1", "SpeedButton42", "document-open"},       // "Importer l'archive du support ..."
    {"Form1", "SpeedButton50", renommer},
    {"Form1", "SpeedButton51", supprimer},
    {"Form1", "SpeedButton128", aide},
    {"Form1", "SpeedButton30", sortie},
    // FTP page.
    {"Form1", "SpeedButton86", "go-home"},             // "Retour au dossier de la source"
    {"Form1", "SpeedButton82", rafraichir},
    {"Form1", "SpeedButton32", nouveau_dossier},
    {"Form1", "SpeedButton88", renommer},
    {"Form1", "SpeedButton94", supprimer},
    {"Form1", "SpeedButton110", rafraichir},
    {"Form1", "SpeedButton129", aide},
    {"Form1", "SpeedButton81", sortie},
};

}  // namespace

std::span<const IconeBouton> icones_boutons() { return table; }

void applique_icones_boutons(TForm& fenetre) {
  for (const IconeBouton& i : table) {
    if (fenetre.Name() != i.fenetre) continue;
    auto* b = trouve_si<TSpeedButton>(&fenetre, i.bouton);
    if (b && b->Caption().empty()) b->SetGlyphName(i.icone);
  }
}

}  // namespace ostrel
