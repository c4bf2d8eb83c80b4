// Writes an archive of N photos through the ZIP kit (stored, as JPEG entries
// are) and reads it back. The write syncs the archive and its folder, so it is set
// beside a durable copy of the same bytes (`cat`, then fsync of the file and its
// folder) and beside Info-ZIP's `zip -n .jpg` followed by the same sync; the read
// beside `unzip`. The write is also set beside cat's kernel copy with the kit's
// writeback started as the bytes go (no goal: whether the writeback alone is the
// kit's lead). The archive written is checked: every entry's CRC and the extracted bytes. Reading works from the page cache; the best of three is kept.
//   zipkit_bench [photos=200] [width=4000] [height=3000]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/jpeg/Jpeg.h"
#include "bench/OutilsBench.h"
#include "platform/zipkit/Zip.h"

namespace fs = std::filesystem;

namespace {

using bench::Best;
using bench::Photo;
using bench::Require;
using bench::Shell;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int width = argc > 2 ? std::atoi(argv[2]) : 4000;
  const int height = argc > 3 ? std::atoi(argv[3]) : 3000;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zipkit-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern.data());
  const std::string photos = root + "/photos";
  fs::create_directories(photos);

  // Eight distinct pictures, each written count/8 times: encoding is not what is measured.
  std::vector<std::vector<std::uint8_t>> distinct;
  for (unsigned s = 0; s < 8; ++s) distinct.push_back(Photo(width, height, s));
  std::vector<std::string> names;
  std::uintmax_t bytes = 0;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "IMG_%04d.jpg", i);
    names.emplace_back(name);
    const auto& data = distinct[static_cast<std::size_t>(i) % distinct.size()];
    std::ofstream(photos + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    bytes += data.size();
  }
  std::printf("%d photos of %dx%d, %.1f MB\n", count, width, height, bytes / 1e6);
  // The photos are on the disk before any clock starts: their writeback would
  // otherwise fall on the runs timed first (the kit's).
  for (const auto& n : names) Require(bench::Sync(photos + "/" + n), "sync of " + n);
  Require(bench::Sync(photos), "sync of the photos' folder");

  // The kit's write and the two durable copies are timed in turns.
  const std::string kitZip = root + "/kit.zip";
  const std::string catOut = root + "/cat.out";
  // A durable copy with the kit's writeback: the bytes copied in the kernel (as cat
  // does), their writeback started every 8 MB (as the kit does), then the same syncs.
  const std::string floorOut = root + "/floor.out";
  const std::vector<double> writes = bench::BestInTurn({
      {[&] { fs::remove(kitZip); },
       [&] {
         zipkit::HZIP zip = zipkit::cree_zip(kitZip);
         if (!zip) return false;
         for (const auto& n : names)
           if (zipkit::ajoute_fichier_zip(zip, n, photos + "/" + n) != zipkit::ZR_OK) return false;
         return zipkit::ferme_zip_ecriture(zip) == zipkit::ZR_OK;
       }},
      {[&] { fs::remove(catOut); },
       [&] { return bench::DurableCopy("cat '" + photos + "'/IMG_*.jpg > '" + catOut + "'", catOut); }},
      {[&] { fs::remove(floorOut); },
       [&] {
         const int out = ::open(floorOut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
         if (out < 0) return false;
         bool ok = true;
         for (std::size_t i = 0; ok && i < names.size(); ++i) {
           const int in = ::open((photos + "/" + names[i]).c_str(), O_RDONLY | O_CLOEXEC);
           ok = in >= 0;
           for (ssize_t n = 1; ok && n > 0;) {
             n = ::copy_file_range(in, nullptr, out, nullptr, 8u << 20, 0);
             ok = n >= 0 && ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
           }
           if (in >= 0) ::close(in);
         }
         ok = ::fsync(out) == 0 && ok;
         return ::close(out) == 0 && ok && bench::Sync(root);
       }},
  });
  const double kitWrite = writes[0], catTime = writes[1], floorTime = writes[2];
  const std::string kitOut = root + "/kit-out";
  const double kitRead = Best([&] { fs::remove_all(kitOut); fs::create_directories(kitOut); }, [&] {
    zipkit::HZIP zip = zipkit::ouvre_zip_lecture(kitZip);
    if (!zip) return false;
    zipkit::EntreeZip e;
    zipkit::lit_entree_zip(zip, -1, &e);
    const int n = e.index;
    zipkit::dossier_extraction_zip(zip, kitOut);
    bool ok = n == count;
    for (int i = 0; i < n && ok; ++i)
      ok = zipkit::lit_entree_zip(zip, i, &e) == zipkit::ZR_OK &&
           zipkit::extrait_entree_zip(zip, i, e.nom) == zipkit::ZR_OK;
    return zipkit::ferme_zip_lecture(zip) == zipkit::ZR_OK && ok;
  });

  // The archive as written: every entry's CRC, and the extracted files as the photos.
  {
    zipkit::HZIP zip = zipkit::ouvre_zip_lecture(kitZip);
    Require(zip != nullptr, "the archive opens");
    for (int i = 0; i < count; ++i) {
      zipkit::EntreeZip e;
      Require(zipkit::lit_entree_zip(zip, i, &e) == zipkit::ZR_OK && e.nom == names[static_cast<std::size_t>(i)],
              "entry " + std::to_string(i) + " is " + names[static_cast<std::size_t>(i)]);
      Require(zipkit::controle_entree_zip(zip, i) == zipkit::ZR_OK, "the CRC of " + e.nom);
    }
    zipkit::ferme_zip_lecture(zip);
    for (int i = 0; i < count; ++i)
      Require(Contents(kitOut + "/" + names[static_cast<std::size_t>(i)]) ==
                  std::string(distinct[static_cast<std::size_t>(i) % distinct.size()].begin(),
                              distinct[static_cast<std::size_t>(i) % distinct.size()].end()),
              "the extracted bytes of " + names[static_cast<std::size_t>(i)]);
  }

  Require(fs::file_size(catOut) == bytes, "cat copied every byte");
  std::printf("ZIP kit: write %.3f s, read %.3f s (entries checked)\n", kitWrite, kitRead);
  bench::Compare("ZIP write of the stored photos", "cat of the same bytes, then fsync of the file and its folder",
                 catTime, "the ZIP kit (synced, put in place)", kitWrite, 1.1);

  Require(fs::file_size(floorOut) == bytes, "the copy with writeback copied every byte");
  bench::Compare("ZIP write beside a copy with the same writeback", "cat's kernel copy, writeback every 8 MB, fsyncs",
                 floorTime, "the ZIP kit", kitWrite, 0);

  if (Shell("command -v zip >/dev/null && command -v unzip >/dev/null")) {
    const std::string infoZip = root + "/info.zip";
    const std::string infoOut = root + "/info-out";
    const double zipTime = Best([&] { fs::remove(infoZip); }, [&] {
      return bench::DurableCopy("cd '" + photos + "' && zip -q -n .jpg '" + infoZip + "' IMG_*.jpg", infoZip);
    });
    const double unzipTime = Best([&] { fs::remove_all(infoOut); }, [&] {
      return Shell("unzip -q '" + infoZip + "' -d '" + infoOut + "'");
    });
    Require(Contents(infoOut + "/" + names.back()) == Contents(photos + "/" + names.back()), "unzip's output");
    bench::Compare("ZIP write beside Info-ZIP", "zip -n .jpg, then fsync of the file and its folder", zipTime,
                   "the ZIP kit", kitWrite, 0);
    bench::Compare("ZIP read", "unzip", unzipTime, "the ZIP kit", kitRead, 0.5);
  } else {
    std::printf("zip or unzip is missing (Debian packages zip and unzip): no comparison with Info-ZIP\n");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
