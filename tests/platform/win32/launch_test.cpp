/*
 * Turns Windows command lines and shell opens into process starts, and checks the exact argv that
 * results. LaunchSetup plants small programs in a temporary home and installs a recorder, so its
 * tests can compare the recorded calls without starting anything. Names are resolved first, then
 * Windows paths among the arguments are mapped, then the launcher is called; a refusal at an early
 * stage shows as an empty record. WinExec and WinExecArgs report success above 31, ShellExecute
 * above 32. The launcher, the program folder, the refusal notice and PATH belong to the whole
 * process, so a test that changes one must put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::TempHome;
using win32_test::WriteBytes;
using V = std::vector<std::string>;

namespace {

// Sets the mode by chmod after the write, because chmod is not narrowed by the umask: the file
// ends up exactly 0755.
void MakeProgram(const std::string& path) {
  WriteBytes(path, "#!/bin/true\n");
  ::chmod(path.c_str(), 0755);
}

// A program folder with a sibling and a player, and a launcher that records.
struct LaunchSetup {
  // Must stay the first member: bin is initialised from home.root, and members are built in the
  // order they are declared.
  TempHome home;
  std::string bin = home.root + "/bin";
  win32::RecordingLauncher launcher;
  LaunchSetup() {
    fs::create_directory(bin);
    MakeProgram(bin + "/corriv");
    MakeProgram(bin + "/vlc");
    MakeProgram(home.program + "/lecteur_video");
    win32::SetProgramFolderForTests(bin);
    // The launcher is registered by address, so a LaunchSetup must outlive every start made
    // through it.
    win32::SetLauncherForTests(&launcher);
  }
  // Runs before the members are destroyed, so the process-wide pointer is cleared while the
  // recorder still exists and the next test does not inherit it.
  ~LaunchSetup() {
    win32::SetLauncherForTests(nullptr);
    win32::SetProgramFolderForTests("");
  }
};

}  // namespace

// Backslashes are special only before a quote: a pair gives one backslash, an odd one left over
// makes the quote literal. So a\\"b c" becomes a\b c, with the quotes grouping, while a\\\"b
// becomes a\"b. Inside quotes a doubled quote gives one quote.
TEST(Win32Launch, SplitsCommandLinesByTheWindowsRules) {
  // The program name follows a simpler rule than the arguments: its backslashes never escape.
  // "C:\a b\"x therefore closes at the second quote and gives C:\a b\x, whereas the argument
  // "C:\PROV\" keeps its last quote as text.
  const struct {
    const char* line;
    V args;
  } rows[] = {
      {R"("C:\Program Files\x.exe" "a b" c)", {R"(C:\Program Files\x.exe)", "a b", "c"}},
      {R"(corriv.exe C:\App\Archives_E\2014\ete.zip)", {"corriv.exe", R"(C:\App\Archives_E\2014\ete.zip)"}},
      {"  prog\t a   b  ", {"prog", "a", "b"}},
      {R"(C:\dir\prog.exe a\b c\\d)", {R"(C:\dir\prog.exe)", R"(a\b)", R"(c\\d)"}},
      {R"(p a\"b)", {"p", R"(a"b)"}},
      {R"(p a\\"b c")", {"p", R"(a\b c)"}},
      {R"(p a\\\"b)", {"p", R"(a\"b)"}},
      {R"(p "a""b")", {"p", R"(a"b)"}},
      {R"(p "say ""hi"" now")", {"p", R"(say "hi" now)"}},
      {R"(p "" x)", {"p", "", "x"}},
      {R"(p "C:\PROV\")", {"p", R"(C:\PROV")"}},
      {R"("C:\a b\"x y)", {R"(C:\a b\x)", "y"}},
      {"", {}},
      {"   ", {}},
  };
  // A blank line must give no arguments at all, not one empty argument; an explicit pair of quotes
  // does give an empty one.
  for (const auto& r : rows) EXPECT_EQ(win32::SplitCommandLine(r.line), r.args) << r.line;
}

TEST(Win32Launch, WinExecStartsTheMappedProgramWithItsArguments) {
  LaunchSetup s;
  // The zip is not created first: a drive path among the arguments is mapped by its form, whether
  // or not the file exists.
  EXPECT_GT(win32::WinExec(R"(corriv.exe C:\App\Archives_E\2014\ete.zip)", win32::SW_SHOWNORMAL), 31);
  EXPECT_GT(win32::WinExec("CORRIV.EXE 7_4_2015_5_21.zip", win32::SW_SHOWNORMAL), 31);
  // The Program Files folder does not exist here. The last part of the path, without .exe, is
  // enough to find vlc in the program folder.
  EXPECT_GT(win32::WinExec(R"("C:\Program Files\VideoLAN\VLC\vlc.exe" C:\PROV\robe.mov -f)", 1), 31);
  EXPECT_GT(win32::WinExec(s.home.program + "/lecteur_video.exe \"robe d'été.avi\"", 1), 31);
  ASSERT_EQ(s.launcher.calls.size(), 4u);
  EXPECT_EQ(s.launcher.calls[0].argv, (V{s.bin + "/corriv", s.home.data + "/ostrel/drives/c/App/Archives_E/2014/ete.zip"}));
  // An argument without a drive or folder passes through unchanged, and so does an option such as
  // -f below.
  EXPECT_EQ(s.launcher.calls[1].argv, (V{s.bin + "/corriv", "7_4_2015_5_21.zip"}));
  EXPECT_EQ(s.launcher.calls[2].argv, (V{s.bin + "/vlc", s.home.cache + "/ostrel/prov/robe.mov", "-f"}));
  EXPECT_EQ(s.launcher.calls[3].argv, (V{s.home.program + "/lecteur_video", "robe d'été.avi"}));
  EXPECT_EQ(s.launcher.calls[0].workingDir, "");
}

TEST(Win32Launch, TheRestartProgramIsThisVeryProgram) {
  LaunchSetup s;
  // readlink adds no terminating zero, so the buffer starts zeroed and its last byte is held back
  // from the call.
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  // No file of this name is planted, so the start can succeed only by the special mapping to the
  // running executable, which ignores case.
  EXPECT_GT(win32::WinExec("Brisane1.exe", win32::SW_SHOWNORMAL), 31);
  EXPECT_GT(win32::WinExec("brisane1.EXE", win32::SW_SHOWNORMAL), 31);
  ASSERT_EQ(s.launcher.calls.size(), 2u);
  EXPECT_EQ(s.launcher.calls[0].argv, (V{self}));
  EXPECT_EQ(s.launcher.calls[1].argv, (V{self}));
}

TEST(Win32Launch, ANameFoundNowhereStartsNothing) {
  LaunchSetup s;
  // 2 is the Windows code for a file not found, and an empty or blank command line gives it too.
  EXPECT_EQ(win32::WinExec("", 1), 2);
  EXPECT_EQ(win32::WinExec("   ", 1), 2);
  EXPECT_EQ(win32::WinExec("nosuchprogram.exe a b", 1), 2);
  EXPECT_EQ(win32::WinExec(R"(C:\Tools\nosuch.exe)", 1), 2);
  EXPECT_EQ(win32::WinExec(R"(Images\2014\robe.jpg)", 1), 2);
  EXPECT_TRUE(s.launcher.calls.empty());
  // corriv does resolve, so this covers the other way to fail: the program is found but the
  // launcher cannot start it.
  s.launcher.failStarts = true;
  EXPECT_LE(win32::WinExec("corriv.exe x.zip", 1), 31);
}

TEST(Win32Launch, ProgramsAreFoundOnThePathToo) {
  LaunchSetup s;
  // true is planted in neither test folder, so only the PATH search can find it, once .exe is
  // dropped.
  EXPECT_GT(win32::WinExec("true.exe --flag", 1), 31);
  ASSERT_EQ(s.launcher.calls.size(), 1u);
  const V& argv = s.launcher.calls[0].argv;
  ASSERT_EQ(argv.size(), 2u);
  // Only the file name is compared, since the folder that holds true differs between systems.
  EXPECT_EQ(fs::path(argv[0]).filename(), "true");
  EXPECT_EQ(argv[1], "--flag");
}

// The current folder is the workbook's while a document opens: a program that
// arrived there under a bare name is never the one started.
TEST(Win32Launch, BareNamesAreNeverLookedUpInTheCurrentFolder) {
  LaunchSetup s;
  // Copied into a string before PATH is changed, because setenv may invalidate the pointer getenv
  // returned.
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  fs::create_directories("relative");
  for (const char* planted : {"evince", "relative/okular", "xdg-open"}) MakeProgram(s.home.program + "/" + planted);
  ::setenv("PATH", (std::string(".::relative:") + s.bin + ":" + saved).c_str(), 1);
  // The PATH set above starts with a dot, an empty entry and a relative folder. All three lead to
  // the current folder or below it, where the planted programs are, so a search that honoured them
  // would find evince and okular.
  EXPECT_EQ(win32::ResolveProgram("evince"), "");
  EXPECT_EQ(win32::ResolveProgram("evince.exe"), "");
  EXPECT_EQ(win32::ResolveProgram("okular"), "");
  EXPECT_EQ(win32::FindOnPath("evince"), "");
  EXPECT_EQ(win32::ResolveProgram("vlc"), s.bin + "/vlc");  // beside the program
  EXPECT_EQ(win32::WinExec("evince notes.pdf", 1), 2);
  EXPECT_TRUE(s.launcher.calls.empty());
  // The real launcher neither: its bare opener name is not taken from the folder it starts in.
  win32::SetLauncherForTests(nullptr);
  ::setenv("PATH", ".:relative", 1);
  // The document must exist, so that the failure comes from the opener not being found and not
  // from a missing path.
  WriteBytes("doc.txt", "x");
  EXPECT_LE(win32::ShellExecute("open", "doc.txt", "", s.home.program, 1), 32);
  ::setenv("PATH", saved.c_str(), 1);
  // Puts the recorder back for the rest of the fixture's life.
  win32::SetLauncherForTests(&s.launcher);
}

TEST(Win32Launch, ShellOpenHandsAddressesAndPathsToTheDesktop) {
  LaunchSetup s;
  // Both folders are made beforehand because a path that does not exist is refused, not handed to
  // the opener.
  fs::create_directories("Images/2014");
  ASSERT_TRUE(win32::CreateDir("C:\\poubelle"));
  // The address holds spaces and an apostrophe. It must arrive as one argument, unescaped, which
  // works because no shell takes part.
  const std::string mail = "mailto:info@example.com?subject=Demande d'information&body=Votre demande :";
  EXPECT_GT(win32::ShellExecute("open", "https://example.com/demo_video.php", "", "", 1), 32);
  EXPECT_GT(win32::ShellExecute("open", mail, "", "", 1), 32);
  EXPECT_GT(win32::ShellExecute("", "HTTP://example.com", "", "", 1), 32);
  EXPECT_GT(win32::ShellExecute("open", "Images\\2014", "", "", 1), 32);
  EXPECT_GT(win32::ShellExecute("open", "C:\\poubelle", "", "", 1), 32);
  const auto& c = s.launcher.calls;
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].argv, (V{"xdg-open", "https://example.com/demo_video.php"}));
  EXPECT_EQ(c[1].argv, (V{"xdg-open", mail}));
  EXPECT_EQ(c[2].argv, (V{"xdg-open", "HTTP://example.com"}));
  // A relative Windows path reaches the opener as an absolute one with forward slashes.
  EXPECT_EQ(c[3].argv, (V{"xdg-open", s.home.program + "/Images/2014"}));
  EXPECT_EQ(c[4].argv, (V{"xdg-open", s.home.data + "/ostrel/drives/c/poubelle"}));
}

// A workbook's launcher, script or program would be run by the desktop rather
// than shown: it is refused, whatever its execute bit, and the user is told.
TEST(Win32Launch, DocumentsTheDesktopWouldRunAreNotHandedToIt) {
  LaunchSetup s;
  std::vector<std::string> told;
  // The notice holds a reference to told, so it has to be removed before this test returns.
  win32::SetRunnableDocumentNotice([&](const std::string& p) { told.push_back(p); });
  const std::string dir = s.home.program + "/Images/2026/Robes";
  fs::create_directories(dir);
  const struct {
    const char* name;
    std::string content;
    bool refused;
  } rows[] = {
      {"Catalogue.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n", true},
      {"LISEZ-MOI.DESKTOP", "[Desktop Entry]\n", true},
      {"installe.sh", "echo\n", true},
      {"outil.py", "print(1)\n", true},
      {"patron.jar", "PK\x03\x04", true},
      {"Facture.exe", "MZ\x90", true},
      {"visionneuse.AppImage", "x", true},
      {"notes", "#!/bin/sh\necho\n", true},          // a script by its first bytes
      {"rapport", std::string("\x7f" "ELF\x02\x01", 6), true},  // a program without extension
      {"robe.pdf", "%PDF-1.4\n", false},
      {"Fiche technique.TXT", "Tissu : lin\n", false},
      {"photo.jpg", "\xff\xd8\xff\xe0", false},
  };
  for (const auto& r : rows) {
    const std::string path = dir + "/" + r.name;
    WriteBytes(path, r.content);
    ::chmod(path.c_str(), 0644);  // never judged by the execute bit
  }
  ASSERT_EQ(::symlink((dir + "/Catalogue.desktop").c_str(), (dir + "/apercu.pdf").c_str()), 0);
  MakeProgram(s.bin + "/xdg-open");
  ::chmod((dir + "/robe.pdf").c_str(), 0777);  // as on vfat media
  // A second loop, since the link and the changed mode above need the files of the first one to be
  // there.
  for (const auto& r : rows) {
    told.clear();
    s.launcher.calls.clear();
    const std::string path = dir + "/" + r.name;
    // Each document goes by three routes: the shell verb, a ready argument list, and a command
    // line whose quotes keep a name such as "Fiche technique.TXT" whole.
    const int shell = win32::ShellExecute("open", std::string("Images\\2026\\Robes\\") + r.name, "", "", 1);
    const int settings = win32::WinExecArgs("xdg-open", {path}, "");  // the type's program is the opener
    const int line = win32::WinExec(s.bin + "/xdg-open \"" + path + "\"", 1);
    if (r.refused) {
      // 31 counts as failure for both families of calls, whose successes start at 32 and 33.
      EXPECT_EQ(shell, 31) << r.name;
      EXPECT_EQ(settings, 31) << r.name;
      EXPECT_TRUE(win32::IsRunnableDocument(path)) << r.name;
      EXPECT_TRUE(s.launcher.calls.empty()) << r.name;
      EXPECT_EQ(line, 31) << r.name;
      // One notice per route, three in all, each with the absolute path even where the call was
      // given a relative Windows name.
      EXPECT_EQ(told, (V{path, path, path})) << r.name;
    } else {
      EXPECT_GT(shell, 32) << r.name;
      EXPECT_GT(settings, 31) << r.name;
      EXPECT_FALSE(win32::IsRunnableDocument(path)) << r.name;
      EXPECT_GT(line, 31) << r.name;
      EXPECT_TRUE(told.empty()) << r.name;
    }
  }
  // A link is judged by what it names, and a program that only shows documents is let be.
  EXPECT_EQ(win32::ShellExecute("open", dir + "/apercu.pdf", "", "", 1), 31);
  // The last row, photo.jpg, was accepted by all three routes and left three recorded starts,
  // which would spoil the count below.
  s.launcher.calls.clear();
  MakeProgram(s.bin + "/evince");
  EXPECT_GT(win32::WinExecArgs("evince", {dir + "/installe.sh"}, ""), 31);
  EXPECT_EQ(s.launcher.calls.size(), 1u);
  win32::SetRunnableDocumentNotice(nullptr);
}

TEST(Win32Launch, ShellRefusesOtherSchemesAndMissingPaths) {
  LaunchSetup s;
  for (const char* file : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "smb://host/share",
                           "vbscript:x", "ms-settings:display"})
    EXPECT_LE(win32::ShellExecute("open", file, "", "", 1), 32) << file;
  // The same kind of address is accepted with the verb open, so here it is the verb that is
  // refused.
  EXPECT_LE(win32::ShellExecute("print", "https://example.com", "", "", 1), 32);
  EXPECT_LE(win32::ShellExecute("open", "missing_folder", "", "", 1), 32);
  EXPECT_LE(win32::ShellExecute("open", "test", "", "", 1), 32);  // not /usr/bin/test
  EXPECT_LE(win32::ShellExecute("open", "", "", "", 1), 32);
  EXPECT_TRUE(s.launcher.calls.empty());
}

TEST(Win32Launch, ShellStartsAProgramWithItsParametersInItsFolder) {
  LaunchSetup s;
  ASSERT_TRUE(win32::ForceDirectories("C:\\App"));
  // The parameters are one string, split by the command line rules: the quotes keep the space in
  // the zip's name, and the drive path after it is mapped. The folder argument is mapped as well.
  EXPECT_GT(win32::ShellExecute("open", "corriv.exe", R"("robe d'été.zip" C:\App\x.jpg)", "C:\\App", 1), 32);
  ASSERT_EQ(s.launcher.calls.size(), 1u);
  EXPECT_EQ(s.launcher.calls[0].argv,
            (V{s.bin + "/corriv", "robe d'été.zip", s.home.data + "/ostrel/drives/c/App/x.jpg"}));
  EXPECT_EQ(s.launcher.calls[0].workingDir, s.home.data + "/ostrel/drives/c/App");
}

TEST(Win32Launch, ARealStartNeedsNoShellAndLeavesNoZombie) {
  TempHome home;
  // With no launcher set, the starts below create real processes.
  win32::SetLauncherForTests(nullptr);
  EXPECT_GT(win32::WinExec("/bin/true", win32::SW_SHOWNORMAL), 31);
  // A file marked executable that is no program is not handed to a shell.
  WriteBytes("notaprogram", "echo started > started.txt\n");
  ::chmod("notaprogram", 0755);
  // The slash makes this a path, not a bare name, so the file is really tried. The kernel rejects
  // it for want of a known format, and started.txt would betray a fallback to a shell.
  EXPECT_LE(win32::WinExec("./notaprogram", 1), 31);
  EXPECT_FALSE(fs::exists("started.txt"));
  // Wait (bounded) for /bin/true to end, then it must have been collected.
  for (int i = 0; i < 500 && win32::ReapChildren() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The count is of children not yet collected. The wait above lasts at most 500 times 10 ms,
  // about 5 seconds, so a stuck child fails here instead of hanging the run.
  EXPECT_EQ(win32::ReapChildren(), 0u);
}
