/*
 * Checks how the mail and program settings travel between the globals and clients.inf, a file of
 * fixed offsets that is shared with the mail tool. The tests fill the globals, save, and inspect
 * the raw bytes, or write bytes by hand, read them and inspect the globals. The address book sits
 * at the front of the file and follows its own rule: a save keeps the book found on disk and uses
 * memory only when there is no file. The password field holds a reference to a secret kept in the
 * configuration folder. The edition must be set before saving or reading, because it decides the
 * offsets.
 */
#include "family/CarnetClients.h"

#include <filesystem>

#include "platform/win32/Secrets.h"
#include "shell/stores/FichierClients.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreClients : public StoreTest {
 protected:
  // The base class must run first, as it provides dossier_. The program has to exist on disk
  // because a read drops program paths whose file is gone.
  void SetUp() override {
    StoreTest::SetUp();
    programme_ = (dossier_ / "visionneuse.exe").string();
    ecrit(programme_, Octets{1});
  }
  // Sets the video choice to 3 and the limits to 2 and 4, so that a mix-up of these fields shows.
  // The last two program slots hold extensions instead of paths. The edition is left to the
  // caller.
  void remplit() {
    memorise_mot_de_passe = 1;
    mot_de_passe_smtp = "secret smtp";
    utilisateur_smtp = "anne@exemple.fr";
    emetteur_enregistre = "Atelier Anne";
    chemin_quicktime = "C:\\QuickTime\\qt.exe";
    chemin_vlc = "C:\\VLC\\vlc.exe";
    choix_lecteur_video = 3;
    recadrage_automatique = 1;
    fenetre_maximisee = 1;
    onglets_visibles = {1, 0, 1};
    limite_pieces_jointes = 2;
    limite_photos = 4;
    for (int k = 0; k < 12; ++k) programmes_par_type[k] = programme_;
    programmes_par_type[10] = ".psd";
    programmes_par_type[11] = ".ai";
    listes_au_rappel = {1, 1, 0};
  }
  // Bytes of an address book as the mail tool writes it.
  static Octets carnet(std::initializer_list<std::string> adresses, std::size_t taille_fichier) {
    Octets f(taille_fichier, 0);
    int k = 0;
    for (const auto& a : adresses) pose_texte(f, 30 * k++, a);
    // The count follows the 100 slots of 30 bytes. Three addresses go to offsets 0, 30 and 60, and
    // 3 is written at 3000, so the file needs at least 3004 bytes.
    pose_entier(f, 3000, k);
    return f;
  }
  std::string programme_;
};

TEST_F(StoreClients, WorkbookEditionLayout) {
  remplit();
  EXPECT_EQ(sauvegarde_clients(), 0);
  const Octets f = lit(natif("clients.inf"));
  ASSERT_EQ(f.size(), 7636u);
  EXPECT_EQ(entier(f, 3000), 0);
  // The field holds a reference, not the password, and that reference has to fit in 30 bytes.
  EXPECT_TRUE(win32::IsProtectedSecret(texte(f, 3004, 30)));
  EXPECT_EQ(texte(f, 3034, 100), "anne@exemple.fr");
  EXPECT_EQ(texte(f, 3134, 550), "Atelier Anne");
  EXPECT_EQ(texte(f, 3684), "C:\\QuickTime\\qt.exe");
  EXPECT_EQ(texte(f, 3944), "C:\\VLC\\vlc.exe");
  // The twelve program fields fill 4504 to 7623, since 12 * 260 is 3120, which is why the three
  // list flags begin at 7624.
  const std::pair<std::size_t, std::int32_t> entiers[] = {
      {4464, 3}, {4468, 1}, {4472, 0}, {4476, 1}, {4480, 1}, {4484, 0}, {4488, 1},
      {4492, 2}, {4496, 4}, {4500, 1}, {7624, 1}, {7628, 1}, {7632, 0}};
  for (auto [off, v] : entiers) EXPECT_EQ(entier(f, off), v) << off;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(texte(f, 4504 + 260 * k), programme_) << k;
  EXPECT_EQ(texte(f, 7104), ".psd");
  EXPECT_EQ(texte(f, 7364), ".ai");
}

// This edition does not store the mail user name, so what follows the password sits 100 bytes
// earlier than in the workbook layout.
TEST_F(StoreClients, CollectionEditionLayout) {
  edition = Edition::Collection;
  remplit();
  EXPECT_EQ(sauvegarde_clients(), 0);
  const Octets f = lit(natif("clients.inf"));
  ASSERT_EQ(f.size(), 7532u);
  EXPECT_TRUE(win32::IsProtectedSecret(texte(f, 3004, 30)));
  EXPECT_EQ(texte(f, 3034, 550), "Atelier Anne");
  EXPECT_EQ(texte(f, 3584), "C:\\QuickTime\\qt.exe");
  EXPECT_EQ(texte(f, 3844), "C:\\VLC\\vlc.exe");
  // The photo limit is absent too, so the password flag comes right after the attachment limit, at
  // 4396. From there on the shift is 104 bytes, as in the total size: 7636 against 7532.
  const std::pair<std::size_t, std::int32_t> entiers[] = {
      {4364, 3}, {4368, 1}, {4376, 1}, {4380, 1}, {4384, 0}, {4388, 1},
      {4392, 2}, {4396, 1}, {7520, 1}, {7524, 1}, {7528, 0}};
  for (auto [off, v] : entiers) EXPECT_EQ(entier(f, off), v) << off;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(texte(f, 4400 + 260 * k), programme_) << k;
  EXPECT_EQ(texte(f, 4400 + 260 * 10), ".psd");
  EXPECT_EQ(texte(f, 4400 + 260 * 11), ".ai");
  EXPECT_FALSE(contient(f, "anne@exemple.fr"));
}

TEST_F(StoreClients, RoundTripInBothEditions) {
  for (Edition e : {Edition::Classeur, Edition::Collection}) {
    // Removes the first edition's file, so that the second pass does not save over a store laid
    // out differently.
    std::filesystem::remove(natif("clients.inf"));
    reinitialise_globales();
    edition = e;
    remplit();
    sauvegarde_clients();
    reinitialise_globales();
    // Set again after the reset, before the read, because the read uses the offsets of the current
    // edition.
    edition = e;
    EXPECT_EQ(lecture_clients(), 0);
    EXPECT_EQ(mot_de_passe_smtp, "secret smtp");
    EXPECT_EQ(memorise_mot_de_passe, 1);
    EXPECT_EQ(utilisateur_smtp, e == Edition::Classeur ? "anne@exemple.fr" : "");
    EXPECT_EQ(emetteur_enregistre, "Atelier Anne");
    EXPECT_EQ(chemin_vlc, "C:\\VLC\\vlc.exe");
    EXPECT_EQ(choix_lecteur_video, 3);
    EXPECT_EQ(fenetre_maximisee, 1);
    EXPECT_EQ(onglets_visibles, (std::array<std::int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(limite_pieces_jointes, 2);
    EXPECT_EQ(limite_photos, e == Edition::Classeur ? 4 : 0);
    EXPECT_EQ(programmes_par_type[9], programme_);
    EXPECT_EQ(programmes_par_type[11], ".ai");
    EXPECT_EQ(listes_au_rappel, (std::array<std::int32_t, 3>{1, 1, 0}));
  }
}

// An empty file counts as a valid store: the read succeeds, and a second one does not make the
// file grow. The video choice becomes 1 although the global starts at 0.
TEST_F(StoreClients, MissingStoreIsCreatedEmptyAndReadsAsStartValues) {
  EXPECT_EQ(lecture_clients(), 0);
  EXPECT_EQ(taille(natif("clients.inf")), 0);
  EXPECT_EQ(choix_lecteur_video, 1);
  EXPECT_EQ(onglets_visibles, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(mot_de_passe_smtp, "");
  EXPECT_EQ(nombre_adresses, 0);
  lecture_clients();
  EXPECT_EQ(taille(natif("clients.inf")), 0);
}

TEST_F(StoreClients, UnopenableStoreReturns1AndChangesNothing) {
  // A folder under the store's name makes opening fail for both reading and saving.
  std::filesystem::create_directory(natif("clients.inf"));
  chemin_vlc = "garde";
  EXPECT_EQ(lecture_clients(), 1);
  EXPECT_EQ(chemin_vlc, "garde");
  // Still 0, so a failed read does not even apply the default of 1.
  EXPECT_EQ(choix_lecteur_video, 0);
  EXPECT_EQ(sauvegarde_clients(), 1);
}

// The 3068 bytes end 34 bytes into the field at 3034. Fields beyond that keep what the
// carnet_clients image held, here the QuickTime path, and the read does not lengthen the file.
TEST_F(StoreClients, MailToolsShortFileFillsOnlyTheFirstFields) {
  Octets f = carnet({"a@exemple.fr", "b@exemple.fr"}, 3068);
  pose_texte(f, 3034, "Nom");
  ecrit(natif("clients.inf"), f);
  carnet_clients.set_texte(3684, 260, "C:\\QT\\qt.exe");  // what the image held
  EXPECT_EQ(lecture_clients(), 0);
  EXPECT_EQ(nombre_adresses, 2);
  EXPECT_EQ(carnet_adresses[1], "b@exemple.fr");
  EXPECT_EQ(chemin_quicktime, "C:\\QT\\qt.exe");
  EXPECT_EQ(chemin_vlc, "");
  EXPECT_EQ(choix_lecteur_video, 1);
  EXPECT_EQ(taille(natif("clients.inf")), 3068);
}

TEST_F(StoreClients, AddressBookWrittenMeanwhileByTheMailToolSurvives) {
  ecrit(natif("clients.inf"), carnet({"ancien@exemple.fr"}, 7636));
  lecture_clients();
  remplit();
  // The mail tool rewrites its part while the main program runs.
  Octets f = lit(natif("clients.inf"));
  const Octets neuf = carnet({"un@exemple.fr", "deux@exemple.fr", "trois@exemple.fr"}, 3068);
  // Replaces the first 3068 bytes and keeps the rest, so the file stays at its full size with a
  // new book in front.
  std::copy(neuf.begin(), neuf.end(), f.begin());
  ecrit(natif("clients.inf"), f);

  sauvegarde_clients();
  const Octets apres = lit(natif("clients.inf"));
  ASSERT_EQ(apres.size(), 7636u);
  // Stops at 3004, after the book and its count, because the save writes the password field
  // itself.
  EXPECT_TRUE(std::equal(neuf.begin(), neuf.begin() + 3004, apres.begin()));
  EXPECT_EQ(texte(apres, 3134, 550), "Atelier Anne");
  // The save also brings the count in memory up to date: it was 1 after the read.
  EXPECT_EQ(nombre_adresses, 3);
}

TEST_F(StoreClients, WithoutAFileTheAddressBookComesFromMemory) {
  carnet_adresses[0] = "memoire@exemple.fr";
  nombre_adresses = 1;
  sauvegarde_clients();
  const Octets f = lit(natif("clients.inf"));
  EXPECT_EQ(texte(f, 0, 30), "memoire@exemple.fr");
  EXPECT_EQ(entier(f, 3000), 1);
}

TEST_F(StoreClients, AddressCountIsHeldWithinTheBook) {
  // A count of 150 is lowered to 100 and -3 is raised to 0, so it cannot lead outside the 100
  // slots.
  const struct { std::int32_t dans_fichier, lu; } cas[] = {{150, 100}, {-3, 0}, {100, 100}};
  for (const auto& c : cas) {
    reinitialise_globales();
    Octets f(7636, 0);
    for (int k = 0; k < 100; ++k) pose_texte(f, 30 * k, "c" + std::to_string(k) + "@x.fr");
    pose_entier(f, 3000, c.dans_fichier);
    ecrit(natif("clients.inf"), f);
    lecture_clients();
    EXPECT_EQ(nombre_adresses, c.lu) << c.dans_fichier;
    // The last slot is filled in the file in all three cases, but it is loaded only when the count
    // reaches it.
    EXPECT_EQ(carnet_adresses[99], c.lu == 100 ? "c99@x.fr" : "");
  }
}

TEST_F(StoreClients, ClearTextPasswordOfAnOlderStoreIsUpgradedAtSave) {
  Octets f(7636, 0);
  pose_texte(f, 3004, "clair-2015");
  // Sets the remember flag; without it the save would empty the password field instead of
  // converting it.
  pose_entier(f, 4500, 1);
  ecrit(natif("clients.inf"), f);
  lecture_clients();
  EXPECT_EQ(mot_de_passe_smtp, "clair-2015");

  sauvegarde_clients();
  const Octets apres = lit(natif("clients.inf"));
  EXPECT_FALSE(contient(apres, "clair-2015"));
  EXPECT_TRUE(win32::IsProtectedSecret(texte(apres, 3004, 30)));
  reinitialise_globales();
  lecture_clients();
  EXPECT_EQ(mot_de_passe_smtp, "clair-2015");
}

TEST_F(StoreClients, PasswordNotRememberedIsNotStored) {
  mot_de_passe_smtp = "tapé mais pas mémorisé";
  memorise_mot_de_passe = 0;
  sauvegarde_clients();
  EXPECT_EQ(texte(lit(natif("clients.inf")), 3004, 30), "");
}

// The mail password's secret follows the field: kept while the password stays,
// removed when it is no longer remembered, and an unreadable one is not wiped.
TEST_F(StoreClients, TheMailPasswordSecretIsKeptRemovedOrLeftAsItsFieldSays) {
  const std::string secrets = win32::ConfigFolder() + "/secrets";
  memorise_mot_de_passe = 1;
  mot_de_passe_smtp = "courrier";
  sauvegarde_clients();
  const std::string ref = texte(lit(natif("clients.inf")), 3004, 30);
  ASSERT_TRUE(win32::IsProtectedSecret(ref));
  sauvegarde_clients();  // saving again makes no new secret
  EXPECT_EQ(texte(lit(natif("clients.inf")), 3004, 30), ref);
  // The secrets file names the entry by the reference without its first five characters.
  EXPECT_TRUE(contient(lit(secrets), ref.substr(5)));

  // The key damaged: the reference is held, saved as it is, and nothing else is lost.
  {
    std::ofstream cle(win32::ConfigFolder() + "/secrets.key", std::ios::binary | std::ios::trunc);
    cle << "abime";
  }
  reinitialise_globales();
  lecture_clients();
  // When the secret cannot be read, the reference itself stands in for the password, which lets
  // the next save write it back unchanged.
  EXPECT_EQ(mot_de_passe_smtp, ref);
  sauvegarde_clients();
  EXPECT_EQ(texte(lit(natif("clients.inf")), 3004, 30), ref);
  EXPECT_TRUE(contient(lit(secrets), ref.substr(5)));

  // No longer remembered: the field and its secret go.
  memorise_mot_de_passe = 0;
  sauvegarde_clients();
  EXPECT_EQ(texte(lit(natif("clients.inf")), 3004, 30), "");
  EXPECT_FALSE(contient(lit(secrets), ref.substr(5)));
}

TEST_F(StoreClients, VanishedProgramIsDroppedAndExtensionsAreKept) {
  remplit();
  programmes_par_type[2] = (dossier_ / "disparu.exe").string();
  // Slot 10 holds an extension, so its text is kept without looking for a file of that name,
  // unlike the path in slot 2.
  programmes_par_type[10] = "n'existe pas";
  sauvegarde_clients();
  reinitialise_globales();
  lecture_clients();
  EXPECT_EQ(programmes_par_type[1], programme_);
  EXPECT_EQ(programmes_par_type[2], "");
  EXPECT_EQ(programmes_par_type[10], "n'existe pas");
}

TEST_F(StoreClients, OlderWindows1252TextsAreReadAsUtf8) {
  Octets f(7636, 0);
  // The literal is split because the "a" after \xe9 is a hexadecimal digit and would otherwise be
  // taken as part of the escape.
  pose_texte(f, 3134, "Cr\xe9" "ations H\xe9l\xe8ne");
  pose_texte(f, 30 * 0, "l\xe9on@x.fr");
  pose_entier(f, 3000, 1);
  ecrit(natif("clients.inf"), f);
  lecture_clients();
  EXPECT_EQ(emetteur_enregistre, "Créations Hélène");
  EXPECT_EQ(carnet_adresses[0], "léon@x.fr");
}

}  // namespace
}  // namespace ostrel_test
