#include "gui/shell/Access.h"

#include <QCryptographicHash>
#include <fstream>

#include "gui/shell/PasswordDialog.h"
#include "state/DesignState.h"

namespace qev::gui {

const char* settingName(AccessMode m) {
  switch (m) {
    case AccessMode::lintra:
      return "lintra";
    case AccessMode::borka:
      return "borka";
    case AccessMode::qev:
      return "qev";
  }
  return "";
}

std::string storedForm(const std::string& salt, const std::string& code) {
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(salt + code), QCryptographicHash::Sha256).toHex();
  return salt + ":" + digest.toStdString();
}

std::string storedCode(AccessMode m) {
  std::ifstream in(state().strAppData + "zugang.dat", std::ios::binary);
  const std::string key = std::string(settingName(m)) + "=";
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // Salt and digest, both non-empty; anything else is no code.
    const auto colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) return {};
    return value;
  }
  return {};
}

bool sameInConstantTime(std::string_view a, std::string_view b) {
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  const std::size_t n = a.size() > b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned char>(x ^ y);
  }
  return diff == 0;
}

bool codeMatches(AccessMode m, const std::string& typed) {
  const std::string stored = storedCode(m);
  if (stored.empty()) return false;
  const std::string salt = stored.substr(0, stored.find(':'));
  return sameInConstantTime(storedForm(salt, typed), stored);
}

bool AccessAllowed(AccessMode m) {
  std::string typed;
  if (!askPassword(typed)) return false;
  return codeMatches(m, typed);
}

}  // namespace qev::gui
