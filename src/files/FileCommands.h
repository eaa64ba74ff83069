#pragma once
// The project file commands of the main window (new, open, save, save as, the batch open of
// the internal mode, the close question) and the writer. They choose files through the file
// dialog service, ask through the message service and reach the windows through the front
// end; the main window's menu items and buttons only call them.
#include <string>

namespace uDatei {

// Writes the design to BauVorName: the whole file goes to a temporary file in the same folder,
// is flushed to the disk and renamed over the old one, so a failed save leaves the previous
// file as it was. False (and an error box saying why) when the design could not be saved.
bool Speichern();

// The design window's caption: the file of the design, the version for a design without one.
std::string designCaption();

// True when the design equals a fresh one in every value the save question looks at.
bool firstsave();

// The PDF file the report's PDF dialog proposes: the project's file name with ".pdf", in its
// folder; empty for a design without a file.
std::string pdfProposal();

// The edition's project-file extension and the filter of the file dialogs.
std::string projectExtension();
std::string fileFilter();

void mNeuClick();
void mOeffnenClick();
// Both return false when nothing was written (cancelled or failed).
bool mSpeichernClick();
bool mSpeichernunterClick();
void btn_filesopenClick();
// Whether the program may close.
bool FormCloseQuery();

// The file named on the command line, opened when the design window is created; a file that
// cannot be read leaves the fresh design (and the version caption).
void openAtStart(const std::string& path);

}  // namespace uDatei
