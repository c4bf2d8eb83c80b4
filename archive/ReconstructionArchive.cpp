#include "archive/ReconstructionArchive.h"

#include "archive/EtatArchives.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"

namespace ostrel {

namespace {

// Closes a writing handle on every path; a handle given up removes its temporary file.
class Ecriture {
 public:
  explicit Ecriture(zipkit::HZIP zip) : zip_(zip) {}
  ~Ecriture() {
    // Given up after a failed add: the close removes the temporary file.
    if (zip_) (void)zipkit::ferme_zip_ecriture(zip_);
  }
  Ecriture(const Ecriture&) = delete;
  Ecriture& operator=(const Ecriture&) = delete;
  zipkit::HZIP get() const { return zip_; }
  bool ferme() {
    const bool ok = zipkit::ferme_zip_ecriture(zip_) == zipkit::ZR_OK;
    zip_ = nullptr;
    return ok;
  }

 private:
  zipkit::HZIP zip_;
};

class Lecture {
 public:
  explicit Lecture(zipkit::HZIP zip) : zip_(zip) {}
  ~Lecture() {
    if (zip_) zipkit::ferme_zip_lecture(zip_);
  }
  Lecture(const Lecture&) = delete;
  Lecture& operator=(const Lecture&) = delete;
  zipkit::HZIP get() const { return zip_; }

 private:
  zipkit::HZIP zip_;
};

}  // namespace

bool ecrit_archive(const std::string& chemin, const std::vector<FichierArchive>& fichiers,
                   const ProgresArchive& progres, const std::function<bool()>& continuer) {
  if (win32::FileExists(chemin) || win32::DirectoryExists(chemin)) return false;
  Ecriture zip(zipkit::cree_zip(chemin));
  if (!zip.get()) return false;
  // Asked after each piece of each file: its no spoils the archive, which the close then discards.
  if (continuer) zipkit::suivi_zip(zip.get(), [&continuer](std::uint64_t) { return continuer(); });
  int n = 0;
  for (const FichierArchive& f : fichiers) {
    if (zipkit::ajoute_fichier_zip(zip.get(), f.nom, f.source) != zipkit::ZR_OK) return false;
    if (progres) progres(++n);
  }
  return zip.ferme();
}

std::vector<EntreeOuverte> releve_entrees(const std::string& dossier, std::vector<EntreeOuverte> entrees) {
  for (EntreeOuverte& e : entrees) {
    if (e.dossier) continue;
    const std::string chemin = joint(dossier, e.nom);
    e.taille = win32::FileExists(chemin) ? win32::FileSize(chemin) : -1;
    const auto date = win32::FileLastWriteTime(chemin);
    e.date = date ? *date : 0;
  }
  return entrees;
}

bool reconstruit_archive(const std::string& chemin, const std::string& dossier,
                         const std::vector<EntreeOuverte>& entrees, const std::set<std::string>& ajouts,
                         const ProgresArchive& progres) {
  Lecture ancienne(zipkit::ouvre_zip_lecture(chemin));
  const std::vector<EntreeOuverte> maintenant = releve_entrees(dossier, entrees);
  // What becomes of each entry: left out, copied raw, or stored again from the folder.
  enum class Sort { Omise, Brute, Nouvelle };
  std::vector<Sort> sorts(entrees.size(), Sort::Omise);
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const EntreeOuverte& avant = entrees[i];
    if (ajouts.count(avant.nom)) continue;  // replaced by "Ajout": stored below from the folder
    if (!avant.deballee) {
      // Nothing of it came out: it goes back as it was (without the old file, the rebuild fails).
      if (!ancienne.get()) return false;
      sorts[i] = Sort::Brute;
      continue;
    }
    if (avant.dossier) {
      if (ancienne.get() && win32::DirectoryExists(joint(dossier, avant.nom))) sorts[i] = Sort::Brute;
      continue;
    }
    const EntreeOuverte& apres = maintenant[i];
    if (apres.taille < 0) continue;  // removed
    const bool inchange =
        ancienne.get() && avant.taille >= 0 && apres.taille == avant.taille && apres.date == avant.date;
    sorts[i] = inchange ? Sort::Brute : Sort::Nouvelle;
  }
  // The unchanged entries at the head of the old file are copied in one piece.
  std::size_t tete = 0;
  while (tete < entrees.size() && sorts[tete] == Sort::Brute && entrees[tete].index == static_cast<int>(tete))
    ++tete;
  zipkit::ZRESULT prefixe = zipkit::ZR_ARGS;
  zipkit::HZIP cree =
      tete > 0 ? zipkit::cree_zip_prefixe(chemin, ancienne.get(), static_cast<int>(tete), &prefixe) : nullptr;
  if (!cree && prefixe == zipkit::ZR_NOFILE) return false;
  if (!cree) tete = 0;
  Ecriture zip(cree ? cree : zipkit::cree_zip(chemin));
  if (!zip.get()) return false;
  int n = static_cast<int>(tete);
  if (progres && n > 0) progres(n);
  for (std::size_t i = tete; i < entrees.size(); ++i) {
    const EntreeOuverte& avant = entrees[i];
    if (sorts[i] == Sort::Omise) continue;
    const zipkit::ZRESULT r =
        sorts[i] == Sort::Brute ? zipkit::copie_entree_brute_zip(zip.get(), ancienne.get(), avant.index,
                                                                 avant.deballee ? avant.nom : std::string())
                                : zipkit::ajoute_fichier_zip(zip.get(), avant.nom, joint(dossier, avant.nom));
    if (r != zipkit::ZR_OK) return false;
    if (progres) progres(++n);
  }
  for (const std::string& nom : ajouts) {
    const std::string source = joint(dossier, nom);
    if (!win32::FileExists(source)) continue;  // removed again since
    if (zipkit::ajoute_fichier_zip(zip.get(), nom, source) != zipkit::ZR_OK) return false;
    if (progres) progres(++n);
  }
  return zip.ferme();
}

}  // namespace ostrel
