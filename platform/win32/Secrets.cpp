#include "platform/win32/Secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <optional>
#include <vector>

#include "platform/win32/Paths.h"
#include "platform/win32/detail/AtomicWrite.h"

namespace win32 {
namespace {

constexpr char kMarker[] = "@@os:";
constexpr std::size_t kMarkerLength = sizeof(kMarker) - 1;
constexpr std::size_t kMinHex = 8, kMaxHex = 16;
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "ostrelpw";
constexpr std::uint64_t kBoxSubkey = 2;

using Key = std::array<unsigned char, crypto_kdf_KEYBYTES>;

std::string KeyPath() { return ConfigFolder() + "/secrets.key"; }
std::string SecretsPath() { return ConfigFolder() + "/secrets"; }

// Wipes the key when it leaves scope.
struct KeyHolder {
  Key key{};
  ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

bool ReadExactly(int fd, unsigned char* p, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<std::size_t>(r);
  }
  unsigned char extra;
  return ::read(fd, &extra, 1) == 0;  // exactly the key, nothing more
}

bool LoadKey(Key& key) {
  const int fd = ::open(KeyPath().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ReadExactly(fd, key.data(), key.size());
  ::close(fd);
  return ok;
}

// A key that is there but unusable (damaged, unreadable) is moved aside under a
// name of its own, never deleted.
bool MoveDamagedKeyAside(const std::string& path) {
  std::string aside = path + ".damaged-XXXXXX";
  const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  if (::rename(path.c_str(), aside.c_str()) == 0) return true;
  ::unlink(aside.c_str());
  return false;
}

// The key made at first use. It is written under a temporary name and linked
// into place, so two programs starting together end up with the same key and
// no one ever reads half a key. A usable key is never replaced; an unusable one
// gives way to a new key, under which the passwords typed again are kept.
bool LoadOrCreateKey(Key& key) {
  if (LoadKey(key)) return true;
  const std::string path = KeyPath();
  if (::access(path.c_str(), F_OK) == 0 && !MoveDamagedKeyAside(path)) return false;
  // Our own temporary name, so that the start-up clean-up knows a left-over of it.
  std::string temporary;
  const int fd = detail::CreateTemporaryBeside(path, temporary);
  if (fd < 0) return false;
  Key fresh;
  randombytes_buf(fresh.data(), fresh.size());
  bool ok = ::fchmod(fd, 0600) == 0 &&
            ::write(fd, fresh.data(), fresh.size()) == static_cast<ssize_t>(fresh.size()) &&
            ::fsync(fd) == 0;
  sodium_memzero(fresh.data(), fresh.size());
  ::close(fd);
  if (ok && ::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
  ::unlink(temporary.c_str());
  return ok && LoadKey(key);
}

std::string ToHex(const unsigned char* p, std::size_t n) {
  std::string hex(n * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), p, n);
  hex.pop_back();
  return hex;
}

std::optional<std::vector<unsigned char>> FromHex(const std::string& hex) {
  std::vector<unsigned char> bin(hex.size() / 2);
  std::size_t len = 0;
  if (hex.size() % 2 != 0 ||
      sodium_hex2bin(bin.data(), bin.size(), hex.c_str(), hex.size(), nullptr, &len, nullptr) != 0 ||
      len != bin.size())
    return std::nullopt;
  return bin;
}

// reference -> hex of nonce and ciphertext, one "reference hex" line each.
using Entries = std::map<std::string, std::string>;

Entries LoadEntries() {
  Entries entries;
  const int fd = ::open(SecretsPath().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return entries;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const auto blank = line.find(' ');
    if (blank != std::string::npos) entries[line.substr(0, blank)] = line.substr(blank + 1);
    start = end + 1;
  }
  return entries;
}

bool SaveEntries(const Entries& entries) {
  std::string text;
  for (const auto& [reference, box] : entries) text += reference + " " + box + "\n";
  const std::string path = SecretsPath();
  if (!detail::WriteFileAtomically(path, text.data(), text.size(), 0600)) return false;
  return ::chmod(path.c_str(), 0600) == 0;
}

std::string Open(const std::string& boxHex, const Key& master) {
  const auto box = FromHex(boxHex);
  if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return {};
  KeyHolder sub;
  crypto_kdf_derive_from_key(sub.key.data(), sub.key.size(), kBoxSubkey, kKdfContext, master.data());
  const unsigned char* nonce = box->data();
  const unsigned char* cipher = nonce + crypto_secretbox_NONCEBYTES;
  const std::size_t cipherLength = box->size() - crypto_secretbox_NONCEBYTES;
  std::vector<unsigned char> plain(cipherLength - crypto_secretbox_MACBYTES);
  if (crypto_secretbox_open_easy(plain.data(), cipher, cipherLength, nonce, sub.key.data()) != 0) return {};
  std::string password(plain.begin(), plain.end());
  sodium_memzero(plain.data(), plain.size());
  return password;
}

std::string Seal(const std::string& password, const Key& master) {
  KeyHolder sub;
  crypto_kdf_derive_from_key(sub.key.data(), sub.key.size(), kBoxSubkey, kKdfContext, master.data());
  std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
  randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                        box.data(), sub.key.data());
  return ToHex(box.data(), box.size());
}

// Serialises the read-modify-write of the secrets file between our programs.
class SecretsLock {
 public:
  SecretsLock() {
    fd_ = ::open((ConfigFolder() + "/secrets.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~SecretsLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  SecretsLock(const SecretsLock&) = delete;
  SecretsLock& operator=(const SecretsLock&) = delete;

 private:
  int fd_ = -1;
};

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

bool IsProtectedSecret(const std::string& field) {
  if (field.compare(0, kMarkerLength, kMarker) != 0) return false;
  const std::size_t hex = field.size() - kMarkerLength;
  if (hex < kMinHex || hex > kMaxHex) return false;
  for (std::size_t i = kMarkerLength; i < field.size(); ++i)
    if (!IsLowerHex(field[i])) return false;
  return true;
}

std::string ProtectSecret(const std::string& password, std::size_t maxFieldChars) {
  if (password.empty() || !ConfigFolderIsPrivate()) return {};
  // A field too short for a reference keeps nothing rather than the clear text.
  if (maxFieldChars < kMarkerLength + kMinHex || sodium_init() < 0) return {};
  const std::size_t hexChars = std::min(kMaxHex, maxFieldChars - kMarkerLength);

  SecretsLock lock;
  KeyHolder master;
  if (!LoadOrCreateKey(master.key)) return {};

  // Each field gets its own random reference, so that forgetting one field's
  // secret never takes away another's, and equal passwords do not show as such.
  Entries entries = LoadEntries();
  std::string reference;
  do {
    std::array<unsigned char, kMaxHex / 2> random{};
    randombytes_buf(random.data(), random.size());
    reference = kMarker + ToHex(random.data(), random.size()).substr(0, hexChars);
  } while (entries.count(reference) != 0);
  entries[reference] = Seal(password, master.key);
  if (!SaveEntries(entries)) return {};
  return reference;
}

bool ForgetSecret(const std::string& field) {
  if (!IsProtectedSecret(field)) return true;
  if (!ConfigFolderIsPrivate()) return false;
  SecretsLock lock;
  Entries entries = LoadEntries();
  if (entries.erase(field) == 0) return true;
  return SaveEntries(entries);
}

std::string RevealSecret(const std::string& field) {
  if (!IsProtectedSecret(field)) return field;
  // A key and secrets that others could have planted or read are not used.
  if (!ConfigFolderIsPrivate()) return {};
  if (sodium_init() < 0) return {};
  KeyHolder master;
  if (!LoadKey(master.key)) return {};
  const Entries entries = LoadEntries();
  const auto found = entries.find(field);
  if (found == entries.end()) return {};
  return Open(found->second, master.key);
}

}  // namespace win32
