#include "gui/shell/EventGuard.h"

#include <exception>

#include "files/ProjectData.h"
#include "files/ProjectReader.h"
#include "platform/Services.h"
#include "state/DesignState.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"

namespace qev::gui {

void notAvailable(const std::string& what) {
  const bool de = state().Sprache == 1;
  services().messages->show(BoxKind::Information, what + (de ? ": noch nicht verfügbar." : ": not available yet."),
                            uSprache::getText(662));
}

void guarded(const std::function<void()>& handler) {
  const uDatei::DesignInputs before = uDatei::captureInputs(state());
  int text = 0;
  try {
    handler();
    return;
  } catch (const ConversionError&) {
    text = 208;  // a field that holds no number: the dialogs' own words for it
  } catch (...) {
    text = 2060;
  }
  // Half a command is no design: what it changed goes back, shown as before.
  if (before != uDatei::captureInputs(state())) {
    try {
      uDatei::restoreDesign(before);
    } catch (...) {
      uDatei::commitInputs(before, state());
    }
  }
  services().messages->show(BoxKind::Error, uSprache::getText(text), uSprache::getText(280));
}

}  // namespace qev::gui
