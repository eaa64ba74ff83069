// The project header dialog with the texts of a loaded design longer than its fields' limits:
// shown whole, kept whole by OK, and typing never makes them longer.
#include <QApplication>
#include <QKeyEvent>

#include "gui/DialogFixture.h"
#include "gui/dialogs/frmprojekt/ProjectHeader.h"

namespace qev::test {
namespace {

class ProjectHeader : public DialogFixture {
 protected:
  // Opens the dialog as the tool bar and the project menu do; act plays its user. True when OK
  // closed it.
  bool throughTheDialog(const std::function<void(Tfrmprojekt&)>& act) {
    return open(Window::frmprojekt, [&](QDialog& d) { act(static_cast<Tfrmprojekt&>(d)); });
  }
  // Keys as the user types them into the field with the focus.
  static void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
  }
  static void type(QWidget* w, const QString& text) {
    for (const QChar c : text) press(w, 0, QString(c));
  }
};

// Of 60 and 120 characters, with umlauts (more bytes than characters); the limits are 45 and 90.
const QString number = QString("Projekt Ä-").repeated(6);
const QString remark = QString("Bemerkung ß ").repeated(10);

TEST_F(ProjectHeader, ALoadedTextLongerThanItsFieldIsShownWholeAndKeptByAnUntouchedOk) {
  ASSERT_EQ(number.size(), 60);
  ASSERT_EQ(remark.size(), 120);
  DesignState& s = state();
  s.BearbNr = number.toStdString();
  s.BemBauVor = remark.toStdString();
  s.BauVorH = "Lagerhalle Nord";
  EXPECT_TRUE(throughTheDialog([](Tfrmprojekt& d) {
    EXPECT_EQ(d.Edit1->text().toStdString(), number.toStdString());
    EXPECT_EQ(d.Memo1->text().toStdString(), remark.toStdString());
    d.OKBtn->click();
  }));
  EXPECT_EQ(s.BearbNr, number.toStdString());
  EXPECT_EQ(s.BemBauVor, remark.toStdString());
  EXPECT_EQ(s.BauVorH, "Lagerhalle Nord");
}

// Typing into a text longer than its limit: at its end nothing is added, what is deleted cannot
// be typed back, and a text typed anew stops at the limit. A short field keeps its limit.
TEST_F(ProjectHeader, TypingNeverMakesATextLongerThanItsLimitOrAnOverlongTextLonger) {
  struct Field {
    const char* name;
    int limit;
    QString afterEnd;   // "xy" typed at the end of the loaded text
    QString afterBack;  // then Backspace and "xy" again
  };
  DesignState& s = state();
  s.BearbNr = number.toStdString();
  s.BemBauVor = remark.toStdString();
  s.BauVorH = "Halle";
  std::vector<QString> typed;
  EXPECT_TRUE(throughTheDialog([&](Tfrmprojekt& d) {
    for (const Field& f : {Field{"Edit1", 45, number, number.chopped(1)}, Field{"Memo1", 90, remark, remark.chopped(1)},
                           Field{"Edit2", 65, "Hallexy", "Hallexxy"}}) {
      SCOPED_TRACE(f.name);
      auto* e = d.findChild<QLineEdit*>(f.name);
      ASSERT_NE(e, nullptr);
      e->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), e);
      press(e, Qt::Key_End);
      type(e, "xy");
      EXPECT_EQ(e->text().toStdString(), f.afterEnd.toStdString());
      press(e, Qt::Key_Backspace);
      type(e, "xy");
      EXPECT_EQ(e->text().toStdString(), f.afterBack.toStdString());
      // All of it replaced: the new text goes up to the field's limit and no further.
      press(e, Qt::Key_A, {}, Qt::ControlModifier);
      type(e, QString("n").repeated(f.limit + 5));
      EXPECT_EQ(e->text().size(), f.limit);
      typed.push_back(e->text());
    }
    d.OKBtn->click();
  }));
  ASSERT_EQ(typed.size(), 3u);
  EXPECT_EQ(s.BearbNr, typed[0].toStdString());
  EXPECT_EQ(s.BemBauVor, typed[1].toStdString());
  EXPECT_EQ(s.BauVorH, typed[2].toStdString());
}

}  // namespace
}  // namespace qev::test
