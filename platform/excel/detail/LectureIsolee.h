#pragma once
// Runs the sheet reader program on a file and decodes its rows.
#include <optional>
#include <string>

#include "platform/excel/Excel.h"

namespace excel::detail {

// The reader program: beside the running program, else in the bin folder
// beside the library's own folder. Empty when none is found.
std::string programme_lecteur();

// The sheet as the reader program sends it back; nothing when it refused the
// file, crashed, ran past its time or sent something it should not.
std::optional<Feuille> lit_dans_un_processus(const std::string& natif, unsigned index);

// Decodes the reader's output; nothing when it is not a whole, sound answer.
std::optional<Feuille> decode_reponse(const std::string& octets);

}  // namespace excel::detail
