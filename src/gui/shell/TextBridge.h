#pragma once
// The texts of the core (UTF-8 std::string) as the windows show them.
#include <QString>
#include <string>

#include "state/LanguageTexts.h"

namespace qev::gui {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
// Line n of the design's current language.
inline QString L(int n) { return q(uSprache::getText(n)); }

}  // namespace qev::gui
