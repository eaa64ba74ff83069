#include "gui/report/Printer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "state/DesignState.h"

namespace qev::gui {

QPrinter& reportPrinter() {
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);  // kept to the end: its driver outlives no exit handler
    p->setFullPage(true);
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
  }();
  return *printer;
}

bool printerSetup(QWidget* parent) {
  QPrintDialog dialog(&reportPrinter(), parent);
  dialog.setObjectName("PrinterSetupDialog");
  return dialog.exec() == QDialog::Accepted;
}

QString reportPrinterName() {
  const QPrinter& p = reportPrinter();
  // A file printer writes its file, whatever printer of the system is named beside it.
  if (!p.outputFileName().isEmpty()) return p.outputFileName();
  return p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
}

bool noPrinterSetUp() { return reportPrinterName().isEmpty(); }

void takePrinterSheet() {
  ReportPage& p = state().druckSeite;
  QPrinter& printer = reportPrinter();
  if (noPrinterSetUp()) {
    p.printerDpiX = p.printerDpiY = p.printerWidthDots = p.printerHeightDots = 0;
    return;
  }
  const QRect sheet = printer.pageLayout().fullRectPixels(printer.resolution());
  p.printerDpiX = p.printerDpiY = printer.resolution();
  p.printerWidthDots = sheet.width();
  p.printerHeightDots = sheet.height();
}

}  // namespace qev::gui
