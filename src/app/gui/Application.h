#pragma once
#include <QStringList>

namespace qev {

// Connects the design window to the calculation: live preview, result button and the
// results summary. The program calls it before startProgram; tests choose their own run.
void wireCalculation();

// Creates the program's windows in their fixed order and shows the main window.
// Returns false when start-up failed (a message has been shown).
// Tests keep the services they installed (withQtServices false).
bool startProgram(const QStringList& args, bool withQtServices = true);
// Closes and deletes the windows that startProgram created.
void stopProgram();

}  // namespace qev
