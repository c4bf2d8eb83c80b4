// The pure rules of the earlier collection build's handlers: where a new
// recipient goes, what a click on a file of an opened archive does, and the
// year lists.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "family/AjoutDestinataire.h"
#include "family/AnneesListees.h"
#include "family/ClicFichierArchive.h"

using namespace ostrel;

namespace {

std::string adresse(int k) { return "client" + std::to_string(k) + "@exemple.fr"; }

// The combo as the constructor fills it: the stored entries 1..14, in order.
std::vector<std::string> items_de(const std::array<std::string, 15>& h) {
  // Entry 0 is not listed and holes are closed up, so an item's position is not its entry number:
  // with entries 1 and 3 filled, item 1 is entry 3.
  std::vector<std::string> items;
  for (int k = 1; k <= 14; ++k)
    if (!h[k].empty()) items.push_back(h[k]);
  return items;
}

TEST(AjoutDestinataire, TheFirstFreeEntryTakesTheAddressAndNoStoredOneIsWrittenOver) {
  // The arrays start with fifteen empty texts. Entry 0 stays empty in each of them, so a search
  // that began at 0 would find it free and fail the cases below.
  std::array<std::string, 15> treize, quatorze, trou, vide;
  for (int k = 1; k <= 13; ++k) treize[k] = adresse(k);
  quatorze = treize;
  quatorze[14] = adresse(14);
  trou[1] = adresse(1);
  trou[3] = adresse(3);  // entry 2 left empty by a text without "@" before a restart
  // One row of the table: the stored entries, the listed items, the text typed, then the outcome
  // and the entry written. An entree of 0 means that nothing was stored, even where the outcome is
  // Ajoute, as for a text without "@".
  const struct Cas {
    const char* nom;
    std::array<std::string, 15> historique;
    std::vector<std::string> items;  // empty: the constructor's own listing
    std::string texte;
    AjoutDestinataire ajout;
    int entree;
  } cas[] = {
      {"13 listed", treize, {}, "nouveau@exemple.fr", AjoutDestinataire::Ajoute, 14},
      {"14 listed", quatorze, {}, "nouveau@exemple.fr", AjoutDestinataire::ListePleine, 0},
      {"a hole after a restart", trou, {}, "nouveau@exemple.fr", AjoutDestinataire::Ajoute, 2},
      {"no @: listed, not stored", trou, {}, "Atelier Lune", AjoutDestinataire::Ajoute, 0},
      {"already listed", trou, {}, adresse(3), AjoutDestinataire::DejaListe, 0},
      {"empty field", trou, {}, "", AjoutDestinataire::Rien, 0},
      {"14 items, some not stored", trou,
       {adresse(1), adresse(3), "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
       "nouveau@exemple.fr", AjoutDestinataire::ListePleine, 0},
      {"first address", vide, {}, "nouveau@exemple.fr", AjoutDestinataire::Ajoute, 1},
  };
  // Every case works on its own copy of the entries, so c.historique remains the untouched
  // reference for the comparison. The items are taken from the copy before the call can change it.
  for (const Cas& c : cas) {
    std::array<std::string, 15> h = c.historique;
    const std::vector<std::string> items = c.items.empty() ? items_de(h) : c.items;
    const IssueDestinataire issue = ajoute_destinataire_collect94(c.texte, items, h);
    EXPECT_EQ(issue.ajout, c.ajout) << c.nom;
    EXPECT_EQ(issue.entree, c.entree) << c.nom;
    // The whole array is compared, not just the entry written. For the hole, entry 2 must hold the
    // new address and the other fourteen their old text. The test on c.entree > 0 is needed
    // because 0 stands for "none"; without it entry 0 would be expected to hold the text.
    for (int k = 0; k < 15; ++k)
      EXPECT_EQ(h[k], k == c.entree && c.entree > 0 ? c.texte : c.historique[k]) << c.nom << " entry " << k;
  }
}

TEST(AjoutDestinataire, FirstFreeEntryLooksOnlyInItsRange) {
  const std::array<std::string, 5> e = {"", "a", "", "b", ""};
  // Both bounds are included. Entry 0 is empty but below the range, so 2 is found; the range 3 to
  // 3 holds just "b" and gives 0, meaning none. An upper bound of 9 on five entries still finds 4,
  // so the search has to stop at the array's end.
  EXPECT_EQ(premiere_entree_libre(e, 1, 4), 2);
  EXPECT_EQ(premiere_entree_libre(e, 3, 3), 0);
  EXPECT_EQ(premiere_entree_libre(e, 3, 9), 4);
}

// Only what follows the last dot of the last path part counts. "avi.txt" is a text file, and in
// "temp.avi\notes" the dot belongs to the folder, so the item has no extension. Items without a
// known extension fall to Etiquettes.
TEST(ClicFichierArchive, TheExtensionDecidesWhateverTheCaseOrTheRestOfTheName) {
  const struct {
    const char* item;
    ClicFichierArchive choix;
  } cas[] = {
      {"clip 1.AVI", ClicFichierArchive::Lecteur},
      {"defile.mpg", ClicFichierArchive::Lecteur},
      {"essai.Wmv", ClicFichierArchive::Lecteur},
      {"Gravier.bmp", ClicFichierArchive::Apercu},
      {"robe.JPG", ClicFichierArchive::Apercu},
      {"x.mov", ClicFichierArchive::FormatSansLecteur},
      {"brut.raw", ClicFichierArchive::FormatSansLecteur},
      {"notes.txt", ClicFichierArchive::Etiquettes},
      {"avi.txt", ClicFichierArchive::Etiquettes},
      {"sans extension", ClicFichierArchive::Etiquettes},
      {"temp.avi\\notes", ClicFichierArchive::Etiquettes},
      {"C:\\Archives_R\\2026\\temp\\clip.avi", ClicFichierArchive::Lecteur},
  };
  for (const auto& c : cas) EXPECT_EQ(clic_fichier_archive(c.item), c.choix) << c.item;
}

// The list has one text per year from 2005, so its length is the year minus 2004 and the index is
// one less: 2026 gives 22 entries and index 21. A clock set before 2005 gives the single entry
// "2005" instead of an empty list, which keeps the index valid.
TEST(AnneesListees, TheListsRunFrom2005ToTheCalendarYearAndSelectIt) {
  const struct {
    int calendrier;
    std::size_t nombre;
    const char* derniere;
    int index;
  } cas[] = {{2026, 22, "2026", 21}, {2025, 21, "2025", 20}, {2031, 27, "2031", 26},
             {2005, 1, "2005", 0},   {1999, 1, "2005", 0}};
  for (const auto& c : cas) {
    const AnneesListees l = annees_listees(c.calendrier);
    // Asserted, not just expected, because front, back and the indexing that follow are undefined
    // on an empty list.
    ASSERT_EQ(l.annees.size(), c.nombre) << c.calendrier;
    EXPECT_EQ(l.annees.front(), "2005");
    EXPECT_EQ(l.annees.back(), c.derniere);
    EXPECT_EQ(l.index, c.index);
    EXPECT_EQ(l.annees[static_cast<std::size_t>(l.index)], c.derniere);
  }
}

}  // namespace
