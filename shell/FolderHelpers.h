#pragma once
// Small helpers shared by the shell and the other slices of the main window.
namespace ostrel {

// Replaces in place every `from` by `to` over the length the text had on entry.
char* remplace_caractere(char from, char to, char* text);

}  // namespace ostrel
