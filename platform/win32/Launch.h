#pragma once
// WinExec and ShellExecute on Linux: command lines split by the Windows rules
// and started without a shell; documents, folders and web addresses handed to
// the desktop's opener.
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/Export.h"
#include "platform/win32/Launcher.h"
#include "platform/win32/RecordingLauncher.h"

namespace win32 {

// Show states; accepted and ignored (the desktop places the windows).
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2,
              SW_SHOWMAXIMIZED = 3, SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5,
              SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9,
              SW_SHOWDEFAULT = 10;

// The arguments of a command line by the Windows rules: blanks and tabs
// separate, double quotes group; in the program name backslashes are plain;
// after it 2n backslashes before a quote give n and the quote groups, 2n+1
// give n and a literal quote, other backslashes are plain; "" inside quotes is
// a literal quote. Leading blanks are skipped.
WIN32_API std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The native program a command line's program name stands for, "" when none:
// "Brisane1.exe" (any case) is this very program; the project's siblings
// ("corriv.exe", "ostrel.exe", "brisane.exe") are the binaries beside it; a
// Windows path goes through MapPath (and, when nothing is there, its ".exe"
// name is looked up as below); any other name, without its ".exe", is looked up beside
// this program, then on PATH (never in the current folder).
WIN32_API std::string ResolveProgram(const std::string& name);

// The program a bare name stands for on the PATH's absolute folders, "" when none.
WIN32_API std::string FindOnPath(const std::string& name);

// Starts a command line without waiting: > 31 when started; 2 when the line is
// empty or names no program; 11 when the program could not be run. Arguments
// that are absolute Windows paths are mapped, since the started program is native.
WIN32_API int WinExec(const std::string& commandLine, int showCmd);

// As WinExec, with the arguments given one by one (a file name holding blanks
// or ';' stays one argument, unchanged). `program` is a program path or name
// as a settings slot holds it (blanks allowed); when it names no program as a
// whole, it is split as a command line and its words come before `arguments`.
// `directory` ("" for the current folder) is a program path. > 31 when started.
WIN32_API int WinExecArgs(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& directory);

// "open" (or no verb) of an http, https or mailto address, or of an existing
// file or folder, goes to xdg-open as one argument; "open" of a name that is no
// existing path but a program's ".exe" name, and any other verb on a program,
// starts it with `parameters` split into arguments, in `directory`. Other address schemes are
// refused. > 32 when started; 2 when nothing was found or it could not start;
// 31 for a refused scheme or a verb with nothing to run.
WIN32_API int ShellExecute(const std::string& verb, const std::string& file, const std::string& parameters,
                 const std::string& directory, int showCmd);

// Told when the desktop's opener could not start because no such program is
// on the PATH: the program's name and the Debian package that brings it. The
// program installs one that tells the user in their language.
using OpenerMissingNotice = std::function<void(const std::string& program, const std::string& package)>;
WIN32_API void SetOpenerMissingNotice(OpenerMissingNotice notice);

// A document the desktop's opener would run rather than show: a regular file
// whose name (or the name a link gives it) has the extension of a launcher, a
// script, an executable or a package (.desktop, .sh, .py, .exe, .jar, .AppImage,
// .deb, ... in any case), or whose content begins as a script ("#!"), an ELF or
// a DOS/Windows program does. The execute bit is not looked at. ShellExecute's
// "open" and WinExec/WinExecArgs of an opener (xdg-open, gio, kde-open, ...)
// refuse such a document (31) and tell the notice its native path.
WIN32_API bool IsRunnableDocument(const std::string& native);
using RunnableDocumentNotice = std::function<void(const std::string& native)>;
WIN32_API void SetRunnableDocumentNotice(RunnableDocumentNotice notice);
// Told, on the event thread, when the opener started but ended with an error
// (xdg-open exits 3 when no program opens that kind): its name and exit status.
using OpenerFailedNotice = std::function<void(const std::string& program, int status)>;
WIN32_API void SetOpenerFailedNotice(OpenerFailedNotice notice);

// How work from another thread reaches the event thread; the interface layer
// installs it. Without one, such notices are dropped.
using EventThreadPoster = std::function<void(std::function<void()> work)>;
WIN32_API void SetEventThreadPoster(EventThreadPoster poster);

// Tests: the launcher that receives the starts (nullptr: the real one), and
// the folder taken as the one of this program's binary ("" for the real one).
WIN32_API void SetLauncherForTests(Launcher* launcher);
WIN32_API void SetProgramFolderForTests(const std::string& folder);

// The real launcher's housekeeping: collects ended children; how many still run.
WIN32_API std::size_t ReapChildren();

// This program's own binary, and its folder.
WIN32_API std::string OwnExecutable();
WIN32_API std::string ProgramFolder();

}  // namespace win32
