// The FTP page's server list: each entry stands for its own slot.
#include <gtest/gtest.h>

#include "shell/Globales.h"
#include "tests/shell/parametres/ParametresTest.h"

using namespace ostrel;

namespace {

using ServeursFtp = ostrel_test::ParametresTest;

TEST_F(ServeursFtp, DeuxEntreesDuMemeServeurGardentChacuneLeurCompte) {
  TForm1& f = demarre();
  serveurs_ftp[2] = serveurs_ftp[5] = "ftp.meme.test";
  utilisateurs_ftp[2] = "alice";
  mots_de_passe_ftp[2] = "pa";
  utilisateurs_ftp[5] = "bruno";
  mots_de_passe_ftp[5] = "pb";
  ouvre(f, [&](TForm2& p) { clique(p, "SpeedButton3"); });  // rebuilds the server list
  ASSERT_EQ(f.ComboBox12->Items()->Count(), 2);
  UserInput::ChooseItem(f.ComboBox12, 1);
  EXPECT_EQ(f.UserIDEdit->Text(), "bruno");
  EXPECT_EQ(f.PasswordEdit->Text(), "pb");
  UserInput::ChooseItem(f.ComboBox12, 0);
  EXPECT_EQ(f.UserIDEdit->Text(), "alice");
  EXPECT_EQ(f.PasswordEdit->Text(), "pa");

  // "Nouveau" on the second entry keeps the typed password for its own slot.
  UserInput::ChooseItem(f.ComboBox12, 1);
  f.CheckBox9->SetChecked(true);
  f.PasswordEdit->SetText("pb2");
  f.SpeedButton85Click(nullptr);
  EXPECT_EQ(mots_de_passe_ftp[5], "pb2");
  EXPECT_EQ(mots_de_passe_ftp[2], "pa");
  ferme();
  demarre();
  EXPECT_EQ(utilisateurs_ftp[5], "bruno");
  EXPECT_EQ(mots_de_passe_ftp[5], "pb2");
  EXPECT_EQ(mots_de_passe_ftp[2], "pa");
}

}  // namespace
