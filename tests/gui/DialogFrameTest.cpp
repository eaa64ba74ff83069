// The frame every input dialog shares: keys, zoom, help, OK and Cancel.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"
#include "state/Numbers.h"

namespace qev::test {

namespace {

// A dialog of two edits in a group, a check box and the two buttons; it records the frame's
// calls of its steps.
class ProbeDialog : public DialogFrame {
 public:
  explicit ProbeDialog(Options o = {}) : DialogFrame("ProbeDialog", o) {
    resize(300, 200);
    group = new QGroupBox(this);
    group->setObjectName("group");
    group->setGeometry(8, 8, 200, 100);
    setHelpContext(group, 510);
    edtA = new QLineEdit(group);
    edtA->setObjectName("edtA");
    edtA->setGeometry(10, 20, 80, 21);
    edtB = new QLineEdit(group);
    edtB->setObjectName("edtB");
    edtB->setGeometry(10, 50, 80, 21);
    setHelpContext(edtB, 140);
    ckb = new QCheckBox(this);
    ckb->setObjectName("ckb");
    ckb->setGeometry(8, 120, 100, 17);
    ok = new QPushButton(this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(120, 160, 75, 25);
    cancel = new QPushButton(this);
    cancel->setObjectName("CancelBtn");
    cancel->setGeometry(200, 160, 75, 25);
    bindButtons(ok, cancel);
    FormCreate();
  }
  std::vector<std::string> calls;
  bool pass = true;
  QGroupBox* group;
  QLineEdit *edtA, *edtB;
  QCheckBox* ckb;
  QPushButton *ok, *cancel;

 protected:
  void createSteps() override { calls.push_back("create"); }
  void showSteps() override { calls.push_back("show"); }
  void convertFields() override { calls.push_back("convert"); }
  bool checkInputs() override {
    calls.push_back("check");
    return pass;
  }
  void writeBack() override { calls.push_back(isVisible() ? "write open" : "write closed"); }
  void refreshAfterOk() override { calls.push_back(isVisible() ? "refresh open" : "refresh closed"); }
  void restoreCopies() override { calls.push_back("restore"); }
};

using Calls = std::vector<std::string>;

}  // namespace

using DialogFrameTest = GuiFixture;

TEST_F(DialogFrameTest, EnterMovesTheFocusAndNeverClosesTheDialog) {
  ProbeDialog d;
  d.show();
  d.edtA->setFocus();
  press(d.edtA, Qt::Key_Return, "\r");
  EXPECT_EQ(d.focusWidget(), d.edtB);
  press(d.edtB, Qt::Key_Enter, "\r");
  EXPECT_EQ(d.focusWidget(), d.ckb);
  // The OK button is next in the tab order: Enter only moves onto it.
  press(d.ckb, Qt::Key_Return, "\r");
  EXPECT_EQ(d.focusWidget(), d.ok);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.calls, (Calls{"create", "show"}));
  // Enter on the focused button is its click.
  press(d.ok, Qt::Key_Return, "\r");
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.confirmed());
}

TEST_F(DialogFrameTest, PointAndCommaBothTypeTheDecimalSeparator) {
  struct Case {
    char separator;
    const char *typed, *shown;
  };
  for (const Case c : {Case{',', "2.5", "2,5"}, Case{',', "2,5", "2,5"}, Case{'.', "2,5", "2.5"},
                       Case{'.', "2.5", "2.5"}, Case{',', "1.2,3", "1,2,3"}}) {
    SetDecimalSeparator(c.separator);
    ProbeDialog d;
    d.show();
    d.edtA->setFocus();
    type(d.edtA, c.typed);
    EXPECT_EQ(d.edtA->text().toStdString(), c.shown) << c.typed << " with '" << c.separator << "'";
  }
}

TEST_F(DialogFrameTest, EscPressesCancelWhereTheDialogHasTheSwitch) {
  {
    ProbeDialog d;
    d.show();
    d.edtA->setFocus();
    press(d.edtA, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.calls, (Calls{"create", "show", "restore"}));
  }
  {
    ProbeDialog d({.escCancels = false});
    d.show();
    d.edtA->setFocus();
    press(d.edtA, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.calls, (Calls{"create", "show"}));
    d.cancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.calls, (Calls{"create", "show", "restore"}));
  }
}

TEST_F(DialogFrameTest, F1AsksForTheContextOfTheFocusedControlOrItsNearestParent) {
  start();  // through the main window's help, as the program does
  ProbeDialog d({.helpContext = 100});
  d.show();
  struct Case {
    QWidget* focused;
    int context;
  };
  for (const Case c : {Case{d.edtB, 140}, Case{d.edtA, 510}, Case{d.ckb, 100}}) {
    fakes.help.contexts.clear();
    c.focused->setFocus();
    press(c.focused, Qt::Key_F1);
    EXPECT_EQ(fakes.help.contexts, std::vector<int>{c.context}) << c.focused->objectName().toStdString();
  }
  EXPECT_TRUE(d.isVisible());
}

TEST_F(DialogFrameTest, ZoomIsAppliedOnceAtCreationAndAgainOnlyWhenItChanged) {
  state().aufloesung = 125;
  ProbeDialog d;
  // 125 % of the 100 % geometry (10, 50, 80, 21), rounded: 12.5 -> 13, 62.5 -> 63, 100, 26.25 -> 26.
  EXPECT_EQ(d.edtB->geometry(), QRect(13, 63, 100, 26));
  EXPECT_EQ(d.size(), QSize(375, 250));
  EXPECT_EQ(d.appliedZoom(), 125);
  d.show();  // 125 / 125: nothing moves
  EXPECT_EQ(d.edtB->geometry(), QRect(13, 63, 100, 26));
  EXPECT_EQ(d.font().pixelSize(), 14);  // 11 px * 1.25 = 13.75
  d.hide();
  state().aufloesung = 150;
  d.show();
  // From the 100 % geometry again, not 125 % scaled by 150 / 125.
  EXPECT_EQ(d.edtB->geometry(), QRect(15, 75, 120, 32));
  d.hide();
  state().aufloesung = 100;
  d.show();
  EXPECT_EQ(d.edtB->geometry(), QRect(10, 50, 80, 21));
  EXPECT_EQ(d.size(), QSize(300, 200));
}

TEST_F(DialogFrameTest, OkConvertsChecksWritesBackClosesAndRefreshesInThatOrder) {
  ProbeDialog d;
  d.pass = false;
  d.show();
  d.ok->click();
  // The failing check stops OK: nothing is written back and the dialog stays open.
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.confirmed());
  EXPECT_EQ(d.calls, (Calls{"create", "show", "convert", "check"}));
  d.pass = true;
  d.ok->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.calls, (Calls{"create", "show", "convert", "check", "convert", "check", "write open", "refresh closed"}));
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A click on OK leaves the field that has the focus before anything else: the field's exit runs
// (also one the dialog defers past the focus change), and when it shows a box or keeps the
// focus, that is all the click does. A field left by Tab has had its exit already, also when the
// click comes before that exit has run.
TEST_F(DialogFrameTest, AClickOnOkRunsTheExitOfTheFieldFirstAndEndsThereWhenItRefuses) {
  struct Case {
    const char* what;
    bool deferred;  // the dialog posts its exit to run after the focus change
    bool box, keepsFocus, tabbedToOk;
  };
  const Calls closed{"create", "show", "exit", "convert", "check", "write open", "refresh closed"};
  const Calls refused{"create", "show", "exit"};
  fakes.messages.expectBoxes = true;
  for (const Case c :
       {Case{"passes", false, false, false, false}, Case{"passes, deferred", true, false, false, false},
        Case{"box", false, true, false, false}, Case{"box and focus back, deferred", true, true, true, false},
        Case{"focus back, no box", false, false, true, false}, Case{"passed on Tab to OK", false, false, false, true},
        Case{"box on Tab to OK, deferred past the click", true, true, true, true},
        Case{"focus back on Tab to OK, no box, deferred past the click", true, false, true, true}}) {
    SCOPED_TRACE(c.what);
    fakes.messages.boxes.clear();
    ProbeDialog d;
    const std::function<void()> exit = [&] {
      d.calls.push_back("exit");
      if (c.box) services().messages->show(BoxKind::Error, "refused", "Fehler");
      if (c.keepsFocus) d.edtA->setFocus(Qt::OtherFocusReason);
    };
    gui::onExit(d.edtA, d.cancel, c.deferred ? [&] { QTimer::singleShot(0, &d, exit); } : exit);
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.edtA->setFocus();
    type(d.edtA, "5");
    if (c.tabbedToOk) d.ok->setFocus(Qt::TabFocusReason);
    d.ok->click();
    const bool closes = !c.box && !c.keepsFocus;
    EXPECT_EQ(d.calls, closes ? closed : refused);
    EXPECT_EQ(fakes.messages.boxes.size(), c.box ? 1u : 0u);
    EXPECT_EQ(d.isVisible(), !closes);
    if (!closes) {
      EXPECT_EQ(d.focusWidget(), c.keepsFocus ? static_cast<QWidget*>(d.edtA) : d.ok);
    }
  }
}

TEST_F(DialogFrameTest, TheOkAndCancelCaptionsComeFromTheLanguageTable) {
  ProbeDialog d;
  EXPECT_EQ(d.ok->text().toStdString(), uSprache::getText(154));
  EXPECT_EQ(d.cancel->text().toStdString(), uSprache::getText(93));
  EXPECT_EQ(d.cancel->text(), "Abbrechen");
  EXPECT_FALSE(d.ok->isDefault() || d.ok->autoDefault() || d.cancel->autoDefault());
  // No close box: the dialog ends through its buttons only.
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(DialogFrameTest, AModalDialogIsDrivenThroughTheTestHookAndAnswersWhetherOkClosedIt) {
  ProbeDialog d;
  std::vector<Window> driven;
  testHooks().modal = [&](Window w) {
    driven.push_back(w);
    EXPECT_TRUE(d.isVisible());
    d.ok->click();
  };
  EXPECT_TRUE(d.runModal(Window::frmUntergrund_neu));
  EXPECT_EQ(driven, std::vector<Window>{Window::frmUntergrund_neu});
  // Left open by the test: it ends as Cancel does.
  ProbeDialog e;
  testHooks().modal = [](Window) {};
  EXPECT_FALSE(e.runModal(Window::frmUntergrund_neu));
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.calls, (Calls{"create", "show", "restore"}));
}

}  // namespace qev::test
