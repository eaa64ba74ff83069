#include "app/gui/WindowSeams.h"

#include "app/LanguageTexts.h"
#include <exception>

#include "platform/Services.h"
#include "state/uVar.h"

namespace qev::gui {

WindowSeams& windowSeams() {
  static WindowSeams s;
  return s;
}

void openThrough(const std::function<void()>& seam, const std::string& what) {
  if (seam) {
    seam();
    return;
  }
  const bool de = state().Sprache == 1;
  services().messages->show(BoxKind::Information,
                            what + (de ? ": noch nicht verfügbar." : ": not available yet."),
                            uSprache::getText(662));
}

void guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    services().messages->show(BoxKind::Error, e.what(), uSprache::getText(280));
  }
}

}  // namespace qev::gui
