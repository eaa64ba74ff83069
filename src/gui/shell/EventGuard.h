#pragma once
// The edge of every command: an error a handler raises ends in one error box in the user's
// words, never in the end of the program nor in an internal message, and the design is put
// back as it was before the command.
#include <functional>
#include <string>

namespace qev::gui {

// Runs an event handler. Whatever it raises is caught: a text that is no number gives the
// dialogs' "check the input" box, anything else the general error box; the inputs of the
// design return to what they were before the handler ran, derived and shown again.
void guarded(const std::function<void()>& handler);
// The information box of a command whose window this build does not have yet.
void notAvailable(const std::string& what);

}  // namespace qev::gui
