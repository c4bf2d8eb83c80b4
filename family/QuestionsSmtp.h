#pragma once
// The questions the SMTP component's events ask, the same in the mail tool and
// the collection edition: a new password after a refused login (masked), and
// the sender or recipient the message lacks.
#include "platform/net/NMSMTP.h"

namespace ostrel {

// OK puts the new password into `smtp` for its next login; false when cancelled.
bool redemande_mot_de_passe(TNMSMTP& smtp);
// `hiType` hiFromAddress asks for the sender, hiToAddress for the recipient,
// which then replaces the recipient list. False when cancelled or for another kind.
bool complete_entete(TNMSMTP& smtp, int hiType);

}  // namespace ostrel
