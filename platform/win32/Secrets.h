#pragma once
// Protection of stored passwords. A store field never holds the password: it
// holds a short marked reference into the user's own secrets file (mode 0600,
// in the configuration folder), where the password is encrypted (libsodium)
// under a key made at first use. Shared by ostrel, brisane and corriv. In a
// configuration folder that is not the user's own (ConfigFolderIsPrivate),
// nothing is kept nor revealed.
#include <cstddef>
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

// Field text for `password`: empty for an empty password, else a marked
// reference of at most maxFieldChars characters (fits a 30-byte field with 29).
// Every call makes a new reference. A secrets.key that cannot be used is moved
// aside and a new key is made. Empty when the secret cannot be kept.
WIN32_API std::string ProtectSecret(const std::string& password, std::size_t maxFieldChars = 29);

// Removes the secret behind a marked reference from the secrets file; any
// other text has none. False when the file could not be rewritten.
WIN32_API bool ForgetSecret(const std::string& field);

// The password behind a field: a marked reference is looked up (empty when it
// cannot be resolved); any other text is an older clear-text field, returned as is.
WIN32_API std::string RevealSecret(const std::string& field);

WIN32_API bool IsProtectedSecret(const std::string& field);

}  // namespace win32
