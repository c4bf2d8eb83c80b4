#include "platform/win32/Launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "platform/win32/SpawnLauncher.h"

namespace win32 {
namespace {

constexpr int kStarted = 33;
constexpr int kShellStarted = 42;
constexpr int kNotFound = 2;
constexpr int kBadFormat = 11;
constexpr int kNoAssociation = 31;

Launcher* g_testLauncher = nullptr;
std::string g_testProgramFolder;
OpenerMissingNotice g_openerMissing;
RunnableDocumentNotice g_runnableRefused;
OpenerFailedNotice g_openerFailed;
EventThreadPoster g_eventThread;

constexpr const char* kOpener = "xdg-open";
constexpr const char* kOpenerPackage = "xdg-utils";

SpawnLauncher& RealLauncher() {
  static SpawnLauncher launcher;
  return launcher;
}

Launcher& CurrentLauncher() { return g_testLauncher ? *g_testLauncher : RealLauncher(); }

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits by the rules of SplitCommandLine; `programFirst` applies the program
// name's rules to the first word.
std::vector<std::string> Split(const std::string& s, bool programFirst) {
  std::vector<std::string> out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  if (programFirst && i < n) {
    std::string program;
    bool quoted = false;
    for (; i < n; ++i) {
      if (s[i] == '"')
        quoted = !quoted;
      else if (IsBlank(s[i]) && !quoted)
        break;
      else
        program += s[i];
    }
    out.push_back(program);
  }
  for (;;) {
    while (i < n && IsBlank(s[i])) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n) {
      const char c = s[i];
      if (c == '\\') {
        std::size_t k = 0;
        while (i < n && s[i] == '\\') ++k, ++i;
        if (i < n && s[i] == '"') {
          arg.append(k / 2, '\\');
          if (k % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(k, '\\');
        }
      } else if (c == '"') {
        if (quoted && i + 1 < n && s[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else if (IsBlank(c) && !quoted) {
        break;
      } else {
        arg += c;
        ++i;
      }
    }
    out.push_back(arg);
  }
  return out;
}

bool IsExecutableFile(const std::string& native) {
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(native.c_str(), X_OK) == 0;
}

std::string Absolute(const std::string& native) {
  if (native.empty() || native[0] == '/') return native;
  return GetCurrentDir() + "/" + native;
}

bool EndsWithExe(const std::string& name) {
  return name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".exe";
}

std::string BaseName(const std::string& path) {
  const auto sep = path.find_last_of("\\/");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The PATH's folders. An empty or relative entry stands for the current folder,
// which received files fill: it is never searched.
std::vector<std::string> PathFolders() {
  std::vector<std::string> folders;
  const char* path = std::getenv("PATH");
  if (!path) return folders;
  const std::string list = path;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start && list[start] == '/') folders.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// A bare name: beside this program, then on PATH; never in the current folder.
std::string LookUpBareName(const std::string& name) {
  std::vector<std::string> candidates;
  if (EndsWithExe(name)) {
    const std::string stem = name.substr(0, name.size() - 4);
    candidates.push_back(stem);
    if (Lower(stem) != stem) candidates.push_back(Lower(stem));
  }
  candidates.push_back(name);
  std::vector<std::string> folders = {ProgramFolder()};
  for (auto& f : PathFolders()) folders.push_back(std::move(f));
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    for (const auto& c : candidates)
      if (IsExecutableFile(folder + "/" + c)) return Absolute(folder + "/" + c);
  }
  return {};
}

// Kinds the desktop runs, installs or starts rather than shows, whatever the
// execute bit says (every file on vfat, NTFS or SMB media has one).
bool RunnableExtension(const std::string& name) {
  static const char* const kKinds[] = {
      "desktop", "directory", "sh", "bash", "csh", "tcsh", "ksh", "zsh", "fish", "command",
      "appimage", "exe", "com", "bat", "cmd", "msi", "scr", "pif", "lnk", "jar", "py", "pyw", "pl", "rb",
      "ps1", "vbs", "wsf", "flatpak", "flatpakref", "flatpakrepo", "deb", "rpm", "snap"};
  const std::string base = BaseName(name);
  const auto dot = base.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string ext = Lower(base.substr(dot + 1));
  for (const char* k : kKinds)
    if (ext == k) return true;
  return false;
}

// A program by its first bytes: a script, an ELF or a DOS/Windows executable.
bool RunnableContent(const std::string& native) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  char head[4] = {};
  const ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  if (n >= 2 && ((head[0] == '#' && head[1] == '!') || (head[0] == 'M' && head[1] == 'Z'))) return true;
  return n == 4 && head[0] == 0x7f && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
}

// The desktop's openers, which run what they are given when it is a program.
bool IsOpener(const std::string& program) {
  static const char* const kOpeners[] = {"xdg-open", "gio", "gvfs-open", "gnome-open", "kde-open", "kde-open5",
                                         "kde-open6", "kioclient", "kioclient5", "exo-open", "mimeopen",
                                         "mimeo", "handlr", "see", "run-mailcap", "wslview"};
  const std::string base = BaseName(program);
  for (const char* o : kOpeners)
    if (base == o) return true;
  return false;
}

// A document that would be run rather than shown is refused, and the user told.
bool RefusedAsRunnable(const std::string& native) {
  if (!IsRunnableDocument(native)) return false;
  if (g_runnableRefused) g_runnableRefused(native);
  return true;
}

// Any argument of an opener that names such a document (relative ones from `folder`).
bool RefusedArguments(const std::vector<std::string>& args, const std::string& folder) {
  if (args.empty() || !IsOpener(args[0])) return false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string native = args[i];
    if (!native.empty() && native[0] != '/') native = (folder.empty() ? GetCurrentDir() : folder) + "/" + native;
    if (RefusedAsRunnable(native)) return true;
  }
  return false;
}

// A document, folder or address handed to the desktop. When the opener is not
// installed the user is told which package brings it, not left with nothing.
int StartOpener(const std::string& target, const std::string& folder) {
  auto ended = [notice = g_openerFailed, post = g_eventThread](int status) {
    if (status != 0 && notice && post) post([notice, status] { notice(kOpener, status); });
  };
  if (CurrentLauncher().StartWatched({kOpener, target}, folder, ended)) return kShellStarted;
  if (g_openerMissing && FindOnPath(kOpener).empty()) g_openerMissing(kOpener, kOpenerPackage);
  return kNotFound;
}

// Arguments for a native program: absolute Windows paths become native ones.
void MapPathArguments(std::vector<std::string>& args, std::size_t from) {
  for (std::size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() >= 3 && a[1] == ':' && (a[2] == '\\' || a[2] == '/')) args[i] = MapPath(a);
  }
}

// "http:" and the like; a drive letter ("C:") is no scheme.
std::string SchemeOf(const std::string& file) {
  const auto colon = file.find(':');
  if (colon == std::string::npos || colon < 2) return {};
  const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(file[0])) return {};
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = file[i];
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return {};
  }
  return Lower(file.substr(0, colon));
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) { return Split(commandLine, true); }

bool IsRunnableDocument(const std::string& native) {
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (RunnableExtension(native) || RunnableContent(native)) return true;
  // A link is judged by what it names too ("photo.pdf" -> "lanceur.desktop").
  const std::string target = CanonicalPath(native);
  return !target.empty() && RunnableExtension(target);
}

std::string FindOnPath(const std::string& name) {
  for (const auto& folder : PathFolders())
    if (IsExecutableFile(folder + "/" + name)) return folder + "/" + name;
  return {};
}

std::string OwnExecutable() {
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string ProgramFolder() {
  if (!g_testProgramFolder.empty()) return g_testProgramFolder;
  const std::string self = OwnExecutable();
  const auto slash = self.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : self.substr(0, slash);
}

std::string ResolveProgram(const std::string& name) {
  if (name.empty()) return {};
  const std::string base = Lower(BaseName(name));
  if (base == "brisane1.exe") return OwnExecutable();
  static const char* const kSiblings[][2] = {
      {"corriv.exe", "corriv"}, {"ostrel.exe", "ostrel"}, {"brisane.exe", "brisane"}};
  for (const auto& sibling : kSiblings) {
    if (base == sibling[0]) {
      const std::string native = ProgramFolder() + "/" + sibling[1];
      if (IsExecutableFile(native)) return native;
    }
  }
  if (name.find_first_of("\\/") != std::string::npos || IsWindowsAbsolutePath(name)) {
    const std::string mapped = MapPath(name);
    if (IsExecutableFile(mapped)) return Absolute(mapped);
    if (EndsWithExe(mapped)) {
      const std::string stem = mapped.substr(0, mapped.size() - 4);
      if (IsExecutableFile(stem)) return Absolute(stem);
    }
    // An installation path of the original ("C:\Program Files\VideoLAN\VLC\vlc.exe"):
    // the same program installed here under its own name.
    if (!IsWindowsAbsolutePath(name) || !EndsWithExe(name)) return {};
    return LookUpBareName(BaseName(name));
  }
  return LookUpBareName(name);
}

int WinExec(const std::string& commandLine, int /*showCmd*/) {
  std::vector<std::string> args = SplitCommandLine(commandLine);
  if (args.empty() || args[0].empty()) return kNotFound;
  const std::string program = ResolveProgram(args[0]);
  if (program.empty()) return kNotFound;
  args[0] = program;
  MapPathArguments(args, 1);
  if (RefusedArguments(args, {})) return kNoAssociation;
  return CurrentLauncher().Start(args, {}) ? kStarted : kBadFormat;
}

int WinExecArgs(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& directory) {
  std::size_t first = 0, last = program.size();
  while (first < last && IsBlank(program[first])) ++first;
  while (last > first && IsBlank(program[last - 1])) --last;
  const std::string whole = program.substr(first, last - first);
  if (whole.empty()) return kNotFound;
  std::vector<std::string> args;
  std::string resolved = ResolveProgram(whole);
  if (!resolved.empty()) {
    args.push_back(resolved);
  } else {
    args = SplitCommandLine(whole);
    if (args.empty() || args[0].empty()) return kNotFound;
    resolved = ResolveProgram(args[0]);
    if (resolved.empty()) return kNotFound;
    args[0] = resolved;
    MapPathArguments(args, 1);
  }
  for (const auto& a : arguments) args.push_back(a);
  const std::string folder = directory.empty() ? std::string() : Absolute(MapPath(directory));
  if (RefusedArguments(args, folder)) return kNoAssociation;
  return CurrentLauncher().Start(args, folder) ? kStarted : kBadFormat;
}

int ShellExecute(const std::string& verb, const std::string& file, const std::string& parameters,
                 const std::string& directory, int /*showCmd*/) {
  if (file.empty()) return kNotFound;
  const std::string action = verb.empty() ? std::string("open") : Lower(verb);
  const std::string folder = directory.empty() ? std::string() : Absolute(MapPath(directory));

  if (const std::string scheme = SchemeOf(file); !scheme.empty()) {
    if (action != "open" || (scheme != "http" && scheme != "https" && scheme != "mailto"))
      return kNoAssociation;
    return StartOpener(file, folder);
  }

  std::string native = MapPath(file);
  if (!native.empty() && native[0] != '/' && !folder.empty()) native = folder + "/" + native;
  native = Absolute(native);
  struct stat st {};
  const bool exists = ::stat(native.c_str(), &st) == 0;
  if (action == "open" && exists) {
    // A document or folder is opened by the desktop, never run, even when marked executable.
    if (RefusedAsRunnable(native)) return kNoAssociation;
    return StartOpener(native, folder);
  }

  // A name that is no path here runs only as a program of the original's kind
  // ("outlook.exe"), so a missing folder "test" never starts /usr/bin/test.
  if (!exists && !EndsWithExe(file)) return kNotFound;
  const std::string program = exists ? ResolveProgram(native) : ResolveProgram(file);
  if (program.empty()) return exists ? kNoAssociation : kNotFound;
  std::vector<std::string> args = {program};
  for (auto& a : Split(parameters, false)) args.push_back(std::move(a));
  MapPathArguments(args, 1);
  return CurrentLauncher().Start(args, folder) ? kShellStarted : kNotFound;
}

void SetOpenerMissingNotice(OpenerMissingNotice notice) { g_openerMissing = std::move(notice); }

void SetRunnableDocumentNotice(RunnableDocumentNotice notice) { g_runnableRefused = std::move(notice); }

void SetOpenerFailedNotice(OpenerFailedNotice notice) { g_openerFailed = std::move(notice); }

void SetEventThreadPoster(EventThreadPoster poster) { g_eventThread = std::move(poster); }

void SetLauncherForTests(Launcher* launcher) { g_testLauncher = launcher; }

void SetProgramFolderForTests(const std::string& folder) { g_testProgramFolder = folder; }

std::size_t ReapChildren() { return RealLauncher().ReapChildren(); }

}  // namespace win32
