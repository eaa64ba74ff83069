#pragma once
// What every input dialog shares: zoom, icon, keys, context help, no close box, the OK and
// Cancel captions and the shape of the OK and Cancel handlers.
//
// A dialog derives from DialogFrame, places its controls at their 100 % geometry (absolute
// positions, no layouts), binds its OK and Cancel buttons and calls FormCreate() at the end of
// its constructor. The frame then:
// - scales the dialog to the zoom `aufloesung` at creation and again on every show, always from
//   the 100 % geometry, so a zoom is applied once and never twice;
// - lets Enter move the focus to the next control (a focused push button clicks instead), so
//   Enter never confirms; types '.' and ',' both as the decimal separator of the number
//   format; Esc presses Cancel where the dialog has that switch; F1 asks the help for the
//   context of the focused control or its nearest parent that has one;
// - runs OK as convert, check (the first failing check stops it and the dialog stays open),
//   write back, close, refresh; and Cancel as restore, close, refresh. Before all of it, the
//   numbers typed into the fields are held against the range the program calculates: the
//   first beyond is named in its box, takes the focus, and nothing is converted;
// - refuses, when a field is left, a text that no conversion can take (no number, no whole
//   number, beyond the integer it is stored in) with that field's box, the focus back on it;
// - leaves the field a click on OK comes from when OK runs, not on the press (OK takes the focus
//   from Tab only): the field's exit runs first, and a box it shows or the focus it takes back
//   is all the click does: one mistake, one box, in whatever order the platform delivers the
//   press, the focus and the boxes.
#include <QDialog>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/FrontEnd.h"
#include "present/TypedBounds.h"

namespace qev {

class DialogFrame : public QDialog {
  Q_OBJECT
 public:
  struct Options {
    bool escCancels = true;  // Esc presses Cancel (not so in the masonry-edge dialog)
    bool mainIcon = true;    // the main window's icon (the base-material dialog keeps its own)
    int helpContext = 0;     // the form's own help context
  };

  DialogFrame(const char* name, Options options, QWidget* parent = nullptr);
  ~DialogFrame() override;

  // The help context of a control (0: none, its parent's counts).
  static void setHelpContext(QWidget* w, int context);
  // The context F1 asks for on w: its own or that of its nearest parent with one; 0 for none.
  int helpContextFor(const QWidget* w) const;

  // The zoom in percent to which the layout is scaled now.
  int appliedZoom() const { return appliedZoom_; }
  // True once OK has passed its checks and closed the dialog.
  bool confirmed() const { return confirmed_; }

  // The handlers of the two buttons (tests and the buttons' clicks call these).
  void okClick();
  void cancelClick();

  // Shows the dialog modally (through the test hook where a test drives it); true when OK
  // closed it.
  bool runModal(Window w);

  // The 100 % geometry of every control, then the given zoom (no effect when it is applied
  // already).
  void applyZoom(int percent);

 protected:
  // Call at the end of the derived constructor: zoom, icon, then createSteps().
  void FormCreate();
  // The two buttons: their clicks run okClick and cancelClick; captions from the language
  // table (lines 154 and 93); neither is a default button, so Enter never presses them; OK
  // takes the focus from Tab, never from the mouse.
  void bindButtons(QPushButton* ok, QPushButton* cancel);
  // Captions of OK and Cancel again (a language switch between two openings needs nothing
  // more: every dialog is created anew).
  void setButtonCaptions();

  // Steps of the dialog, in the order the frame calls them.
  virtual void createSteps() {}  // after the zoom at creation: captions, import
  virtual void showSteps() {}    // after the zoom on every show
  // OK 0: what is refused before anything is converted; false after its box. It holds the
  // typed values against their ranges (the first beyond takes the focus).
  virtual bool checkBeforeConversion();
  // The fields the conversion will read, as typed, with their ranges.
  virtual std::vector<present::TypedValue> typedValues() const { return {}; }
  // The focus on the field a box named (a dialog with pages shows the field's page first).
  virtual void focusField(const std::string& objectName);
  virtual void convertFields() {}              // OK 1: fields into the design state (may throw)
  virtual bool checkInputs() { return true; }  // OK 2: the checks in order; false stops OK
  virtual void writeBack() {}                  // OK 3: export and recompute
  virtual void refreshAfterOk() {}             // OK 5: after the close
  virtual void restoreCopies() {}              // Cancel: the copies back into the design state
  virtual void refreshAfterCancel() {}

  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void reject() override;

  // True while a field whose text was refused on leaving takes the focus back: the control
  // the focus was going to was never entered, so nothing is left and no exit runs.
  bool refocusing() const { return refocusing_; }

  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

 private:
  class AppFilter;
  bool frameFilter(QObject* o, QEvent* e);
  // Moves the focus from the field to OK, running its exit; false when an exit showed a box or
  // took the focus.
  bool leaveForOk();
  bool focusEvent(QWidget* w, QFocusEvent* e);
  void recordBaseGeometry();
  bool handleKey(QWidget* target, QKeyEvent* k);

  Options options_;
  int appliedZoom_ = 100;
  bool confirmed_ = false;
  bool restored_ = false;
  QSize baseSize_;
  AppFilter* appFilter_ = nullptr;
  bool refocusing_ = false;
};

}  // namespace qev
