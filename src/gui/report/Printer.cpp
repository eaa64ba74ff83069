#include "gui/report/Printer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
  const QString name = reportPrinter().printerName();
  return name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
}

bool noPrinterSetUp() {
  const QPrinter& p = reportPrinter();
  return p.outputFileName().isEmpty() && (p.outputFormat() != QPrinter::NativeFormat || p.printerName().isEmpty());
}

void takePrinterSheet() {
  ReportPage& p = state().druckSeite;
  QPrinter& printer = reportPrinter();
  if (printer.printerName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat) {
    p.printerDpiX = p.printerDpiY = p.printerWidthDots = p.printerHeightDots = 0;
    return;
  }
  const QRect sheet = printer.pageLayout().fullRectPixels(printer.resolution());
  p.printerDpiX = p.printerDpiY = printer.resolution();
  p.printerWidthDots = sheet.width();
  p.printerHeightDots = sheet.height();
}

}  // namespace qev::gui
