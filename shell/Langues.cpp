/*
 * Picks a text by language number, and the video player's caption through the same choice. Unknown
 * numbers fall back to French and to the first player.
 */
#include "shell/Langues.h"

namespace ostrel {

const char* choisit(const Texte3& t, std::int32_t langue) {
  switch (langue) {
    case 1: return t.en;
    case 2: return t.it;
    default: return t.fr;
  }
}

std::string texte_lecteur_video(int choix, std::int32_t langue) {
  static const Texte3 lecteurs[] = {
      {" Lecteur en cours-> VISIONNEUSE ", "Reader in progress-> VISIONNEUSE ",
       "Lettore in corso-> VISIONNEUSE "},
      {" Lecteur en cours-> QuickTime ", "Reader in progress-> QuickTime ",
       "Lettore in corso-> QuickTime "},
      {" Lecteur en cours-> VLC Média Player ", "Reader in progress-> VLC Média Player ",
       "Lettore in corso-> VLC Média Player "}};
  // A choice of 0, the start value of choix_lecteur_video, becomes 1 and reads entry 0.
  if (choix < 1 || choix > 3) choix = 1;
  return choisit(lecteurs[choix - 1], langue);
}

}  // namespace ostrel
