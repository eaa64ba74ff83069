// The controls of the results window at their 100 % places.
#include <QFontMetrics>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "gui/results/ResultsWindow.h"
#include "gui/results/ScrollBars.h"
#include "gui/shell/Controls.h"
#include "gui/shell/Help.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmErgebnis_neu* frmErgebnis_neu = nullptr;

namespace {

// A control at its place at 100 %, which the zoom scales from.
template <class T>
T* make(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* c = gui::make<T>(parent, name, x, y, w, h);
  c->setProperty("qev100", QRect(x, y, w, h));
  return c;
}

QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = make<QLabel>(parent, name, x, y, w, h);
  l->setAlignment(align);
  return l;
}

// A sunken, right-aligned value box on white. No style sheet: one would keep the box from the
// window's font, and so from its zoom.
QLabel* valueBox(QWidget* parent, const char* name, int x, int y) {
  auto* l = label(parent, name, x, y, 44, 18, Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

// The sign between a value box and its limit, named after the box: the form's bold underlined
// "<" for ≤ until the model says otherwise.
QLabel* relation(QWidget* parent, const char* box, int x, int y) {
  auto* l = label(parent, "", x, y, 10, 18, Qt::AlignCenter);
  l->setObjectName(QString::fromStdString(uErgebnis::relationOf(box)));
  l->setProperty("qevRelation", true);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  gui::showRelation(*l, uErgebnis::kWithin);
  return l;
}

// The limit behind the sign, named after the box; shown, as the sign, only beside a value.
QLabel* limit(QWidget* parent, const char* box, int x, int y, const char* text) {
  auto* l = label(parent, "", x, y, 24, 18);
  l->setObjectName(QString::fromStdString(uErgebnis::limitOf(box)));
  l->setText(QString::fromStdString(DecimalText(text)));
  return l;
}

gui::TMarkImage* mark(QWidget* parent, const char* name, int x, int y) {
  return make<gui::TMarkImage>(parent, name, x, y, 20, 20);
}

// A control's place at the zoom, from its place at 100 %.
QRect scaledBase(const QWidget& c, int percent) {
  const QRect r = c.property("qev100").toRect();
  return {atZoom(r.x(), percent), atZoom(r.y(), percent), atZoom(r.width(), percent), atZoom(r.height(), percent)};
}

// The status panels from left to right, each with its value boxes.
struct StatusPanel {
  const char* panel;
  std::vector<const char*> boxes;
};
const StatusPanel kStatusPanels[] = {{"pn1", {"sctZugStatus1", "sctQuerStatus1", "sctInterStatus1"}},
                                     {"pn3", {"sctZugStatus3", "sctQuerStatus3", "sctInterStatus3"}},
                                     {"pn2", {"sctZugStatus2", "sctQuerStatus2", "sctInterStatus2"}},
                                     {"pn4", {"sctStatusStahl", "sctStatusBeton"}}};

// The width a value box needs for its text in font f: the text, the frame on both sides and the
// indent a framed label keeps on the side it is aligned to (half an "x").
int widthFor(const QLabel& box, const QFont& f) {
  const QFontMetrics fm(f);
  return fm.horizontalAdvance(box.text()) + 2 * box.frameWidth() + 2 * box.margin() + fm.horizontalAdvance('x') / 2;
}

}  // namespace

QWidget* TfrmErgebnis_neu::sheetTab(QTabWidget* pc, const char* tab, const char* image, const char* scroll) {
  auto* page = new QWidget;
  page->setObjectName(tab);
  auto* box = new QScrollArea(page);
  box->setObjectName(scroll ? scroll : (std::string(tab) + "_scroll").c_str());
  box->setGeometry(0, 0, 622, 340);
  box->setProperty("qev100", QRect(0, 0, 622, 340));
  box->setFrameShape(QFrame::NoFrame);
  scrolledSheet(box, image);
  pc->addTab(page, "");
  return page;
}

gui::TSheetImage* TfrmErgebnis_neu::sheetImage(QWidget* parent, const char* name) {
  auto* img = new gui::TSheetImage(parent);
  img->setObjectName(name);
  const uErgebnis::ImageSize size = uErgebnis::imageSize(name);
  img->setFixedSize(size.w, size.h);
  sheetImages[name] = img;
  return img;
}

gui::TSheetImage* TfrmErgebnis_neu::scrolledSheet(QScrollArea* box, const char* name) {
  gui::TSheetImage* img = sheetImage(nullptr, name);
  box->setWidget(img);
  return img;
}

void TfrmErgebnis_neu::build() {
  setObjectName("frmErgebnis_neu");
  resize(850, 625);
  QFont f("Liberation Sans");
  f.setPixelSize(11);
  setFont(f);

  // Left column.
  auto* Panel15 = make<QFrame>(this, "Panel15", 0, 0, 201, 600);
  rdgDuebelAnzeige = make<QGroupBox>(Panel15, "rdgDuebelAnzeige", 4, 2, 193, 70);
  btn_alle = make<QToolButton>(rdgDuebelAnzeige, "btn_alle", 8, 18, 177, 22);
  btn_gueltig = make<QToolButton>(rdgDuebelAnzeige, "btn_gueltig", 8, 42, 177, 22);
  for (QToolButton* b : {btn_alle, btn_gueltig}) b->setCheckable(true);
  lsbDuebelListe = make<QListWidget>(Panel15, "lsbDuebelListe", 4, 76, 193, 250);
  lsbDuebelListe->setMouseTracking(true);
  lsbDuebelListe->viewport()->installEventFilter(this);
  auto* Panel16 = make<QFrame>(Panel15, "Panel16", 4, 330, 193, 100);
  const std::pair<const char*, const char*> geo[] = {{"img_randstatus", "lblRandabstand"},
                                                     {"img_sctAchsStatus", "lblAchsabstand"},
                                                     {"img_sctDickeStatus", "lblBauteildicke"},
                                                     {"img_sctAnkerStatus", "lblAnkerplatte"}};
  for (int i = 0; i < 4; ++i) {
    label(Panel16, geo[i].second, 0, 2 + 24 * i, 160, 20, Qt::AlignRight | Qt::AlignVCenter);
    mark(Panel16, geo[i].first, 168, 2 + 24 * i);
  }
  gb_einwirkungen = make<QGroupBox>(Panel15, "gb_einwirkungen", 4, 434, 193, 96);
  const char* rows[3][3] = {{"lbl5", "img5a", "img5"}, {"lbl4", "img4a", "img4"}, {"lbl2", "img2a", "img2"}};
  for (int i = 0; i < 3; ++i) {
    label(gb_einwirkungen, rows[i][0], 8, 20 + 24 * i, 120, 20);
    mark(gb_einwirkungen, rows[i][1], 132, 20 + 24 * i);
    mark(gb_einwirkungen, rows[i][2], 160, 20 + 24 * i);
  }

  // The tabs.
  PageControl1 = make<QTabWidget>(this, "PageControl1", 205, 2, 641, 440);
  tb0_loads = new QWidget;
  tb0_loads->setObjectName("tb0_loads");
  auto* pnTB0oben = make<QFrame>(tb0_loads, "pnTB0oben", 0, 0, 632, 48);
  txtProdukt = label(pnTB0oben, "txtProdukt", 8, 2, 600, 18);
  txtProdukt->setStyleSheet("color: blue;");
  QFont pf("Liberation Sans");
  pf.setPixelSize(12);
  txtProdukt->setFont(pf);
  txtProdukt->setProperty("qev100font", 12);
  lblNachweis = label(pnTB0oben, "lblNachweis", 8, 24, 90, 18);
  QFont uf = lblNachweis->font();
  uf.setUnderline(true);
  lblNachweis->setFont(uf);
  auto* Panel9 = make<QFrame>(tb0_loads, "Panel9", 0, 48, 632, 118);
  lblZug = label(Panel9, "lblZug", 8, 30, 80, 18);
  auto* pnMehrfach = make<QFrame>(Panel9, "pnMehrfach", 0, 52, 90, 46);
  lblQuerzug = label(pnMehrfach, "lblQuerzug", 8, 0, 80, 18);
  lblInteraktion = label(pnMehrfach, "lblInteraktion", 8, 22, 80, 18);
  struct PanelNames {
    const char *pn, *icon, *heading, *zug, *zugMark, *sub, *quer, *querMark, *inter, *interMark;
  };
  const PanelNames panels[] = {
      {"pn1", "img1_auslastung", "lblAuslastung", "sctZugStatus1", "img_sctZugStatus1", "pn11", "sctQuerStatus1",
       "img_sctQuerStatus1", "sctInterStatus1", "img_sctInterStatus1"},
      {"pn3", "img3_auslastung", "StaticText17", "sctZugStatus3", "img_sctZugStatus3", "Panel11", "sctQuerStatus3",
       "img_sctQuerStatus3", "sctInterStatus3", "img_sctInterStatus3"},
      {"pn2", "img2_auslastung", "StaticText12", "sctZugStatus2", "img_sctZugStatus2", "pn21", "sctQuerStatus2",
       "img_sctQuerStatus2", "sctInterStatus2", "img_sctInterStatus2"}};
  for (int i = 0; i < 3; ++i) {
    const PanelNames& n = panels[i];
    auto* pn = make<QFrame>(Panel9, n.pn, 92 + 132 * i, 2, 128, 112);
    pn->setFrameShape(QFrame::StyledPanel);
    mark(pn, n.icon, 4, 4)->mark = 0;
    label(pn, n.heading, 28, 4, 96, 20);
    valueBox(pn, n.zug, 10, 28);
    relation(pn, n.zug, 56, 28);
    limit(pn, n.zug, 68, 28, "1.0");
    mark(pn, n.zugMark, 98, 27);
    // One pixel higher than the rows it holds, so that the shear mark is not cut at its top.
    auto* sub = make<QFrame>(pn, n.sub, 0, 49, 128, 47);
    valueBox(sub, n.quer, 10, 1);
    relation(sub, n.quer, 56, 1);
    limit(sub, n.quer, 68, 1, "1.0");
    mark(sub, n.querMark, 98, 0);
    valueBox(sub, n.inter, 10, 23);
    relation(sub, n.inter, 56, 23);
    limit(sub, n.inter, 68, 23, "1.2");
    mark(sub, n.interMark, 98, 22);
  }
  auto* pn4 = make<QFrame>(Panel9, "pn4", 92 + 132 * 3, 2, 140, 112);
  pn4->setFrameShape(QFrame::StyledPanel);
  mark(pn4, "img4_auslastung", 4, 4);
  label(pn4, "StaticText5", 28, 4, 100, 20);
  label(pn4, "lblStahlversagenDyn", 8, 26, 120, 14);
  valueBox(pn4, "sctStatusStahl", 10, 42);
  relation(pn4, "sctStatusStahl", 56, 42);
  limit(pn4, "sctStatusStahl", 68, 42, "1.0");
  mark(pn4, "img_StatusStahl", 98, 41);
  label(pn4, "lblBetonversagenDyn", 8, 64, 120, 14);
  valueBox(pn4, "sctStatusBeton", 10, 80);
  relation(pn4, "sctStatusBeton", 56, 80);
  limit(pn4, "sctStatusBeton", 68, 80, "1.0");
  mark(pn4, "img_StatusBeton", 98, 79);
  gb_schnittkraefte = make<QGroupBox>(tb0_loads, "gb_schnittkraefte", 0, 168, 632, 244);
  auto* pnImage2 = make<QFrame>(gb_schnittkraefte, "pnImage2", 6, 18, 98, 98);
  make<QLabel>(pnImage2, "Image2", 0, 0, 98, 98);
  auto* ScrollBox3 = make<QScrollArea>(gb_schnittkraefte, "ScrollBox3", 110, 16, 518, 224);
  scrolledSheet(ScrollBox3, "img_schnittkraefte");
  PageControl1->addTab(tb0_loads, "");

  auto subTabs = [&](const char* tab, const char* pcName, QWidget*& page) {
    page = new QWidget;
    page->setObjectName(tab);
    auto* pc = make<QTabWidget>(page, pcName, 0, 0, 632, 410);
    PageControl1->addTab(page, "");
    return pc;
  };
  pc1_standard = subTabs("tb1_standard", "pc1_standard", tb1_standard);
  sheetTab(pc1_standard, "TabSheet2", "img_zug");
  sheetTab(pc1_standard, "TabSheet3", "img_quer");
  sheetTab(pc1_standard, "TabSheet4", "img_interaktion", "ScrollBox4");
  sheetTab(pc1_standard, "TabSheet6", "img_mehrfach");
  // The category panels of masonry, over the tension, shear and interaction images.
  auto group = [&](const char* tab, const char* name, std::initializer_list<std::pair<const char*, const char*>> cps) {
    QWidget* page = pc1_standard->findChild<QWidget*>(tab);
    auto* area = make<QScrollArea>(page, name, 0, 0, 622, 340);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* inner = new QWidget;
    // No margins at the sides: the widest panel (598) then fits beside the scroll bar.
    auto* lay = new QVBoxLayout(inner);
    lay->setContentsMargins(0, 2, 0, 2);
    for (const auto& [cp, image] : cps) {
      auto* box = new QGroupBox(inner);
      box->setObjectName(cp);
      auto* bl = new QVBoxLayout(box);
      bl->setContentsMargins(0, 4, 0, 4);
      bl->addWidget(sheetImage(box, image));
      lay->addWidget(box);
    }
    lay->addStretch(1);
    area->setWidget(inner);
    area->hide();
  };
  group("TabSheet2", "cpgZug",
        {{"cp_StahlZug", "imgStahlZug"},
         {"cp_Herausziehen", "imgHerausziehen"},
         {"cp_AusbruchMWEinzel", "imgAusbruchMW1"},
         {"cp_AusbruchMWGruppe", "imgAusbruchMW2"},
         {"cp_HerausziehenStein", "imgHerausziehenStein"}});
  group("TabSheet3", "cpgQuer",
        {{"cp_StahlQuerzug", "imgStahlQuer1"},
         {"cp_StahlQuerzugHebel", "imgStahlQuer2"},
         {"cp_SteinversagenEinzel", "imgSteinversagen1"},
         {"cp_SteinversagenGruppe", "imgSteinversagen2"},
         {"cp_KantenbruchLinksEinzel", "imgKanteLi1"},
         {"cp_KantenbruchLinksGruppe", "imgKanteLi2"},
         {"cp_KantenbruchRechtsEinzel", "imgKanteRe1"},
         {"cp_KantenbruchRechtsGruppe", "imgKanteRe2"},
         {"cp_HinausschiebenStein", "imgHinausschiebenStein"}});
  group("TabSheet4", "cpgInteraktion", {{"cp_interaktion", "imgInteraktion"}});
  pc5_seismic = subTabs("tb5_seismic", "pc5_seismic", tb5_seismic);
  sheetTab(pc5_seismic, "TabSheet35", "img_zug_seis");
  sheetTab(pc5_seismic, "TabSheet36", "img_quer_seis");
  sheetTab(pc5_seismic, "TabSheet37", "img_interaktion_seis");
  pc7_fire = subTabs("tb7_fire", "pc7_fire", tb7_fire);
  sheetTab(pc7_fire, "TabSheet7", "img_zug_fi");
  sheetTab(pc7_fire, "TabSheet8", "img_quer_fi");
  sheetTab(pc7_fire, "TabSheet9", "img_interaktion_fi", "ScrollBox5");
  sheetTab(pc7_fire, "TabSheet10", "img_mehrfach_fi");
  pc3_dynamic = subTabs("tb3_dynamic", "pc3_dynamic", tb3_dynamic);
  sheetTab(pc3_dynamic, "TabSheet11", "img_stahl_dyn", "ScrollBox1");
  {
    auto* page = new QWidget;
    page->setObjectName("TabSheet12");
    sheetImage(page, "img_beton_dyn")->move(0, 0);
    auto* box = make<QScrollArea>(page, "ScrollBox2", 0, 92, 622, 290);
    scrolledSheet(box, "img_beton_auslastung_dyn");
    pc3_dynamic->addTab(page, "");
  }
  pc4_kkw = subTabs("tb4_kkw", "pc4_kkw", tb4_kkw);
  sheetTab(pc4_kkw, "TabSheet14", "img_zug_kkw");
  sheetTab(pc4_kkw, "TabSheet15", "img_quer_kkw");
  sheetTab(pc4_kkw, "TabSheet16", "img_interaktion_kkw");

  // Bottom.
  auto* pnMitteUnten = make<QFrame>(this, "pnMitteUnten", 205, 444, 641, 156);
  Fehler_memo1 = make<QPlainTextEdit>(pnMitteUnten, "Fehler_memo1", 0, 0, 641, 81);
  Fehler_memo1->setReadOnly(true);
  Fehler_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Fehler_memo1->setFont(f);
  Label86 = label(pnMitteUnten, "Label86", 0, 86, 400, 18);
  Label86->setText("ACHTUNG Zugelassene Lasten werden angezeigt!!!");
  // Bold by its font, not the style sheet: a font of the style sheet's would not follow the zoom.
  Label86->setStyleSheet("color: red;");
  QFont bold = Label86->font();
  bold.setBold(true);
  Label86->setFont(bold);
  btDruck = make<QPushButton>(pnMitteUnten, "btDruck", 440, 112, 96, 28);
  OKBtn = make<QPushButton>(pnMitteUnten, "OKBtn", 542, 112, 96, 28);
  OKBtn->setDefault(true);
  for (QWidget* w :
       {static_cast<QWidget*>(btDruck), static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(lsbDuebelListe)})
    gui::setHelpContext(w, 170);
  StatusBar1 = make<QStatusBar>(this, "StatusBar1", 0, 603, 850, 22);
  StatusBar1->setSizeGripEnabled(false);
  // Every control keeps its 100 % place, and one with a font of its own its size, from which
  // each scaling starts.
  for (QWidget* c : findChildren<QWidget*>()) {
    if (!c->property("qev100").isValid()) c->setProperty("qev100", c->geometry());
    if (c->testAttribute(Qt::WA_SetFont) && !c->property("qev100font").isValid())
      c->setProperty("qev100font", c->font().pixelSize());
  }
  gui::useSheetScrollBars(this);
}

void TfrmErgebnis_neu::scaleTo(int percent) {
  if (percent <= 0) percent = 100;
  zoom_ = percent;
  if (!isMaximized() && !isMinimized()) resize(designWidth(percent), atZoom(625, percent));
  layOut(fittingPercent());
}

int TfrmErgebnis_neu::designWidth(int percent) { return static_cast<int>(Round(percent * 850 / 100.0)); }

// The zoom, or where the room is smaller than the form at the zoom (a work area too small for
// it), the largest percentage at which the whole form fits: the sheets keep their size and
// scroll in their smaller boxes, the notes and the buttons stay in sight.
int TfrmErgebnis_neu::percentWithin(const QSize& room) const {
  constexpr int smallest = 50;
  int p = zoom_;
  while (p > smallest && (designWidth(p) > room.width() || atZoom(625, p) > room.height())) --p;
  return p;
}

int TfrmErgebnis_neu::fittingPercent() const { return percentWithin(size()); }

QSize TfrmErgebnis_neu::sizeWithin(const QSize& room) const {
  const int p = percentWithin(room);
  return {designWidth(p), atZoom(625, p)};
}

void TfrmErgebnis_neu::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  layOut(fittingPercent());
}

void TfrmErgebnis_neu::layOut(int percent) {
  if (percent == scaledPercent_) return;
  for (QWidget* c : findChildren<QWidget*>()) {
    if (c->parentWidget() && qobject_cast<QScrollArea*>(c->parentWidget()->parentWidget())) continue;
    if (!c->property("qev100").isValid()) continue;
    c->setGeometry(scaledBase(*c, percent));
    if (const int px = c->property("qev100font").toInt(); px > 0) {
      QFont f = c->font();
      f.setPixelSize(atZoom(px, percent));
      c->setFont(f);
    }
  }
  QFont f = font();
  f.setPixelSize(atZoom(11, percent));
  setFont(f);
  scaledPercent_ = percent;
  fitValueBoxes();
}

// A value box is as wide as the form draws it unless its text needs more. Then its panel widens
// by as much, its boxes with it, the sign, limit and mark beside them move right, and the panels
// to its right make room, first from their own places, then side by side. Only where even that
// leaves the row (three panels of values from 10^11 up) are the widest boxes held to the room
// there is, and show their text in a smaller font. Everything is laid out again from the 100 % places, so the
// zoom and the next size start from the form.
void TfrmErgebnis_neu::fitValueBoxes() {
  const int pc = scaledPercent_;
  struct Row {
    QWidget* panel;
    std::vector<QLabel*> boxes;
    QRect base;
    int boxWidth, need = 0, extra = 0, x = 0;
  };
  std::vector<Row> rows;
  for (const StatusPanel& p : kStatusPanels) {
    auto* panel = findChild<QWidget*>(p.panel);
    std::vector<QLabel*> boxes;
    for (const char* b : p.boxes) boxes.push_back(findChild<QLabel*>(b));
    Row r{panel, boxes, scaledBase(*panel, pc), scaledBase(*boxes.front(), pc).width()};
    for (QLabel* b : boxes)
      if (b->isVisibleTo(panel)) r.need = std::max(r.need, widthFor(*b, font()) - r.boxWidth);
    if (panel->isHidden()) r.need = 0;
    rows.push_back(r);
  }
  const int left = rows.front().base.x(), right = rows.back().base.x() + rows.back().base.width(), gap = atZoom(4, pc);
  // The right end of the row, the panels placed from their own places or side by side.
  auto place = [&](bool sideBySide) {
    int end = left - gap;
    for (Row& r : rows) {
      if (r.panel->isHidden()) {
        r.x = r.base.x();
        continue;
      }
      r.x = sideBySide ? end + gap : std::max(r.base.x(), end + gap);
      end = r.x + r.base.width() + r.extra;
    }
    return end;
  };
  int cap = 0;
  for (const Row& r : rows) cap = std::max(cap, r.need);
  auto hold = [&](int c) {
    for (Row& r : rows) r.extra = std::min(r.need, c);
  };
  hold(cap);
  if (place(false) > right)
    while (place(true) > right && cap > 0) hold(--cap);
  for (Row& r : rows) {
    r.panel->setGeometry(r.x, r.base.y(), r.base.width() + r.extra, r.base.height());
    // The boxes stand at the same x in the panel and in its sub-panel, which starts at its left.
    const QRect box = scaledBase(*r.boxes.front(), pc);
    const int boxRight = box.x() + box.width();
    for (QWidget* c : r.panel->findChildren<QWidget*>()) {
      const QRect b = scaledBase(*c, pc);
      if (b.x() >= boxRight)
        c->setGeometry(b.translated(r.extra, 0));
      else if (b.x() + b.width() >= boxRight)
        c->setGeometry(b.adjusted(0, 0, r.extra, 0));
    }
    for (QLabel* b : r.boxes) {
      QFont f = font();
      while (widthFor(*b, f) > r.boxWidth + r.extra && f.pixelSize() > 1) f.setPixelSize(f.pixelSize() - 1);
      b->setFont(f);
    }
  }
}

}  // namespace qev
