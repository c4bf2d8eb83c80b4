#pragma once
// Why a network command failed, as a short text in the user's language, shown
// after the failure message of the window that tells it.
#include <string>

#include "family/Langues.h"
#include "platform/net/SmtpCore.h"

namespace ostrel {

// The reason of an SMTP failure; nullptr for none (a success, a stop asked by the user).
const Texte3* raison_smtp(net::RaisonSmtp raison);

// The reason in `langue`, with the server's refusal line in parentheses
// when there is one (it names the address or the rule); "" when there is no reason.
std::string texte_raison(const Texte3* raison, const std::string& reponse_serveur, std::int32_t langue);

}  // namespace ostrel
