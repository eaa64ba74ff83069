#pragma once
#include <QStringList>

namespace qev {

// Creates the program's windows in their fixed order and shows the main window.
// Returns false when start-up failed (a message has been shown).
bool startProgram(const QStringList& args);
// Closes and deletes the windows that startProgram created.
void stopProgram();

}  // namespace qev
