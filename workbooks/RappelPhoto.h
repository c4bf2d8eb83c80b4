#pragma once
// State that the recall of a photo as the drawing sets for the picture
// editor's commands.
#include <cstdint>

#include "platform/vcl/Types.h"

namespace ostrel {

struct EtatRappelPhoto {
  // 1 while the drawing is a project whose mannequin the mannequin toggle may
  // show; a recalled photo carries none.
  std::int32_t projet_avec_mannequin = 0;
  // The view of the garment the drawing shows: (1, 0) front, (0, 1) back.
  std::int32_t vue_de_face = 0, vue_de_dos = 0;
};
extern EtatRappelPhoto etat_rappel_photo;

inline std::int32_t& projet_avec_mannequin = etat_rappel_photo.projet_avec_mannequin;
inline std::int32_t& vue_de_face = etat_rappel_photo.vue_de_face;
inline std::int32_t& vue_de_dos = etat_rappel_photo.vue_de_dos;
// rect_apercu, where the superimposed drawings place their preview, is the editor's.

void reinitialise_rappel_photo();

}  // namespace ostrel
