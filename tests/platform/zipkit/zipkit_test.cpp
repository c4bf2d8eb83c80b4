/*
 * Drives the zip kit through real files in a temporary home and checks two things side by side:
 * the result code of a call, and what lies on disk afterwards. Archives come from a raw writer
 * when odd names or links are wanted, from the kit itself, or from the kit with header bytes
 * patched by hand. Reading goes from open to extraction folder to entries by index to close;
 * writing goes from creation through added or copied entries to a close that decides whether the
 * target name is taken. The faked free space, the file size limit and the forced write failure
 * reach beyond one handle, so a test that sets one must also end it. Python's zipfile serves as a
 * second reader, so that the kit is not judged by its own reading alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/jpeg/Jpeg.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"
#include "tests/platform/win32/FileSizeLimit.h"
#include "tests/platform/win32/TempHome.h"
#include "tests/platform/zipkit/RawZip.h"

namespace fs = std::filesystem;
using namespace zipkit;
using win32_test::FileSizeLimit;
using win32_test::ModeOf;
using win32_test::ReadBytes;
using win32_test::TempHome;
using win32_test::WriteBytes;
using zipkit_test::Link;
using zipkit_test::RawEntry;
using zipkit_test::WriteRawZip;

namespace {

// Every path under `root`, relative, links not followed.
std::set<std::string> Tree(const std::string& root) {
  // A set, so that comparisons do not depend on the order in which the directory is walked. The
  // default iterator does not descend into linked folders, which keeps a link from adding the
  // contents of its target a second time.
  std::set<std::string> paths;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
    paths.insert(fs::relative(it->path(), root).string());
  return paths;
}

// Index -1 asks about the archive as a whole, and `index` then holds the number of entries rather
// than a position.
int Count(HZIP zip) {
  EntreeZip e;
  EXPECT_EQ(lit_entree_zip(zip, -1, &e), ZR_OK);
  return e.index;
}

// The name as the kit reports it, already turned to UTF-8 with "/" as separator. Tests hand it
// straight back to the extraction, as a caller listing the archive would.
std::string Name(HZIP zip, int i) {
  EntreeZip e;
  EXPECT_EQ(lit_entree_zip(zip, i, &e), ZR_OK);
  return e.nom;
}

// The general-purpose flags of entry `i` in the central directory, read from the bytes.
std::uint16_t CentralFlags(const std::string& bytes, int i) {
  // Steps from one central record to the next by searching for their signature, resuming 4 bytes
  // on so that the same one is not found again. For i = 1 the loop searches twice and stops at the
  // second record. Entry `i` must exist, and the compressed data must not happen to contain the
  // signature, since the search runs over the whole file.
  std::size_t at = 0;
  for (int k = 0; k <= i; ++k) at = bytes.find("PK\x01\x02", k == 0 ? 0 : at + 4);
  // The flags follow the signature (4 bytes) and two version fields (2 each), hence offset 8, low
  // byte first. The casts keep a byte of 0x80 or more from being sign-extended into the other
  // half.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at + 8]) |
                                    (static_cast<unsigned char>(bytes[at + 9]) << 8));
}

// What Python's zipfile module prints running `script` on the archive at `path`
// (sys.argv[1]); the run must succeed.
std::string Python(const std::string& script, const std::string& path) {
  // Script and path both stand between single quotes for the shell, so neither may contain one;
  // scripts use double quotes for their own strings. The script starts on a new line after the
  // import, so its lines must begin without indentation.
  const std::string command = "/usr/bin/python3 -c 'import sys, zipfile\n" + script + "' '" + path + "'";
  std::string lu;
  // If no process can be started the result stays empty, and it is the caller's comparison with
  // the expected text that fails.
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) lu += buffer;
    // The wait status is 0 only for a normal exit with code 0. A failed `assert` in the script, or
    // an archive Python cannot open, ends it with another code and so fails the test here.
    EXPECT_EQ(::pclose(p), 0) << path << "\n" << lu;
  }
  return lu;
}

// The pixels follow a fixed pattern, because tests call this again after a round trip and compare
// the result with the extracted bytes. It must therefore give the same bytes at each call.
std::string SmallJpeg() {
  jpeg::RgbImage image;
  image.width = 64;
  image.height = 48;
  image.pixels.resize(64 * 48 * 3);
  // The cast keeps the low 8 bits, so the values wrap: i = 36 gives 252 and i = 37 gives 259, kept
  // as 3.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
  const auto encoded = jpeg::EncodeMemory(image);
  EXPECT_TRUE(encoded.ok);
  return std::string(encoded.value.begin(), encoded.value.end());
}

}  // namespace

// Two kinds of refusal are mixed here: names that are bad in themselves, and "passage/dans.txt",
// which looks ordinary and is refused for the link already lying in the folder.
TEST(ZipKit, HostileNamesAndLinksAreSkippedAndNothingLandsOutsideTheFolder) {
  TempHome home;
  const std::string staging = home.root + "/staging";
  fs::create_directories(staging + "/sous");
  fs::create_directories(home.root + "/dehors");
  // A link already in the folder must not lead an entry out of it.
  fs::create_directory_symlink(home.root + "/dehors", staging + "/passage");
  const std::string archive = home.root + "/hostile.zip";
  WriteRawZip(archive, {{"../x", "1"},
                        {"/abs", "2"},
                        {"C:\\x", "3"},
                        {"c:x", "3b"},
                        {"a\\..\\..\\x", "4"},
                        {"sous/../../y", "5"},
                        {"..", "6"},
                        {"", "7"},
                        Link("lien", "../../dehors/vole"),
                        {"passage/dans.txt", "8"},
                        {"photos\\a.jpg", "9"},
                        {"./simple.txt", "10"}});
  // Taken once the archive and the link exist, so that a later difference can only come from the
  // extraction.
  const auto before = Tree(home.root);

  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(Count(zip), 12);
  ASSERT_EQ(dossier_extraction_zip(zip, staging), ZR_OK);
  // In the order of the entries written above, so a new entry needs its result at the same
  // position. Position 8 is the link, and the last two are the names that may be extracted:
  // "photos\a.jpg" and "./simple.txt".
  const ZRESULT expected[] = {ZR_UNSAFENAME, ZR_UNSAFENAME, ZR_UNSAFENAME, ZR_UNSAFENAME,
                              ZR_UNSAFENAME, ZR_UNSAFENAME, ZR_UNSAFENAME, ZR_UNSAFENAME,
                              ZR_LINK,       ZR_UNSAFENAME, ZR_OK,         ZR_OK};
  // One handle serves for the whole list: a refused entry must not prevent the ones after it from
  // coming out.
  for (int i = 0; i < 12; ++i) {
    EntreeZip e;
    ASSERT_EQ(lit_entree_zip(zip, i, &e), ZR_OK);
    EXPECT_EQ(extrait_entree_zip(zip, i, e.nom), expected[i]) << "entry " << i << " " << e.nom;
  }
  EntreeZip link;
  ASSERT_EQ(lit_entree_zip(zip, 8, &link), ZR_OK);
  EXPECT_TRUE(link.lien);
  EXPECT_EQ(Name(zip, 10), "photos/a.jpg");  // "\" of a Windows archive is a separator
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);

  // The expected tree is the earlier one plus three paths, among them the folder "photos", which
  // the extraction had to create itself. Comparing from the home's root also shows a file that
  // landed beside the staging folder.
  auto after = before;
  after.insert({"staging/photos", "staging/photos/a.jpg", "staging/simple.txt"});
  EXPECT_EQ(Tree(home.root), after);
  EXPECT_EQ(ReadBytes(staging + "/photos/a.jpg"), "9");
  EXPECT_TRUE(fs::is_empty(home.root + "/dehors"));
}

// The archive lies in the folder it is extracted to and holds an entry of its own name, so writing
// over existing files would destroy the very file being read.
TEST(ZipKit, AnExistingTargetIsNeverWrittenOverNotEvenTheArchiveItself) {
  TempHome home;
  const std::string staging = home.root + "/staging";
  fs::create_directories(staging);
  const std::string archive = staging + "/soi.zip";
  WriteBytes(staging + "/piece.txt", "déjà là");
  WriteRawZip(archive, {{"soi.zip", "pas une archive"}, {"piece.txt", "nouveau"}, {"neuf.txt", "n"}});
  // Kept from before the extraction, as the archive is compared with itself at the end.
  const std::string archiveBytes = ReadBytes(archive);

  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(dossier_extraction_zip(zip, staging), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(zip, 0, Name(zip, 0)), ZR_EXISTS);
  EXPECT_EQ(extrait_entree_zip(zip, 1, Name(zip, 1)), ZR_EXISTS);
  EXPECT_EQ(extrait_entree_zip(zip, 2, Name(zip, 2)), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(zip, 2, Name(zip, 2)), ZR_EXISTS);  // a second run finds it there
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);

  EXPECT_EQ(ReadBytes(archive), archiveBytes);
  EXPECT_EQ(ReadBytes(staging + "/piece.txt"), "déjà là");
  EXPECT_EQ(ReadBytes(staging + "/neuf.txt"), "n");
  // No temporary file is left behind.
  EXPECT_EQ(Tree(staging), (std::set<std::string>{"soi.zip", "piece.txt", "neuf.txt"}));
}

// An extracted archive is a plain file to the kit: its own entries are not looked at until it is
// opened, and then they go through the same name checks as those of the outer one.
TEST(ZipKit, NestedArchivesComeOutAsFilesAndOpenInTheirTurn) {
  TempHome home;
  const std::string staging = home.root + "/staging";
  fs::create_directories(staging);
  WriteRawZip(home.root + "/interieur.zip", {{"../../fuite.txt", "x"}, {"robe.txt", "r"}});
  // The inner archive's bytes become the content of an entry, so the inner file must be written
  // first.
  WriteRawZip(home.root + "/exterieur.zip", {{"interieur.zip", ReadBytes(home.root + "/interieur.zip")}});

  HZIP outer = ouvre_zip_lecture(home.root + "/exterieur.zip");
  ASSERT_NE(outer, nullptr);
  ASSERT_EQ(dossier_extraction_zip(outer, staging), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(outer, 0, Name(outer, 0)), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(outer), ZR_OK);

  HZIP inner = ouvre_zip_lecture(staging + "/interieur.zip");
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(dossier_extraction_zip(inner, staging), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(inner, 0, Name(inner, 0)), ZR_UNSAFENAME);
  EXPECT_EQ(extrait_entree_zip(inner, 1, Name(inner, 1)), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(inner), ZR_OK);
  EXPECT_EQ(Tree(home.root + "/staging"), (std::set<std::string>{"interieur.zip", "robe.txt"}));
  EXPECT_FALSE(fs::exists(home.root + "/fuite.txt"));
}

// "caf\xE9 \x80" is not UTF-8, since E9 would need continuation bytes and a space follows; read as
// Windows-1252 it gives é and €. "\xC3\xA9" is valid UTF-8 and stays é, where a Windows-1252
// reading would have made two characters of it.
TEST(ZipKit, NamesWithoutTheUtf8FlagAreKeptWhenValidElseReadAsWindows1252) {
  TempHome home;
  const std::string archive = home.root + "/noms.zip";
  WriteRawZip(archive, {{"caf\xE9 \x80.txt", "a"},           // Windows-1252 bytes
                        {"\xC3\xA9t\xC3\xA9.txt", "b"},      // UTF-8 without the flag
                        {"\xE2\x82\xAC.txt", "c", 0x800}});  // flagged UTF-8
  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(Name(zip, 0), "café €.txt");
  EXPECT_EQ(Name(zip, 1), "été.txt");
  EXPECT_EQ(Name(zip, 2), "€.txt");
  ASSERT_EQ(dossier_extraction_zip(zip, home.root), ZR_OK);
  // The file is asked for, and must land, under the decoded name, not under the raw bytes of the
  // archive.
  EXPECT_EQ(extrait_entree_zip(zip, 0, Name(zip, 0)), ZR_OK);
  EXPECT_EQ(ReadBytes(home.root + "/café €.txt"), "a");
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);
}

// The two files cover both ways of packing: the ".JPG" is stored as it is, the text is deflated.
// The capital letters also show that the choice by name ignores case.
TEST(ZipKit, RoundTripKeepsUtf8NamesFoldersAndStoresJpegEntries) {
  TempHome home;
  const std::string jpegBytes = SmallJpeg();
  // One repeated letter, so that deflating is sure to bring it far below the tenth of its size
  // checked further down.
  const std::string text(20000, 'a');
  WriteBytes(home.root + "/photo.JPG", jpegBytes);
  WriteBytes(home.root + "/notes.txt", text);
  const std::string archive = home.root + "/été.zip";

  const HZIP w = cree_zip(archive);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(est_zip_ecriture(w));
  EXPECT_FALSE(fs::exists(archive));  // nothing in place before the close
  EXPECT_EQ(ajoute_fichier_zip(w, "Robe d'été.JPG", home.root + "/photo.JPG"), ZR_OK);
  // The backslash goes in as the caller wrote it and is read back as "/", which makes "dossier" a
  // folder at extraction.
  EXPECT_EQ(ajoute_fichier_zip(w, "dossier\\Carnet ñ 日本.txt", home.root + "/notes.txt"), ZR_OK);
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_OK);
  // No file was there before, so the new archive gets a mode for the owner alone. Replacing an
  // existing one follows another rule, checked in the test of the replaced archive.
  EXPECT_EQ(ModeOf(archive) & 0777, 0600u);
  const std::string bytes = ReadBytes(archive);
  // Bit 0x800 of the flags says that the name is UTF-8; without it another reader is free to take
  // the bytes for an older code page.
  EXPECT_NE(CentralFlags(bytes, 0) & 0x800, 0);
  EXPECT_NE(CentralFlags(bytes, 1) & 0x800, 0);

  const HZIP r = ouvre_zip_lecture(archive);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(est_zip_ecriture(r));
  ASSERT_EQ(Count(r), 2);
  EntreeZip photo, notes;
  ASSERT_EQ(lit_entree_zip(r, 0, &photo), ZR_OK);
  ASSERT_EQ(lit_entree_zip(r, 1, &notes), ZR_OK);
  EXPECT_EQ(photo.nom, "Robe d'été.JPG");
  EXPECT_EQ(notes.nom, "dossier/Carnet ñ 日本.txt");
  EXPECT_EQ(photo.taille, jpegBytes.size());
  EXPECT_EQ(photo.taille_compressee, jpegBytes.size());  // stored
  EXPECT_LT(notes.taille_compressee, notes.taille / 10);  // deflated
  // The CRC is that of the uncompressed content, so it can be computed from the source file
  // whatever the method.
  EXPECT_EQ(photo.crc, zipkit_test::Crc32(jpegBytes));
  const std::string out = home.root + "/sortie";
  fs::create_directories(out);
  ASSERT_EQ(dossier_extraction_zip(r, out), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(r, 0, photo.nom), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(r, 1, notes.nom), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);
  EXPECT_EQ(ReadBytes(out + "/Robe d'été.JPG"), jpegBytes);
  EXPECT_EQ(ReadBytes(out + "/dossier/Carnet ñ 日本.txt"), text);
  const auto decoded = jpeg::DecodeFile(out + "/Robe d'été.JPG");
  EXPECT_TRUE(decoded.ok);
}

// A handle can be null, already closed, or of the other kind, and these give different codes: the
// first two ZR_NOHANDLE, the last ZR_WRONGKIND.
TEST(ZipKit, ResultCodesForHandlesOfNoOrTheWrongKindAndForFileErrors) {
  TempHome home;
  WriteBytes(home.root + "/a.txt", "a");
  EntreeZip e;
  EXPECT_EQ(ajoute_fichier_zip(nullptr, "a.txt", home.root + "/a.txt"), ZR_NOHANDLE);
  EXPECT_EQ(ferme_zip_ecriture(nullptr), ZR_NOHANDLE);
  EXPECT_EQ(ferme_zip_lecture(nullptr), ZR_NOHANDLE);
  EXPECT_EQ(lit_entree_zip(nullptr, -1, &e), ZR_NOHANDLE);
  EXPECT_FALSE(est_zip_ecriture(nullptr));
  EXPECT_EQ(ouvre_zip_lecture(home.root + "/absent.zip"), nullptr);
  EXPECT_EQ(ouvre_zip_lecture(home.root + "/a.txt"), nullptr);  // not an archive
  // The parent folder does not exist and is not created for the archive, so the failure shows at
  // creation and not at the close.
  EXPECT_EQ(cree_zip(home.root + "/absent/x.zip"), nullptr);

  const HZIP w = cree_zip(home.root + "/x.zip");
  ASSERT_NE(w, nullptr);
  // A source that cannot be found costs only its own entry: the next file is added and the close
  // still succeeds. An addition stopped halfway by a follower, in a later test, spoils the close
  // instead.
  EXPECT_EQ(ajoute_fichier_zip(w, "manque.txt", home.root + "/manque.txt"), ZR_NOFILE);
  EXPECT_EQ(ajoute_fichier_zip(w, "a.txt", home.root + "/a.txt"), ZR_OK);
  EXPECT_EQ(lit_entree_zip(w, -1, &e), ZR_WRONGKIND);
  EXPECT_EQ(extrait_entree_zip(w, 0, "a.txt"), ZR_WRONGKIND);
  // A close of the wrong kind must leave the handle open, for the right close just after it still
  // has to work.
  EXPECT_EQ(ferme_zip_lecture(w), ZR_WRONGKIND);
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_OK);
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_NOHANDLE);  // closed already

  const HZIP r = ouvre_zip_lecture(home.root + "/x.zip");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count(r), 1);  // the missing file is simply not in the archive
  EXPECT_EQ(ajoute_fichier_zip(r, "a.txt", home.root + "/a.txt"), ZR_WRONGKIND);
  EXPECT_EQ(ferme_zip_ecriture(r), ZR_WRONGKIND);
  // The archive has one entry, so 0 is the only valid position and 1 is the first one past the
  // end.
  EXPECT_EQ(lit_entree_zip(r, 1, &e), ZR_ARGS);
  EXPECT_EQ(extrait_entree_zip(r, 5, "a.txt"), ZR_ARGS);
  // Setting the folder succeeds even though it does not exist; the error comes out at the
  // extraction that needs it.
  ASSERT_EQ(dossier_extraction_zip(r, home.root + "/absent"), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(r, 0, "a.txt"), ZR_NOFILE);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_NOHANDLE);
}

// Two cases that differ in what lay at the target when the archive was created: an old file is
// replaced at the close, while a file that was not there at creation is somebody else's and is
// kept.
TEST(ZipKit, ArchiveReplacesTheOldOneOnlyAtTheCloseAndNeverAFileThatAppeared) {
  TempHome home;
  WriteBytes(home.root + "/a.txt", "contenu");
  const std::string archive = home.root + "/ancien.zip";
  WriteRawZip(archive, {{"vieux.txt", "v"}});
  ::chmod(archive.c_str(), 0640);
  // Serves to show that the old archive can still be read whole while the new one is being
  // written.
  const std::string old = ReadBytes(archive);

  HZIP w = cree_zip(archive);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(w, "a.txt", home.root + "/a.txt"), ZR_OK);
  EXPECT_EQ(ReadBytes(archive), old);  // the old archive stays whole until the close
  ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK);
  // 0640 was chosen because it differs from the 0600 of a newly created archive; otherwise a kept
  // mode could not be told from a fresh one.
  EXPECT_EQ(ModeOf(archive) & 0777, 0640u);  // it keeps its mode
  HZIP r = ouvre_zip_lecture(archive);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count(r), 1);
  EXPECT_EQ(Name(r, 0), "a.txt");
  ferme_zip_lecture(r);

  // A file that takes the new archive's name meanwhile is kept, and the close fails.
  const std::string fresh = home.root + "/neuf.zip";
  // Nothing has this name yet, and the kit has to remember that until the close to tell the file
  // written below from one it may replace.
  w = cree_zip(fresh);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(w, "a.txt", home.root + "/a.txt"), ZR_OK);
  WriteBytes(fresh, "arrivé entre-temps");
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_NOFILE);
  EXPECT_EQ(ReadBytes(fresh), "arrivé entre-temps");
  EXPECT_EQ(Tree(home.root + "/prog").size(), 0u);
  // Finds a leftover by a part of its name, so this check depends on the kit naming its temporary
  // files that way.
  for (const auto& p : Tree(home.root)) EXPECT_EQ(p.find("ostrel-tmp"), std::string::npos) << p;
}

// Only one byte of content changes, not a size or a header, so the CRC is what gives the damage
// away, after the content has been read.
TEST(ZipKit, ADamagedEntryIsReportedAndLeavesNoFile) {
  TempHome home;
  const std::string archive = home.root + "/abime.zip";
  WriteRawZip(archive, {{"abime.txt", "contenu intact"}, {"sain.txt", "sain"}});
  std::string bytes = ReadBytes(archive);
  // The text can be found in the file because the raw writer stores content uncompressed. The
  // first match is in the entry's data, as neither of the names contains the word.
  bytes[bytes.find("intact")] = 'X';  // the stored CRC no longer matches
  WriteBytes(archive, bytes);
  const std::string out = home.root + "/sortie";
  fs::create_directories(out);

  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(dossier_extraction_zip(zip, out), ZR_OK);
  // The check reads the entry without writing it, and must come to the same verdict as the
  // extraction below.
  EXPECT_EQ(controle_entree_zip(zip, 0), ZR_CORRUPT);
  EXPECT_EQ(extrait_entree_zip(zip, 0, Name(zip, 0)), ZR_CORRUPT);
  EXPECT_EQ(extrait_entree_zip(zip, 1, Name(zip, 1)), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);
  EXPECT_EQ(Tree(out), (std::set<std::string>{"sain.txt"}));

  // A truncated archive does not open.
  WriteBytes(archive, bytes.substr(0, bytes.size() - 10));
  // The record that ends a zip file takes at least 22 bytes, so losing 10 cuts into it and the
  // central directory can no longer be located.
  EXPECT_EQ(ouvre_zip_lecture(archive), nullptr);
}

// The answer depends on the extension alone; no file of these names exists. The last three rows
// are the edges: no extension, a name that merely equals one ("jpg" has no dot), and a dot that
// belongs to the folder and not to the file.
TEST(ZipKit, WhichKindsAreStored) {
  const struct {
    const char* name;
    bool stored;
  } cases[] = {{"a.jpg", true},  {"A.JPEG", true}, {"b.png", true},  {"c.zip", true},
               {"d.mp4", true},  {"e.avi", true},  {"f.docx", true}, {"g.xlsx", true},
               {"h.txt", false}, {"i.bmp", false}, {"j.inf", false}, {"sans", false},
               {"jpg", false},   {"dossier.jpg/k", false}};
  for (const auto& c : cases) EXPECT_EQ(est_deja_compresse(c.name), c.stored) << c.name;
}

// Entries travel from an open reader to an open writer in their compressed form, so size, CRC,
// compressed size and time should match the source entry, also when the name is changed.
TEST(ZipKit, RawCopyKeepsTheCompressedBytesAndReadsBackTheSame) {
  TempHome home;
  const std::string dir = home.root;
  std::string texte;
  // The lines repeat after 97, so the text deflates well, and a compressed size carried over
  // unchanged then means something.
  for (int i = 0; i < 20000; ++i) texte += "ligne " + std::to_string(i % 97) + "\n";
  WriteBytes(dir + "/notes.txt", texte);
  WriteBytes(dir + "/photo.jpg", SmallJpeg());
  fs::create_directories(dir + "/src/sous");
  WriteBytes(dir + "/src/sous/b.txt", "bbb");
  const HZIP w = cree_zip(dir + "/ancien.zip");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(w, "notes.txt", dir + "/notes.txt"), ZR_OK);
  ASSERT_EQ(ajoute_fichier_zip(w, "photo.jpg", dir + "/photo.jpg"), ZR_OK);
  ASSERT_EQ(ajoute_fichier_zip(w, "sous/b.txt", dir + "/src/sous/b.txt"), ZR_OK);
  ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK);

  const HZIP r = ouvre_zip_lecture(dir + "/ancien.zip");
  ASSERT_NE(r, nullptr);
  const HZIP n = cree_zip(dir + "/neuf.zip");
  ASSERT_NE(n, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copie_entree_brute_zip(n, r, i), ZR_OK) << i;
  // Entry 0 is copied a second time under another name, which makes it entry 3 of the new archive.
  EXPECT_EQ(copie_entree_brute_zip(n, r, 0, "renomme.txt"), ZR_OK);
  // Neither of these refused calls may spoil the archive being written: its close must still
  // return ZR_OK. In the second one the roles are swapped, a reader as target and a writer as
  // source.
  EXPECT_EQ(copie_entree_brute_zip(n, r, 7), ZR_ARGS);
  EXPECT_EQ(copie_entree_brute_zip(r, n, 0), ZR_WRONGKIND);
  ASSERT_EQ(ferme_zip_ecriture(n), ZR_OK);

  const HZIP c = ouvre_zip_lecture(dir + "/neuf.zip");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(Count(c), 4);
  const char* noms[] = {"notes.txt", "photo.jpg", "sous/b.txt", "renomme.txt"};
  for (int i = 0; i < 4; ++i) {
    EntreeZip avant, apres;
    // Maps an entry of the copy to its source: 0, 1 and 2 to themselves, and 3, the renamed one,
    // back to 0.
    ASSERT_EQ(lit_entree_zip(r, i == 3 ? 0 : i, &avant), ZR_OK);
    ASSERT_EQ(lit_entree_zip(c, i, &apres), ZR_OK);
    EXPECT_EQ(apres.nom, noms[i]);
    EXPECT_EQ(apres.crc, avant.crc);
    EXPECT_EQ(apres.taille, avant.taille);
    EXPECT_EQ(apres.taille_compressee, avant.taille_compressee);  // not compressed again
    EXPECT_EQ(controle_entree_zip(c, i), ZR_OK);
  }
  fs::create_directories(dir + "/sortie");
  ASSERT_EQ(dossier_extraction_zip(c, dir + "/sortie"), ZR_OK);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(extrait_entree_zip(c, i, Name(c, i)), ZR_OK);
  EXPECT_EQ(ReadBytes(dir + "/sortie/notes.txt"), texte);
  EXPECT_EQ(ReadBytes(dir + "/sortie/renomme.txt"), texte);
  EXPECT_EQ(ReadBytes(dir + "/sortie/photo.jpg"), SmallJpeg());
  EXPECT_EQ(ReadBytes(dir + "/sortie/sous/b.txt"), "bbb");
  // The time of the entry comes along with its bytes.
  EXPECT_EQ(fs::last_write_time(dir + "/sortie/notes.txt"),
            fs::last_write_time(dir + "/sortie/renomme.txt"));
  EXPECT_EQ(ferme_zip_lecture(c), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);
}

// A write error may show up at the addition or only at the close, depending on where it falls.
// What must hold in each case is that the close does not succeed and that the file already at the
// target is untouched.
TEST(ZipKit, AFailedWriteSpoilsTheCloseAndLeavesTheOldArchiveAsItWas) {
  TempHome home;
  const std::string dir = home.root;
  std::string gros(3 << 20, 'x');
  for (std::size_t i = 0; i < gros.size(); i += 7) gros[i] = static_cast<char>(i * 31);
  WriteBytes(dir + "/gros.bin", gros);
  // Its content need not be an archive: a file about to be replaced is not opened as one.
  WriteBytes(dir + "/a.zip", "l'ancienne archive");
  const std::string before = ReadBytes(dir + "/a.zip");
  for (int n : {1, 2, 5}) {
    // Set before the archive is created, so that the failure can strike from its first write on.
    // It takes no handle, hence it has to be renewed in each turn.
    echec_ecriture_zip_pour_tests(n);
    const HZIP w = cree_zip(dir + "/a.zip");
    ASSERT_NE(w, nullptr);
    const ZRESULT ajout = ajoute_fichier_zip(w, "gros.bin", dir + "/gros.bin");
    const ZRESULT fin = ferme_zip_ecriture(w);
    EXPECT_TRUE(ajout != ZR_OK || fin != ZR_OK) << n;
    EXPECT_NE(fin, ZR_OK) << n;
    EXPECT_EQ(ReadBytes(dir + "/a.zip"), before) << n;
  }
  // Ends the forced failure, which would otherwise reach into tests run later in the same process.
  echec_ecriture_zip_pour_tests(0);
  // Lists the folder itself, so a temporary file left next to the target by one of the three turns
  // would appear here.
  std::set<std::string> restes;
  for (const auto& e : fs::directory_iterator(dir)) restes.insert(e.path().filename().string());
  EXPECT_EQ(restes, (std::set<std::string>{"a.zip", "gros.bin", "prog"}));
}

// The count given to `cree_zip_prefixe` says how many leading entries are kept. With three entries
// in the source, 0 and 4 are both refused and 1 to 3 remain.
TEST(ZipKit, AnArchiveStartedFromThePrefixOfAnotherKeepsItsEntriesAndTakesNewOnes) {
  TempHome home;
  const std::string dir = home.root;
  WriteBytes(dir + "/a.txt", std::string(50000, 'a'));
  WriteBytes(dir + "/b.jpg", SmallJpeg());
  WriteBytes(dir + "/c.txt", "ccc");
  const HZIP w = cree_zip(dir + "/ancien.zip");
  ASSERT_NE(w, nullptr);
  for (const char* n : {"a.txt", "b.jpg", "c.txt"}) ASSERT_EQ(ajoute_fichier_zip(w, n, dir + "/" + n), ZR_OK);
  ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK);
  const std::string ancien = ReadBytes(dir + "/ancien.zip");

  const HZIP r = ouvre_zip_lecture(dir + "/ancien.zip");
  ASSERT_NE(r, nullptr);
  ZRESULT res = ZR_OK;
  EXPECT_EQ(cree_zip_prefixe(dir + "/x.zip", r, 0, &res), nullptr);
  EXPECT_EQ(res, ZR_ARGS);
  EXPECT_EQ(cree_zip_prefixe(dir + "/x.zip", r, 4, &res), nullptr);
  EXPECT_EQ(res, ZR_ARGS);
  // The first two entries as they lie, the third replaced by a new file.
  WriteBytes(dir + "/d.txt", "nouveau");
  // Source and target are the same file here. It works because the new archive takes the name only
  // at the close, and the reader stays open until after that.
  const HZIP n = cree_zip_prefixe(dir + "/ancien.zip", r, 2, &res);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(res, ZR_OK);
  ASSERT_EQ(ajoute_fichier_zip(n, "d.txt", dir + "/d.txt"), ZR_OK);
  EXPECT_EQ(ReadBytes(dir + "/ancien.zip"), ancien);  // in place only at the close
  ASSERT_EQ(ferme_zip_ecriture(n), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);

  const HZIP c = ouvre_zip_lecture(dir + "/ancien.zip");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(Count(c), 3);
  fs::create_directories(dir + "/sortie");
  ASSERT_EQ(dossier_extraction_zip(c, dir + "/sortie"), ZR_OK);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(extrait_entree_zip(c, i, Name(c, i)), ZR_OK) << i;
  EXPECT_EQ(ReadBytes(dir + "/sortie/a.txt"), std::string(50000, 'a'));
  EXPECT_EQ(ReadBytes(dir + "/sortie/b.jpg"), SmallJpeg());
  EXPECT_EQ(ReadBytes(dir + "/sortie/d.txt"), "nouveau");
  // The third entry lay beyond the prefix, so it must be gone and not merely hidden behind the new
  // one.
  EXPECT_FALSE(fs::exists(dir + "/sortie/c.txt"));
  EXPECT_EQ(ferme_zip_lecture(c), ZR_OK);
}

// ---- hostile sizes ----

namespace {

// Zip fields are stored low byte first: E8 03 00 00 reads as 1000. The casts to unsigned char
// avoid sign extension, and the top byte is widened before its shift so that 0x80 and above do not
// run into the sign bit of an int. The string must hold 4 bytes from `at`.
std::uint32_t U32At(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
                                    static_cast<unsigned char>(b[at + 2]) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}
// Overwrites in place and does not lengthen the string, so the 4 bytes must already exist. For
// 1000, which is 0x3E8, it writes E8 03 00 00.
void PutU32At(std::string& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}
// Keeps the low 16 bits only: a count above 65535 would be written as another number.
void PutU16At(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// An archive made by the kit of one file of `size` zeros (sparse on disk),
// deflated to a small fraction of it.
std::string ZerosArchive(const std::string& root, const std::string& name, std::uint64_t size) {
  const std::string zeros = root + "/zeros.bin";
  { std::ofstream(zeros, std::ios::binary); }
  // The stream above is closed at the end of its own block, so the file exists with size 0 by now.
  // Growing it leaves a hole that reads as zeros without writing them out.
  fs::resize_file(zeros, size);
  const std::string archive = root + "/" + name;
  const HZIP w = cree_zip(archive);
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
  EXPECT_NE(w, nullptr);
  EXPECT_EQ(ajoute_fichier_zip(w, "zeros.bin", zeros), ZR_OK);
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_OK);
  // The source goes away so that tests comparing whole trees find the archive alone. The entry
  // inside keeps the name "zeros.bin" whatever the archive is called.
  fs::remove(zeros);
  return archive;
}

// The free space the kit is told, for one test.
struct FakeFreeSpace {
  // The figure lasts as long as the object, so it has to be a named variable in a block; an
  // unnamed one would end at once. Two of them must not be nested, as the end of the inner one
  // puts back -1 and not the outer figure.
  explicit FakeFreeSpace(std::uint64_t bytes) { win32::FakeFreeSpaceForTests(static_cast<std::int64_t>(bytes)); }
  ~FakeFreeSpace() { win32::FakeFreeSpaceForTests(-1); }
};

}  // namespace

// The space needed is the declared size plus `kMargeExtraction`. Both sides of that limit are
// tried: one byte less is refused, exactly that much is enough.
TEST(ZipKit, AnExtractionTheFreeSpaceCannotHoldIsRefusedBeforeAnythingIsWritten) {
  TempHome home;
  constexpr std::uint64_t size = 32ull << 20;
  const std::string archive = ZerosArchive(home.root, "zeros.zip", size);
  EXPECT_LT(fs::file_size(archive), size / 500);  // the bomb's shape: small on disk
  const std::string out = home.root + "/sortie";
  fs::create_directories(out);
  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(dossier_extraction_zip(zip, out), ZR_OK);
  std::uint64_t total = 0;
  {
    const FakeFreeSpace free(size + kMargeExtraction - 1);
    EXPECT_EQ(taille_extraction_zip(zip, &total), ZR_NOSPACE);
    // The total is filled in even when the answer is ZR_NOSPACE, so a caller can say how much
    // would be needed.
    EXPECT_EQ(total, size);
    EXPECT_EQ(extrait_entree_zip(zip, 0, "zeros.bin"), ZR_NOSPACE);
    EXPECT_TRUE(Tree(out).empty());
  }
  {
    const FakeFreeSpace free(size + kMargeExtraction);
    EXPECT_EQ(taille_extraction_zip(zip, &total), ZR_OK);
    EXPECT_EQ(extrait_entree_zip(zip, 0, "zeros.bin"), ZR_OK);
  }
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);
  EXPECT_EQ(fs::file_size(out + "/zeros.bin"), size);
}

// Only the size declared in the central record is falsified; the compressed stream remains valid
// and goes on long after the declared end.
TEST(ZipKit, AnEntryHoldingMoreThanItDeclaresIsStoppedAtItsDeclaredSize) {
  TempHome home;
  const std::string archive = ZerosArchive(home.root, "menteuse.zip", 32ull << 20);
  std::string bytes = ReadBytes(archive);
  // The size before compression lies 24 bytes into a central record. The archive has one entry, so
  // the first match is the right one.
  const std::size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  PutU32At(bytes, central + 24, 1000);  // declares 1,000 bytes, holds 32 MiB
  WriteBytes(archive, bytes);
  const std::string out = home.root + "/sortie";
  fs::create_directories(out);
  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(dossier_extraction_zip(zip, out), ZR_OK);
  {
    // Writing the whole would fail on this limit (ZR_NOFILE): the kit stops first.
    const FileSizeLimit limit(1u << 20);
    // The limit of 1 MiB lies between the 1,000 bytes declared and the 32 MiB held, so the result
    // code tells the two endings apart.
    EXPECT_EQ(extrait_entree_zip(zip, 0, "zeros.bin"), ZR_CORRUPT);
  }
  EXPECT_EQ(controle_entree_zip(zip, 0), ZR_CORRUPT);
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);
  EXPECT_TRUE(Tree(out).empty());
}

// Takes an archive of one entry and repeats its central record under 1000 names. The copies all
// keep the same offset and so point at the same compressed stream, which lets a small file
// announce about a gigabyte.
TEST(ZipKit, EntriesSharingOneStreamAreRefusedWhateverTheyDeclare) {
  TempHome home;
  constexpr int count = 1000;
  const std::string archive = ZerosArchive(home.root, "partage.zip", 1u << 20);
  std::string bytes = ReadBytes(archive);
  const std::size_t eocd = bytes.rfind("PK\x05\x06");
  // In the end record, the field at 16 gives the start of the central directory. The search for
  // that record runs backwards because it is the last thing in the file.
  const std::size_t start = U32At(bytes, eocd + 16);
  const std::string entry = bytes.substr(start, eocd - start);  // the one central entry
  // The fixed part of a central record takes 46 bytes and the name follows directly.
  const std::size_t nameAt = 46, nameLen = 9;                   // "zeros.bin"
  std::string cd;
  for (int i = 0; i < count; ++i) {
    std::string copy = entry;
    char name[16];
    // One letter and eight digits make 9 characters, as many as "zeros.bin", so the name length in
    // the copied record stays right. Entry 7 becomes "z00000007".
    std::snprintf(name, sizeof name, "z%08d", i);
    copy.replace(nameAt, nameLen, name);
    cd += copy;
  }
  std::string end = bytes.substr(eocd, 22);
  // The count appears twice, for this disk at 8 and in total at 10, and the directory's length is
  // at 12. Its start, at 16, needs no change, since the longer directory begins where the old one
  // did.
  PutU16At(end, 8, count);
  PutU16At(end, 10, count);
  PutU32At(end, 12, static_cast<std::uint32_t>(cd.size()));
  WriteBytes(archive, bytes.substr(0, start) + cd + end);
  EXPECT_LT(fs::file_size(archive), 100u << 10);

  const std::string out = home.root + "/sortie";
  fs::create_directories(out);
  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(Count(zip), count);
  ASSERT_EQ(dossier_extraction_zip(zip, out), ZR_OK);
  std::uint64_t total = 0;
  EXPECT_EQ(taille_extraction_zip(zip, &total), ZR_OK);
  // 1000 entries of 1 MiB each, 1,048,576,000 bytes.
  EXPECT_EQ(total, static_cast<std::uint64_t>(count) << 20);  // what the caller is shown before asking
  // The first one is refused as well: the shared stream is not granted to whichever entry is asked
  // for first.
  for (int i = 0; i < count; ++i) EXPECT_EQ(extrait_entree_zip(zip, i, Name(zip, i)), ZR_CORRUPT) << i;
  EXPECT_EQ(controle_entree_zip(zip, 0), ZR_CORRUPT);
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);
  EXPECT_TRUE(Tree(out).empty());
}

TEST(ZipKit, EveryNameWrittenIsUtf8UnderTheFlagAsOtherReadersSeeIt) {
  TempHome home;
  WriteBytes(home.root + "/a.txt", "a");
  // Pairs a name in the caller's bytes with the form that every reader should see; the second is
  // also what is compared with Python's output.
  struct Cas {
    std::string nom;   // as the caller gives it
    std::string lu;    // as read back
  };
  // In these literals a hexadecimal escape runs on as long as hexadecimal digits follow, so the
  // character after one must not be 0 to 9 or a to f, or the literal has to be split.
  const std::vector<Cas> table = {{"plain.txt", "plain.txt"},
                                  {"Robe d'été ñ 日本.txt", "Robe d'été ñ 日本.txt"},
                                  {"caf\xE9 \x80.txt", "café €.txt"},      // Windows-1252 bytes
                                  {"dossier\\r\xE9sum\xE9.txt", "dossier/résumé.txt"}};
  const std::string archive = home.root + "/noms.zip";
  const HZIP w = cree_zip(archive);
  ASSERT_NE(w, nullptr);
  for (const Cas& c : table) EXPECT_EQ(ajoute_fichier_zip(w, c.nom, home.root + "/a.txt"), ZR_OK) << c.lu;
  EXPECT_EQ(ferme_zip_ecriture(w), ZR_OK);

  // A raw copy under a Windows-1252 name is written the same way.
  const std::string copie = home.root + "/copie.zip";
  const HZIP r = ouvre_zip_lecture(archive);
  ASSERT_NE(r, nullptr);
  const HZIP c = cree_zip(copie);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(copie_entree_brute_zip(c, r, 0, "\xE9t\xE9.txt"), ZR_OK);
  EXPECT_EQ(ferme_zip_ecriture(c), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);

  const std::string bytes = ReadBytes(archive);
  // The flag is expected even on "plain.txt", whose bytes would read the same without it.
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_NE(CentralFlags(bytes, static_cast<int>(i)) & 0x800, 0);
  auto python = [](const std::string& path) {
    // Python takes an unflagged name for code page 437, so accented letters would come out as
    // other characters if the flag were absent.
    return Python("for n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)", path);
  };
  std::string attendu;
  for (const Cas& c : table) attendu += c.lu + "\n";
  EXPECT_EQ(python(archive), attendu);
  EXPECT_EQ(python(copie), "été.txt\n");
}

// The follower gets the bytes done so far and its answer decides whether work goes on. Stopping
// gives ZR_ABORT in both directions, but a reader can be used again while a writer can then only
// be closed with a failure.
TEST(ZipKit, AFollowerThatSaysStopEndsTheEntryAndLeavesNothing) {
  TempHome home;
  const std::string archive = ZerosArchive(home.root, "longue.zip", 8u << 20);
  const std::string out = home.root + "/sortie";
  fs::create_directories(out);
  const HZIP zip = ouvre_zip_lecture(archive);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(dossier_extraction_zip(zip, out), ZR_OK);
  std::vector<std::uint64_t> vus;
  ASSERT_EQ(suivi_zip(zip, [&](std::uint64_t fait) {
              vus.push_back(fait);
              // Says stop at the first report of 2 MiB or more, out of 8. At least two reports are
              // expected below, hence pieces smaller than that.
              return fait < (2u << 20);
            }), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(zip, 0, "zeros.bin"), ZR_ABORT);
  EXPECT_TRUE(Tree(out).empty());
  ASSERT_GE(vus.size(), 2u);
  EXPECT_TRUE(std::is_sorted(vus.begin(), vus.end()));
  EXPECT_LT(vus.back(), 8u << 20);  // stopped long before the end
  // An empty function takes the follower away, and the same handle then extracts the entry that
  // was just stopped.
  ASSERT_EQ(suivi_zip(zip, {}), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(zip, 0, "zeros.bin"), ZR_OK);
  EXPECT_EQ(ferme_zip_lecture(zip), ZR_OK);

  // Stopped while packing: the close fails and the archive that was there stays.
  const std::string before = ReadBytes(archive);
  const HZIP w = cree_zip(archive);
  ASSERT_NE(w, nullptr);
  // Refuses at the first report, so the addition is cut off at its earliest point.
  ASSERT_EQ(suivi_zip(w, [](std::uint64_t) { return false; }), ZR_OK);
  EXPECT_EQ(ajoute_fichier_zip(w, "zeros.bin", out + "/zeros.bin"), ZR_ABORT);
  EXPECT_NE(ferme_zip_ecriture(w), ZR_OK);
  EXPECT_EQ(ReadBytes(archive), before);
  EXPECT_EQ(Tree(home.root), (std::set<std::string>{"longue.zip", "prog", "sortie", "sortie/zeros.bin"}));
  // The close frees the handle even when it fails, so there is nothing left to close a second
  // time.
  EXPECT_EQ(suivi_zip(w, {}), ZR_NOHANDLE);
}

// Closing in a series finishes an archive without giving it its name; `place_serie_zip` later does
// that for the whole list. Its result reports a failure, yet the archives whose names were still
// free, or replaceable, are in place.
TEST(ZipKit, ASeriesTakesItsNamesOnlyWhenPlacedAndFailsAloneWhereANameWasTaken) {
  TempHome home;
  const std::string dir = home.root;
  WriteBytes(dir + "/a.txt", std::string(200000, 'a'));
  WriteBytes(dir + "/p2.zip", "l'ancien paquet");  // replaced: it was there when the series began
  std::vector<HZIP> serie;
  for (const char* nom : {"p1.zip", "p2.zip", "p3.zip"}) {
    const HZIP w = cree_zip(dir + "/" + nom);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ajoute_fichier_zip(w, "a.txt", dir + "/a.txt"), ZR_OK);
    ASSERT_EQ(ferme_zip_ecriture(w, Fermeture::en_serie), ZR_OK);
    // The finished archive takes no more entries, but its handle must still be kept, since placing
    // the series needs it.
    EXPECT_EQ(ajoute_fichier_zip(w, "b.txt", dir + "/a.txt"), ZR_NOHANDLE) << nom;  // finished
    serie.push_back(w);
  }
  EXPECT_FALSE(fs::exists(dir + "/p1.zip"));
  EXPECT_EQ(ReadBytes(dir + "/p2.zip"), "l'ancien paquet");
  WriteBytes(dir + "/p3.zip", "un autre");  // appeared meanwhile: kept
  // Returns the failure of "p3.zip", which had no file when its archive was created and has one
  // now.
  EXPECT_EQ(place_serie_zip(serie), ZR_NOFILE);
  EXPECT_EQ(ReadBytes(dir + "/p3.zip"), "un autre");
  for (const char* nom : {"p1.zip", "p2.zip"}) {
    const HZIP r = ouvre_zip_lecture(dir + "/" + nom);
    ASSERT_NE(r, nullptr) << nom;
    EXPECT_EQ(Name(r, 0), "a.txt");
    EXPECT_EQ(controle_entree_zip(r, 0), ZR_OK);
    ferme_zip_lecture(r);
  }
  EXPECT_EQ(Tree(dir), (std::set<std::string>{"a.txt", "p1.zip", "p2.zip", "p3.zip", "prog"}));  // no temporary file
  // The call that placed the series also freed the handles, including that of the archive it could
  // not place; they must not be closed again.
  for (HZIP w : serie) EXPECT_FALSE(est_zip_ecriture(w));  // every handle freed
}

TEST(ZipKit, AScratchArchiveIsPutInPlaceWhole) {
  TempHome home;
  const std::string dir = home.root;
  WriteBytes(dir + "/a.txt", std::string(300000, 'a'));
  const HZIP w = cree_zip(dir + "/brouillon.zip");
  ASSERT_EQ(ajoute_fichier_zip(w, "a.txt", dir + "/a.txt"), ZR_OK);
  // This way of closing puts the archive in place at once, unlike a series, and what is then found
  // under the name must pass its CRC check.
  ASSERT_EQ(ferme_zip_ecriture(w, Fermeture::brouillon), ZR_OK);
  const HZIP r = ouvre_zip_lecture(dir + "/brouillon.zip");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(controle_entree_zip(r, 0), ZR_OK);
  ferme_zip_lecture(r);
}

TEST(ZipKit, AnOutsideReaderFindsEveryKindOfWriteWhole) {
  TempHome home;
  const std::string dir = home.root;
  // Over a few of the megabyte pieces the kit writes, so that the headers patched
  // at each entry's close land in pieces sent long before.
  std::string bruit((5u << 19) + 123, '\0');
  // A fixed pattern and not random data, so a failure can be repeated with the same bytes.
  for (std::size_t i = 0; i < bruit.size(); ++i) bruit[i] = static_cast<char>((i * 2654435761u) >> 13);
  // 300,000 letters and the 3 of "fin" give the 300003 expected in Python's output.
  WriteBytes(dir + "/texte.txt", std::string(300000, 't') + "fin");
  WriteBytes(dir + "/vide.txt", "");
  // The same bytes go in under two names, so the extension alone makes one stored and the other
  // deflated.
  WriteBytes(dir + "/photo.jpg", bruit);  // stored
  WriteBytes(dir + "/bruit.bin", bruit);  // deflated
  const HZIP w = cree_zip(dir + "/a.zip");
  for (const char* n : {"texte.txt", "vide.txt", "photo.jpg", "bruit.bin"})
    ASSERT_EQ(ajoute_fichier_zip(w, std::string("d/") + n, dir + "/" + n), ZR_OK) << n;
  ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK);
  // Copied raw entry by entry, and from a prefix followed by a new and a raw entry.
  const HZIP r = ouvre_zip_lecture(dir + "/a.zip");
  ASSERT_NE(r, nullptr);
  const HZIP c = cree_zip(dir + "/copie.zip");
  for (int i = 0; i < 4; ++i) ASSERT_EQ(copie_entree_brute_zip(c, r, i), ZR_OK) << i;
  ASSERT_EQ(ferme_zip_ecriture(c), ZR_OK);
  // Keeps "texte.txt" and "vide.txt" and drops the two others; entry 3 then comes back as a raw
  // copy under a new name, which mixes the three ways of writing in one archive.
  const HZIP p = cree_zip_prefixe(dir + "/prefixe.zip", r, 2);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(p, "nouveau.txt", dir + "/texte.txt"), ZR_OK);
  ASSERT_EQ(copie_entree_brute_zip(p, r, 3, "encore.bin"), ZR_OK);
  ASSERT_EQ(ferme_zip_ecriture(p), ZR_OK);
  ferme_zip_lecture(r);
  // Python's reader checks every CRC and size; each line: name, method, size.
  auto python = [](const std::string& path) {
    // `testzip` returns None when it finds no bad entry; otherwise the assert ends Python with an
    // error, which the helper turns into a test failure.
    return Python(
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist(): print(i.filename, i.compress_type, len(z.read(i)))",
        path);
  };
  // Method 8 is deflated and 0 is stored. The empty file is marked as deflated too, and the size
  // of the noise is 5 × 524,288 + 123 = 2,621,563. The raw copy has to give the same text, as it
  // keeps the methods.
  const std::string tout = "d/texte.txt 8 300003\nd/vide.txt 8 0\nd/photo.jpg 0 2621563\nd/bruit.bin 8 2621563\n";
  EXPECT_EQ(python(dir + "/a.zip"), tout);
  EXPECT_EQ(python(dir + "/copie.zip"), tout);
  EXPECT_EQ(python(dir + "/prefixe.zip"),
            "d/texte.txt 8 300003\nd/vide.txt 8 0\nnouveau.txt 8 300003\nencore.bin 8 2621563\n");
}

TEST(ZipKit, AnAbandonedArchiveLeavesTheOldOneAndNoTemporaryFile) {
  TempHome home;
  const std::string dir = home.root;
  WriteBytes(dir + "/a.txt", std::string(200000, 'a'));
  WriteBytes(dir + "/p.zip", "l'ancien paquet");
  const HZIP w = cree_zip(dir + "/p.zip");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(w, "a.txt", dir + "/a.txt"), ZR_OK);
  // Giving up on purpose is a success for the caller, so this returns ZR_OK although no archive is
  // put in place.
  EXPECT_EQ(ferme_zip_ecriture(w, Fermeture::abandon), ZR_OK);
  EXPECT_FALSE(est_zip_ecriture(w));
  EXPECT_EQ(ReadBytes(dir + "/p.zip"), "l'ancien paquet");
  EXPECT_EQ(Tree(dir), (std::set<std::string>{"a.txt", "p.zip", "prog"}));
}

// Here the refusal comes from the system through a limit on file size, and not from the kit's own
// switch for failed writes.
TEST(ZipKit, AWriteTheFileRefusesFailsTheCloseWhereverItStops) {
  TempHome home;
  const std::string dir = home.root;
  std::string photo(3u << 20, '\0');
  for (std::size_t i = 0; i < photo.size(); ++i) photo[i] = static_cast<char>((i * 2654435761u) >> 13);
  WriteBytes(dir + "/photo.jpg", photo);
  WriteBytes(dir + "/a.zip", "l'ancienne archive");
  // The file stops growing in its first piece, in a later one, in its central directory.
  for (const rlim_t size : {rlim_t{100000}, rlim_t{2u << 20}, rlim_t{(3u << 20) + 60}}) {
    {
      // The ".jpg" is stored, so its 3,145,728 bytes follow a local header of at least 39 (30 and
      // the 9 of the name). The largest limit, 3,145,788, leaves at most 21 bytes after them,
      // fewer than the 46 that a central record begins with. The block ends the limit before the
      // folder is examined and the next turn starts.
      const FileSizeLimit limit(size);
      const HZIP w = cree_zip(dir + "/a.zip");
      ASSERT_NE(w, nullptr);
      ajoute_fichier_zip(w, "photo.jpg", dir + "/photo.jpg");  // may see the failure, or leave it to the close
      EXPECT_NE(ferme_zip_ecriture(w), ZR_OK) << size;
    }
    EXPECT_EQ(ReadBytes(dir + "/a.zip"), "l'ancienne archive") << size;
    EXPECT_EQ(Tree(dir), (std::set<std::string>{"a.zip", "photo.jpg", "prog"})) << size;
  }
}

// The source is changed from inside the follower, the one place where the test runs while the kit
// is reading. An entry shorter than the file once was is accepted, provided that its size and CRC
// describe the bytes it really holds.
TEST(ZipKit, AFileThatShrinksOrVanishesWhileReadIsStoredAsFarAsItWasRead) {
  TempHome home;
  const std::string dir = home.root;
  std::string photo(6u << 20, '\0');
  for (std::size_t i = 0; i < photo.size(); ++i) photo[i] = static_cast<char>((i * 2654435761u) >> 13);
  struct Case {
    const char* what;
    std::uint64_t cut;  // the size it is cut to after its first megabyte was taken (none: kept whole)
    bool removed;
    std::uint64_t least;  // the bytes the entry holds at least
  };
  // A value that no size here can equal. Zero would not do, because cutting to 0 is one of the
  // cases.
  const std::uint64_t none = ~std::uint64_t{0};
  // Cut to 1.5 MiB, the file still yields that much. Emptied, it yields at least the megabyte
  // already taken. Merely removed, it yields all 6 MiB, since an open file can be read on after
  // its name is gone.
  for (const Case& c : {Case{"cut", 3u << 19, false, 3u << 19}, Case{"emptied and removed", 0, true, 1u << 20},
                        Case{"removed", none, true, 6u << 20}}) {
    const std::string source = dir + "/photo.jpg";
    WriteBytes(source, photo);
    const HZIP w = cree_zip(dir + "/a.zip");
    ASSERT_NE(w, nullptr);
    bool once = false;
    ASSERT_EQ(suivi_zip(w, [&](std::uint64_t) {
                // The file is changed at the first report only, and the follower goes on returning
                // true so that the addition is not aborted.
                if (!once) {
                  once = true;
                  // The cut goes by path, so it has to come before the removal.
                  if (c.cut != none) ::truncate(source.c_str(), static_cast<off_t>(c.cut));
                  if (c.removed) ::unlink(source.c_str());
                }
                return true;
              }), ZR_OK);
    EXPECT_EQ(ajoute_fichier_zip(w, "photo.jpg", source), ZR_OK) << c.what;
    ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK) << c.what;
    // Whatever was read ahead of the change, the entry is the file's beginning under its own CRC.
    const std::string taille = Python(
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(len(z.read(\"photo.jpg\")))",
        dir + "/a.zip");
    const HZIP r = ouvre_zip_lecture(dir + "/a.zip");
    ASSERT_NE(r, nullptr);
    // Frees the name, as the entry is extracted to the very path of the source and an existing
    // file would give ZR_EXISTS. Where the follower has already removed it, this does nothing.
    fs::remove(source);
    ASSERT_EQ(dossier_extraction_zip(r, dir), ZR_OK);
    ASSERT_EQ(extrait_entree_zip(r, 0, "photo.jpg"), ZR_OK) << c.what;
    ferme_zip_lecture(r);
    // This is now the extracted entry and no longer the source, which is why it is compared with
    // `photo` in memory.
    const std::string lu = ReadBytes(source);
    EXPECT_EQ(taille, std::to_string(lu.size()) + "\n") << c.what;
    EXPECT_GE(lu.size(), c.least) << c.what;
    EXPECT_TRUE(lu.size() <= photo.size() && photo.compare(0, lu.size(), lu) == 0) << c.what;
    fs::remove(source);
  }
}
