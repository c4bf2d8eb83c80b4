#pragma once
// The ZIP kit: the handle interface the system's code writes and reads archives
// with (PKWARE format, deflated or stored entries, zip64, UTF-8 names). Nothing
// throws: every operation answers with a result code or a null handle.
// Paths are spelled as the program spells them (they go through MapPath).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/zipkit/Export.h"

namespace zipkit {

class ZipHandle;  // a writing or a reading handle; only the kit sees inside
using HZIP = ZipHandle*;
using ZRESULT = std::uint32_t;

// The codes the callers know.
constexpr ZRESULT ZR_OK = 0;
constexpr ZRESULT ZR_NOHANDLE = 0x10000;  // null, closed or unknown handle
constexpr ZRESULT ZR_WRONGKIND = 0x80000; // a reading handle where a writing one is wanted, or the reverse
constexpr ZRESULT ZR_NOFILE = 512;        // a file could not be opened, read or written
// Extraction refusals, so that a caller can tell the user which entry was skipped.
constexpr ZRESULT ZR_UNSAFENAME = 0x1000;  // absolute, drive letter, ".." component or empty
constexpr ZRESULT ZR_LINK = 0x2000;        // the entry is a symbolic link
constexpr ZRESULT ZR_EXISTS = 0x4000;      // its target is already there: never written over
constexpr ZRESULT ZR_CORRUPT = 0x8000;     // bad data or CRC, more data than declared, entries sharing data
constexpr ZRESULT ZR_NOSPACE = 0x40000;    // the free space could not hold it and keep the margin
constexpr ZRESULT ZR_ARGS = 0x20000;       // an index out of range, an empty name
constexpr ZRESULT ZR_ABORT = 0x100000;     // the follower of the handle asked to stop

// What lit_entree_zip fills. With index -1, `index` receives the number of entries.
struct ZIPKIT_API EntreeZip {
  int index = -1;
  std::string nom;  // UTF-8, with "/" as the separator ("\" of Windows archives read as one)
  std::uint64_t taille = 0;           // uncompressed
  std::uint64_t taille_compressee = 0;
  std::uint32_t crc = 0;
  bool dossier = false;  // a folder entry (its name ends with "/")
  bool lien = false;     // a symbolic link: never extracted
};

// Writing. The archive is built in a hidden temporary file beside `chemin` and put
// in place by a successful ferme_zip_ecriture; a file that appeared meanwhile is
// never replaced, and a failed close removes the temporary file. Null on failure.
ZIPKIT_API HZIP cree_zip(const std::string& chemin);
// Adds the file `source` under `nom`, deflated, or stored when its kind is already compressed.
// Names are written in UTF-8 under its flag: one that is not valid UTF-8 is
// taken as Windows-1252, as the reader takes unflagged names.
ZIPKIT_API ZRESULT ajoute_fichier_zip(HZIP zip, const std::string& nom, const std::string& source);
// What a close forces to the disk before it answers.
enum class Fermeture {
  durable,    // the archive, then its folder: it survives a crash under its name
  en_serie,   // the archive is finished and sent to the disk but keeps its temporary
              // name, and the handle stays open for place_serie_zip
  brouillon,  // nothing: a scratch archive, which a crash may lose or leave empty
  abandon,    // the archive is dropped unfinished: nothing takes its name
};
// Writes the central directory, puts the archive in place and frees the handle
// (with Fermeture::en_serie, leaves both to place_serie_zip).
ZIPKIT_API ZRESULT ferme_zip_ecriture(HZIP zip, Fermeture fermeture = Fermeture::durable);
// Puts in place archives closed with Fermeture::en_serie, as durably as one
// at a time but with one wait for the disk: all are forced to it, then each
// takes its name, then their folders are synced. Frees every handle; ZR_OK
// when all of them are in place (a failed one leaves nothing of itself, and a
// name another file took meanwhile is kept).
ZIPKIT_API ZRESULT place_serie_zip(const std::vector<HZIP>& zips);
ZIPKIT_API bool est_zip_ecriture(HZIP zip);

// Reading. Null when the file is missing or is not an archive.
ZIPKIT_API HZIP ouvre_zip_lecture(const std::string& chemin);
ZIPKIT_API ZRESULT lit_entree_zip(HZIP zip, int index, EntreeZip* entree);
ZIPKIT_API ZRESULT dossier_extraction_zip(HZIP zip, const std::string& dossier);
// What an extraction always leaves free on the target's file system.
constexpr std::uint64_t kMargeExtraction = 64ull << 20;
// `total` receives the sizes the files of the archive declare, added up; ZR_NOSPACE
// when the extraction folder's file system cannot take them and keep the margin.
// Sizes are declared, not proven: the extraction stops an entry past its own.
ZIPKIT_API ZRESULT taille_extraction_zip(HZIP zip, std::uint64_t* total);
// Writes entry `index` to `nom` below the extraction folder, making its sub-folders.
// Unsafe names, links and existing targets are skipped with their own code; an
// entry the free space cannot hold (with the margin) is refused before writing
// (ZR_NOSPACE), one holding more than it declares is stopped there (ZR_CORRUPT).
ZIPKIT_API ZRESULT extrait_entree_zip(HZIP zip, int index, const std::string& nom);
ZIPKIT_API ZRESULT ferme_zip_lecture(HZIP zip);

// Reads entry `index` through and checks its CRC without writing it anywhere;
// `crc` receives the CRC of the bytes read.
ZIPKIT_API ZRESULT controle_entree_zip(HZIP zip, int index, std::uint32_t* crc = nullptr);

// Copies entry `index` of the reading handle `source` into the writing handle
// `zip` as it is stored (compressed bytes, CRC, sizes and time), under `nom`
// (its own name when empty), without inflating or compressing it again.
ZIPKIT_API ZRESULT copie_entree_brute_zip(HZIP zip, HZIP source, int index, const std::string& nom = "");

// Creates `chemin` for writing as cree_zip does, beginning with the first
// `nombre` entries of the reading handle `source` copied as they lie in it,
// without reading them through; what is added afterwards follows them. Null
// with `resultat` at ZR_ARGS when those entries are not a prefix of the file
// (or need zip64: the caller then copies them one by one), ZR_NOFILE when the
// new file could not be written.
ZIPKIT_API HZIP cree_zip_prefixe(const std::string& chemin, HZIP source, int nombre, ZRESULT* resultat = nullptr);

// Called as an entry's bytes pass (every half megabyte or so) while the handle
// extracts or adds one, with the bytes done so far in that entry, so that a long
// entry lets the window repaint. Its false stops the entry: it ends with
// ZR_ABORT and leaves nothing (an archive being built is then spoilt, and its
// close keeps the old one). An empty function removes the follower.
ZIPKIT_API ZRESULT suivi_zip(HZIP zip, std::function<bool(std::uint64_t)> suivi);

// Tests: the n-th write into an archive being built from now on fails (1 the
// next one); 0 lets every write through again.
ZIPKIT_API void echec_ecriture_zip_pour_tests(int n);

// Whether a file of this name is stored rather than deflated (already compressed kinds).
ZIPKIT_API bool est_deja_compresse(const std::string& nom);

}  // namespace zipkit
