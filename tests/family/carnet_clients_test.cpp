// clients.inf's record in its two layouts: the mail tool's address book and
// the password field at the start, then each edition's fields at their offsets.
#include "family/CarnetClients.h"

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreClients : public DossierStoreTest {};

TEST_F(StoreClients, EachEditionsLayoutPutsItsFieldsAtTheirOffsets) {
  constexpr std::size_t A = DispositionClients::Absent;
  // Each row fills the struct in member order, so a new member needs a value in both. The
  // collection layout leaves out two fields: offsets after the first gap are 100 lower (3134
  // becomes 3034), and after the second 104 lower (4500 becomes 4396), as is the total size.
  const struct {
    Edition edition;
    DispositionClients attendue;
  } cas[] = {
      {Edition::Classeur, {7636, 3034, 3134, 3684, 3944, 4464, 4468, 4476, 4480, 4492, 4496, 4500, 4504, 7624}},
      {Edition::Collection, {7532, A, 3034, 3584, 3844, 4364, 4368, 4376, 4380, 4392, A, 4396, 4400, 7520}},
  };
  for (const auto& c : cas) {
    // Names the edition in any failure below, since both rows run the same checks.
    SCOPED_TRACE(c.edition == Edition::Classeur ? "workbook edition" : "collection edition");
    const DispositionClients& d = DispositionClients::pour(c.edition);
    const DispositionClients& a = c.attendue;
    EXPECT_EQ(d.taille, a.taille);
    EXPECT_EQ(d.utilisateur_smtp, a.utilisateur_smtp);
    EXPECT_EQ(d.emetteur, a.emetteur);
    EXPECT_EQ(d.chemin_quicktime, a.chemin_quicktime);
    EXPECT_EQ(d.chemin_vlc, a.chemin_vlc);
    EXPECT_EQ(d.choix_lecteur_video, a.choix_lecteur_video);
    EXPECT_EQ(d.recadrage_automatique, a.recadrage_automatique);
    EXPECT_EQ(d.fenetre_maximisee, a.fenetre_maximisee);
    EXPECT_EQ(d.onglets_visibles, a.onglets_visibles);
    EXPECT_EQ(d.limite_pieces_jointes, a.limite_pieces_jointes);
    EXPECT_EQ(d.limite_photos, a.limite_photos);
    EXPECT_EQ(d.memorise_mot_de_passe, a.memorise_mot_de_passe);
    EXPECT_EQ(d.programmes_par_type, a.programmes_par_type);
    EXPECT_EQ(d.listes_au_rappel, a.listes_au_rappel);

    // The address book, its count and the password field lie alike in both.
    CarnetClients carnet(c.edition);
    carnet.set_adresse(0, "anne@exemple.fr");
    // Entry 99 is the last that fits: it starts at 2970 and its 30 bytes end at 3000, where the
    // count is stored.
    carnet.set_adresse(99, "zoe@exemple.fr");
    carnet.set_nombre_adresses(2);
    carnet.set_champ_mot_de_passe("ref:1234");
    for (int k = 0; k < CarnetClients::NombreProgrammes; ++k)
      carnet.set_texte(carnet.offset_programme(k), 260, "p" + std::to_string(k));
    ASSERT_TRUE(carnet.ecrit("clients.inf"));
    const Octets f = lit(natif("clients.inf"));
    ASSERT_EQ(f.size(), a.taille);
    EXPECT_EQ(texte(f, 0, 30), "anne@exemple.fr");
    EXPECT_EQ(texte(f, 30 * 99, 30), "zoe@exemple.fr");
    EXPECT_EQ(entier(f, 3000), 2);
    // This field ends at 3034, the first offset where the two layouts may differ.
    EXPECT_EQ(texte(f, 3004, 30), "ref:1234");
    for (int k = 0; k < CarnetClients::NombreProgrammes; ++k)
      EXPECT_EQ(texte(f, a.programmes_par_type + 260 * k), "p" + std::to_string(k)) << k;
  }
}

}  // namespace
}  // namespace ostrel_test
