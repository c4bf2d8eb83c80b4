/*
 * Checks how a list of file sizes is split into packages under a byte limit. planifie_paquets
 * returns lists of indices into the entries, so a plan is compared by position, not by name. One
 * test runs a table of small plans worked by hand; the other builds 200 entries and checks rules
 * that any plan must keep, measuring packages with taille_archive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mail/PlanPaquets.h"

using namespace ostrel;

namespace {

using Plan = std::vector<std::vector<std::size_t>>;

struct Cas {
  const char* nom;
  std::vector<std::uint64_t> tailles_ko;
  std::uint64_t limite_ko;
  Plan attendu;
};

TEST(PlanPaquets, SizesAgainstLimits) {
  // In the case {2000, 2000, 2000, 500}, files 0 and 1 make 4000; file 2 would make 6000, so it
  // opens a second package, which takes file 3 as well.
  const std::vector<Cas> cas = {
      {"nothing to send", {}, 5000, {}},
      {"one small file", {10}, 5000, {{0}}},
      {"all fit in one", {1000, 1000, 1000}, 5000, {{0, 1, 2}}},
      {"three of 3000 make three", {3000, 3000, 3000}, 5000, {{0}, {1}, {2}}},
      {"closes before the file that carries it over", {2000, 2000, 2000, 500}, 5000, {{0, 1}, {2, 3}}},
      {"a file over the limit goes alone", {100, 7000, 100}, 5000, {{0}, {1}, {2}}},
      {"a larger limit holds more", {3000, 3000, 3000}, 10000, {{0, 1, 2}}},
      {"exactly at the limit less headers", {2499, 2499}, 5000, {{0, 1}}},
      {"fifteen megabytes", {6000, 6000, 6000, 6000}, 15000, {{0, 1}, {2, 3}}},
  };
  for (const Cas& c : cas) {
    std::vector<EntreePaquet> entrees;
    for (auto ko : c.tailles_ko) entrees.push_back({ko * 1000, 12});
    EXPECT_EQ(planifie_paquets(entrees, c.limite_ko * 1000), c.attendu) << c.nom;
  }
}

TEST(PlanPaquets, EveryPlannedPackageStaysUnderTheLimitUnlessAlone) {
  std::vector<EntreePaquet> entrees;
  // Sizes climb by 7919 to 894847 at i = 113, then restart at 2766.
  for (int i = 0; i < 200; ++i) entrees.push_back({static_cast<std::uint64_t>((i * 7919) % 900000), 20});
  const std::uint64_t limite = 5000 * 1000;
  const Plan plan = planifie_paquets(entrees, limite);
  std::size_t suivant = 0;
  for (const auto& paquet : plan) {
    std::vector<EntreePaquet> dedans;
    for (std::size_t i : paquet) {
      EXPECT_EQ(i, suivant++);  // every file once, in order
      dedans.push_back(entrees[i]);
    }
    if (paquet.size() > 1) {
      EXPECT_LE(taille_archive(dedans), limite);
    }
  }
  // Catches files missing from the end of the plan.
  EXPECT_EQ(suivant, entrees.size());
}

}  // namespace
