// The value display of the design window and its live preview.
#include "present/Preview.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

#include "gui/design/DesignWindow.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/Services.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

namespace {
using gui::q;
using uSprache::getText;
QColor colourOf(TTextColor c) {
  switch (c) {
    case tRed:
      return QColor(255, 0, 0);
    case tGreen:
      return QColor(0, 128, 0);
    default:
      return QColor(0, 0, 0);
  }
}
}  // namespace

uQEV::ActionButtons TfrmQev::actionButtons() const {
  uQEV::ActionButtons b;
  b.bt_static = bt_static->isChecked();
  b.bt_dyna = bt_dyna->isChecked();
  b.bt_seism = bt_seism->isChecked();
  b.bt_fire = bt_fire->isChecked();
  b.bt_kkw = bt_kkw->isChecked();
  return b;
}

void TfrmQev::RefreshAnsicht() {
  const int art = f_getLastart();
  lb_einwirkung->clear();
  pn_Einwirk_neu->show();
  pn_dynaAnteil->hide();
  lb_Fmin->hide();
  lb_FminInd->hide();
  const uQEV::ActionSummary a = uQEV::actionSummary(art);
  gbEinwirkung->setTitle(q(a.gbEinwirkung));
  lb_einwirkung->setText(q(a.lb_einwirkung));
  if (a.pn_dynaAnteil) {
    pn_dynaAnteil->show();
    lb_Fmin->show();
    lb_FminInd->show();
  }
  if (a.alphasus == uQEV::ActionSummary::Sus::show) {
    pn_alphasus->show();
    lbl_alphasusFeet->setText(q(a.lbl_alphasusFeet));
    lbl_alphasus->setText(q(a.lbl_alphasus));
  } else if (a.alphasus == uQEV::ActionSummary::Sus::hide) {
    pn_alphasus->hide();
  }
  QLabel* col1[6] = {lblNSd1, lblVxsd1, lblVysd1, lblMxsd1, lblMysd1, lblMtsd1};
  QLabel* col2[6] = {lblNSd2, lblVxsd2, lblVysd2, lblMxsd2, lblMysd2, lblMtsd2};
  QLabel* ind[6] = {lblNSdInd1, lblVxSdInd1, lblVySdInd1, lblMxSdInd1, lblMySdInd1, LabelMTSdInd1};
  for (int k = 1; k <= 6; ++k) {
    col1[k - 1]->setText(q(a.col1[k]));
    if (art == 2 || art == 3) col2[k - 1]->setText(q(a.col2[k]));
    ind[k - 1]->setText(q(a.index[k]));
  }
  lbl_dex1->setText(q(a.lbl_dex1));
  lbl_dey1->setText(q(a.lbl_dey1));
  pbGeometrie->update();
  refreshVorschauView();
}

void TfrmQev::refreshVorschauView() {
  services().progress->busy(true);
  struct Restore {
    ~Restore() { services().progress->busy(false); }
  } restore;
  ScrollBox1->show();
  mm_vorschau->show();
  img_vorschau->hide();
  lastLoadsSize = 0;
  mm_vorschau->clear();
  TntGroupBox2->setTitle(q(getText(725)));
  const uQEV::PreviewOutcome out = uQEV::refreshVorschau();
  if (out.kind == uQEV::PreviewOutcome::Kind::table) {
    showLoads(out.DNr);
    return;
  }
  AdjustMemoHeight(mm_vorschau);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void TfrmQev::AdjustMemoHeight(QTextEdit* memo) {
  // The memo fills the scroll box's width, less its scroll bar.
  const int w = std::max(40, ScrollBox1->width() - ScrollBox1->verticalScrollBar()->sizeHint().width());
  QTextDocument* doc = memo->document();
  doc->setTextWidth(w);
  const int h = static_cast<int>(doc->size().height()) + 4;
  memo->setGeometry(0, 0, w, h);
}

void TfrmQev::formel(QPainter& c, int x_Wert, int y_Wert, const std::string& text1, const QString& schriftart1,
                     TTextArt typ1, int fontBold, TTextColor fontFarbe, bool mittig) {
  DesignState& s = state();
  if (x_Wert != s.anfang_x || y_Wert != s.anfang_y) {
    s.ftext_x = s.anfang_x = x_Wert;
    s.ftext_y = s.anfang_y = y_Wert;
  }
  QFont f = c.font();
  if (fontBold == 400) f.setBold(false);
  if (fontBold == 700) f.setBold(true);
  // Sizes k pixels smaller than the notes memo's text.
  const int h = mm_vorschau->font().pixelSize() > 0 ? mm_vorschau->font().pixelSize() : 12;
  struct Kind {
    int before, k, after;
  };
  static const Kind kinds[6] = {{6, 3, -7}, {0, 1, 0}, {-4, 3, 4}, {5, 4, -5}, {0, 2, 0}, {-3, 4, 3}};
  const Kind& kd = kinds[typ1 >= zhTief && typ1 <= zhkHoch ? typ1 : zhNormal];
  s.ftext_y += kd.before;
  f.setFamily(schriftart1);
  f.setPixelSize(std::max(1, h - kd.k));
  c.setFont(f);
  c.setPen(colourOf(fontFarbe));
  const QString t = q(text1);
  const int tw = c.fontMetrics().horizontalAdvance(t);
  if (mittig) s.ftext_x -= static_cast<int>(Round(tw / 2.0));
  c.drawText(QRect(s.ftext_x, s.ftext_y, tw + 2, c.fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop, t);
  vorschauTexts.push_back({s.ftext_x, s.ftext_y, text1, fontFarbe});
  s.ftext_x += tw;
  s.ftext_y += kd.after;
  c.setPen(colourOf(tBlack));
}

void TfrmQev::showLoads(int DNr) {
  DesignState& s = state();
  ScrollBox1->hide();
  img_vorschau->show();
  s.anfang_x = 0;
  s.anfang_y = 0;
  vorschauTexts.clear();
  lastLoadsSize = DNr;
  QPixmap pm(img_vorschau->size());
  pm.fill(img_vorschau->palette().color(QPalette::Window));
  QPainter c(&pm);
  c.setRenderHint(QPainter::TextAntialiasing);
  const int z = zoomPercent();
  auto col = [z](int x) { return static_cast<int>(Round(x * z / 100.0)); };
  const int xv[3] = {col(140), col(208), col(280)}, xr = col(360);
  const uQEV::LoadsTable t = uQEV::loadsTable(DNr);
  TntGroupBox2->setTitle(q(t.caption));
  const QString arial = "Arial";
  auto W = [&](int x, int y, const std::string& text, TTextColor colour, bool centre) {
    formel(c, x, y, text, arial, zhNormal, 400, colour, centre);
  };
  W(2, 0, getText(761), tBlack, false);
  W(2, 15, getText(762), tBlack, false);
  // A column heading is centred on its column, but never wider than the room between the
  // columns nor past the picture's edge: a longer text (English "Tension loads", "Boundary
  // conditions") is set smaller and kept inside.
  const int room = xv[1] - xv[0] - 4;
  auto heading = [&](int x, int y, const std::string& text, int maxWidth) {
    QFont f = c.font();
    f.setFamily(arial);
    f.setBold(false);
    int px = std::max(1, (mm_vorschau->font().pixelSize() > 0 ? mm_vorschau->font().pixelSize() : 12) - 1);
    f.setPixelSize(px);
    const QString s = q(text);
    while (px > 7 && QFontMetrics(f).horizontalAdvance(s) > maxWidth) f.setPixelSize(--px);
    c.setFont(f);
    c.setPen(colourOf(tBlack));
    const int tw = c.fontMetrics().horizontalAdvance(s);
    const int left = std::max(0, std::min(x - static_cast<int>(Round(tw / 2.0)), pm.width() - tw - 1));
    c.drawText(QRect(left, y, tw + 2, c.fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop, s);
    vorschauTexts.push_back({left, y, text, tBlack, tw});
  };
  const int verdictRoom = pm.width() - (xv[2] + room / 2) - 4;  // right of the interaction column
  heading(xr, 0, getText(756), verdictRoom);
  heading(xr, 15, getText(757), verdictRoom);
  if (t.mehrfach) {
    for (int i = 0; i < 3; ++i) {
      heading(xv[i], 0, getText(763 + 2 * i), room);
      heading(xv[i], 15, getText(764 + 2 * i), room);
    }
  } else {
    for (int i = 0; i < 3; ++i) heading(xv[i], 0, getText(63 + i), room);
  }
  s.anfang_x = s.anfang_y = -1;  // the next piece starts a run of its own
  int row = 15;
  const auto& icons = gui::actionIcons();
  for (const auto& r : t.rows) {
    const int y = row + 20;
    if (r.icon >= 0 && r.icon < static_cast<int>(icons.size()))
      c.drawPixmap(5, y - 5, icons[static_cast<std::size_t>(r.icon)]);
    W(25, y, r.label, tBlack, false);
    for (int i = 0; i < 3; ++i) W(xv[i], y, r.v[i].text, r.v[i].color, true);
    W(xr, y, r.verdict.text, r.verdict.color, true);
    row += 20;
  }
  W(5, 95 > row + 25 ? 95 : row + 25, getText(731), tBlack, false);
  c.end();
  img_vorschau->setPixmap(pm);
}

}  // namespace qev
