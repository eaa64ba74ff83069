#include "gui/report/Preview.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "files/AtomicWrite.h"
#include "files/FileCommands.h"
#include "gui/dialogs/frmprojekt/ProjectHeader.h"
#include "gui/report/DocumentExport.h"
#include "gui/report/Printer.h"
#include "gui/report/Replay.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/FramePlacement.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "gui/shell/Zoom.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "report/ReportRun.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmPreview* frmPreview = nullptr;
int frmPreview_aufloesung = 100;

namespace {

using gui::L;

constexpr double zoomIncrement = 20, zoomMin = 10, zoomMax = 400;
constexpr int shadowDepth = 5;
constexpr double marginPercent = 1.0;

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setAutoRaise(true);
  b->setFixedSize(24, 24);
  return b;
}

QGroupBox* group(QWidget* parent, const char* name, int height) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(name);
  g->setFixedHeight(height);
  return g;
}

template <class W>
W* named(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(name);
  return w;
}

}  // namespace

TfrmPreview::TfrmPreview(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPreview");
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(9);
  setFont(f);
  if (state().Kelva) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint);

  // The page view and its bar of page navigation and zoom.
  auto* left = new QWidget(this);
  auto* lv = new QVBoxLayout(left);
  lv->setContentsMargins(0, 0, 0, 0);
  lv->setSpacing(0);
  ScrollBox1 = named<QScrollArea>(left, "ScrollBox1");
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setBackgroundRole(QPalette::Dark);
  pageView = named<QLabel>(ScrollBox1, "pageView");
  ScrollBox1->setWidget(pageView);
  lv->addWidget(ScrollBox1, 1);
  auto* TntPanel4 = named<QWidget>(left, "TntPanel4");
  TntPanel4->setFixedHeight(28);
  auto* bar = new QHBoxLayout(TntPanel4);
  bar->setContentsMargins(2, 2, 2, 2);
  auto* TntPanel5 = named<QWidget>(TntPanel4, "TntPanel5");
  TntPanel5->setFixedWidth(209);
  auto* nav = new QHBoxLayout(TntPanel5);
  nav->setContentsMargins(0, 0, 0, 0);
  btnFirst_ = speedButton(TntPanel5, "btnFirst_", "|◀");
  btnPrevious_ = speedButton(TntPanel5, "btnPrevious_", "◀");
  TntLabel1 = named<QLabel>(TntPanel5, "TntLabel1");
  TntLabel1->setText(L(225));
  TntLabel1->setAlignment(Qt::AlignCenter);
  btnNext_ = speedButton(TntPanel5, "btnNext_", "▶");
  btnLast_ = speedButton(TntPanel5, "btnLast_", "▶|");
  btnPrevious_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{btnFirst_, btnPrevious_, TntLabel1, btnNext_, btnLast_})
    nav->addWidget(w, w == TntLabel1 ? 1 : 0);
  auto* TntPanel6 = named<QWidget>(TntPanel4, "TntPanel6");
  TntPanel6->setFixedWidth(238);
  auto* zl = new QHBoxLayout(TntPanel6);
  zl->setContentsMargins(0, 0, 0, 0);
  TntLabel3 = named<QLabel>(TntPanel6, "TntLabel3");
  TntLabel3->setText("Zoom:");
  zoomedit = named<QLineEdit>(TntPanel6, "zoomedit");
  zoomedit->setFixedWidth(56);
  TntLabel2 = named<QLabel>(TntPanel6, "TntLabel2");
  TntLabel2->setText("%");
  TntSpeedButton5 = speedButton(TntPanel6, "TntSpeedButton5", "−");
  TntSpeedButton4 = speedButton(TntPanel6, "TntSpeedButton4", "+");
  TntSpeedButton2 = speedButton(TntPanel6, "TntSpeedButton2", "↔");
  TntSpeedButton3 = speedButton(TntPanel6, "TntSpeedButton3", "▣");
  for (QWidget* w : std::initializer_list<QWidget*>{TntLabel3, zoomedit, TntLabel2, TntSpeedButton5, TntSpeedButton4,
                                                    TntSpeedButton2, TntSpeedButton3})
    zl->addWidget(w);
  bar->addStretch(1);
  bar->addWidget(TntPanel5);
  bar->addStretch(1);
  bar->addWidget(TntPanel6);
  lv->addWidget(TntPanel4);

  // The panel of options and output, its groups stacked from the bottom upwards.
  auto* TntPanel2 = named<QWidget>(this, "TntPanel2");
  TntPanel2->setFixedWidth(298);
  auto* rv = new QVBoxLayout(TntPanel2);
  rv->setContentsMargins(4, 4, 4, 4);

  gb_signatur = group(TntPanel2, "gb_signatur", 96);
  auto* sv = new QVBoxLayout(gb_signatur);
  ckb_signatur = named<QCheckBox>(gb_signatur, "ckb_signatur");
  lb_picSignatur = named<QLabel>(gb_signatur, "lb_picSignatur");
  bt_signatur = named<QPushButton>(gb_signatur, "bt_signatur");
  sv->addWidget(ckb_signatur);
  sv->addWidget(lb_picSignatur);
  sv->addWidget(bt_signatur);

  GroupBox1 = group(TntPanel2, "GroupBox1", 80);
  auto* gv = new QVBoxLayout(GroupBox1);
  ckb_word = named<QCheckBox>(GroupBox1, "ckb_word");
  ckb_word->setText("Word - Dokument");
  ckb_excel = named<QCheckBox>(GroupBox1, "ckb_excel");
  ckb_excel->setText("Excel - Dokument");
  gv->addWidget(ckb_word);
  gv->addWidget(ckb_excel);

  TntGroupBox4 = group(TntPanel2, "TntGroupBox4", 88);
  auto* pv = new QVBoxLayout(TntGroupBox4);
  btn_projekt = named<QPushButton>(TntGroupBox4, "btn_projekt");
  pv->addWidget(btn_projekt);

  TntGroupBox1 = group(TntPanel2, "TntGroupBox1", 172);
  auto* ov = new QVBoxLayout(TntGroupBox1);
  menu_druck = named<QCheckBox>(TntGroupBox1, "menu_druck");
  menu_druck->setChecked(true);
  menu_fax = named<QCheckBox>(TntGroupBox1, "menu_fax");
  ckb_nummerierung = named<QCheckBox>(TntGroupBox1, "ckb_nummerierung");
  auto* numRow = new QHBoxLayout;
  TntLabel4 = named<QLabel>(TntGroupBox1, "TntLabel4");
  TntLabel4->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  edt_num = named<QLineEdit>(TntGroupBox1, "edt_num");
  edt_num->setText("1");
  edt_num->setMaxLength(5);
  edt_num->setFixedWidth(60);
  edt_num->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), edt_num));
  TntUpDown1 = named<QWidget>(TntGroupBox1, "TntUpDown1");
  auto* ud = new QVBoxLayout(TntUpDown1);
  ud->setContentsMargins(0, 0, 0, 0);
  ud->setSpacing(0);
  upButton = speedButton(TntUpDown1, "TntUpDown1Up", "▴");
  downButton = speedButton(TntUpDown1, "TntUpDown1Down", "▾");
  upButton->setFixedSize(16, 11);
  downButton->setFixedSize(16, 11);
  ud->addWidget(upButton);
  ud->addWidget(downButton);
  numRow->addWidget(TntLabel4);
  numRow->addWidget(edt_num);
  numRow->addWidget(TntUpDown1);
  numRow->addStretch(1);
  menu_aktseite = named<QCheckBox>(TntGroupBox1, "menu_aktseite");
  menu_aktseite->setText("Aktuelle Seite drucken");
  menu_aktseite->setVisible(false);
  ov->addWidget(menu_druck);
  ov->addWidget(menu_fax);
  ov->addWidget(ckb_nummerierung);
  ov->addLayout(numRow);
  ov->addWidget(menu_aktseite);

  TntGroupBox3 = group(TntPanel2, "TntGroupBox3", 164);
  auto* dv = new QVBoxLayout(TntGroupBox3);
  rb_pdf = named<QRadioButton>(TntGroupBox3, "rb_pdf");
  rb_pdf->setChecked(true);
  rb_pdf_schrift = named<QRadioButton>(TntGroupBox3, "rb_pdf_schrift");
  rb_Drucker = named<QRadioButton>(TntGroupBox3, "rb_Drucker");
  btnDruckereinstellung = named<QPushButton>(TntGroupBox3, "btnDruckereinstellung");
  dv->addWidget(rb_pdf);
  dv->addWidget(rb_pdf_schrift);
  dv->addWidget(rb_Drucker);
  dv->addWidget(btnDruckereinstellung);

  auto* TntPanel1 = named<QWidget>(TntPanel2, "TntPanel1");
  TntPanel1->setFixedHeight(44);
  auto* bl = new QHBoxLayout(TntPanel1);
  OKBtn = named<QPushButton>(TntPanel1, "OKBtn");
  CancelBtn = named<QPushButton>(TntPanel1, "CancelBtn");
  bl->addWidget(OKBtn);
  bl->addStretch(1);
  bl->addWidget(CancelBtn);

  // The option groups scroll where the window is too low for them (a small work area at a high
  // zoom); the two buttons stay below them, in sight.
  auto* options = named<QScrollArea>(TntPanel2, "TntScrollBox2");
  options->setFrameShape(QFrame::NoFrame);
  options->setWidgetResizable(true);
  options->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* groups = new QWidget;
  groups->setObjectName("TntPanel2Groups");
  auto* ov2 = new QVBoxLayout(groups);
  ov2->setContentsMargins(0, 0, 0, 0);
  ov2->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{gb_signatur, GroupBox1, TntGroupBox4, TntGroupBox1, TntGroupBox3})
    ov2->addWidget(w);
  options->setWidget(groups);
  rv->addWidget(options, 1);
  rv->addWidget(TntPanel1);

  auto* main = new QHBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(left, 1);
  main->addWidget(TntPanel2);

  // Step 1 of the creation: the zoom of the user interface, once; then the square window.
  const int percent = zoomPercent();
  if (percent != 100) scaleBy(percent);
  frmPreview_aufloesung = percent;
  // The window is square: its frame as high and as wide as the screen's work area, at its top
  // left.
  gui::placeFrame(*this, [](const QMargins&) {
    const QRect wa = gui::screenMetrics().workArea;
    const int side = std::max(600, wa.height());
    return QRect(wa.topLeft(), QSize(side, side));
  });
  qev::state().checkSeitenzahl = false;
  qev::state().seitennummer = 1;

  auto on = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { gui::guarded([this, handler] { (this->*handler)(); }); });
  };
  on(menu_druck, &QCheckBox::clicked, &TfrmPreview::aktualisieren);
  on(menu_fax, &QCheckBox::clicked, &TfrmPreview::aktualisieren);
  on(ckb_nummerierung, &QCheckBox::clicked, &TfrmPreview::aktualisieren);
  on(ckb_signatur, &QCheckBox::clicked, &TfrmPreview::signatureClick);
  on(bt_signatur, &QPushButton::clicked, &TfrmPreview::signatureChoose);
  on(btn_projekt, &QPushButton::clicked, &TfrmPreview::projectClick);
  on(btnDruckereinstellung, &QPushButton::clicked, &TfrmPreview::printerSetupClick);
  on(edt_num, &QLineEdit::editingFinished, &TfrmPreview::edtNumExit);
  on(OKBtn, &QPushButton::clicked, &TfrmPreview::OKBtnClick);
  on(TntSpeedButton2, &QToolButton::clicked, &TfrmPreview::zoomPageWidth);
  on(TntSpeedButton3, &QToolButton::clicked, &TfrmPreview::zoomWholePage);
  connect(TntSpeedButton4, &QToolButton::clicked, this, [this] { setZoomFactor(zoom_ + zoomIncrement); });
  connect(TntSpeedButton5, &QToolButton::clicked, this, [this] { setZoomFactor(zoom_ - zoomIncrement); });
  connect(zoomedit, &QLineEdit::textEdited, this, [this](const QString& t) {
    bool ok = false;
    const double v = QString(t).replace(QChar(DecimalSeparator()), '.').toDouble(&ok);
    if (ok && v > 0) setZoomFactor(v, false);
  });
  connect(upButton, &QToolButton::clicked, this, [this] { gui::guarded([this] { upDown(1); }); });
  connect(downButton, &QToolButton::clicked, this, [this] { gui::guarded([this] { upDown(-1); }); });
  connect(btnFirst_, &QToolButton::clicked, this, [this] { showPage(1); });
  connect(btnPrevious_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
  connect(btnNext_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
  connect(btnLast_, &QToolButton::clicked, this, [this] { showPage(pageCount()); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    endedByBeenden = true;
    reportStream_.clear();
    reject();
  });
  // Enter is the form's own key (a click on "Drucken"): no button may be the dialog's default
  // or take Enter itself.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  // The form sees every key first.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TfrmPreview::~TfrmPreview() {
  if (frmPreview == this) frmPreview = nullptr;
}

void TfrmPreview::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (shown_) return;
  shown_ = true;
  gui::guarded([this] { FormShow(); });
}

void TfrmPreview::showPrinterName() {
  QString name = gui::reportPrinterName();
  if (name.isEmpty()) name = L(1711);
  rb_Drucker->setText(name);
  rb_Drucker->setToolTip(name);
  gui::takePrinterSheet();
}

void TfrmPreview::FormShow() {
  const DesignState& s = state();
  if (frmHaupt) setWindowIcon(frmHaupt->windowIcon());
  showPrinterName();
  setWindowTitle(L(87));
  rb_pdf->setText(L(8));
  OKBtn->setText(L(92));
  CancelBtn->setText(L(36));
  btn_projekt->setText(L(524));
  btnDruckereinstellung->setText(L(94));
  menu_fax->setText(L(316));
  menu_druck->setText(L(717));
  rb_pdf_schrift->setText(L(17));
  rb_pdf_schrift->setToolTip(L(18) + L(84));
  TntGroupBox1->setTitle(L(28));
  TntGroupBox3->setTitle(L(39));
  TntGroupBox4->setTitle(L(14));
  ckb_nummerierung->setText(L(41));
  TntLabel4->setText(L(42));
  ckb_signatur->setText(L(664));
  bt_signatur->setText(L(665));
  lb_picSignatur->setText(QString::fromStdString(s.fileSignatur));
  lb_picSignatur->setToolTip(lb_picSignatur->text());
  menu_fax->setChecked(s.checkFaxOptim);
  OKBtn->setEnabled(true);
  GroupBox1->setVisible(s.qev_intern);
  gb_signatur->setVisible(s.qev_intern || s.borka);
  menu_druck->setVisible(true);
  menu_druck->setChecked(s.druckLang);
  ckb_nummerierung->setChecked(s.checkSeitenzahl);
  ckb_signatur->setChecked(s.checkSignatur);
  // The texts changed the controls' sizes: lay out before the page is fitted to the view.
  TntGroupBox1->layout()->activate();
  layout()->activate();
  aktualisieren();
  zoomWholePage();
}

void TfrmPreview::aktualisieren() {
  DesignState& s = state();
  s.druckLang = menu_druck->isChecked();
  s.checkFaxOptim = menu_fax->isChecked();
  s.checkSeitenzahl = ckb_nummerierung->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(TntLabel4), static_cast<QWidget*>(edt_num), TntUpDown1})
    w->setEnabled(s.checkSeitenzahl);
  s.seitennummer = s.checkSeitenzahl ? StrToInt(edt_num->text().toStdString()) : 1;
  s.checkSignatur = ckb_signatur->isChecked();
  reportStream_ = uDruck_neu::renderReport(s.druckDNr);
  current_ = 1;
  drawPage();
  updateNavigation();
}

void TfrmPreview::edtNumExit() {
  if (edt_num->text().isEmpty()) edt_num->setText("0");
  if (StrToInt(edt_num->text().toStdString()) != state().seitennummer) aktualisieren();
}

void TfrmPreview::upDown(int step) {
  const int v = std::clamp(edt_num->text().toInt() + step, 0, 99999);
  edt_num->setText(QString::number(v));
  // The number takes effect at once, not only when the field is left, so that the next
  // output cannot miss it.
  edtNumExit();
}

void TfrmPreview::signatureClick() {
  if (!state().fileSignatur.empty()) aktualisieren();
}

void TfrmPreview::signatureChoose() {
  DesignState& s = state();
  const std::string file = services().files->askOpen(L(665).toStdString(), "Bitmaps (*.bmp)", "");
  if (!file.empty()) s.fileSignatur = file;
  lb_picSignatur->setText(QString::fromStdString(s.fileSignatur));
  lb_picSignatur->setToolTip(lb_picSignatur->text());
  aktualisieren();
}

void TfrmPreview::printerSetupClick() {
  gui::printerSetup(this);
  showPrinterName();
  // The sheet of the new printer is used by the next output; the view keeps its pages.
  reportStream_ = uDruck_neu::renderReport(state().druckDNr);
  current_ = std::min(current_, std::max(1, pageCount()));
}

void TfrmPreview::projectClick() {
  gui::showProjektDialog(this);
  aktualisieren();
}

void TfrmPreview::showPage(int n) {
  if (reportStream_.empty()) return;
  n = std::clamp(n, 1, pageCount());
  if (n != current_) {
    current_ = n;
    drawPage();
  }
  updateNavigation();
}

void TfrmPreview::updateNavigation() {
  btnPrevious_->setEnabled(current_ != 1);
  btnNext_->setEnabled(current_ != state().letzteseite);
  TntLabel1->setText(L(225) + ": " + QString::number(current_) + " / " + QString::number(pageCount()));
}

namespace {
double screenDpi() { return gui::screenMetrics().dpi > 0 ? gui::screenMetrics().dpi : 96; }
}  // namespace

void TfrmPreview::drawPage() {
  if (reportStream_.empty() || current_ < 1 || current_ > pageCount()) {
    pageView->clear();
    return;
  }
  const uDruck_neu::Page& page = reportStream_[static_cast<std::size_t>(current_ - 1)];
  const QImage img = gui::pageImage(page, screenDpi() * zoom_ / 100);
  const int margin = static_cast<int>(img.height() * marginPercent / 100 + 0.5);
  QPixmap sheet(img.width() + 2 * margin + shadowDepth, img.height() + 2 * margin + shadowDepth);
  sheet.fill(palette().color(QPalette::Dark));
  QPainter p(&sheet);
  p.fillRect(margin + shadowDepth, margin + shadowDepth, img.width(), img.height(), Qt::black);
  p.drawImage(margin, margin, img);
  p.end();
  pageView->setPixmap(sheet);
  pageView->resize(sheet.size());
}

void TfrmPreview::setZoomFactor(double percent) { setZoomFactor(percent, true); }

void TfrmPreview::setZoomFactor(double percent, bool showIt) {
  zoom_ = std::clamp(percent, zoomMin, zoomMax);
  if (showIt) zoomedit->setText(QString::fromStdString(FormatFloat("0.0", zoom_)));
  drawPage();
}

void TfrmPreview::zoomPageWidth() {
  const double w = reportStream_.empty() ? 210 : reportStream_[static_cast<std::size_t>(current_ - 1)].width;
  const double px100 = w / 25.4 * screenDpi() * (1 + 2 * marginPercent / 100) + shadowDepth;
  setZoomFactor((ScrollBox1->viewport()->width() - ScrollBox1->verticalScrollBar()->sizeHint().width()) / px100 * 100);
}

void TfrmPreview::zoomWholePage() {
  const uDruck_neu::Page a4;
  const uDruck_neu::Page& page = reportStream_.empty() ? a4 : reportStream_[static_cast<std::size_t>(current_ - 1)];
  const double k = screenDpi() / 25.4 * (1 + 2 * marginPercent / 100);
  const QSize vp = ScrollBox1->viewport()->size();
  setZoomFactor(
      std::min((vp.width() - shadowDepth) / (page.width * k), (vp.height() - shadowDepth) / (page.height * k)) * 100);
}

void TfrmPreview::saveAs(const std::string& title, const char* extension, const std::string& suggested,
                         const std::function<bool(const QString&, QString*)>& write) {
  std::string path = services().files->askSave(title, std::string("*.") + extension, suggested);
  if (path.empty()) return;
  if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += std::string(".") + extension;
  // The save dialog's "replace?" does not lift the protection of a read-only file.
  if (uDatei::refuseReadOnly(path)) return;
  QString error;
  if (!write(QString::fromStdString(path), &error))
    services().messages->show(BoxKind::Error, uSprache::getText(1707) + " " + path + "\n" + error.toStdString(),
                              uSprache::getText(280));
}

void TfrmPreview::outputPdf(bool embedFonts) {
  std::vector<uDruck_neu::Page> pages = reportStream_;
  if (menu_aktseite->isChecked() && current_ >= 1 && current_ <= pageCount())
    pages = {reportStream_[static_cast<std::size_t>(current_ - 1)]};
  saveAs(L(8).toStdString(), "pdf", uDatei::pdfProposal(),
         [&](const QString& path, QString* error) { return gui::writePdf(path, pages, embedFonts, error); });
}

void TfrmPreview::OKBtnClick() {
  services().progress->busy(true);
  struct Restore {
    ~Restore() { services().progress->busy(false); }
  } restore;
  // The further formats write the whole report as it is shown; the spreadsheet takes the
  // place of the PDF or the printer.
  if (ckb_word->isChecked())
    saveAs(ckb_word->text().toStdString(), "odt", "",
           [this](const QString& path, QString* error) { return gui::writeOdt(path, reportStream_, error); });
  if (ckb_excel->isChecked()) {
    saveAs(ckb_excel->text().toStdString(), "xlsx", "",
           [this](const QString& path, QString* error) { return gui::writeXlsx(path, reportStream_, error); });
    return;
  }
  if (rb_pdf->isChecked() || rb_pdf_schrift->isChecked()) {
    outputPdf(rb_pdf_schrift->isChecked());
  } else {
    printReport();
  }
}

void TfrmPreview::printReport() {
  using uSprache::getText;
  // A print that cannot start, or that the printer refuses, says why and what to do.
  auto cannotPrint = [](const std::string& why, const std::string& whatToDo) {
    services().messages->show(BoxKind::Error, getText(1712) + "\n\n" + why + "\n" + whatToDo, getText(280));
  };
  if (gui::noPrinterSetUp()) {
    cannotPrint(getText(2273), getText(2274, {getText(94)}));
    return;
  }
  // The pages as shown when the job starts: a re-render while it runs cannot pull them away.
  const std::vector<uDruck_neu::Page> pages = reportStream_;
  IProgress& progress = *services().progress;
  printing_ = true;
  printStopped_ = false;
  progress.start(static_cast<int>(pages.size()));
  struct Done {
    TfrmPreview* w;
    IProgress& progress;
    ~Done() {
      w->printing_ = false;
      progress.finish();
    }
  } done{this, progress};
  const bool printed = gui::printPages(gui::reportPrinter(), pages, [&](int count) {
    progress.step(count);
    // The user's keys come through between two pages (Esc stops the job).
    QApplication::processEvents();
    return !printStopped_;
  });
  if (!printed && !printStopped_) {
    cannotPrint(getText(2275, {gui::reportPrinterName().toStdString()}), getText(2276, {getText(94)}));
  }
}

void TfrmPreview::scaleBy(int percent) {
  auto sc = [percent](int v) { return atZoom(v, percent); };
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * percent / 100.0);
  setFont(f);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(sc(w->minimumWidth()));
    if (w->minimumHeight() > 0 && w->minimumHeight() == w->maximumHeight()) w->setFixedHeight(sc(w->minimumHeight()));
  }
}

// Over the page view each notch of the wheel moves the page by 10 (down adds, up subtracts).
bool TfrmPreview::wheel(QWheelEvent* e) {
  if (e->angleDelta().y() == 0) return false;
  wheelRest_ += e->angleDelta().y();
  const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  v->setValue(v->value() - 10 * notches);
  return true;
}

bool TfrmPreview::keyDown(int key, Qt::KeyboardModifiers mods) {
  mods &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  const bool plain = mods == Qt::NoModifier || mods == Qt::ControlModifier;
  const int range = v->maximum() + 1;
  switch (key) {
    case Qt::Key_PageUp:
      if (!plain) return false;
      if (v->value() == 0 && current_ > 1) {
        showPage(current_ - 1);
        v->setValue(range - 1);
      } else {
        v->setValue(std::max(0, v->value() - ScrollBox1->viewport()->height()));
      }
      return true;
    case Qt::Key_PageDown: {
      if (!plain) return false;
      const int to = v->value() + ScrollBox1->viewport()->height();
      if (to >= range) {
        if (current_ >= pageCount()) {
          v->setValue(range - 1);
        } else {
          showPage(current_ + 1);
          v->setValue(0);
        }
      } else {
        v->setValue(to);
      }
      return true;
    }
    case Qt::Key_End:
      if (!plain) return false;
      v->setValue(range - 1);
      return true;
    case Qt::Key_Home:
      if (!plain) return false;
      v->setValue(0);
      return true;
    case Qt::Key_Up: {
      if (!plain) return false;
      const int to = v->value() - v->singleStep();
      if (to < 0 && v->value() == 0 && current_ > 1) {
        showPage(current_ - 1);
        v->setValue(range);
      } else {
        v->setValue(std::max(0, to));
      }
      return true;
    }
    case Qt::Key_Down: {
      if (!plain) return false;
      const int before = v->value();
      v->setValue(std::min(range - 1, before + v->singleStep()));
      if (v->value() - before < v->singleStep() && current_ < pageCount()) {
        showPage(current_ + 1);
        v->setValue(0);
      }
      return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int sign = key == Qt::Key_Left ? -1 : 1;
      if (mods == Qt::ControlModifier)
        h->setValue(std::clamp(h->value() + sign * h->singleStep(), 0, h->maximum()));
      else if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
        h->setValue(std::clamp(h->value() + sign * ScrollBox1->viewport()->width(), 0, h->maximum()));
      else
        return false;
      return true;
    }
    default:
      return false;
  }
}

bool TfrmPreview::keyPress(const QString& text, int key) {
  if (key == Qt::Key_Escape || text == "x") {
    reject();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Consumed: passed on, it would climb through the parents, each of which sees it again.
    // A number being typed takes effect first, as leaving its field for the button does.
    gui::guarded([this] {
      if (focusWidget() == edt_num) edtNumExit();
      OKBtnClick();
    });
    return true;
  }
  if (text.size() != 1) return false;  // keys without a character pass
  const QChar c = text[0];
  if (c == 'n' || c == 'N') {
    if (current_ < pageCount()) showPage(current_ + 1);
    return true;
  }
  if (c == 'p' || c == 'P') {
    if (current_ >= 2) showPage(current_ - 1);
    return true;
  }
  if (c == 'e' || c == 'E') {
    showPage(pageCount());
    return true;
  }
  if (key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab || c.unicode() < 0x20) return false;
  return !QStringLiteral("eEwWfFnNpP+-01234567890.").contains(c);
}

bool TfrmPreview::eventFilter(QObject* o, QEvent* e) {
  if (printing_) {
    // While the job runs only Esc counts: it stops the job, says so and goes on to close the
    // preview; the user's other keys and clicks are ignored until the job has ended.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && !printStopped_) {
      printStopped_ = true;
      services().messages->show(BoxKind::Error, uSprache::getText(168), uSprache::getText(280));
      reject();
      return true;
    }
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::Close:
        return true;
      default:
        return QDialog::eventFilter(o, e);
    }
  }
  if (e->type() == QEvent::Wheel && (o == ScrollBox1->viewport() || o == pageView))
    return wheel(static_cast<QWheelEvent*>(e));
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (keyDown(k->key(), k->modifiers())) return true;
    return keyPress(k->text(), k->key());
  }
  if (e->type() == QEvent::MouseButtonDblClick && o == TntGroupBox1) {
    menu_aktseite->setVisible(!menu_aktseite->isVisible());
    if (!menu_aktseite->isVisible()) menu_aktseite->setChecked(false);
    return true;
  }
  if (e->type() == QEvent::FocusOut && o == edt_num) gui::guarded([this] { edtNumExit(); });
  return QDialog::eventFilter(o, e);
}

void TfrmPreview::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);  // the bar's layout centres the page navigation beside the zoom
}

namespace gui {

bool showPreview() {
  const DesignState& s = state();
  if (s.druckDNr < 1 || s.druckDNr > s.maxDuebelTyp) return false;
  TfrmPreview dialog(frmHaupt);
  frmPreview = &dialog;
  if (const auto& user = testHooks().modal) {
    dialog.show();
    user(Window::frmPreview);
    dialog.hide();
  } else {
    dialog.exec();
  }
  frmPreview = nullptr;
  return dialog.endedByBeenden;
}

}  // namespace gui

}  // namespace qev
