// The archive page's three long runs on a workbook of photos and a few large
// video-like files: archiving the workbook, rebuilding the opened archive after
// one file was added (unchanged entries are copied raw), and unpacking it into
// a new workbook; beside Info-ZIP's `zip -n .jpg` and `unzip` on the same files
// and `cp` of the same bytes. The best of three runs is kept; no pauses.
//   archive_bench [photos=200] [width=4000] [height=3000] [videos=3] [video_mb=120]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "archive/ReconstructionArchive.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/win32/Files.h"
#include "bench/OutilsBench.h"
#include "platform/zipkit/Zip.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

using bench::Best;
using bench::Photo;
using bench::Shell;

void Write(const std::string& path, const std::vector<std::uint8_t>& data) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Unpacks `archive` into `folder` as the opening does, and says what came out.
std::vector<EntreeOuverte> Unpack(const std::string& archive, const std::string& folder) {
  std::vector<EntreeOuverte> entries;
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive);
  if (!zip) return entries;
  zipkit::EntreeZip e;
  zipkit::lit_entree_zip(zip, -1, &e);
  const int n = e.index;
  zipkit::dossier_extraction_zip(zip, folder);
  for (int i = 0; i < n; ++i) {
    if (zipkit::lit_entree_zip(zip, i, &e) != zipkit::ZR_OK) continue;
    if (zipkit::extrait_entree_zip(zip, i, e.nom) != zipkit::ZR_OK) continue;
    EntreeOuverte o;
    o.index = i;
    o.nom = e.nom;
    o.dossier = e.dossier;
    entries.push_back(o);
  }
  zipkit::ferme_zip_lecture(zip);
  return releve_entrees(folder, std::move(entries));
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int width = argc > 2 ? std::atoi(argv[2]) : 4000;
  const int height = argc > 3 ? std::atoi(argv[3]) : 3000;
  const int videos = argc > 4 ? std::atoi(argv[4]) : 3;
  const int videoMb = argc > 5 ? std::atoi(argv[5]) : 120;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/archive-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern.data());
  const std::string workbook = root + "/Printemps";
  fs::create_directories(workbook);

  std::vector<std::vector<std::uint8_t>> distinct;
  for (unsigned s = 0; s < 8; ++s) distinct.push_back(Photo(width, height, s));
  std::vector<FichierArchive> files;
  std::uintmax_t bytes = 0;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "IMG_%04d.jpg", i);
    const auto& data = distinct[static_cast<std::size_t>(i) % distinct.size()];
    Write(workbook + "/" + name, data);
    files.push_back({name, workbook + "/" + name});
    bytes += data.size();
  }
  std::mt19937_64 random(7);
  for (int v = 0; v < videos; ++v) {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(videoMb) << 20);
    for (std::size_t k = 0; k + 8 <= data.size(); k += 8) {
      const std::uint64_t r = random();
      std::copy_n(reinterpret_cast<const std::uint8_t*>(&r), 8, data.data() + k);
    }
    const std::string name = "CLIP_" + std::to_string(v) + ".avi";
    Write(workbook + "/" + name, data);
    files.push_back({name, workbook + "/" + name});
    bytes += data.size();
  }
  std::printf("%d photos of %dx%d and %d videos of %d MB: %.1f MB\n", count, width, height, videos, videoMb,
              bytes / 1e6);

  // Archiving the workbook.
  const std::string archive = root + "/Printemps.zip";
  const double archiving = Best([&] { fs::remove(archive); }, [&] { return ecrit_archive(archive, files); });

  // Opening it, adding one photo, rebuilding.
  const std::string work = root + "/temp";
  const std::string saved = root + "/Printemps.saved.zip";
  fs::copy_file(archive, saved);
  std::vector<EntreeOuverte> opened;
  const std::set<std::string> added{"AJOUT.jpg"};
  const double rebuild = Best(
      [&] {
        fs::remove_all(work);
        fs::create_directories(work);
        fs::copy_file(saved, archive, fs::copy_options::overwrite_existing);
        opened = Unpack(archive, work);
        Write(work + "/AJOUT.jpg", distinct[0]);
      },
      [&] { return reconstruit_archive(archive, work, opened, added); });
  const std::string archiveCopy = root + "/copy.zip";
  const double copyArchive = Best([&] { fs::remove(archiveCopy); }, [&] {
    return Shell("cp '" + archive + "' '" + archiveCopy + "'");
  });

  // Unpacking into a new workbook: the opening into the work folder, then each file
  // straight from the archive into the workbook.
  const std::string target = root + "/Automne";
  const double unpacking = Best(
      [&] {
        fs::remove_all(work);
        fs::remove_all(target);
        fs::create_directories(work);
      },
      [&] {
        const auto entries = Unpack(archive, work);
        if (!win32::CreateDir(target)) return false;
        zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive);
        bool ok = zip && zipkit::dossier_extraction_zip(zip, target) == zipkit::ZR_OK;
        for (const auto& e : entries)
          if (ok && !e.dossier) ok = zipkit::extrait_entree_zip(zip, e.index, e.nom) == zipkit::ZR_OK;
        if (zip) zipkit::ferme_zip_lecture(zip);
        return ok && !entries.empty();
      });

  const std::string cpOut = root + "/cp-out";
  const double cpTime = Best([&] { fs::remove_all(cpOut); }, [&] {
    return Shell("cp -r '" + workbook + "' '" + cpOut + "'");
  });
  std::printf("archiving %.3f s, rebuild after one added file %.3f s, unpacking %.3f s; cp %.3f s\n", archiving,
              rebuild, unpacking, cpTime);
  std::printf("  rebuild / cp of the archive (%.3f s): %.2f (goal: at most 1.2)\n", copyArchive,
              rebuild / copyArchive);
  if (Shell("command -v zip >/dev/null && command -v unzip >/dev/null")) {
    const std::string infoZip = root + "/info.zip";
    const std::string infoOut = root + "/info-out";
    const double zipTime = Best([&] { fs::remove(infoZip); }, [&] {
      return Shell("cd '" + workbook + "' && zip -q -n .jpg:.avi '" + infoZip + "' *");
    });
    const double unzipTime = Best([&] { fs::remove_all(infoOut); }, [&] {
      return Shell("unzip -q '" + infoZip + "' -d '" + infoOut + "'");
    });
    std::printf("Info-ZIP: zip -n .jpg:.avi %.3f s, unzip %.3f s\n", zipTime, unzipTime);
    std::printf("  archiving / zip %.2f, unpacking / unzip %.2f (goal: at most 0.5)\n", archiving / zipTime,
                unpacking / unzipTime);
  } else {
    std::printf("zip or unzip is missing (Debian packages zip and unzip): no comparison with Info-ZIP\n");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
