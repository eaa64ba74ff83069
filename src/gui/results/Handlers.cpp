// The results window's handlers and the showing of its model on the controls.
#include <cxxabi.h>

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolTip>
#include <memory>
#include <typeinfo>

#include "gui/results/ResultsWindow.h"
#include "gui/results/SmallPlate.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/FramePlacement.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "gui/shell/Zoom.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

namespace {

using gui::q;

QIcon kindIcon(int index) {
  QPixmap pm(18, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  gui::paintKindIcon(p, pm.rect(), index);
  return QIcon(pm);
}

// The tab widget a page belongs to, or nullptr.
QTabWidget* tabWidgetOf(QWidget* page) {
  if (!page || !page->parentWidget()) return nullptr;
  if (!qobject_cast<QStackedWidget*>(page->parentWidget())) return nullptr;
  return qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
}

std::string className(const std::exception& e) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && n ? n.get() : typeid(e).name();
}

}  // namespace

TfrmErgebnis_neu::TfrmErgebnis_neu(QWidget* parent) : QDialog(parent) {
  build();
  frmErgebnis_neu = this;
  // The form is drawn for 100 %; the zoom in force is applied once here, its height included.
  if (model.frmErgebnis_neu_aufloesung != 100) scaleTo(model.frmErgebnis_neu_aufloesung);
  const int icons[] = {uErgebnis::iconOverview, uErgebnis::iconStatic,  uErgebnis::iconSeismic,
                       uErgebnis::iconFire,     uErgebnis::iconFatigue, uErgebnis::iconKKW};
  for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabIcon(i, kindIcon(icons[i]));
  PageControl1->setIconSize(QSize(18, 20));
  auto guard = [this](void (TfrmErgebnis_neu::*h)()) {
    return [this, h] { gui::guarded([this, h] { (this->*h)(); }); };
  };
  connect(btn_gueltig, &QToolButton::clicked, this, guard(&TfrmErgebnis_neu::btn_gueltigClick));
  connect(btn_alle, &QToolButton::clicked, this, guard(&TfrmErgebnis_neu::btn_alleClick));
  connect(lsbDuebelListe, &QListWidget::currentRowChanged, this, guard(&TfrmErgebnis_neu::lsbDuebelListeClick));
  connect(PageControl1, &QTabWidget::currentChanged, this, guard(&TfrmErgebnis_neu::PageControl1Change));
  connect(btDruck, &QPushButton::clicked, this, guard(&TfrmErgebnis_neu::btDruckClick));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmErgebnis_neu::~TfrmErgebnis_neu() {
  if (frmErgebnis_neu == this) frmErgebnis_neu = nullptr;
}

void TfrmErgebnis_neu::FormShow() {
  const int z = zoomPercent();
  // The zoom as it is now, with the window's width Round(z * 850 / 100) in its normal state.
  scaleTo(z);
  if (frmHaupt) setWindowIcon(frmHaupt->windowIcon());
  model.FormShow();
  if (auto* Image2 = findChild<QLabel*>("Image2")) gui::drawSmallPlate(*Image2);
  zeigen();
}

void TfrmErgebnis_neu::zeigen() {
  showing_ = true;
  setWindowTitle(q(model.Caption));
  for (const auto& [name, c] : model.controls) {
    QWidget* w = findChild<QWidget*>(q(name));
    if (!w) continue;
    if (QTabWidget* tw = tabWidgetOf(w)) {
      const int i = tw->indexOf(w);
      tw->setTabVisible(i, c.visible);
      if (tw != PageControl1) tw->setTabText(i, q(c.text));
      continue;
    }
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    if (auto* m = qobject_cast<gui::TMarkImage*>(w)) {
      m->mark = c.image;
      m->icon = c.icon;
      m->update();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->property("qevRelation").toBool())
        gui::showRelation(*l, c.text);
      else if (name != "Image2")
        l->setText(q(c.text));
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, QColor(c.color.r, c.color.g, c.color.b));
      l->setPalette(p);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      g->setTitle(q(c.text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setText(q(c.text));
      if (b->isCheckable()) b->setChecked(c.down);
    } else if (auto* s = qobject_cast<QStatusBar*>(w)) {
      s->showMessage(q(c.text));
    }
  }
  lsbDuebelListe->blockSignals(true);
  lsbDuebelListe->clear();
  for (const auto& e : model.lsbDuebelListe) lsbDuebelListe->addItem(q(e));
  lsbDuebelListe->setCurrentRow(model.ItemIndex);
  lsbDuebelListe->blockSignals(false);
  PageControl1->blockSignals(true);
  if (QWidget* page = PageControl1->findChild<QWidget*>(q(model.ActivePage))) PageControl1->setCurrentWidget(page);
  PageControl1->blockSignals(false);
  QStringList lines;
  for (const auto& l : model.Fehler_memo1) lines << q(l);
  Fehler_memo1->setPlainText(lines.join('\n'));
  Fehler_memo1->setVerticalScrollBarPolicy(model.Fehler_memo1ScrollBar ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
  Fehler_memo1->moveCursor(QTextCursor::Start);
  for (const auto& [name, canvas] : model.images) {
    auto it = sheetImages.find(name);
    if (it == sheetImages.end()) continue;
    it->second->canvas = &canvas;
    if (canvas.width() > 0 && canvas.height() > 0) it->second->setFixedSize(canvas.width(), canvas.height());
    it->second->update();
  }
  fitValueBoxes();
  showing_ = false;
}

void TfrmErgebnis_neu::btn_gueltigClick() {
  model.btn_gueltigClick();
  zeigen();
}

void TfrmErgebnis_neu::btn_alleClick() {
  model.btn_alleClick();
  zeigen();
}

void TfrmErgebnis_neu::lsbDuebelListeClick() {
  if (showing_) return;
  // An error while the overview is rebuilt is shown and the window stays open.
  try {
    model.lsbDuebelListeClick(lsbDuebelListe->currentRow());
  } catch (const std::exception& e) {
    services().messages->show(BoxKind::Error, className(e) + " error raised, with message : " + e.what(),
                              uSprache::getText(280));
  }
  zeigen();
}

void TfrmErgebnis_neu::PageControl1Change() {
  if (showing_) return;
  QWidget* page = PageControl1->currentWidget();
  model.PageControl1Change(page ? page->objectName().toStdString() : "tb0_loads");
  zeigen();
}

void TfrmErgebnis_neu::btDruckClick() {
  // The preview and its PDF draw without a printer driver; only printing from the preview
  // needs one, so the missing printer no longer keeps the preview shut.
  model.btDruckClick(true);
  // "Beenden" in the preview leads back to the design window.
  if (model.Beendet) {
    reject();
    return;
  }
  zeigen();
}

bool TfrmErgebnis_neu::eventFilter(QObject* o, QEvent* e) {
  if (o == lsbDuebelListe->viewport() && e->type() == QEvent::MouseMove) {
    const auto* me = static_cast<QMouseEvent*>(e);
    QListWidgetItem* item = lsbDuebelListe->itemAt(me->position().toPoint());
    const QString hint = q(model.lsbDuebelListeHint(item ? lsbDuebelListe->row(item) : -1));
    if (hint != lsbDuebelListe->toolTip()) {
      QToolTip::hideText();
      lsbDuebelListe->setToolTip(hint);
    }
  }
  return QDialog::eventFilter(o, e);
}

namespace gui {

void showRelation(QLabel& l, const std::string& sign) {
  const bool within = sign != uErgebnis::kBeyond;
  l.setText(within ? "<" : ">");
  QFont f = l.font();
  f.setUnderline(within);
  l.setFont(f);
}

TfrmErgebnis_neu* createResultsWindow() {
  auto* w = new TfrmErgebnis_neu(frmHaupt);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->FormShow();
  // Centred on the main window, its frame inside the work area; where the form at the zoom is
  // larger, the window is as large as the work area lets it be and the form fits itself in.
  gui::placeFrame(*w, [w](const QMargins& m) {
    const QSize client = w->sizeWithin(gui::screenMetrics().workArea.size().shrunkBy(m));
    return gui::centredFrame(client, m, frmHaupt ? frmHaupt->frameGeometry() : gui::screenMetrics().workArea);
  });
  return w;
}

bool showResultsWindow(bool testlauf) {
  std::unique_ptr<TfrmErgebnis_neu> w(createResultsWindow());
  if (testlauf) return false;
  if (const auto& user = testHooks().modal) {
    w->show();
    user(Window::frmErgebnis_neu);
    const bool ok = w->result() == QDialog::Accepted;
    w->hide();
    return ok;
  }
  return w->exec() == QDialog::Accepted;
}

}  // namespace gui
}  // namespace qev
