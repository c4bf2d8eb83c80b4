#pragma once
// Quarter turns of a picture: exact transpositions, the W x H source becoming
// H x W with every pixel kept.
#include <functional>
#include <string>

class TBitmap;
class TPicture;

namespace ostrel {

// Called after each source column with the number of columns done.
using AvancementTour = std::function<void(int colonnes_faites)>;

// Source pixel (x, y) goes to (y, W - 1 - x): the top-left corner ends bottom-left.
void tourne_gauche(TBitmap& source, TBitmap& tournee, const AvancementTour& avance = {});
// Source pixel (x, y) goes to (H - 1 - y, x): the top-left corner ends top-right.
void tourne_droite(TBitmap& source, TBitmap& tournee, const AvancementTour& avance = {});

// Turns the JPEG file at `chemin` a quarter turn in place, from how it is
// seen: its compressed blocks moved where its size allows, else compressed
// again at a high quality; its metadata kept either way. Written through a
// file beside it, so a failure (thrown with its reason) leaves it whole.
void tourne_fichier_jpeg(const std::string& chemin, bool gauche);

// Lays a picture upright as its JPEG orientation tag (1 to 8) says it was
// stored; 1 and unknown values leave it as it is.
void redresse(TBitmap& image, int orientation);

// Loads the picture file into `cible` as it is meant to be seen: a JPEG laid
// upright by its orientation tag. Throws as TPicture::LoadFromFile does.
void charge_droite(TPicture& cible, const std::string& chemin);

}  // namespace ostrel
