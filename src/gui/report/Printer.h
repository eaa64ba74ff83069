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
// What a print goes to: the file of a file printer, else the printer of the system; empty when
// there is neither.
QString reportPrinterName();
// True when the report printer has neither a printer of the system nor a file to write to: a
// job could not start.
bool noPrinterSetUp();
// Tells the page scaling the printer's resolution and sheet, a file printer's too (an A4 sheet
// without a printer).
void takePrinterSheet();

}  // namespace qev::gui
