#pragma once
// Pieces the plate, edge and stand-off dialogs share: an edit that limits typing the way the
// dialogs expect, number fields that keep the design's exact value until the user changes
// them, the exit check of an edit, the dialogs' error box and their language lines.
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

#include "present/TypedBounds.h"
#include "run/InputChecks.h"

class QWidget;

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

// True when the design window shows that value label (its edge or dimension applies); when
// the design window does not exist, fallback.
bool designLabelShown(QLabel* l, bool fallback);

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
