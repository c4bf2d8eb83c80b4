#pragma once
// Reading the clipboard's picture within the program's size limit.
class TBitmap;

namespace ostrel {

// The clipboard's picture into `recu`. A picture larger than the program takes is
// refused with its message, from its header, before it is decoded; one that cannot
// be read ends the command without a message. False in both cases.
bool lit_presse_papier(TBitmap& recu);

}  // namespace ostrel
