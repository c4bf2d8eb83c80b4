#include "workbooks/EtatClasseurs.h"

#include <algorithm>

#include "shell/Globales.h"

namespace ostrel {

std::int32_t nb_photos = 0;
std::int32_t nb_videos = 0;
std::int32_t nb_autres = 0;
std::int32_t photo_affichee = 0;
std::int32_t selection_classeur_en_cours = 0;
std::int32_t demande_nouveau_classeur = 0;
std::string dossier_contenu;
std::string video_ouverte;

int indice_limite_photos() { return std::clamp<std::int32_t>(limite_photos, 0, 4); }

int limite_photos_listees() { return indice_limite_photos() * 100 + 99; }

void reinitialise_etat_classeurs() {
  nb_photos = nb_videos = nb_autres = 0;
  photo_affichee = 0;
  selection_classeur_en_cours = 0;
  demande_nouveau_classeur = 0;
  dossier_contenu.clear();
  video_ouverte.clear();
}

}  // namespace ostrel
