#include "gui/dialogs/frmprojekt/ProjectHeader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "gui/shell/EventGuard.h"
#include "gui/shell/Help.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "present/Settings.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Resets.h"

namespace qev {

Tfrmprojekt* frmprojekt = nullptr;
int frmprojekt_aufloesung = 100;

namespace {
using gui::L;
using gui::q;
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

constexpr const char* limitProperty = "typingLimit";

// Shows a text of the design whole, however long; typing stops at the field's limit.
void showWhole(QLineEdit* e, const std::string& text) {
  const QString t = q(text);
  e->setMaxLength(std::max(e->property(limitProperty).toInt(), static_cast<int>(t.size())));
  e->setText(t);
}

// Day numbers count from 30 December 1899.
const QDate dayZero(1899, 12, 30);

QDate today() {
  const int d = services().clock->todayYYYYMMDD();
  const QDate t(d / 10000, d / 100 % 100, d % 100);
  return t.isValid() ? t : QDate::currentDate();
}
}  // namespace

Tfrmprojekt::Tfrmprojekt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmprojekt");
  gui::setHelpContext(this, 1);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(9);
  setFont(f);
  frmprojekt_aufloesung = state().aufloesung;
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  auto edit = [this](const char* name, int limit) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setProperty(limitProperty, limit);
    e->setMaxLength(limit);
    // A text longer than the limit (from a file) may only get shorter: what is removed of it
    // cannot be typed again.
    connect(e, &QLineEdit::textEdited, e, [e, limit] {
      if (e->maxLength() > limit) e->setMaxLength(std::max(limit, static_cast<int>(e->text().size())));
    });
    return e;
  };
  Label1 = label("Label1");
  Label6 = label("Label6");
  Label2 = label("Label2");
  TntLabel1 = label("TntLabel1");
  Label3 = label("Label3");
  Label4 = label("Label4");
  Label5 = label("Label5");
  Edit1 = edit("Edit1", 45);
  Edit2 = edit("Edit2", 65);
  TntEdit1 = edit("TntEdit1", 65);
  Memo1 = edit("Memo1", 90);
  Edit4 = edit("Edit4", 45);
  Edit5 = edit("Edit5", 45);
  DateTimePicker1 = new QDateEdit(this);
  DateTimePicker1->setObjectName("DateTimePicker1");
  DateTimePicker1->setCalendarPopup(true);
  DateTimePicker1->setDisplayFormat("dd.MM.yyyy");
  OKBtn = new QPushButton(this);
  OKBtn->setObjectName("OKBtn");
  CancelBtn = new QPushButton(this);
  CancelBtn->setObjectName("CancelBtn");
  OKBtn->setAutoDefault(false);
  CancelBtn->setAutoDefault(false);

  auto* g = new QGridLayout;
  g->addWidget(Label1, 0, 0);
  g->addWidget(Edit1, 0, 1);
  g->addWidget(Label6, 0, 2);
  g->addWidget(DateTimePicker1, 0, 3);
  int row = 1;
  for (auto [l, e] :
       {std::pair{Label2, Edit2}, {TntLabel1, TntEdit1}, {Label3, Memo1}, {Label4, Edit4}, {Label5, Edit5}}) {
    g->addWidget(l, row, 0);
    g->addWidget(e, row++, 1, 1, 3);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* v = new QVBoxLayout(this);
  v->addLayout(g);
  v->addLayout(buttons);
  resize(569, 258);

  connect(OKBtn, &QPushButton::clicked, this, [this] { gui::guarded([this] { OKBtnClick(); }); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

Tfrmprojekt::~Tfrmprojekt() {
  if (frmprojekt == this) frmprojekt = nullptr;
}

void Tfrmprojekt::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  gui::guarded([this] { FormShow(); });
}

void Tfrmprojekt::FormShow() {
  DesignState& st = state();
  frmprojekt_aufloesung = st.aufloesung;
  // The user's own lines, whatever the loaded design holds ("*" before the first OK).
  uSteuerung::getProjektDaten();
  setWindowTitle(L(14));
  Label1->setText(L(114));
  Label2->setText(L(115));
  Label3->setText(L(116));
  Label4->setText(L(117));
  Label5->setText(L(118));
  Label6->setText(L(119));
  TntLabel1->setText(L(120));
  OKBtn->setText(L(154));
  CancelBtn->setText(L(93));
  showWhole(Edit1, st.BearbNr);
  showWhole(Edit2, st.BauVorH);
  showWhole(Memo1, st.BemBauVor);
  showWhole(Edit4, st.IngB1);
  showWhole(Edit5, st.IngB2);
  showWhole(TntEdit1, st.PosText);
  DateTimePicker1->setDate(today());
  DateTimePicker1->setEnabled(true);
  Memo1->setEnabled(true);
}

void Tfrmprojekt::OKBtnClick() {
  DesignState& st = state();
  st.BearbNr = s(Edit1);
  st.BauVorH = s(Edit2);
  st.PosText = s(TntEdit1);
  st.BemBauVor = s(Memo1);
  st.IngB1 = s(Edit4);
  st.IngB2 = s(Edit5);
  const qint64 day = dayZero.daysTo(DateTimePicker1->date());
  if (day < std::numeric_limits<int>::min() || day > std::numeric_limits<int>::max()) throw std::range_error("Datum");
  st.Datum = static_cast<int>(day);
  // Written through a temporary file; a folder that cannot be made skips the file silently.
  uSprache::KopfSichern();
  accept();
}

bool Tfrmprojekt::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();  // Enter moves on as Tab does; it never confirms
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

namespace gui {

bool showProjektDialog(QWidget* parent) {
  if (!frmprojekt) frmprojekt = new Tfrmprojekt(frmHaupt);
  QWidget* centre = frmHaupt ? static_cast<QWidget*>(frmHaupt) : parent;
  if (centre) frmprojekt->move(centre->geometry().center() - frmprojekt->rect().center());
  if (const auto& user = testHooks().modal) {
    // A test acts as the user; a dialog it leaves open ends as Cancel.
    frmprojekt->setResult(QDialog::Rejected);
    frmprojekt->show();
    user(Window::frmprojekt);
    const bool ok = frmprojekt->result() == QDialog::Accepted && !frmprojekt->isVisible();
    if (frmprojekt->isVisible()) frmprojekt->reject();
    return ok;
  }
  return frmprojekt->exec() == QDialog::Accepted;
}

}  // namespace gui

}  // namespace qev
