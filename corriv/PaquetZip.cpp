#include "corriv/PaquetZip.h"

#include <cstdio>
#include <random>

#include "family/Motifs.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"

namespace corriv {

using namespace zipkit;

std::string composant_sur(const std::string& texte) {
  std::string s;
  for (unsigned char c : texte) s += (c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(c) != std::string::npos) ? '_' : static_cast<char>(c);
  // A leading dot would hide the file or climb with "..".
  for (auto& c : s) {
    if (c != '.') break;
    c = '_';
  }
  return s;
}

std::vector<std::string> fichiers_illisibles(const std::vector<std::string>& fichiers) {
  std::vector<std::string> v;
  for (const auto& f : fichiers) {
    std::FILE* h = win32::FileExists(f) ? std::fopen(f.c_str(), "rb") : nullptr;
    if (h) std::fclose(h);
    else v.push_back(f);
  }
  return v;
}

bool construit_paquet(const std::string& chemin, const std::vector<std::string>& fichiers,
                      const std::function<void()>& pas) {
  const auto p = chemin.find_last_of('/');
  const std::string dossier = p == std::string::npos ? "." : chemin.substr(0, p);
  // The kit writes through its own temporary file; this hidden name only holds
  // the finished package until it replaces the old one in one rename.
  std::random_device alea;
  const std::string temporaire = dossier + "/." + nom_nu(chemin) + ".paquet-" + std::to_string(alea());
  win32::DeleteFile(temporaire);
  HZIP zip = cree_zip(temporaire);
  if (!zip) return false;
  bool ok = true;
  for (const auto& f : fichiers) {
    const ZRESULT r = ajoute_fichier_zip(zip, nom_nu(f), f);
    if (r != ZR_OK && r != ZR_NOFILE) ok = false;
    if (pas) pas();
  }
  if (ferme_zip_ecriture(zip) != ZR_OK) ok = false;
  if (!ok) {
    win32::DeleteFile(temporaire);
    return false;
  }
  if (std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    win32::DeleteFile(temporaire);
    return false;
  }
  return true;
}

}  // namespace corriv
