#include "gui/dialogs/frmAnkerInfo/AnkerInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "gui/shell/EventGuard.h"
#include "gui/shell/Language.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "present/ApprovalDocuments.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmAnkerInfo* frmAnkerInfo = nullptr;
int frmankerinfo_aufloesung = 100;

namespace {

using gui::L;
using gui::q;

// "Arial" is Liberation Sans here (same metrics); the Symbol font's letters are already
// Unicode characters in the recorded text.
QFont sheetFont(const std::string& family, int points) {
  QFont f(family == "Arial" || family == "Symbol" ? QStringLiteral("Liberation Sans") : q(family));
  f.setPointSize(points);
  f.setBold(false);
  return f;
}

// Our own simple drawings of the approval marks: a framed badge with its short word.
QPixmap badge(const QString& word, QColor colour, int w = 40, int h = 38) {
  QPixmap p(w, h);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(colour.darker(130), 1.5));
  g.setBrush(colour.lighter(170));
  g.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(word.size() > 4 ? 9 : 12);
  f.setBold(true);
  g.setFont(f);
  g.setPen(colour.darker(160));
  g.drawText(QRect(0, 0, w, h), Qt::AlignCenter, word);
  return p;
}

using gui::make;

QLabel* markLabel(QWidget* parent, const char* name, int x, int y, int w, Qt::Alignment a = Qt::AlignHCenter) {
  QLabel* l = make<QLabel>(parent, name, x, y, w, 13);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(9);
  l->setFont(f);
  l->setAlignment(a | Qt::AlignTop);
  l->hide();
  return l;
}

}  // namespace

std::vector<QRect> TSheetPicture::pieceRects() const {
  std::vector<QRect> out;
  int penX = 0, penY = 0;
  for (const present::SheetPiece& p : sheet.pieces) {
    if (p.newRun) {
      penX = p.x;
      penY = p.y;
    }
    const QFontMetrics fm(sheetFont(p.font, p.points));
    const int w = fm.horizontalAdvance(q(p.text));
    out.emplace_back(penX, penY + p.dy, w, fm.height());
    penX += w;
  }
  return out;
}

void TSheetPicture::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), palette().window());
  g.setPen(Qt::black);
  const std::vector<QRect> rects = pieceRects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const present::SheetPiece& p = sheet.pieces[i];
    g.setFont(sheetFont(p.font, p.points));
    // The text's top-left corner at the pen, as the original canvas wrote it.
    g.drawText(rects[i].topLeft() + QPoint(0, g.fontMetrics().ascent()), q(p.text));
  }
}

TfrmAnkerInfo::TfrmAnkerInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAnkerInfo"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(766, 512);

  TntPanel1 = make<QWidget>(this, "TntPanel1", 0, 0, 385, 512);
  gb_auswahl = make<QGroupBox>(TntPanel1, "gb_auswahl", 0, 0, 385, 80);
  Label1 = make<QLabel>(gb_auswahl, "Label1", 10, 25, 110, 16);
  cmbAnkerAuswahl = make<QComboBox>(gb_auswahl, "cmbAnkerAuswahl", 126, 20, 233, 21);
  Label2 = make<QLabel>(gb_auswahl, "Label2", 10, 55, 110, 16);
  cmbankergroesse = make<QComboBox>(gb_auswahl, "cmbankergroesse", 126, 52, 178, 21);
  cmbankergroesse->setToolTip(QStringLiteral("Ankergrösse"));
  for (const char* s : {"M6", "M8", "M12", "M16", "M20"}) cmbankergroesse->addItem(QLatin1String(s));

  gb_skizze = make<QGroupBox>(TntPanel1, "gb_skizze", 0, 80, 385, 253);
  imgbild = make<TClickLabel>(gb_skizze, "imgbild", 3, 17, 360, 230);
  imgbild->setAlignment(Qt::AlignCenter);

  gb_zulassung = make<QGroupBox>(TntPanel1, "gb_zulassung", 0, 333, 385, 175);
  img_eta = make<TClickLabel>(gb_zulassung, "img_eta", 5 + 37, 18, 40, 38);
  img_eta->setPixmap(badge("ETA", QColor(40, 70, 160)));
  lbl_eta = markLabel(gb_zulassung, "lbl_eta", 5, 59, 115);
  lbl_eta2 = markLabel(gb_zulassung, "lbl_eta2", 16, 71, 97);
  img_eta2 = make<TClickLabel>(gb_zulassung, "img_eta2", 119 + 37, 18, 40, 38);
  img_eta2->setPixmap(badge("ETA", QColor(40, 70, 160)));
  lbl_eta3 = markLabel(gb_zulassung, "lbl_eta3", 119, 59, 115);
  lbl_eta4 = markLabel(gb_zulassung, "lbl_eta4", 119, 71, 115);
  img_qev = make<TClickLabel>(gb_zulassung, "img_qev", 253, 18, 40, 38);
  img_qev->setPixmap(badge("Z", QColor(30, 120, 60)));
  lbl_qev = markLabel(gb_zulassung, "lbl_qev", 241, 59, 64);
  img_zivil = make<QLabel>(gb_zulassung, "img_zivil", 306, 18, 57, 40);
  img_zivil->setPixmap(badge("BABS", QColor(200, 40, 40), 57, 40));
  lbl_zivil1 = markLabel(gb_zulassung, "lbl_zivil1", 294, 59, 81);
  lbl_zivil2 = markLabel(gb_zulassung, "lbl_zivil2", 294, 71, 81);
  img_fm = make<QLabel>(gb_zulassung, "img_fm", 8 + 22, 89, 40, 38);
  img_fm->setPixmap(badge("FM", QColor(60, 60, 60)));
  lbl_fmtext1 = markLabel(gb_zulassung, "lbl_fmtext1", 3, 130, 85);
  lbl_fmtext2 = markLabel(gb_zulassung, "lbl_fmtext2", 3, 142, 85);
  img_vds = make<QLabel>(gb_zulassung, "img_vds", 94, 89, 40, 38);
  img_vds->setPixmap(badge("VdS", QColor(0, 90, 160)));
  lbl_vds2 = markLabel(gb_zulassung, "lbl_vds2", 94, 130, 45);
  img_brand = make<QLabel>(gb_zulassung, "img_brand", 167, 89, 40, 38);
  img_brand->setPixmap(badge("FIRE", QColor(210, 90, 20)));
  lbl_brand1 = markLabel(gb_zulassung, "lbl_brand1", 141, 131, 90);
  lbl_brand2 = markLabel(gb_zulassung, "lbl_brand2", 141, 142, 90);
  img_platz = make<QLabel>(gb_zulassung, "img_platz", 240, 89, 40, 38);
  lbl_platz = markLabel(gb_zulassung, "lbl_platz", 238, 132, 44);
  lbl_platz2 = markLabel(gb_zulassung, "lbl_platz2", 207, 142, 101);
  img_rost = make<QLabel>(gb_zulassung, "img_rost", 310, 89, 40, 38);
  img_rost->setPixmap(badge("A4", QColor(110, 110, 130)));
  lbl_stdhef = markLabel(gb_zulassung, "lbl_stdhef", 55, 160, 200, Qt::AlignRight);
  for (QWidget* w : std::initializer_list<QWidget*>{img_eta, img_eta2, img_qev, img_zivil, img_fm, img_vds, img_rost})
    w->hide();
  for (TClickLabel* p : {img_eta, img_eta2, img_qev}) p->setCursor(Qt::PointingHandCursor);

  TntPanel2 = make<QWidget>(this, "TntPanel2", 385, 0, 381, 512);
  gb_bezeichnung = make<QGroupBox>(TntPanel2, "gb_bezeichnung", 0, 0, 381, 221);
  imgfoto = make<TClickLabel>(gb_bezeichnung, "imgfoto", 8, 15, 321, 60);
  imgfoto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lbl_bez = make<QLabel>(gb_bezeichnung, "lbl_bez", 20, 11, 300, 16);
  lbl_bez->setAlignment(Qt::AlignRight | Qt::AlignTop);
  TntMemo1 = make<QPlainTextEdit>(gb_bezeichnung, "TntMemo1", 3, 81, 367, 134);
  gb_daten = make<QGroupBox>(TntPanel2, "gb_daten", 0, 221, 381, 291);
  pn_noZul = make<QWidget>(gb_daten, "pn_noZul", 2, 15, 377, 274);
  Memo1 = make<QPlainTextEdit>(pn_noZul, "Memo1", 0, 0, 377, 274);
  pn_noZul->hide();
  ScrollBox1 = make<QScrollArea>(gb_daten, "ScrollBox1", 2, 15, 377, 274);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  img_montagedaten = new TSheetPicture;
  img_montagedaten->setObjectName(QStringLiteral("img_montagedaten"));
  img_montagedaten->resize(377, 274);
  ScrollBox1->setWidget(img_montagedaten);
  for (QPlainTextEdit* m : {TntMemo1, Memo1}) {
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setStyleSheet(QStringLiteral("background: palette(button);"));
  }

  connect(cmbAnkerAuswahl, qOverload<int>(&QComboBox::activated), this,
          [this](int) { gui::guarded([this] { cmbAnkerAuswahlChange(); }); });
  connect(cmbankergroesse, qOverload<int>(&QComboBox::activated), this,
          [this](int) { gui::guarded([this] { cmbankergroesseChange(); }); });
  for (TClickLabel* p : {imgfoto, imgbild}) connect(p, &TClickLabel::clicked, this, [this] { close(); });
  for (TClickLabel* p : {img_eta, img_eta2, img_qev})
    connect(p, &TClickLabel::clicked, this, [this, p] { gui::guarded([this, p] { img_etaClick(p); }); });
  gb_zulassung->installEventFilter(this);
  // Enter moves the focus in every control, also in the drop-down lists that would eat it.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  for (QWidget* w : findChildren<QWidget*>()) placed_.push_back({w, w->geometry(), w->font().pixelSize()});
  placed_.push_back({this, QRect(0, 0, 766, 512), 11});
  FormCreate();
}

TfrmAnkerInfo::~TfrmAnkerInfo() {
  if (frmAnkerInfo == this) frmAnkerInfo = nullptr;
}

void TfrmAnkerInfo::applyZoom(int percent) {
  if (percent == appliedZoom_) return;
  auto sc = [percent](int v) { return static_cast<int>(std::lround(v * percent / 100.0)); };
  for (const Placed& p : placed_) {
    const QRect r = p.geometry;
    if (p.w == this) {
      setFixedSize(sc(r.width()), sc(r.height()));
    } else if (p.w != img_montagedaten) {
      p.w->setGeometry(sc(r.x()), sc(r.y()), sc(r.width()), sc(r.height()));
    }
    if (p.fontPixels > 0) {
      QFont f = p.w->font();
      f.setPixelSize(sc(p.fontPixels));
      p.w->setFont(f);
    }
  }
  img_montagedaten->resize(ScrollBox1->size());
  appliedZoom_ = percent;
}

void TfrmAnkerInfo::FormCreate() {
  const int a = zoomPercent();
  if (a != 100) applyZoom(a);
  frmankerinfo_aufloesung = a;
}

void TfrmAnkerInfo::FormShow() {
  // From the scale the window stands at to the current one; every scaling starts from the
  // 100 % geometry, so it is applied once.
  const int a = zoomPercent();
  applyZoom(a);
  frmankerinfo_aufloesung = a;
  setWindowTitle(L(291));
  gb_daten->setTitle(L(304));
  gb_zulassung->setTitle(L(305));
  gb_auswahl->setTitle(L(306));
  gb_skizze->setTitle(L(307));
  gb_bezeichnung->setTitle(L(308));
  Label1->setText(L(292));
  Label2->setText(L(293));
  img_eta->setToolTip(L(407));
  img_eta2->setToolTip(L(407));
  img_qev->setToolTip(L(408));
  img_zivil->setToolTip(L(409));
  img_fm->setToolTip(L(410));
  img_vds->setToolTip(L(370) + " " + L(371));
  img_brand->setToolTip(L(411) + " " + L(412));
  img_rost->setToolTip(L(413));
}

void TfrmAnkerInfo::FormActivate() {
  dbanker = present::typeList();
  cmbAnkerAuswahl->clear();
  for (const present::TypeEntry& e : dbanker) cmbAnkerAuswahl->addItem(q(e.recName));
  if (dbanker.empty()) return;
  cmbAnkerAuswahl->setCurrentIndex(present::selectedTypeEntry(dbanker));
  cmbAnkerAuswahlChange();
  cmbankergroesse->setFocus(Qt::OtherFocusReason);
}

void TfrmAnkerInfo::cmbAnkerAuswahlChange() {
  const int i = cmbAnkerAuswahl->currentIndex();
  if (i < 0 || i >= static_cast<int>(dbanker.size())) return;
  Ankersorte = dbanker[static_cast<std::size_t>(i)].recStateindex;
  p_ankergroesse_auswahl();
  cmbankergroesse->setCurrentIndex(0);
  procDatenausgabe(0);
  p_zulassung();
}

void TfrmAnkerInfo::cmbankergroesseChange() {
  itemindex = cmbankergroesse->currentIndex();
  if (itemindex < 0) return;
  procDatenausgabe(itemindex);
}

void TfrmAnkerInfo::p_ankergroesse_auswahl() {
  const present::TypeView v = present::p_ankergroesse_auswahl(Ankersorte);
  stdhef = v.stdhef;
  if (!v.found) return;
  imgbild->setPixmap(
      gui::productPicture(v.sketch).scaled(imgbild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  cmbankergroesse->clear();
  for (const std::string& s : v.sizes) cmbankergroesse->addItem(q(s));
  imgfoto->setPixmap(
      gui::productPicture(v.photo).scaled(imgfoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmAnkerInfo::procDatenausgabe(int index) {
  const present::AnchorDataSheet sheet = present::procDatenausgabe(Ankersorte, index);
  TntMemo1->clear();
  Memo1->clear();
  pn_noZul->hide();
  lbl_bez->setText(q(sheet.lbl_bez));
  if (!sheet.sketch.empty())
    imgbild->setPixmap(
        gui::productPicture(sheet.sketch).scaled(imgbild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  img_montagedaten->sheet = sheet;
  if (sheet.notice) {
    pn_noZul->show();
    Memo1->setPlainText(q(sheet.noticeText));
    ScrollBox1->hide();
  } else {
    ScrollBox1->show();
  }
  // Rows past the bottom stay readable: the picture grows with its rows and the box scrolls.
  int bottom = ScrollBox1->height();
  for (const QRect& r : img_montagedaten->pieceRects()) bottom = std::max(bottom, r.bottom() + 6);
  img_montagedaten->resize(ScrollBox1->viewport()->width(), bottom);
  img_montagedaten->update();
  TntMemo1->setPlainText(q(sheet.description));
}

void TfrmAnkerInfo::p_zulassung() {
  const present::ApprovalBox b = present::p_zulassung(stdhef);
  auto group = [](const present::ApprovalBox::Group& g, QWidget* img, std::initializer_list<QLabel*> labels) {
    if (img) img->setVisible(g.visible);
    std::size_t i = 0;
    for (QLabel* l : labels) {
      l->setVisible(g.visible);
      if (g.visible && i < g.texts.size()) l->setText(q(g.texts[i]));
      ++i;
    }
  };
  group(b.eta, img_eta, {lbl_eta, lbl_eta2});
  group(b.eta2, img_eta2, {lbl_eta3, lbl_eta4});
  group(b.qev, img_qev, {lbl_qev});
  group(b.zivil, img_zivil, {lbl_zivil1, lbl_zivil2});
  group(b.fm, img_fm, {lbl_fmtext1, lbl_fmtext2});
  group(b.vds, img_vds, {lbl_vds2});
  group(b.brand, img_brand, {});
  group(b.brandLimitation, nullptr, {lbl_brand1, lbl_brand2});
  img_platz->setVisible(b.platz);
  lbl_platz->setVisible(b.platz);
  lbl_platz2->setVisible(b.platz);
  if (b.platz) {
    const QColor c = b.platzWord == "DYNAMIC"   ? QColor(120, 40, 150)
                     : b.platzWord == "SEISMIC" ? QColor(150, 100, 20)
                                                : QColor(20, 120, 140);
    img_platz->setPixmap(badge(b.platzWord == "DYNAMIC" ? "DYN" : b.platzWord == "SEISMIC" ? "SEIS" : "NPP", c));
    img_platz->setObjectName(QStringLiteral("img_platz"));
    img_platz->setToolTip(L(b.platzHintLine));
    lbl_platz->setText(q(b.platzWord));
    lbl_platz2->setText(q(b.platzText));
  }
  lbl_stdhef->setText(q(b.stdhefText));
  lbl_stdhef->setVisible(b.stdhef);
  img_rost->setVisible(b.rost);
}

void TfrmAnkerInfo::img_etaClick(QObject* sender) {
  present::ApprovalMark m;
  if (sender == img_eta)
    m = present::ApprovalMark::img_eta;
  else if (sender == img_eta2)
    m = present::ApprovalMark::img_eta2;
  else if (sender == img_qev)
    m = present::ApprovalMark::img_qev;
  else
    return;
  const int nl = state().NL_faktor;
  present::img_etaClick(m, gui::contactLine(nl + 7), gui::contactLine(nl + 6));
}

void TfrmAnkerInfo::FormClose() {
  cmbAnkerAuswahl->setCurrentIndex(-1);
  cmbankergroesse->setCurrentIndex(-1);
}

void TfrmAnkerInfo::done(int r) {
  FormClose();
  QDialog::done(r);
}

void TfrmAnkerInfo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
}

void TfrmAnkerInfo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TfrmAnkerInfo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (o == gb_zulassung && e->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void TfrmAnkerInfo::runModal() {
  // Each showing lists the tree's types again and starts from the design window's type.
  FormShow();
  if (const auto& user = testHooks().modal) {
    show();
    FormActivate();
    user(Window::frmAnkerInfo);
    if (isVisible()) close();
  } else {
    show();
    FormActivate();
    exec();
  }
}

namespace gui {
bool openAnkerInfo() {
  if (!frmAnkerInfo) frmAnkerInfo = new TfrmAnkerInfo(frmHaupt);
  frmAnkerInfo->runModal();
  return true;
}
}  // namespace gui

}  // namespace qev
