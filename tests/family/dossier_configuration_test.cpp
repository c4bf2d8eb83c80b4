// A configuration folder that is not the user's own is named at start, in the
// interface language, and no remembered password is used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "family/DossierConfiguration.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Secrets.h"
#include "tests/platform/win32/TempHome.h"
#include "tests/support/ScriptedResponder.h"

using namespace ostrel;

// Takes one configuration folder through several modes and owners and checks, in each of three
// interface languages, that the warning box appears in just the rows marked averti. The secret
// protected before the loop must come back as "" in those rows and whole in the other. All rows
// act on the same folder, so each sets both mode and owner before checking, and the owner and the
// language are put back at the end.
TEST(DossierConfiguration, AFolderOthersCanWriteOrOwnIsNamedAtStart) {
  win32_test::TempHome home;
  const std::string dossier = win32::ConfigFolder();
  const std::string champ = win32::ProtectSecret("s3cret");
  struct Cas {
    unsigned mode;
    uid_t proprietaire;
    bool averti;
  } cas[] = {{0700, ::geteuid(), false}, {0777, ::geteuid(), true}, {0775, ::geteuid(), true},
             {0700, 12345, true}};
  for (const Cas& c : cas) {
    if (c.proprietaire != ::geteuid() && ::geteuid() != 0) continue;  // only root gives a folder away
    ASSERT_EQ(::chmod(dossier.c_str(), c.mode), 0);
    ASSERT_EQ(::chown(dossier.c_str(), c.proprietaire, ::getegid()), 0);
    for (int langue : {0, 1, 2}) {
      langue_interface = langue;
      ScriptedResponder repondeur;
      if (c.averti) {
        std::string texte = choisit(dossier_configuration_ouvert, langue);
        // Each pass searches again from the start, so the loop ends only because the folder path
        // does not itself contain %1.
        for (std::size_t i; (i = texte.find("%1")) != std::string::npos;) texte.replace(i, 2, dossier);
        repondeur.ExpectMessage(choisit(titre_message, langue), texte, IDOK);
      }
      EXPECT_EQ(avertit_dossier_configuration(titre_message), c.averti) << std::oct << c.mode;
      EXPECT_EQ(repondeur.Pending(), 0u);
    }
    EXPECT_EQ(win32::RevealSecret(champ), c.averti ? "" : "s3cret");
  }
  ASSERT_EQ(::chown(dossier.c_str(), ::geteuid(), ::getegid()), 0);
  langue_interface = 0;
}
