#include "editions/brisane15/PlacesBrisane15.h"

namespace ostrel {

namespace {

const LignePlace places[] = {
    // Beside the attachment line, not at the end of the message field.
    {"SpeedButton39", BasePlace::ApresPieces, 159, 159, 159},
    // Only the English command moves it.
    {"Label69", BasePlace::Fixe, SansPlace, 52, SansPlace},
};

}  // namespace

std::span<const LignePlace> places_brisane15() { return places; }

}  // namespace ostrel
