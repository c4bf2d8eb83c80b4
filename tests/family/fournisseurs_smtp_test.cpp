// The provider presets that the collection edition and the mail tool share:
// their names in list order, and the server setting each one stands for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "family/FournisseursSmtp.h"

using namespace ostrel;

namespace {

TEST(FournisseursSmtp, TheSixteenNamesInListOrder) {
  const char* const attendus[NombreFournisseurs] = {
      "wanadoo",  "CompuServe", "worlnet", "YAHOO", "SFR",       "ORANGE",           "Numéricable", "NOOS",
      "LA POSTE", "HOTMAIL",    "GMAIL",   "FREE",  "DARTY BOX", "Bouygues Télécom", "AOL",         "9 TELECOM"};
  for (int k = 0; k < NombreFournisseurs; ++k) EXPECT_EQ(std::string(noms_fournisseurs[k]), attendus[k]) << k;
}

TEST(FournisseursSmtp, EachServerIsASettingOfItsOwn) {
  ::setenv("OSTREL_SMTP_3", "127.0.0.1:2525", 1);
  ::setenv("OSTREL_SMTP_4", "", 1);  // an empty setting keeps the default
  EXPECT_EQ(serveur_fournisseur(3), "127.0.0.1:2525");
  EXPECT_EQ(serveur_fournisseur(4), "smtp.sfr.fr");
  EXPECT_EQ(serveur_fournisseur(0), "smtp.wanadoo.fr");
  ::unsetenv("OSTREL_SMTP_3");
  ::unsetenv("OSTREL_SMTP_4");
  EXPECT_NE(serveur_fournisseur(3), "127.0.0.1:2525");
  // Every preset has a server; a number outside the list gives preset 0's.
  for (int k = 0; k < NombreFournisseurs; ++k) EXPECT_FALSE(serveur_fournisseur(k).empty()) << k;
  for (int k : {-1, 16, 99}) EXPECT_EQ(serveur_fournisseur(k), serveur_fournisseur(0)) << k;
}

}  // namespace
