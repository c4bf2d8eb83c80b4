// Reading the lines of a LIST reply into a name and a folder flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/Form1FtpListe.h"
#include "family/RaisonsFtp.h"
#include "platform/net/IdFTP.h"

using ostrel::ftp_analyse_ligne_liste;
using ostrel::ftp_image_ligne;

TEST(FtpListe, EachFormOfLineGivesItsNameAndKind) {
  struct Cas {
    const char* ligne;
    const char* nom;
    bool dossier;
  };
  const std::vector<Cas> cas{
      // Unix, named owner and group, a name with blanks.
      {"drwxr-xr-x   2 anna  staff      4096 Mar 14 10:22 mon  dossier", "mon  dossier", true},
      {"-rw-r--r--   1 anna  staff       120 Mar 14 10:22 notes.txt", "notes.txt", false},
      // Numeric owners and groups (the Debian servers).
      {"drwxr-xr-x    9 1176     1176         4096 Jan 15 08:52 debian", "debian", true},
      {"-rw-r--r--    1 1176     1176         1290 Dec 04  2004 README", "README", false},
      {"-rw-r--r--    1 1176     1176       414721 Jan 15 08:52 ls-lR.gz", "ls-lR.gz", false},
      {"lrwxrwxrwx    1 1176     1176           33 Mar 19  2022 ls-lR.patch.gz -> project/ls-lR.patch.gz",
       "ls-lR.patch.gz", false},
      // pyftpdlib: no padding of the day, a year in place of the time.
      {"-rw-r--r--   1 user     group      1024 Jan  3  2023 a b c.jpg", "a b c.jpg", false},
      // No group column.
      {"-rw-r--r--   1 owner 1234 Feb 29 12:00 seul.txt", "seul.txt", false},
      // Names led by blanks keep them: the name starts after the one blank that follows the date.
      {"-rw-r--r--   1 a b 5 Jan 1 2020  blanc.txt", " blanc.txt", false},
      {"drwxr-xr-x   2 a b 4096 Mar 14 10:22   deux blancs", "  deux blancs", true},
      // A carriage return left by the reply.
      {"-rw-r--r--   1 a b 5 Jan 1 2020 fin.txt\r", "fin.txt", false},
      // DOS style.
      {"01-15-24  10:30AM       <DIR>          Collection 2024", "Collection 2024", true},
      {"01-15-24  10:31AM              1048576 archive.zip", "archive.zip", false},
      // Not entries.
      {"total 48", "", false},
      {"", "", false},
      {"   ", "", false},
      // Hostile or unusable names: refused.
      {"drwxr-xr-x   2 a b 4096 Mar 14 10:22 .", "", false},
      {"drwxr-xr-x   2 a b 4096 Mar 14 10:22 ..", "", false},
      {"-rw-r--r--   1 a b 1 Mar 14 10:22 ../../etc/passwd", "", false},
      {"-rw-r--r--   1 a b 1 Mar 14 10:22 sous\\nom", "", false},
      {"-rw-r--r--   1 a b 1 Mar 14 10:22 ", "", false},
      {"01-15-24  10:31AM              12 a/b", "", false},
  };
  for (const auto& c : cas) {
    bool dossier = !c.dossier;
    EXPECT_EQ(ftp_analyse_ligne_liste(c.ligne, dossier), c.nom) << c.ligne;
    EXPECT_EQ(dossier, c.dossier) << c.ligne;
  }
}

TEST(FtpListe, TheLineCarriesThePictureOfItsKind) {
  struct Cas {
    const char* ligne;
    bool dossier;
    int image;
  };
  for (const Cas& c : std::vector<Cas>{{"... notes.txt", false, 10},
                                       {"... archive.zip", false, 7},
                                       {"... page.html", false, 14},
                                       {"... photo.JPEG", false, 10},
                                       {"... photo.JPG", false, 9},
                                       {"... film.avi", false, 1},
                                       {"... dossier.zip", true, 18},
                                       {"xy", false, 10}})
    EXPECT_EQ(ftp_image_ligne(c.ligne, c.dossier), c.image) << c.ligne;
}

// Every reason of a failed FTP call is told in the three languages, with the
// technical detail after it.
TEST(FtpRaisons, EveryReasonHasItsThreeTexts) {
  using R = net::RaisonFtp;
  for (R r : {R::Autre, R::ServeurInvalide, R::HoteInconnu, R::ConnexionImpossible, R::SansTls, R::TlsEchoue,
              R::CertificatRefuse, R::LoginRefuse, R::DelaiDepasse, R::ConnexionDonnees, R::AccesRefuse,
              R::FichierAbsent, R::EnvoiRefuse, R::TransfertInterrompu, R::EcritureLocale, R::LectureLocale,
              R::NomRefuse, R::Abandon, R::NonConnecte, R::Occupe}) {
    const auto& t = ostrel::texte_raison_ftp(r);
    EXPECT_TRUE(t.fr && *t.fr && t.en && *t.en && t.it && *t.it) << static_cast<int>(r);
    if (r != R::Autre) {
      EXPECT_STRNE(t.fr, ostrel::texte_raison_ftp(R::Autre).fr);
    }
  }
  const net::EIdFTP e("Operation timed out", true, R::DelaiDepasse);
  EXPECT_EQ(ostrel::explique_erreur_ftp(e, 1),
            "The server did not answer in time: the operation is abandoned.\n(Operation timed out)");
  EXPECT_NE(std::string(ostrel::texte_raison_ftp(R::SansTls).it).find("\"ftp://\""), std::string::npos);
}
