#pragma once
// An archive entry the ZIP kit would not unpack, named for the user with its
// reason in the interface language: the tabs that unpack archives list them so
// that no entry is left out without a word.
#include <cstdint>
#include <string>

#include "platform/zipkit/Zip.h"

namespace ostrel {

// "<name> (<reason>)" followed by a line break.
std::string ligne_entree_refusee(const std::string& nom, zipkit::ZRESULT raison, std::int32_t langue);

// An archive recalled to be changed and written again is recalled only whole:
// the message naming the entries (`lignes`, from ligne_entree_refusee) that keep it back.
std::string rappel_refuse(const std::string& lignes, std::int32_t langue);

}  // namespace ostrel
