#pragma once
// The sixteen mail provider presets that the collection edition and the mail
// tool offer, in the order of their lists, and the outgoing server each stands
// for. Every server is a setting: a built-in default that OSTREL_SMTP_<k>
// replaces (a host, or host:port).
#include <string>

namespace ostrel {

constexpr int NombreFournisseurs = 16;
extern const char* const noms_fournisseurs[NombreFournisseurs];
// The outgoing server of preset `k`; any other number gives preset 0's.
std::string serveur_fournisseur(int k);

// A server setting taken apart: "host" or "host:port" (an IPv6 address in brackets).
struct AdresseServeur {
  std::string hote;
  int port;
};
AdresseServeur decoupe_serveur(const std::string& serveur, int port_par_defaut = 25);
// A server on this machine never carries the login over a network: it may take it in clear.
bool serveur_local(const std::string& hote);

}  // namespace ostrel
