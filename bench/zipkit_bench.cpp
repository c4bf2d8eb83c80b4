// Writes an archive of N photos through the ZIP kit (stored, as JPEG entries
// are) and reads it back, beside Info-ZIP's `zip -n .jpg` and `unzip` on the same
// files and `cp` of the same bytes (the floor). All runs work from the page
// cache: the best of three is kept.
//   zipkit_bench [photos=200] [width=4000] [height=3000]
#include <sys/stat.h>
#include <unistd.h>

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
using bench::Shell;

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

  const std::string kitZip = root + "/kit.zip";
  const std::string kitOut = root + "/kit-out";
  const double kitWrite = Best([&] { fs::remove(kitZip); }, [&] {
    zipkit::HZIP zip = zipkit::cree_zip(kitZip);
    if (!zip) return false;
    for (const auto& n : names)
      if (zipkit::ajoute_fichier_zip(zip, n, photos + "/" + n) != zipkit::ZR_OK) return false;
    return zipkit::ferme_zip_ecriture(zip) == zipkit::ZR_OK;
  });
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

  const std::string cpOut = root + "/cp-out";
  const double cpTime = Best([&] { fs::remove_all(cpOut); }, [&] {
    return Shell("cp -r '" + photos + "' '" + cpOut + "'");
  });
  std::printf("ZIP kit: write %.3f s, read %.3f s; cp %.3f s\n", kitWrite, kitRead, cpTime);
  std::printf("  kit/cp: write %.2f, read %.2f\n", kitWrite / cpTime, kitRead / cpTime);

  if (Shell("command -v zip >/dev/null && command -v unzip >/dev/null")) {
    const std::string infoZip = root + "/info.zip";
    const std::string infoOut = root + "/info-out";
    const double zipTime = Best([&] { fs::remove(infoZip); }, [&] {
      return Shell("cd '" + photos + "' && zip -q -n .jpg '" + infoZip + "' IMG_*.jpg");
    });
    const double unzipTime = Best([&] { fs::remove_all(infoOut); }, [&] {
      return Shell("unzip -q '" + infoZip + "' -d '" + infoOut + "'");
    });
    std::printf("Info-ZIP: zip -n .jpg %.3f s, unzip %.3f s\n", zipTime, unzipTime);
    std::printf("  kit/Info-ZIP: write %.2f, read %.2f (goal: at most 0.5)\n", kitWrite / zipTime,
                kitRead / unzipTime);
  } else {
    std::printf("zip or unzip is missing (Debian packages zip and unzip): no comparison with Info-ZIP\n");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
