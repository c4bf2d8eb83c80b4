#pragma once
// State that the recall of a photo as the drawing sets for the picture
// editor's commands.
#include <cstdint>

#include "platform/vcl/Types.h"

namespace ostrel {

// 1 while the drawing is a project whose mannequin the mannequin toggle may
// show; a recalled photo carries none.
extern std::int32_t projet_avec_mannequin;
// The view of the garment the drawing shows: (1, 0) front, (0, 1) back.
extern std::int32_t vue_de_face, vue_de_dos;
// rect_apercu, where the superimposed drawings place their preview, is the editor's.

void reinitialise_rappel_photo();

}  // namespace ostrel
