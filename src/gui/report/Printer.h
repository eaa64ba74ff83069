#pragma once
// The printer the report goes to: one printer object for the program's run, chosen through
// Qt's printer dialog (the main window's printer set-up and the preview's "Drucker wählen").
#include <QString>

class QPrinter;
class QWidget;

namespace qev::gui {

QPrinter& reportPrinter();
// Qt's printer set-up dialog on the report printer; true when it was confirmed.
bool printerSetup(QWidget* parent);
// The printer's name, or the system's default printer's; empty when there is none.
QString reportPrinterName();
// True when the report printer has neither a printer of the system nor a file to write to: a
// job could not start.
bool noPrinterSetUp();
// Tells the page scaling the printer's resolution and sheet (an A4 sheet without a printer).
void takePrinterSheet();

}  // namespace qev::gui
