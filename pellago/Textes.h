#pragma once
// The texts of the library's windows and messages, in French, English and Italian.
#include <vector>

#include "family/Langues.h"
#include "family/Messages.h"
#include "librairies/TextesCommuns.h"
#include "librairies/TextesControles.h"

class TComponent;

namespace lib_pellago {

using ostrel::Texte3;
using ostrel::titre_message_velmora;

namespace textes {

// The titles and messages shared with Quindel, then Pellago's own.
using namespace lib_commun::textes;

extern const Texte3 nom_vide, nom_tiret, nom_interdit;
extern const Texte3 format_illisible;
extern const Texte3 archive_non_supprimee;
extern const Texte3 aucune_coche, archive_non_ecrite, archive_introuvable;
extern const Texte3 trop_de_fichiers;
extern const Texte3 erreur_interne;
extern const Texte3 titre_import;

// The import tab.
extern const Texte3 titre_message_brisane, titre_information_brisane, titre_collection, titre_photo;
extern const Texte3 source_destination, vider_collection, remplacer, limite_importations;
extern const Texte3 copie_echouee, conversion_echouee, entrees_ignorees, archive_illisible;
extern const Texte3 photos_trop_grandes_archive, photo_trop_grande_import;
extern const Texte3 tourner_gauche, tourner_droite, tour_echoue;
extern const Texte3 video_blanc, mov_visionneuse;
extern const Texte3 bulle_photo, bulle_video;
extern const Texte3 qualites[8];

using lib_commun::Propriete;
using lib_commun::TexteControle;
extern const std::vector<TexteControle> fenetre;

}  // namespace textes

using lib_commun::applique_textes;

}  // namespace lib_pellago
