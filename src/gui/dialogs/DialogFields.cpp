#include "gui/dialogs/DialogFields.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "gui/shell/EventGuard.h"
#include "platform/Services.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::gui {

void TEdit::setValue(double v, const QString& shown) {
  setText(shown);
  givenText_ = shown;
  givenValue_ = v;
  hasValue_ = true;
}

double TEdit::value() const {
  if (hasValue_ && text() == givenText_) return givenValue_;
  return StrToFloat(text().toStdString());
}

void TEdit::keyPressEvent(QKeyEvent* e) {
  const QString typed = e->text();
  if (maxTyped_ > 0 && !typed.isEmpty() && typed.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
    const qsizetype after = text().size() - selectedText().size() + typed.size();
    if (after > maxTyped_) return;
  }
  QLineEdit::keyPressEvent(e);
}

namespace {
class ExitFilter : public QObject {
 public:
  ExitFilter(QWidget* w, QWidget* skipTo, std::function<void()> check)
      : QObject(w), skipTo_(skipTo), check_(std::move(check)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusOut || busy_) return false;
    // The focus has moved on already: Cancel must close without a check.
    if (QApplication::focusWidget() == skipTo_) return false;
    auto* fe = static_cast<QFocusEvent*>(e);
    if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason) return false;
    busy_ = true;
    // A field that holds no number ends in the general error box, never in the event loop.
    gui::guarded(check_);
    busy_ = false;
    return false;
  }

 private:
  QWidget* skipTo_;
  std::function<void()> check_;
  bool busy_ = false;
};
}  // namespace

void onExit(QWidget* w, QWidget* skipTo, std::function<void()> check) {
  w->installEventFilter(new ExitFilter(w, skipTo, std::move(check)));
}

void dialogError(const std::string& text) {
  DesignState& s = state();
  s.titel = uSprache::getText(280);
  s.meldtext = text;
  services().messages->show(BoxKind::Error, s.meldtext, s.titel);
}

bool exitNonNegative(TEdit* e) {
  if (e->text().trimmed().isEmpty()) e->setText("0");
  double v = 0;
  if (TryStrToFloat(e->text().toStdString(), v) && v >= 0) return true;
  dialogError(uSprache::getText(208));
  e->setFocus(Qt::OtherFocusReason);
  return false;
}

present::TypedValue typed(const QLineEdit* e, const std::string& symbol, double lo, double hi,
                          const std::string& unit) {
  return {e->objectName().toStdString(), symbol, e->text().toStdString(), lo, hi, unit};
}

int lengthCap() { return present::fieldCap(0, uTest::kMaxLength); }

bool typable(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

namespace {
// Lines the dialogs show whose text the current table may lack, and the dialogs' own line
// of the same meaning.
struct Own {
  int line, own;
};
constexpr Own kOwn[] = {
    {194, 1350},  {517, 1351},  {518, 1352},  {519, 1353},  {520, 1354},  {521, 1355},  {522, 1356},
    {613, 1357},  {803, 1358},  {804, 1359},  {805, 1360},  {1032, 1361}, {1033, 1362}, {1034, 1363},
    {1066, 1364}, {1067, 1365}, {1101, 1366}, {1102, 1367}, {1103, 1368}, {125, 1369},  {138, 1370},
    {196, 1371},  {298, 1372},  {299, 1373},  {663, 1374},  {836, 1375},  {837, 1376},  {838, 1377},
    {873, 1378},  {912, 1379},  {913, 1380},  {1031, 1381}, {1035, 1382}, {1107, 1383},
};
}  // namespace

std::string T(int n) {
  std::string t = uSprache::getText(n);
  if (!t.empty()) return t;
  for (const Own& o : kOwn)
    if (o.line == n) return uSprache::getText(o.own);
  return t;
}

std::string Topt(int n) {
  std::string t = T(n);
  return t == "#" ? std::string() : t;
}

QString QT(int n) { return QString::fromStdString(T(n)); }

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  if (w < 0) w = l->fontMetrics().horizontalAdvance(text) + 4;
  l->setGeometry(x, y, w, h);
  return l;
}

TEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int maxLength, const QString& text) {
  auto* e = new TEdit(parent);
  e->setObjectName(name);
  e->setMaxTyped(maxLength);
  e->setText(text);
  e->setGeometry(x, y, w, 21);
  return e;
}

QPushButton* pushButton(QWidget* parent, const char* name, int x, int y) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setGeometry(x, y, 85, 25);
  return b;
}

void lengthRows(QWidget* parent, const RowColumn& at, std::initializer_list<LengthRow> rows) {
  for (const LengthRow& r : rows) {
    *r.name = label(parent, r.nameId, r.caption, at.nameX, r.y + 3, at.nameWidth);
    *r.edit = edit(parent, r.editId, at.editX, r.y, at.editWidth, lengthCap());
    *r.unit = label(parent, r.unitId, "mm", at.unitX, r.y + 3, 30);
  }
}

void tabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace qev::gui

#include "gui/design/DesignWindow.h"
#include "gui/design/Display.h"

namespace qev::gui {

void showRows(std::initializer_list<ShownRow> rows) {
  for (const ShownRow& r : rows) {
    const bool on = frmQev ? !(frmQev->*r.design)->isHidden() : r.fallback;
    r.name->setVisible(on);
    r.edit->setVisible(on);
    r.unit->setVisible(on);
  }
}

StateCopy::StateCopy() : saved_(std::make_unique<DesignState>(state())) {}
StateCopy::~StateCopy() = default;
void StateCopy::restore() const { state() = *saved_; }

void edgesInStep() {
  DesignState& s = state();
  if (!frmQev) {
    s.RandLinks = s.cx1 > 0;
    s.RandRechts = s.cx2 > 0;
    s.RandOben = s.cy1 > 0;
    s.RandUnten = s.cy2 > 0;
    s.RandTyp = int(s.RandLinks) + int(s.RandRechts) + int(s.RandOben) + int(s.RandUnten);
    return;
  }
  frmQev->btnRandLinks->setChecked(s.cx1 > 0);
  frmQev->btnRandRechts->setChecked(s.cx2 > 0);
  frmQev->btnRandOben->setChecked(s.cy1 > 0);
  frmQev->btnRandUnten->setChecked(s.cy2 > 0);
  frmQev->display().switchRand();
}

}  // namespace qev::gui
