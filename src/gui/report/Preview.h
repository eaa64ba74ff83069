#pragma once
// The print preview TfrmPreview: the report of the size druckDNr as page pictures, with page
// navigation, zoom, the print options that change the report's content, the project header
// button and the output to a PDF file (with or without embedded fonts) or to the printer; in
// the internal mode also to an OpenDocument text and a spreadsheet workbook.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "report/PageList.h"

class QWheelEvent;

namespace qev {

class TfrmPreview : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPreview(QWidget* parent = nullptr);
  ~TfrmPreview() override;

  // Re-renders the report with the options of the controls and shows its first page.
  void aktualisieren();
  // The pages of the last re-render (the report as it is shown and printed).
  const std::vector<uDruck_neu::Page>& ReportStream() const { return reportStream_; }

  // The page shown, from 1, and the page count.
  int currentPage() const { return current_; }
  int pageCount() const { return static_cast<int>(reportStream_.size()); }
  void showPage(int n);
  // Zoom in percent of the sheet's real size on the screen.
  double zoomFactor() const { return zoom_; }
  void setZoomFactor(double percent);
  // showIt false: the zoom field keeps the text being typed.
  void setZoomFactor(double percent, bool showIt);
  void zoomPageWidth();
  void zoomWholePage();

  // "Drucken": the PDF file or the printer.
  void OKBtnClick();

  QScrollArea* ScrollBox1;
  QLabel* pageView;  // the page picture inside the scroll box
  QToolButton *btnFirst_, *btnPrevious_, *btnNext_, *btnLast_;
  QLabel* TntLabel1;
  QLabel *TntLabel3, *TntLabel2;
  QLineEdit* zoomedit;
  QToolButton *TntSpeedButton5, *TntSpeedButton4, *TntSpeedButton2, *TntSpeedButton3;
  QGroupBox* TntGroupBox1;
  QCheckBox *menu_druck, *menu_fax, *ckb_nummerierung, *menu_aktseite;
  QLabel* TntLabel4;
  QLineEdit* edt_num;
  QWidget* TntUpDown1;
  QToolButton *upButton, *downButton;  // the two halves of TntUpDown1
  QGroupBox* TntGroupBox3;
  QRadioButton *rb_pdf, *rb_pdf_schrift, *rb_Drucker;
  QPushButton* btnDruckereinstellung;
  QGroupBox* TntGroupBox4;
  QPushButton* btn_projekt;
  QGroupBox* GroupBox1;
  QCheckBox *ckb_word, *ckb_excel;
  QGroupBox* gb_signatur;
  QCheckBox* ckb_signatur;
  QLabel* lb_picSignatur;
  QPushButton* bt_signatur;
  QPushButton *OKBtn, *CancelBtn;

  // Set when "Beenden" closed the preview: the results window closes as well.
  bool endedByBeenden = false;
  // True while the report goes to the printer, page by page.
  bool printing() const { return printing_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  void showPrinterName();
  void edtNumExit();
  void upDown(int step);
  void signatureClick();
  void signatureChoose();
  void printerSetupClick();
  void projectClick();
  void drawPage();
  void updateNavigation();
  bool keyDown(int key, Qt::KeyboardModifiers mods);
  bool keyPress(const QString& text, int key);
  void outputPdf(bool embedFonts);
  // The save dialog for one output format (with a proposed name or none), then its writer; an
  // error box when it fails, the save-failure box for a read-only file (not written).
  void saveAs(const std::string& title, const char* extension, const std::string& suggested,
              const std::function<bool(const QString&, QString*)>& write);
  // The pages shown to the printer, with the main window's progress bar; Esc between two pages
  // stops the job.
  void printReport();
  // The form's fonts and fixed sizes from 100 % to percent (the zoom of the user interface).
  void scaleBy(int percent);
  bool wheel(QWheelEvent* e);

  std::vector<uDruck_neu::Page> reportStream_;
  int current_ = 1;
  double zoom_ = 100;
  bool shown_ = false;
  bool printing_ = false, printStopped_ = false;
  int wheelRest_ = 0;  // eighths of a degree not yet taken as a notch
};

extern TfrmPreview* frmPreview;
extern int frmPreview_aufloesung;

namespace gui {
// Opens the preview modally for the size state().druckDNr; false when no size is chosen.
bool showPreview();
}  // namespace gui

}  // namespace qev
