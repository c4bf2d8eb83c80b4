#pragma once
// The user's own trust anchors, for a company server with a private CA or a
// self-signed certificate: one setting read by the SMTP and FTP components.
#include <string>

#include "platform/net/Export.h"

namespace net {

// The PEM file named by OSTREL_CERTIFICATS_CA when it is set (an absolute path),
// else certificats-ca.pem in the configuration folder when it is there; empty
// when there is none (the system's trust store alone).
NET_API std::string autorites_utilisateur();

// Trusts `fichier` (a PEM file; nothing when empty) on a libcurl handle, beside
// the system's own store rather than in its place.
NET_API void applique_autorites(void* curl, const std::string& fichier);

}  // namespace net
