// F1 in every window as a user presses it: the focused control's help context (or its nearest
// parent's) reaches the shared help; where none is given, the help's first page. The help box
// of this build speaks the user's language.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/shell/QtServices.h"

namespace qev::test {
namespace {

class ContextHelp : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    start();
  }
  void TearDown() override {
    testHooks().modal = nullptr;
    GuiFixture::TearDown();
  }
  // F1 with the focus on w, as the keyboard sends it.
  std::vector<int> f1(QWidget* w) {
    fakes.help.contexts.clear();
    w->setFocus(Qt::OtherFocusReason);
    press(w, Qt::Key_F1);
    return fakes.help.contexts;
  }
  static QWidget* windowNamed(Window w) {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == QLatin1String(nameOf(w)) && t->isVisible()) return t;
    return nullptr;
  }
};

// The contexts the windows give: 170 on the results window's print and OK buttons and size list,
// 120 on the design-method box, 1 on the project header, 410 in the plate dialog; 210 (the first
// page, as the Help menu) where the window gives none.
TEST_F(ContextHelp, F1InEveryWindowAsksForTheFocusedControlsContext) {
  struct Case {
    Window window;
    const char* control;  // empty: the window's first edit
    int context;
  };
  const Case cases[] = {
      {Window::frmErgebnis_neu, "lsbDuebelListe", 170},
      {Window::frmErgebnis_neu, "btDruck", 170},
      {Window::frmErgebnis_neu, "OKBtn", 170},
      {Window::frmErgebnis_neu, "btn_alle", 210},
      {Window::frmPreview, "zoomedit", 210},
      {Window::frmprojekt, "", 1},
      {Window::frmAbmessung, "edtx", 410},
      {Window::frmAnkerInfo, "cmbAnkerAuswahl", 210},
      {Window::AboutBox, "OKButton", 210},
      {Window::frmSondereinstellungen, "CheckBox1", 210},
  };
  state().var_Fd[1][1] = 6;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.window)) + " " + c.control);
    std::vector<int> asked;
    bool shown = false;
    testHooks().modal = [&](Window w) {
      QWidget* win = windowNamed(w);
      ASSERT_NE(win, nullptr) << nameOf(w);
      if (w == Window::frmErgebnis_neu && c.window == Window::frmPreview) {
        win->findChild<QPushButton*>("btDruck")->click();  // the preview opens from here
        return;
      }
      ASSERT_EQ(w, c.window);
      shown = true;
      QWidget* target = *c.control ? win->findChild<QWidget*>(c.control) : win->findChild<QLineEdit*>();
      ASSERT_NE(target, nullptr);
      asked = f1(target);
      EXPECT_TRUE(win->isVisible()) << "F1 leaves the window open";
    };
    switch (c.window) {
      case Window::frmErgebnis_neu:
      case Window::frmPreview:
        frmQev->btnBerechnung->click();
        break;
      default:
        frontEnd().open(c.window);
    }
    testHooks().modal = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked, std::vector<int>{c.context});
  }
}

TEST_F(ContextHelp, DesignAndMainWindowAskForTheirContexts) {
  EXPECT_EQ(f1(frmQev->cmb_CalcMeth), std::vector<int>{120});
  EXPECT_EQ(f1(frmQev->TreeView1), std::vector<int>{210});
  fakes.help.contexts.clear();
  frmHaupt->mHilfe->trigger();
  EXPECT_EQ(fakes.help.contexts, std::vector<int>{210});
}

// The box that stands for the help file names the file and the topic, in German and English.
TEST_F(ContextHelp, HelpBoxSpeaksTheUsersLanguage) {
  QtHelp help;
  Services s = services();
  s.help = &help;
  installServices(s);
  fakes.messages.expectBoxes = true;
  struct Case {
    int language;
    const char *text, *caption;
  };
  const Case cases[] = {
      {1, "Die Hilfe (borka-de.chm, Thema 120) ist in dieser Ausgabe nicht enthalten.", "Hilfe"},
      {2, "Help (borka-en.chm, topic 120) is not part of this edition.", "Help"},
  };
  for (const Case& c : cases) {
    frmHaupt->languageItemClick(c.language);
    fakes.messages.boxes.clear();
    frmQev->cmb_CalcMeth->setFocus();
    press(frmQev->cmb_CalcMeth, Qt::Key_F1);
    ASSERT_EQ(fakes.messages.boxes.size(), 1u) << c.language;
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(fakes.messages.boxes[0].text, c.text);
    EXPECT_EQ(fakes.messages.boxes[0].caption, c.caption);
  }
}

}  // namespace
}  // namespace qev::test
