#pragma once
// The earlier build's main window: what its form lacks or holds otherwise, the
// constructor's steps it does otherwise, and the shell handlers it replaces.
#include <string>
#include <vector>

namespace ostrel {

class TForm1;
class TForm2;

// The mannequin projects of each kind, set once by the constructor.
struct CompteMannequins {
  int hommes = 0, femmes = 0, enfants = 0;
};
extern CompteMannequins compte_mannequins;
CompteMannequins compte_projets_mannequin(const std::vector<std::string>& noms);

// Between the form resource and the constructor's steps.
void forme_brisane15(TForm1& f);
// Once the constructor is done.
void apres_construction_brisane15(TForm1& f);

// The settings window: "Restauration" enabled, no clean-up requests.
void forme_reglages_brisane15(TForm2& r);
void variantes_reglages_brisane15(TForm2& r);
// "Restauration": the state of the last close back into memory, once confirmed.
void SpeedButton55Click_brisane15(TForm2& r);

}  // namespace ostrel
