#pragma once
// Access codes of the internal modes. No code is built into the program: each mode's code is a
// setting, the line "<mode>=<salt>:<digest>" of "zugang.dat" in the per-user data folder, where
// digest is the hexadecimal SHA-256 of salt followed by the code. Without such a line every
// typed code is wrong. Typed codes are compared digest against digest in constant time.
#include <string>
#include <string_view>

namespace qev::gui {

enum class AccessMode { lintra, borka, qev };

// The setting's name of a mode: "lintra", "borka", "qev".
const char* settingName(AccessMode m);
// The stored form of a code: salt ":" hex(SHA-256(salt + code)).
std::string storedForm(const std::string& salt, const std::string& code);
// The stored form of the mode's code from zugang.dat; empty when the setting holds none.
std::string storedCode(AccessMode m);
// Equal texts, in a time that does not depend on where they differ.
bool sameInConstantTime(std::string_view a, std::string_view b);
// Whether typed is the code of the mode (false when the setting holds none).
bool codeMatches(AccessMode m, const std::string& typed);

// The access check of a mode: shows the password dialog and answers true only for the right
// code (never when the setting holds none); Cancel answers false.
bool AccessAllowed(AccessMode m);

}  // namespace qev::gui
