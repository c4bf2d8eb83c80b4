#include "platform/net/AutoritesUtilisateur.h"

#include <curl/curl.h>

#include <cstdlib>

#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"

namespace net {

std::string autorites_utilisateur() {
  if (const char* v = std::getenv("OSTREL_CERTIFICATS_CA"); v && v[0] == '/') return v;
  const std::string dans_configuration = win32::ConfigFolder() + "/certificats-ca.pem";
  return win32::FileExists(dans_configuration) ? dans_configuration : std::string();
}

void applique_autorites(void* curl, const std::string& fichier) {
  // Left alone, libcurl uses the system's store; a null here would remove it.
  if (fichier.empty()) return;
  CURL* c = static_cast<CURL*>(curl);
  curl_easy_setopt(c, CURLOPT_CAINFO, fichier.c_str());
  // The file replaces the built-in bundle: the system's folder of anchors stays.
  const curl_version_info_data* v = curl_version_info(CURLVERSION_NOW);
  if (v && v->capath) curl_easy_setopt(c, CURLOPT_CAPATH, v->capath);
}

}  // namespace net
