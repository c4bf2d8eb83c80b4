// The mail page of the main window against a loopback SMTP server: the files
// to send and their weight, the connection, the send with its checks and its
// limit, the sent-mail record, and the ZIP form with re-encoded pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/TForm5.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/Vcl.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ServeurSmtp.h"
#include "tests/workbooks/PhotoOrientee.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

using ostrel_test::FichiersTest;

// Binary mode keeps the size on disk at exactly n bytes, with no newline translation. The weight
// and limit tests need this, as one byte more or less can change a file's weight in KB. The stream
// closes on return, so the file is complete before it is attached.
void ecrit_taille(const fs::path& p, std::size_t n, char c = 'x') {
  std::ofstream f(p, std::ios::binary);
  f << std::string(n, c);
}

// A real photo-like JPEG: a gradient with some noise, at quality 98.
void ecrit_jpeg(const fs::path& p, int l = 64, int h = 48) {
  jpeg::RgbImage im;
  im.width = l;
  im.height = h;
  // Three bytes per pixel, rows packed with no padding. The product is taken in std::size_t, so it
  // does not overflow int for large pictures.
  im.pixels.resize(static_cast<std::size_t>(l) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) {
      auto* px = &im.pixels[(static_cast<std::size_t>(y) * l + x) * 3];
      // The cast wraps past 255. At the default 64 x 48 the first two channels stay smooth (at
      // most 63 * 4 = 252 and 47 * 5 = 235), while the third wraps often and gives the noise. A
      // larger picture also wraps in the first two.
      px[0] = static_cast<std::uint8_t>(x * 4);
      px[1] = static_cast<std::uint8_t>(y * 5);
      px[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
    }
  // A failed ASSERT in a void helper leaves the helper, not the test: the failure is recorded and
  // the caller goes on.
  ASSERT_TRUE(jpeg::EncodeFile(p.string(), im, 98).ok);
}

// The quality a JPEG was written at, from its first luminance table (the
// common libraries scale the standard table the same way).
int qualite_jpeg(const std::string& octets) {
  // This table is in row order, while a JPEG file stores its tables in zigzag order. The next
  // array gives, for the k-th stored byte, its place here: the third stored byte (k = 2) goes with
  // entry 8, which is 12.
  static const int base[64] = {16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
                               14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
                               18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
                               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
  // The five bytes skipped are the two of the marker, the two of the segment length and the one
  // holding precision and table number. The size test makes sure that 64 bytes follow before they
  // are read through the pointer; npos is tested first because adding to it would wrap.
  const auto dqt = octets.find("\xFF\xDB");
  if (dqt == std::string::npos || dqt + 5 + 64 > octets.size()) return -1;
  const auto* t = reinterpret_cast<const unsigned char*>(octets.data() + dqt + 5);
  for (int q = 1; q <= 100; ++q) {
    // Integer arithmetic matters here, since the encoder's rounding has to be met exactly. Quality
    // 25 gives a scale of 5000 / 25 = 200, so a base of 16 becomes (3200 + 50) / 100 = 32. Quality
    // 98 gives 200 - 196 = 4, and the same 16 becomes 114 / 100 = 1.
    const int echelle = q < 50 ? 5000 / q : 200 - 2 * q;
    bool egal = true;
    for (int k = 0; k < 64 && egal; ++k) {
      // The lower bound counts at the top of the range: quality 100 has scale 0, each entry would
      // come out as 0, and the clamp makes them 1.
      const int v = std::clamp((base[zigzag[k]] * echelle + 50) / 100, 1, 255);
      egal = t[k] == v;
    }
    if (egal) return q;
  }
  return -1;
}

// Fixture for the mail page. A sending test starts a loopback server, calls ouvre() to open the
// window with its fields filled, then connecte(), then clicks SpeedButton7. Dialogs are answered
// by repondeur, which has to be given its answers before the click that opens them. A Pending() of
// 0 afterwards shows that the awaited dialogs did come up.
class OngletCourrier : public ostrel_test::FenetreTest {
 protected:
  // This override replaces the base set-up, so it has to call it, and does so first because the
  // folder is made under racine.
  void SetUp() override {
    FenetreTest::SetUp();
    fichiers = racine / "fichiers";
    fs::create_directories(fichiers);
  }

  // Finds a component by its name in the form. The cast gives null when the component is not a T,
  // so T must be its class or a base of it, such as TControl for a speed button. Call it after
  // demarre() or ouvre(), as the tests here do.
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }

  // Own server on the loopback, no login.
  TForm1& ouvre(const ostrel_test::ServeurSmtp& s) {
    // The window has to exist before the fields are looked up. The tests change single fields
    // after this call, so what is set below is the common starting point: one valid recipient, one
    // valid sender, a subject and a two-line text.
    TForm1& f = demarre();
    c<TCheckBox>("CheckBox5")->SetChecked(true);
    f.CheckBox5Click(nullptr);
    c<TEdit>("Edit8")->SetText("127.0.0.1");
    // The port is read from the server object, so the server must already be running when ouvre()
    // is called.
    c<TEdit>("Edit22")->SetText(std::to_string(s.port()));
    c<TCheckBox>("CheckBox12")->SetChecked(false);
    // Both are filled although the login is off: an empty Edit21 stops SpeedButton10 before it
    // connects, even for a preset without login, as the preset test below shows.
    f.Edit5->SetText("moi");
    f.Edit21->SetText("secret");
    f.ComboBox8->SetText("client@exemple.fr");
    f.ComboBox11->SetText("atelier@exemple.fr");
    c<TEdit>("Edit9")->SetText("Atelier");
    c<TEdit>("Edit10")->SetText("Collection");
    f.Memo4->Lines()->Add("Bonjour,");
    f.Memo4->Lines()->Add("voici les modèles.");
    return f;
  }

  // Connects through the page's own button and checks both the SMTP component and the label. The
  // caption is compared in French, so a test that changes langue_interface has to do so after this
  // call.
  void connecte(TForm1& f) {
    f.SpeedButton10Click(nullptr);
    ASSERT_TRUE(f.IdSMTP1->Connected());
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Connecté");
  }

  // Queues one answer for one opening of Form5, so call it before the action that builds the ZIP,
  // and once per build. The function runs while the dialog is shown and clicks its SpeedButton1.
  void accepte_form5() {
    repondeur.ExpectShowModal("Form5", [](TCustomForm* boite) {
      auto* f5 = dynamic_cast<TForm5*>(boite);
      ASSERT_NE(f5, nullptr);
      f5->SpeedButton1Click(nullptr);
    });
  }

  fs::path fichiers;
};

// The sizes tell two ways of counting apart: 2999 / 1000 + 1500 / 1000 is 2 + 1 = 3, whereas
// dividing the sum 4499 would give 4. The 7000 bytes of the unticked file would show at once if
// they were counted.
TEST_F(OngletCourrier, TheWeightIsThatOfTheTickedFilesWhateverWorkbookIsSelected) {
  TForm1& f = demarre();
  ecrit_taille(fichiers / "a.txt", 2999);
  ecrit_taille(fichiers / "b.txt", 1500);
  ecrit_taille(fichiers / "c.txt", 7000);
  f.SpeedButton39Click(nullptr);  // no workbook selected
  f.ajoute_piece((fichiers / "a.txt").string(), true);
  f.ajoute_piece((fichiers / "b.txt").string(), true);
  f.ajoute_piece((fichiers / "c.txt").string(), false);
  f.ajoute_piece((fichiers / "absent.txt").string(), true);
  EXPECT_EQ(f.ListBox3->ItemIndex(), -1);
  // 2 + 1 KB: each file's bytes divided by 1000; the unticked and the missing do not count.
  EXPECT_FLOAT_EQ(f.poids_pieces_jointes, 3.0f);
  EXPECT_EQ(c<TLabel>("Label23")->Caption(), "3");
  EXPECT_EQ(c<TLabel>("Label119")->Caption(), "Pièce jointe : 2 fichier (s)");
  // The ticked count includes the missing file, so it is 3 while the label above, which counts the
  // files found, says 2. The spinner's maximum is the last index of the list: four items give 3.
  EXPECT_EQ(f.nombre_pieces_cochees, 3);
  EXPECT_EQ(c<TUpDown>("UpDown1")->Max(), 3);

  // SpeedButton11 removes the selected line. Without a.txt the weight falls from 3 to 1, and three
  // remaining items give a maximum of 2.
  f.CheckListBox2->SetItemIndex(0);
  f.SpeedButton11Click(nullptr);
  EXPECT_EQ(f.CheckListBox2->Items()->Count(), 3);
  EXPECT_FLOAT_EQ(f.poids_pieces_jointes, 1.0f);
  EXPECT_EQ(c<TUpDown>("UpDown1")->Max(), 2);
}

TEST_F(OngletCourrier, TheTypeControlAcceptsOnlyTheFourPictureEndings) {
  TForm1& f = demarre();
  struct Cas {
    const char* nom;
    bool accepte;
  };
  // The endings are compared as written, in full lower or full upper case, so the mixed "a.Jpg" is
  // refused. None of these files is created: the control goes by the name alone.
  const Cas cas[] = {{"a.jpg", true}, {"a.JPG", true}, {"a.bmp", true}, {"a.BMP", true},
                     {"a.Jpg", false}, {"a.txt", false}};
  for (const Cas& k : cas) {
    // Starts each pass from an empty list, so that a file refused in an earlier pass cannot decide
    // the result of this one.
    f.SpeedButton39Click(nullptr);
    f.ajoute_piece((fichiers / k.nom).string(), true);
    if (!k.accepte)
      repondeur.ExpectMessage("Fichier-> " + (fichiers / k.nom).string(), "Type de fichier non reconnu !", IDOK);
    EXPECT_EQ(f.controle_type_piece_jointe(), k.accepte) << k.nom;
    EXPECT_EQ(f.piece_refusee, k.accepte ? 0 : 1) << k.nom;
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(OngletCourrier, AddressChecksStopTheSendWithTheMarkBesideTheField) {
  struct Cas {
    const char* destinataire;
    const char* expediteur;
    const char* marque;  // the label that shows the text
    const char* texte;
  };
  // One field is wrong in each row and the other is valid, so the mark can be put down to a single
  // cause. "client@exemple" has no dot after the '@', and "clientexemple.fr" has no '@' at all.
  const Cas cas[] = {
      {"", "a@b.fr", "Label19", "Adresse Mail ?"},
      {"client@exemple", "a@b.fr", "Label19", "Mail non valide !"},
      {"clientexemple.fr", "a@b.fr", "Label19", "Mail non valide !"},
      {"c@d.fr", "", "Label18", "Mail de l'expéditeur ?"},
      {"c@d.fr", "atelier@local", "Label18", "Mail non valide !"},
  };
  TForm1& f = demarre();
  for (const Cas& k : cas) {
    // Both marks are hidden before each click. A label left visible by the row before would make
    // the check below pass without proving anything.
    for (const char* n : {"Label18", "Label19"}) c<TLabel>(n)->SetVisible(false);
    f.ComboBox8->SetText(k.destinataire);
    f.ComboBox11->SetText(k.expediteur);
    f.SpeedButton7Click(nullptr);
    EXPECT_TRUE(c<TLabel>(k.marque)->Visible()) << k.destinataire << " / " << k.expediteur;
    EXPECT_EQ(c<TLabel>(k.marque)->Caption(), k.texte);
    // The status label still has its resting text, which shows that the send stopped at the check.
    EXPECT_EQ(c<TLabel>("Label55")->Caption(), "...");
  }
  // A '.' before the '@' passes the check: the next step asks for a connection.
  f.ComboBox8->SetText("jean.dupont@local");
  f.ComboBox11->SetText("a@b.fr");
  c<TLabel>("Label19")->SetVisible(false);
  repondeur.ExpectMessage("Vous devez vous connecter avant d'envoyer votre message", IDOK);
  f.SpeedButton7Click(nullptr);
  EXPECT_FALSE(c<TLabel>("Label19")->Visible());
  // The connection was tried and shows what is missing: the own server field.
  EXPECT_TRUE(c<TPanel>("Panel4")->Visible() || !f.IdSMTP1->Connected());
}

TEST_F(OngletCourrier, AMessageWithAttachmentsReachesTheServerAndIsRecorded) {
  // The server gets its own folder under racine. pret() is asserted before the window is opened,
  // so a server that could not start is reported as such and not as a failed connection.
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  ecrit_taille(fichiers / "modele.txt", 1200, 'm');
  ecrit_jpeg(fichiers / "photo.jpg");
  ecrit_taille(fichiers / "laisse.txt", 10, 'l');
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "modele.txt").string(), true);
  // The unticked file is put between the two ticked ones on purpose: it must be absent from the
  // message and leave its position empty in the record.
  f.ajoute_piece((fichiers / "laisse.txt").string(), false);
  f.ajoute_piece((fichiers / "photo.jpg").string(), true);
  // The second recipient has a comma inside its quoted name. Splitting at each comma would give
  // three pieces, so the two recipients counted below show that the quotes are respected.
  f.ComboBox8->SetText("client@exemple.fr, \"Dupont, Jean\" <jean@exemple.fr>");
  connecte(f);
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);

  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  const auto& m = recus[0];
  EXPECT_EQ(m.sujet, "Collection");
  EXPECT_NE(m.corps.find("voici les modèles."), std::string::npos);
  ASSERT_EQ(m.destinataires.size(), 2u);
  EXPECT_EQ(m.noms_pieces, (std::vector<std::string>{"modele.txt", "photo.jpg"}));
  EXPECT_EQ(m.pieces[0], std::string(1200, 'm'));
  // Sent as a separate file, the picture arrives byte for byte as it is on disk; re-encoding
  // belongs to the ZIP form.
  EXPECT_EQ(m.pieces[1], FichiersTest::lit_texte(fichiers / "photo.jpg"));
  EXPECT_EQ(c<TLabel>("Label55")->Caption(), "Message expédié avec Succès");
  EXPECT_TRUE(c<TControl>("SpeedButton7")->Enabled());

  // Slot 1 for the first item of the sent-mail list; the unticked position is a gap.
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 1);
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), "Atelier [21/12/2026]");
  // The list counts from 0 and the record's arrays from 1, so item 0 is found in slot 1. The
  // second index of pieces_envoi is the position in the attachment list: 0 for modele.txt, 1 for
  // the unticked file, 2 for photo.jpg.
  const auto& h = liste_historique;
  EXPECT_EQ(h.noms_envoi[1], "Atelier");
  EXPECT_EQ(h.objets_envoi[1], "Collection");
  EXPECT_EQ(h.expediteurs_envoi[1], "atelier@exemple.fr");
  EXPECT_EQ(h.pieces_envoi[1][0], (fichiers / "modele.txt").string());
  EXPECT_EQ(h.pieces_envoi[1][1], "");
  EXPECT_EQ(h.pieces_envoi[1][2], (fichiers / "photo.jpg").string());
}

// One item per send in the sent-mail list: the company name and the date field.
TEST_F(OngletCourrier, ThreeSendsInARowGiveThreeItems) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  connecte(f);
  // The clock is set one day later than the date field, so the items tell which of the two was
  // used. The first send takes the field as typed, 26/12; by the third the item has the clock's
  // day, 27/12.
  regle_horloge(2026, 12, 27, 10, 0);
  f.Edit11->SetText("26/12/2026");
  c<TEdit>("Edit9")->SetText("");  // no company name: the items still count
  // The three sends share the one connection made above, with no click on the connection button in
  // between.
  for (int i = 0; i < 3; ++i) f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(serveur.messages().size(), 3u);
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 3);
  // The empty company name leaves just the space that stands before the bracket.
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), " [26/12/2026]");
  EXPECT_EQ(f.ComboBox13->Items()->Strings(2), " [27/12/2026]");
}

// After a send of separate files, ticking the ZIP form builds the ZIP, and one
// "Envoyer" sends it.
TEST_F(OngletCourrier, AfterASendOneEnvoyerSendsTheZipJustBuilt) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  ecrit_taille(fichiers / "notes.txt", 3000, 'n');
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "notes.txt").string(), true);
  connecte(f);
  f.SpeedButton7Click(nullptr);
  ASSERT_EQ(serveur.messages().size(), 1u);
  EXPECT_EQ(c<TLabel>("Label55")->Caption(), "Message expédié avec Succès");
  // The answer is queued before the radio button is set, because setting it is what builds the ZIP
  // and opens Form5.
  accepte_form5();
  c<TRadioButton>("RadioButton2")->SetChecked(true);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // A single click must be enough: the success text left by the first send must not make this one
  // do nothing.
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[1].noms_pieces, (std::vector<std::string>{f.nom_zip_message}));
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 2);
}

TEST_F(OngletCourrier, TheLimitLetsExactly5000KbGoAndHandsOff5001Kb) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  struct Cas {
    std::size_t octets;
    bool envoye;
  };
  // The weight is cut down to whole KB before it is compared: 5000999 / 1000 = 5000 is still
  // within the limit, and one byte more gives 5001, which is over it.
  const Cas cas[] = {{5000999, true}, {5001000, false}};
  TForm1& f = ouvre(serveur);
  connecte(f);
  limite_pieces_jointes = 0;
  // The server keeps its messages through the loop, so the expected number is a running total: 1
  // after the first file, and still 1 after the second.
  std::size_t attendus = 0;
  for (const Cas& k : cas) {
    const fs::path p = fichiers / ("lourd_" + std::to_string(k.octets) + ".bin");
    ecrit_taille(p, k.octets);
    f.SpeedButton39Click(nullptr);
    f.ajoute_piece(p.string(), true);
    if (!k.envoye)
      repondeur.ExpectMessage(
          " Message de Ostrel ",
          "Le poids des fichiers joints est plus volumineux que le poids\nmaximum paramétré (voir Paramètres).\n"
          "Voulez vous effectuer cet envoie par paquet?\nSi non, réduisez le nombre de fichier joint.",
          IDNO);
    // For the heavier file the question about sending in several parts is answered with IDNO,
    // which must leave the message unsent.
    f.SpeedButton7Click(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << k.octets;
    if (k.envoye) ++attendus;
    EXPECT_EQ(serveur.messages().size(), attendus) << k.octets;
  }
  ASSERT_EQ(serveur.messages().size(), 1u);
  EXPECT_EQ(serveur.messages()[0].pieces[0].size(), 5000999u);
}

TEST_F(OngletCourrier, ARefusedRecipientIsToldAndTheMessageIsKeptForAnotherTry) {
  ostrel_test::OptionsServeurSmtp o;
  // The server refuses this one address, the one ouvre() puts in the recipient field, so the
  // failure comes after a good connection.
  o.refuses = {"client@exemple.fr"};
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  connecte(f);
  // The title is fixed and the text left open, as nullopt accepts any. The text is then searched
  // in the recorded request, since it goes on with a reason that this test does not pin down.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_FALSE(repondeur.Requests().empty());
  EXPECT_NE(repondeur.Requests().back().text.find("Le message n'a pas pu être envoyé"), std::string::npos);
  EXPECT_TRUE(serveur.messages().empty());
  // What a second try needs is still there: the button is usable, and recipient and subject are
  // unchanged. The sent-mail list stays empty, because a refused message does not count as sent.
  EXPECT_TRUE(c<TControl>("SpeedButton7")->Enabled());
  EXPECT_EQ(f.ComboBox8->Text(), "client@exemple.fr");
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Collection");
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);
}

// The failure text, then why, in the user's language: never libcurl's English.
TEST_F(OngletCourrier, AFailedSendSaysWhyInTheUsersLanguage) {
  // Each row makes the server fail at one point: at the recipient, with a reply after the data, or
  // by cutting the line after the data. Where the server gave a reply, its own words follow in
  // brackets; a lost connection has none to show. The last two rows differ in language alone.
  const struct {
    std::vector<std::string> refuses;
    std::string apres_donnees;
    int langue;
    std::string texte;
  } cas[] = {
      {{"client@exemple.fr"}, "", 0,
       "Le message n'a pas pu être envoyé : Le serveur refuse le destinataire. (550 5.1.1 No such user)"},
      {{}, "554", 0,
       "Le message n'a pas pu être envoyé : Le serveur refuse le message. (554 5.7.1 Message refused by policy)"},
      {{}, "coupe", 0, "Le message n'a pas pu être envoyé : La connexion au serveur a été perdue."},
      {{}, "coupe", 1, "The message could not be sent: The connection to the server was lost."},
  };
  int n = 0;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.texte);
    ostrel_test::OptionsServeurSmtp o;
    o.refuses = k.refuses;
    o.apres_donnees = k.apres_donnees;
    // A new folder for each pass, smtp1, smtp2 and so on, keeps the files of one server apart from
    // those of the next.
    ostrel_test::ServeurSmtp serveur(racine / ("smtp" + std::to_string(++n)), o);
    ASSERT_TRUE(serveur.pret());
    TForm1& f = ouvre(serveur);
    connecte(f);
    // Changed after connecte(), which expects the French "Connecté". It goes back to 0 at the end
    // of the pass for the same reason.
    langue_interface = k.langue;
    // Accepts a message box with any title and text. The comparison below then prints both texts
    // when they differ.
    repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, {IDOK}, nullptr});
    f.SpeedButton7Click(nullptr);
    ASSERT_FALSE(repondeur.Requests().empty());
    EXPECT_EQ(repondeur.Requests().back().text, k.texte);
    EXPECT_TRUE(c<TControl>("SpeedButton7")->Enabled());
    langue_interface = 0;
  }
}

// A server that never answers after the data: closing the window stops the
// sending at once, without a message, and the window then closes.
TEST_F(OngletCourrier, ClosingTheWindowStopsAStalledSend) {
  ostrel_test::OptionsServeurSmtp o;
  o.apres_donnees = "muet";
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  connecte(f);
  // The window is shown so that the Visible() check at the end proves that it was closed.
  f.Show();
  int tics = 0;
  bool occupe_a_la_fermeture = false;
  TTimer fermeture(nullptr);
  fermeture.SetInterval(100);
  // SpeedButton7Click returns after the sending has ended, so the window can be closed during it
  // only from an event. The fifth tick, about half a second after the start, does this.
  fermeture.OnTimer = [&](TObject*) {
    if (++tics < 5) return;  // events flow while the sending waits
    // The timer is stopped before the close, so that a later tick does not ask for it again.
    fermeture.SetEnabled(false);
    // Noted here because it can be seen just at this moment: once the click has returned, the
    // sending is over. It proves that the close came in the middle of a send.
    occupe_a_la_fermeture = f.IdSMTP1->Busy();
    f.Close();
  };
  fermeture.SetEnabled(true);
  const auto debut = std::chrono::steady_clock::now();
  f.SpeedButton7Click(nullptr);
  // Ten seconds is a wide margin for a slow machine. A send that went on waiting for the silent
  // server would go past it.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  EXPECT_TRUE(occupe_a_la_fermeture);
  EXPECT_TRUE(f.fermeture_acceptee);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(serveur.messages().empty());
  EXPECT_TRUE(repondeur.Requests().empty());
}

TEST_F(OngletCourrier, ALoginRefusedAtConnectionHasItsOwnMessage) {
  ostrel_test::OptionsServeurSmtp o;
  // The user name is the one ouvre() types, and the password differs from the one typed below, so
  // the password alone causes the refusal.
  o.utilisateur = "moi";
  o.mot_de_passe = "le-bon";
  o.identification_en_clair = true;
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  // ouvre() turns the login off, so it has to be turned on again here.
  c<TCheckBox>("CheckBox12")->SetChecked(true);
  f.Edit21->SetText("mauvais-mot");
  repondeur.ExpectMessage("Message de Ostrel", "Le serveur a refusé l'identifiant ou le mot de passe.", IDOK);
  f.SpeedButton10Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(f.IdSMTP1->Connected());
  // The mistyped password must not appear in any dialog, not even inside a longer text.
  for (const auto& r : repondeur.Requests()) EXPECT_EQ(r.text.find("mauvais-mot"), std::string::npos);

  // The second try uses the same window: a refused login must leave it able to connect once the
  // password is right.
  f.Edit21->SetText("le-bon");
  connecte(f);
  EXPECT_EQ(c<TSpeedButton>("SpeedButton10")->Caption(), "Déconnexion");
}

TEST_F(OngletCourrier, APresetWritesItsPortAndLoginAndAnEmptyPasswordStopsBeforeTheNetwork) {
  TForm1& f = demarre();
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Déconnecté");
  f.Paramtresdeconnexion1Click(nullptr);
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  EXPECT_TRUE(c<TPanel>("Panel4")->Visible());
  // Hidden again, so that the first pass of the loop shows that the connection button, and not the
  // menu click above, opens the panel.
  c<TPanel>("Panel4")->SetVisible(false);
  auto* liste = c<TComboBox>("ComboBox4");
  ASSERT_EQ(liste->Items()->Count(), 14);
  f.Edit5->SetText("moi");
  f.Edit21->SetText("");
  struct Cas {
    int ligne;
    const char* port;
    bool login;
  };
  // The index is the line in ComboBox4. The rows cover a preset without login on port 25 and
  // presets with login on 465 and 587. The port and the login box are filled in before the empty
  // password stops the click, so both can be checked with no server running.
  for (const Cas& k : {Cas{1, "25", false}, Cas{8, "465", true}, Cas{12, "587", true}, Cas{13, "587", true}}) {
    liste->SetItemIndex(k.ligne);
    f.SpeedButton10Click(nullptr);
    EXPECT_EQ(c<TEdit>("Edit22")->Text(), k.port) << k.ligne;
    EXPECT_EQ(c<TCheckBox>("CheckBox12")->Checked(), k.login) << k.ligne;
    EXPECT_TRUE(c<TLabel>("Label61")->Visible());
    EXPECT_TRUE(c<TPanel>("Panel4")->Visible());
    EXPECT_FALSE(f.IdSMTP1->Connected());
  }
}

TEST_F(OngletCourrier, TheZipFormCarriesReencodedPicturesAtTheChosenQuality) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  ecrit_jpeg(fichiers / "robe.jpg");
  ecrit_taille(fichiers / "notes.txt", 3000, 'n');
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "robe.jpg").string(), true);
  f.ajoute_piece((fichiers / "notes.txt").string(), true);
  c<TCheckBox>("CheckBox7")->SetChecked(true);
  f.CheckBox7Click(nullptr);
  // Ticking the box moves the quality list to item 4, and the word beside it follows.
  EXPECT_EQ(c<TComboBox>("ComboBox9")->ItemIndex(), 4);
  EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Moyenne)");
  c<TComboBox>("ComboBox9")->SetItemIndex(7);
  accepte_form5();
  // The test sets the index in code, so it calls the change handler itself. The handler rebuilds
  // the ZIP, which is why a Form5 answer is queued just before.
  f.ComboBox9Change(nullptr);
  EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Basse)");
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The quality rebuilt the ZIP; choosing the ZIP form builds it again and attaches it.
  accepte_form5();
  c<TRadioButton>("RadioButton2")->SetChecked(true);
  EXPECT_EQ(repondeur.Pending(), 0u);
  const fs::path zip = dossier / "Expeditions" / f.nom_zip_message;
  ASSERT_TRUE(fs::exists(zip));
    // Prepared at start, with the recipient field as it was then (empty).
  EXPECT_EQ(f.nom_zip_message, "_21_12_2026_9_5.zip");
  // No scratch picture is left beside the workbook's files or the ZIP.
  EXPECT_FALSE(fs::exists(fichiers / "prov.jpg"));
  for (const auto& e : fs::directory_iterator(dossier / "Expeditions"))
    EXPECT_EQ(e.path().filename().string().find("prov"), std::string::npos);

  connecte(f);
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  ASSERT_EQ(recus[0].noms_pieces, (std::vector<std::string>{f.nom_zip_message}));
  const fs::path recu = racine / "recu.zip";
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before it is opened as a ZIP. The check is made on what the server received, not on the
  // file in Expeditions.
  std::ofstream(recu, std::ios::binary) << recus[0].pieces[0];
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(recu.string());
  ASSERT_NE(z, nullptr);
  const fs::path sortie = racine / "extrait";
  fs::create_directories(sortie);
  ASSERT_EQ(zipkit::dossier_extraction_zip(z, sortie.string()), zipkit::ZR_OK);
  zipkit::EntreeZip e;
  // Index -1 asks about the ZIP as a whole, and e.index then holds the number of entries. Two are
  // expected, the picture and the text file.
  ASSERT_EQ(zipkit::lit_entree_zip(z, -1, &e), zipkit::ZR_OK);
  ASSERT_EQ(e.index, 2);
  // Each entry is extracted under the name stored in the ZIP. The reads below look for robe.jpg
  // and notes.txt, so they also check those names.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(zipkit::lit_entree_zip(z, i, &e), zipkit::ZR_OK);
    ASSERT_EQ(zipkit::extrait_entree_zip(z, i, e.nom), zipkit::ZR_OK);
  }
  zipkit::ferme_zip_lecture(z);
  // Item 7 writes quality 25; the text file goes in unchanged.
  EXPECT_EQ(qualite_jpeg(FichiersTest::lit_texte(sortie / "robe.jpg")), 25);
  // The source picture keeps its quality of 98: re-encoding works on a copy and must not touch the
  // user's file.
  EXPECT_EQ(qualite_jpeg(FichiersTest::lit_texte(fichiers / "robe.jpg")), 98);
  EXPECT_EQ(FichiersTest::lit_texte(sortie / "notes.txt"), std::string(3000, 'n'));
}

TEST_F(OngletCourrier, AReencodedPortraitInTheZipIsUprightInItsPixelsWithNoTag) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  // Writes a portrait stored lying on its side, with its direction given by a tag. Re-encoding
  // drops the tag, so the pixels themselves have to be turned or the picture would arrive lying
  // down.
  ostrel_test::ecrit_portrait_couche(fichiers / "portrait.jpg");
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "portrait.jpg").string(), true);
  c<TCheckBox>("CheckBox7")->SetChecked(true);
  f.CheckBox7Click(nullptr);
  accepte_form5();
  c<TRadioButton>("RadioButton2")->SetChecked(true);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The ZIP is read where it was built. Nothing is sent in this test; the server is there because
  // ouvre() needs a port.
  const fs::path zip = dossier / "Expeditions" / f.nom_zip_message;
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
  ASSERT_NE(z, nullptr);
  const fs::path sortie = racine / "extrait";
  fs::create_directories(sortie);
  ASSERT_EQ(zipkit::dossier_extraction_zip(z, sortie.string()), zipkit::ZR_OK);
  // EXPECT and not ASSERT, so that the ZIP is closed even when the extraction fails.
  EXPECT_EQ(zipkit::extrait_entree_zip(z, 0, "portrait.jpg"), zipkit::ZR_OK);
  zipkit::ferme_zip_lecture(z);
  EXPECT_TRUE(ostrel_test::portrait_debout(sortie / "portrait.jpg"));
}

TEST_F(OngletCourrier, ATickAfterTheZipReturnsToTheSeparateFilesAndTheEditorFlagAsksNothing) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  ecrit_taille(fichiers / "un.txt", 100, '1');
  ecrit_taille(fichiers / "deux.txt", 100, '2');
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "un.txt").string(), true);
  accepte_form5();
  c<TRadioButton>("RadioButton2")->SetChecked(true);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Building the ZIP clears the flag, as the ZIP now matches the list. The tick further down sets
  // it again.
  EXPECT_FALSE(f.liste_pieces_modifiee);
  connecte(f);
  // The editor's flag alone asks nothing.
  image_modifiee = 1;
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(serveur.messages().size(), 1u);
  EXPECT_EQ(serveur.messages()[0].noms_pieces, (std::vector<std::string>{f.nom_zip_message}));

  // A tick returns the message to the separate files: the old ZIP is not attached.
  f.ajoute_piece((fichiers / "deux.txt").string(), true);
  EXPECT_TRUE(c<TRadioButton>("RadioButton1")->Checked());
  EXPECT_TRUE(f.liste_pieces_modifiee);
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(serveur.messages().size(), 2u);
  EXPECT_EQ(serveur.messages()[1].noms_pieces, (std::vector<std::string>{"un.txt", "deux.txt"}));
}

TEST_F(OngletCourrier, AJpegThatCannotBeDecodedLeavesNoZipAndIsReported) {
  TForm1& f = demarre();
  // 500 times 'z' is no JPEG at all, whatever the ending says. The re-encoding box is ticked next
  // so that the file has to be decoded.
  ecrit_taille(fichiers / "abime.jpg", 500, 'z');
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((fichiers / "abime.jpg").string(), true);
  c<TCheckBox>("CheckBox7")->SetChecked(true);
  f.CheckBox7Click(nullptr);
  // Two dialogs are expected from one click: Form5 first, then the message naming the file that
  // stopped the work.
  accepte_form5();
  repondeur.ExpectMessage("Message de Ostrel",
                          "Le fichier ZIP n'a pas pu être écrit : " + (fichiers / "abime.jpg").string(), IDOK);
  f.RadioButton2Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(fs::exists(dossier / "Expeditions" / f.nom_zip_message));
  // Anything left in the folder is a failure and is listed by its path, so a half-written ZIP or
  // scratch file under another name is caught too. The folder itself must exist, as the iterator
  // throws otherwise.
  for (const auto& e : fs::directory_iterator(dossier / "Expeditions")) ADD_FAILURE() << e.path();
}

TEST_F(OngletCourrier, NothingTickedBuildsNoZip) {
  TForm1& f = demarre();
  f.SpeedButton39Click(nullptr);
  repondeur.ExpectMessage(
      "Information de Ostrel",
      "Aucun fichier à compresser, la liste des fichiers à transmettre est vide !\n", IDOK);
  f.RadioButton2Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The label changes to the ZIP form although no ZIP was built.
  EXPECT_EQ(c<TLabel>("Label119")->Caption(), "Pièce jointe : 1 fichier ZIP");
}

TEST_F(OngletCourrier, ANewMessageTakesTheRecipientThroughTheRecipientAddAndASafeZipName) {
  TForm1& f = demarre();
  f.ComboBox8->SetText("../../client@exemple.fr");
  f.SpeedButton8Click(nullptr);
  // Each '/' of the recipient becomes '_', so "../../" turns into ".._.._" and the name cannot
  // lead out of the folder. The day, month, year, hour and minute follow.
  EXPECT_EQ(f.nom_zip_message, ".._.._client@exemple.fr_21_12-2026_9_5.zip");
  EXPECT_EQ(f.nom_zip_message.find('/'), std::string::npos);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 1);
  // The same recipient again is not listed twice.
  f.ComboBox8->SetText("../../client@exemple.fr");
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 1);
  EXPECT_EQ(f.ComboBox8->Text(), "");
}

TEST_F(OngletCourrier, TheDoubleClickDecidesByTheExtensionAndGivesThePlayerTheWholePath) {
  TForm1& f = demarre();
  ecrit_taille(dossier / "lecteur_video.exe", 10);
  fs::permissions(dossier / "lecteur_video.exe", fs::perms::owner_all);
  // Spaces, an apostrophe and accents in one name: the path must still arrive whole as a single
  // argument, which the argv size of 2 confirms.
  const fs::path video = fichiers / "défilé d'été.avi";
  ecrit_taille(video, 10);
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece(video.string(), true);
  f.CheckListBox2->SetItemIndex(0);
  f.CheckListBox2DblClick(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  ASSERT_EQ(lanceur.calls[0].argv.size(), 2u);
  EXPECT_NE(lanceur.calls[0].argv[0].find("lecteur_video.exe"), std::string::npos);
  EXPECT_EQ(lanceur.calls[0].argv[1], video.string());

  // "mov" in a folder name is no QuickTime file: the picture is only checked.
  const fs::path dossier_mov = fichiers / "movies";
  fs::create_directories(dossier_mov);
  ecrit_jpeg(dossier_mov / "robe.jpg");
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((dossier_mov / "robe.jpg").string(), true);
  f.CheckListBox2->SetItemIndex(0);
  f.CheckListBox2DblClick(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(repondeur.Requests().empty());
  EXPECT_EQ(lanceur.calls.size(), 1u);

  repondeur.ExpectMessage("Information de Ostrel",
                          "Lecteur vidéo non inaccessible pour ce format vidéo à cet endroit !\n", IDOK);
  f.SpeedButton39Click(nullptr);
  // The file is not created, and the upper-case ending must still be taken as a video. The answer
  // is the message about the player.
  f.ajoute_piece((fichiers / "clip.MOV").string(), true);
  f.CheckListBox2->SetItemIndex(0);
  f.CheckListBox2DblClick(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(OngletCourrier, TheQualityWordFollowsTheComboFromTheStart) {
  TForm1& f = demarre();
  EXPECT_EQ(c<TComboBox>("ComboBox9")->ItemIndex(), 0);
  EXPECT_FALSE(c<TComboBox>("ComboBox9")->Enabled());
  EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Haute)");
  // No handler is called here: setting the box is enough to enable the list, move it to item 4 and
  // change the word.
  c<TCheckBox>("CheckBox7")->SetChecked(true);
  EXPECT_TRUE(c<TComboBox>("ComboBox9")->Enabled());
  EXPECT_EQ(c<TComboBox>("ComboBox9")->ItemIndex(), 4);
  EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Moyenne)");
  c<TCheckBox>("CheckBox7")->SetChecked(false);
  EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Haute)");
  (void)f;
}

TEST_F(OngletCourrier, AWorkbookFillsTheListWithItsFilesTickedAndItemZeroIsTheYearFolder) {
  // The folders and files are made before demarre(), so the workbook is already in the list when
  // the window comes up.
  const fs::path annee = dossier / "Images" / "2026";
  fs::create_directories(annee / "Printemps_2026");
  ecrit_taille(annee / "Printemps_2026" / "robe.txt", 2500);
  ecrit_taille(annee / "Printemps_2026" / "jupe.txt", 1000);
  // A scratch picture in the workbook folder: it must not be listed, so three files on disk give
  // two items.
  ecrit_taille(annee / "Printemps_2026" / "prov.bmp", 1000);
  ecrit_taille(annee / "libre.txt", 4100);
  TForm1& f = demarre();
  const int i = f.ListBox3->Items()->IndexOf("Printemps_2026");
  // Greater than 0 rules out both a missing entry (-1) and item 0, which stands for the year
  // folder.
  ASSERT_GT(i, 0);
  f.ListBox3->SetItemIndex(i);
  f.ListBox3Click(nullptr);
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(f.CheckListBox2->Checked(k));
    // The order of the files is not assumed; just their folder is checked.
    EXPECT_EQ(fs::path(f.CheckListBox2->Items()->Strings(k)).parent_path(), annee / "Printemps_2026");
  }
  // 2500 / 1000 + 1000 / 1000 = 2 + 1. The scratch picture would have made it 4.
  EXPECT_FLOAT_EQ(f.poids_pieces_jointes, 3.0f);
  EXPECT_EQ(c<TLabel>("Label119")->Caption(), "Pièce jointe : 2 fichier (s)");
  EXPECT_EQ(c<TUpDown>("UpDown1")->Max(), 1);

  f.ListBox3->SetItemIndex(0);
  f.ListBox3Click(nullptr);
  // The year folder gives the file lying directly in it and does not go down into the workbooks.
  // 4100 bytes weigh 4.
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 1);
  EXPECT_EQ(f.CheckListBox2->Items()->Strings(0), (annee / "libre.txt").string());
  EXPECT_FLOAT_EQ(f.poids_pieces_jointes, 4.0f);
}

TEST_F(OngletCourrier, AddingPicturesTicksTheLastOneAndDocumentsComeUnticked) {
  TForm1& f = demarre();
  ecrit_taille(fichiers / "a.txt", 1000);
  ecrit_taille(fichiers / "b.txt", 2000);
  ecrit_jpeg(fichiers / "p.jpg");
  f.SpeedButton39Click(nullptr);
  c<TRadioButton>("RadioButton7")->SetChecked(true);
  // This answer is filled in by hand because it returns two files at once; ExpectOpenFile below is
  // given a single path.
  DialogAnswer documents;
  documents.result = mrOk;
  documents.text = (fichiers / "a.txt").string();
  documents.files = {(fichiers / "a.txt").string(), (fichiers / "b.txt").string()};
  repondeur.Expect({{DialogKind::OpenFile}, std::nullopt, std::nullopt, documents, nullptr});
  f.SpeedButton57Click(nullptr);
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 2);
  EXPECT_FALSE(f.CheckListBox2->Checked(0));
  EXPECT_FALSE(f.CheckListBox2->Checked(1));
  EXPECT_FLOAT_EQ(f.poids_pieces_jointes, 0.0f);

  c<TRadioButton>("RadioButton6")->SetChecked(true);
  repondeur.ExpectOpenFile((fichiers / "p.jpg").string());
  f.SpeedButton57Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 3);
  // The picture joins the two documents as the third item and is the one that comes ticked.
  // Label80 shows its name without the folder.
  EXPECT_TRUE(f.CheckListBox2->Checked(2));
  EXPECT_EQ(c<TLabel>("Label80")->Caption(), "p.jpg");
  EXPECT_EQ(c<TLabel>("Label54")->Caption(), "1");
}

}  // namespace
