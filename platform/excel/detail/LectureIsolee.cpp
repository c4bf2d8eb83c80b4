/*
 * Reads a sheet by running a helper program and decoding the bytes it prints.
 * lit_dans_un_processus finds the helper through programme_lecteur, spawns it with its output on a
 * pipe, gathers that output under a time and a size limit, then reaps the child. The bytes reach
 * decode_reponse only after a normal exit with status 0. Every failure on the way gives nullopt,
 * with no reason attached.
 */
#include "platform/excel/detail/LectureIsolee.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

extern char** environ;

namespace excel::detail {

namespace {

constexpr const char* kNom = "ostrel-lecteur-xls";
// A sheet is read in well under a second; a reader that hangs is stopped.
constexpr auto kDelai = std::chrono::seconds(30);
// Far beyond the largest Excel 97 sheet's texts.
constexpr std::size_t kMaxSortie = 512u * 1024 * 1024;

std::string dossier_de(const std::string& chemin) {
  const auto slash = chemin.rfind('/');
  return slash == std::string::npos ? std::string(".") : chemin.substr(0, slash);
}

bool executable(const std::string& chemin) { return ::access(chemin.c_str(), X_OK) == 0; }

// The caller must have checked that four bytes remain from `at`. The last byte is folded in first,
// so 2C 01 00 00 gives 0x12C, or 300.
std::uint32_t lit32(const std::string& o, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(o[at + k]);
  return v;
}

}  // namespace

// Looks beside the running executable, then around the library holding this function: for
// /opt/x/lib/libe.so, in /opt/x/bin and then /opt/x/lib. Empty when no candidate can be executed.
std::string programme_lecteur() {
  std::vector<char> tampon(4096);
  const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size() - 1);
  if (n > 0) {
    const std::string pres = dossier_de(std::string(tampon.data(), static_cast<std::size_t>(n))) + "/" + kNom;
    if (executable(pres)) return pres;
  }
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&programme_lecteur), &info) != 0 && info.dli_fname) {
    const std::string lib = dossier_de(info.dli_fname);
    for (const std::string& c : {dossier_de(lib) + "/bin/" + kNom, lib + "/" + kNom})
      if (executable(c)) return c;
  }
  return {};
}

std::optional<Feuille> decode_reponse(const std::string& o) {
  if (o.size() < 8 || o.compare(0, 4, "XLS1") != 0) return std::nullopt;
  std::size_t at = 4;
  const std::uint32_t lignes = lit32(o, at);
  at += 4;
  // Each row takes at least its count: a count beyond the bytes is a lie.
  if (lignes > (o.size() - at) / 4) return std::nullopt;
  Feuille f(lignes);
  for (auto& ligne : f) {
    // `at` never passes the end, so this unsigned subtraction cannot wrap.
    if (o.size() - at < 4) return std::nullopt;
    const std::uint32_t cellules = lit32(o, at);
    at += 4;
    // Checked before the reserve: with 40 bytes left, a count above 10 is refused instead of
    // sizing an allocation.
    if (cellules > (o.size() - at) / 4) return std::nullopt;
    ligne.reserve(cellules);
    for (std::uint32_t c = 0; c < cellules; ++c) {
      if (o.size() - at < 4) return std::nullopt;
      const std::uint32_t taille = lit32(o, at);
      at += 4;
      if (taille > o.size() - at) return std::nullopt;
      ligne.emplace_back(o, at, taille);
      at += taille;
    }
  }
  if (at != o.size()) return std::nullopt;
  return f;
}

std::optional<Feuille> lit_dans_un_processus(const std::string& natif, unsigned index) {
  const std::string programme = programme_lecteur();
  if (programme.empty()) return std::nullopt;
  int tube[2];
  // Close-on-exec keeps the write end out of other programs started meanwhile, where a copy would
  // hold back the end of file. The dup2 below gives the reader a descriptor 1 without that flag.
  if (::pipe2(tube, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string numero = std::to_string(index);
  std::vector<char*> arguments = {const_cast<char*>(programme.c_str()), const_cast<char*>(natif.c_str()),
                                  const_cast<char*>(numero.c_str()), nullptr};
  pid_t pid = 0;
  const int lance = ::posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  if (lance != 0) {
    ::close(tube[0]);
    return std::nullopt;
  }
  std::string sortie;
  bool sain = true;
  const auto fin = std::chrono::steady_clock::now() + kDelai;
  char tampon[65536];
  for (;;) {
    // Measured against a fixed deadline on each turn, so neither a trickle of output nor an
    // interrupted poll extends the delay.
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) { sain = false; break; }
    pollfd p{tube[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(reste.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) { sain = false; break; }
    const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sortie.append(tampon, static_cast<std::size_t>(n));
    if (sortie.size() > kMaxSortie) { sain = false; break; }
  }
  ::close(tube[0]);
  // The kill comes before the wait, which would otherwise block on a reader still running. The
  // wait follows in both cases, so no zombie is left.
  if (!sain) ::kill(pid, SIGKILL);
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  if (!sain || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return std::nullopt;
  return decode_reponse(sortie);
}

}  // namespace excel::detail
