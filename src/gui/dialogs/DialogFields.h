#pragma once
// Pieces the plate, edge and stand-off dialogs share: an edit that limits typing the way the
// dialogs expect, number fields that keep the design's exact value until the user changes
// them, the exit check of an edit, the dialogs' error box and their language lines, their rows
// of a label, an edit and a unit, their buttons and tab order.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "present/TypedBounds.h"
#include "run/InputChecks.h"

class QWidget;

namespace qev {
class TfrmQev;
}

namespace qev::gui {

// An edit whose maximum length limits what the user types, never a text the program puts
// into it (a longer value is shown whole). Its number keeps the value it was given while the
// text stays the text it was given, so confirming an untouched field writes back exactly
// what the design held, not its rounded display.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  void setMaxTyped(int n) { maxTyped_ = n; }
  int maxTyped() const { return maxTyped_; }
  // Shows shown and remembers v as the field's exact value.
  void setValue(double v, const QString& shown);
  // The exact value while the text is unchanged, else the typed number (the conversion
  // error on a text that is not a number).
  double value() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int maxTyped_ = 0;
  QString givenText_;
  double givenValue_ = 0;
  bool hasValue_ = false;
};

// Runs check when the focus leaves w, except when it goes to skipTo (the Cancel button).
void onExit(QWidget* w, QWidget* skipTo, std::function<void()> check);

// The error box of the dialogs: caption line 280, the text, error icon; the caption and the
// text are kept in titel and meldtext as the boxes of the checks do.
void dialogError(const std::string& text);
// Empty text becomes "0"; a negative number or a text that is no number shows the error box
// of line 208 and puts the focus back. True when the field holds a number of 0 or more.
bool exitNonNegative(TEdit* e);

// A field as typed with the range OK holds it against: a length within 0 to kMaxLength mm by
// default.
present::TypedValue typed(const QLineEdit* e, const std::string& symbol, double lo = 0, double hi = uTest::kMaxLength,
                          const std::string& unit = "mm");
// Whether the user can type into the field: it and its panels are shown and it is enabled.
bool typable(const QWidget* w);

// What a length field holds: every value of 0 to kMaxLength mm with the decimals the program
// keeps.
int lengthCap();

// A line of the language table for the dialogs; where the current table has no text for
// it, the dialogs' own line of the same meaning.
std::string T(int n);
// Line n, or nothing when the table marks it as unused ("#").
std::string Topt(int n);
QString QT(int n);

// A label at a fixed 100 % position.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = -1, int h = 16);
TEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int maxLength, const QString& text = "0");
// An OK or Cancel button (85 x 25) at a fixed 100 % position.
QPushButton* pushButton(QWidget* parent, const char* name, int x, int y);

// Where a column of value rows stands at 100 %: the name label, the edit, the unit label.
struct RowColumn {
  int nameX, nameWidth, editX, editWidth, unitX;
};
// A row of a length: its name label with the caption, its edit and "mm", the edit's top at y and
// the labels on its text line. The three controls go into the dialog's members.
struct LengthRow {
  QLabel** name;
  TEdit** edit;
  QLabel** unit;
  const char *nameId, *editId, *unitId, *caption;
  int y;
};
void lengthRows(QWidget* parent, const RowColumn& at, std::initializer_list<LengthRow> rows);

// A row shown exactly when the design window shows its value label (its edge or dimension
// applies); when the design window does not exist, when fallback holds.
struct ShownRow {
  QLabel* name;
  TEdit* edit;
  QLabel* unit;
  QLabel* TfrmQev::*design;
  bool fallback;
};
void showRows(std::initializer_list<ShownRow> rows);

// The tab order of the controls as they are listed.
void tabOrder(const std::vector<QWidget*>& order);

}  // namespace qev::gui

#include <memory>

namespace qev {
struct DesignState;
}

namespace qev::gui {

// The whole design state as a dialog found it, so that Cancel leaves the design exactly as
// it was, whatever the dialog, its exit handlers or a refused OK had already written.
class StateCopy {
 public:
  StateCopy();
  ~StateCopy();
  void restore() const;

 private:
  std::unique_ptr<DesignState> saved_;
};

// After the edge dialogs have written the edge distances: an edge exists exactly when its
// distance is above 0, its button on the design window says so, and RandTyp counts the
// edges (the shear edge checks take psi_s,V as 1 below two edges).
void edgesInStep();

}  // namespace qev::gui
