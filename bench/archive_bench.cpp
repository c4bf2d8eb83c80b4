// The archive page's three long runs on a workbook of photos and a few large
// video-like files: archiving the workbook, rebuilding the opened archive after
// one file was added (unchanged entries are copied raw), and unpacking it into
// a new workbook; beside Info-ZIP's `zip -n .jpg` and `unzip` on the same files,
// and the rebuild beside a durable copy of the archive (`cp`, then fsync of the
// file and its folder: the rebuild is crash-safe too). Every archive written is
// checked (each entry's CRC, the added file's bytes). The best of three runs is
// kept; no pauses. The default makes an archive of about 600 MB.
//   archive_bench [photos=200] [width=2400] [height=1800] [videos=1] [video_mb=100]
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
using bench::Require;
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

// Every entry of `archive` reads back with its CRC right, there are `count` of
// them, and `added` (when given) is stored there byte for byte.
void CheckArchive(const std::string& archive, std::size_t count, const std::string& added) {
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive);
  Require(zip != nullptr, "the archive opens");
  zipkit::EntreeZip e;
  zipkit::lit_entree_zip(zip, -1, &e);
  Require(e.index == static_cast<int>(count), "the archive holds " + std::to_string(count) + " entries");
  bool found = added.empty();
  for (int i = 0; i < static_cast<int>(count); ++i) {
    Require(zipkit::controle_entree_zip(zip, i) == zipkit::ZR_OK, "entry " + std::to_string(i) + "'s CRC");
    Require(zipkit::lit_entree_zip(zip, i, &e) == zipkit::ZR_OK, "entry " + std::to_string(i));
    if (added.empty() || e.nom != "AJOUT.jpg") continue;
    const std::string out = archive + ".check";
    fs::remove_all(out);
    fs::create_directories(out);
    Require(zipkit::dossier_extraction_zip(zip, out) == zipkit::ZR_OK &&
                zipkit::extrait_entree_zip(zip, i, e.nom) == zipkit::ZR_OK,
            "the added file extracts");
    std::ifstream a(added, std::ios::binary), b(out + "/AJOUT.jpg", std::ios::binary);
    found = std::string(std::istreambuf_iterator<char>(a), {}) == std::string(std::istreambuf_iterator<char>(b), {});
    fs::remove_all(out);
  }
  zipkit::ferme_zip_lecture(zip);
  Require(found, "the added file is in the archive byte for byte");
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int width = argc > 2 ? std::atoi(argv[2]) : 2400;
  const int height = argc > 3 ? std::atoi(argv[3]) : 1800;
  const int videos = argc > 4 ? std::atoi(argv[4]) : 1;
  const int videoMb = argc > 5 ? std::atoi(argv[5]) : 100;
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
  CheckArchive(archive, files.size(), "");

  // Opening it, adding one photo, rebuilding.
  const std::string work = root + "/temp";
  const std::string saved = root + "/Printemps.saved.zip";
  fs::copy_file(archive, saved);
  std::vector<EntreeOuverte> opened;
  const std::set<std::string> added{"AJOUT.jpg"};
  // The rebuild and the durable copy of the same archive are timed in turns, so
  // that a burst of other work on the disk falls on both alike; best of each.
  const std::string archiveCopy = root + "/copy.zip";
  double rebuild = 1e30, copyArchive = 1e30;
  for (int round = 0; round < 3; ++round) {
    rebuild = std::min(rebuild, Best(
        [&] {
          fs::remove_all(work);
          fs::create_directories(work);
          fs::copy_file(saved, archive, fs::copy_options::overwrite_existing);
          opened = Unpack(archive, work);
          Write(work + "/AJOUT.jpg", distinct[1]);
          // What the preparation wrote (the archive, the unpacked folder) is on the disk
          // before the clock starts: no writeback of it falls into the timed run.
          Require(bench::Sync(archive), "sync of the prepared archive");
          for (const auto& e : fs::recursive_directory_iterator(work))
            if (e.is_regular_file()) Require(bench::Sync(e.path().string()), "sync of " + e.path().string());
        },
        [&] { return reconstruit_archive(archive, work, opened, added); }));
    CheckArchive(archive, files.size() + 1, work + "/AJOUT.jpg");
    copyArchive = std::min(copyArchive, Best([&] { fs::remove(archiveCopy); }, [&] {
      return bench::DurableCopy("cp '" + archive + "' '" + archiveCopy + "'", archiveCopy);
    }));
  }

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
  Require(fs::file_size(target + "/" + files.back().nom) == fs::file_size(files.back().source) &&
              fs::exists(target + "/AJOUT.jpg"),
          "the unpacked workbook holds the files");

  const std::string cpOut = root + "/cp-out";
  const double cpTime = Best([&] { fs::remove_all(cpOut); }, [&] {
    return Shell("cp -r '" + workbook + "' '" + cpOut + "'");
  });
  std::printf("archiving %.3f s, unpacking %.3f s; cp -r of the workbook %.3f s\n", archiving, unpacking, cpTime);
  bench::Compare("rebuild of the " + std::to_string(fs::file_size(saved) / 1000000) +
                     " MB archive after one added file",
                 "cp of the archive, then fsync of the file and its folder", copyArchive,
                 "reconstruit_archive", rebuild, 1.2);
  if (Shell("command -v zip >/dev/null && command -v unzip >/dev/null")) {
    const std::string infoZip = root + "/info.zip";
    const std::string infoOut = root + "/info-out";
    const double zipTime = Best([&] { fs::remove(infoZip); }, [&] {
      return Shell("cd '" + workbook + "' && zip -q -n .jpg:.avi '" + infoZip + "' *");
    });
    const double unzipTime = Best([&] { fs::remove_all(infoOut); }, [&] {
      return Shell("unzip -q '" + infoZip + "' -d '" + infoOut + "'");
    });
    Require(fs::exists(infoOut + "/" + files.front().nom), "unzip wrote the files");
    bench::Compare("archiving the workbook", "zip -n .jpg:.avi", zipTime, "ecrit_archive", archiving, 0.5);
    bench::Compare("unpacking into a new workbook", "unzip", unzipTime, "the archive page's unpacking", unpacking,
                   0.5);
  } else {
    std::printf("zip or unzip is missing (Debian packages zip and unzip): no comparison with Info-ZIP\n");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
