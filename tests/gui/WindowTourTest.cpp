// A tour of every window in English with a design entered, as a user opens them: the main
// and design window, each input dialog, the results window with its tabs and sheets, the
// sketch viewer, the report preview, the project header, the anchor information, the about
// box, the internal settings and the message boxes met on the way. In each the test checks
// what a reader sees: no visible caption empty, no German left, no text wider than its
// control. With QEV_TOUR_DIR set, every window is also saved there as a picture.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>
#include <set>
#include <sstream>

#include "gui/DialogFixture.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/QtServices.h"
#include "platform/Services.h"

namespace qev::test {
namespace {

// Words that only a German text holds (whole words, as written).
const QStringList& germanWords() {
  static const QStringList w{"und",         "oder",        "nicht",        "keine",      "mit",           "der",
                             "die",         "das",         "des",          "ein",        "eine",          "Abbrechen",
                             "Schließen",   "Hilfe",       "Datei",        "Speichern",  "Drucken",       "Bemessung",
                             "Berechnung",  "Einwirkung",  "Einwirkungen", "Untergrund", "Beton",         "Mauerwerk",
                             "Randabstand", "Ankerplatte", "Platte",       "Lasten",     "Werte",         "Ergebnis",
                             "Ergebnisse",  "Bauteil",     "Stein",        "Zulassung",  "Einstellungen", "Seite",
                             "Dübel",       "Anker",       "Bohrloch",     "gerissen",   "ungerissen",    "Achsabstand",
                             "Nachweis",    "Versagen",    "Stahl",        "Verbund",    "Zuglast",       "Querlast",
                             "Abstand",     "Dicke",       "Höhe",         "Breite",     "Länge",         "Vorschau",
                             "Eingabe",     "Auswahl",     "Hinweis",      "Hinweise",   "Fehler",        "Bild"};
  return w;
}

// The German in a text: its umlauts and sharp s, and the German words it holds. The maker's
// street is a name and stays as it is.
QString german(QString text) {
  text.remove(QStringLiteral("Industriestraße"));
  static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
  static const QRegularExpression word(QStringLiteral("\\b(%1)\\b").arg(germanWords().join('|')));
  if (auto m = umlaut.match(text); m.hasMatch()) return m.captured();
  if (auto m = word.match(text); m.hasMatch()) return m.captured();
  return {};
}

QString plain(const QString& t) {
  if (!Qt::mightBeRichText(t)) return t;
  QTextDocument d;
  d.setHtml(t);
  return d.toPlainText();
}

// The width a single-line text needs in the font of w.
int advance(const QWidget* w, const QString& t) {
  int most = 0;
  for (const QString& line : t.split('\n')) most = std::max(most, w->fontMetrics().horizontalAdvance(line));
  return most;
}

// What a reader of window top finds wrong, one line each.
std::string faults(QWidget& top, const std::set<QString>& mayBeEmpty, bool germanAllowed) {
  std::ostringstream o;
  auto where = [&](const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
  };
  auto seen = [&](QWidget* w) { return w == &top || w->isVisibleTo(&top); };
  auto germanIn = [&](const QWidget* w, const QString& t) {
    const QString g = germanAllowed ? QString() : german(t);
    if (!g.isEmpty())
      o << where(w).toStdString() << ": German \"" << g.toStdString() << "\" in \"" << t.left(120).toStdString()
        << "\"\n";
  };
  germanIn(&top, top.windowTitle());
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!seen(w) || w->width() <= 0) continue;
    const QString name = where(w);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const bool picture = !l->pixmap().isNull() || !l->picture().isNull() || l->movie();
      const QString t = plain(l->text());
      if (picture) continue;
      if (t.trimmed().isEmpty()) {
        if (!mayBeEmpty.count(name)) o << name.toStdString() << ": empty label\n";
        continue;
      }
      germanIn(l, t);
      // The internal settings' folders are the user's paths, as long as they are.
      if (name == "lb_datei" || name == "lb_TestlaufOrdner") continue;
      const QRect r = l->contentsRect();
      if (l->wordWrap()) {
        if (l->heightForWidth(r.width()) > r.height() + 1)
          o << name.toStdString() << ": \"" << t.toStdString() << "\" needs " << l->heightForWidth(r.width())
            << " px height, has " << r.height() << "\n";
      } else {
        const int need = advance(l, t) + 2 * l->margin() + (l->indent() > 0 ? l->indent() : 0);
        if (need > r.width() + 1)
          o << name.toStdString() << ": \"" << t.toStdString() << "\" needs " << need << " px, has " << r.width()
            << "\n";
        const int lines = static_cast<int>(t.count('\n')) + 1;
        if (lines * l->fontMetrics().height() > r.height() + 2)
          o << name.toStdString() << ": \"" << t.toStdString() << "\" needs " << lines * l->fontMetrics().height()
            << " px height, has " << r.height() << "\n";
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      auto* tool = qobject_cast<QToolButton*>(b);
      // A tool button that shows its icon only keeps its text for the menu and the hint.
      if (tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
      const QString t = b->text();
      if (t.trimmed().isEmpty()) {
        if (b->icon().isNull() && !mayBeEmpty.count(name) && !qobject_cast<QToolButton*>(b) && b->width() > 24)
          o << name.toStdString() << ": empty button\n";
        continue;
      }
      germanIn(b, t);
      const QString shown = QString(t).remove('&');
      int need = advance(b, shown);
      if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
        need = b->sizeHint().width() - 1;
      else if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
      if (need > b->width())
        o << name.toStdString() << ": \"" << shown.toStdString() << "\" needs " << need << " px, has " << b->width()
          << "\n";
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (!g->title().isEmpty()) {
        germanIn(g, g->title());
        if (advance(g, g->title()) + 12 > g->width())
          o << name.toStdString() << ": title \"" << g->title().toStdString() << "\" wider than its box\n";
      }
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) germanIn(tabs, tabs->tabText(i));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) germanIn(c, c->itemText(i));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) germanIn(list, list->item(i)->text());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (QTreeWidgetItemIterator it(tree); *it; ++it) germanIn(tree, (*it)->text(0));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
      for (const QString& line : e->toPlainText().split('\n')) germanIn(e, line);
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
      for (const QString& line : e->toPlainText().split('\n')) germanIn(e, line);
    }
  }
  return o.str();
}

}  // namespace

class WindowTour : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    expectBoxes();
    language(2);
    // Places that are empty by design: the main window's message panel of the status bar, the
    // design window's line for a kind of action without its own text, the results window's
    // rows of actions that the design does not have, the preview's signature picture (none
    // chosen), the results window's small plate picture, which is not drawn yet, the second
    // caption lines of the anchor information's approval marks, the about box's sixth contact
    // line and the internal settings' test-run folder before one is chosen. The internal
    // settings are the maker's own window, captioned in German in every language.
    mayBeEmpty = {"StatusPanel1", "lb_einwirkung", "lbl2",       "lbl4",     "lbl5",   "lb_picSignatur",
                  "Image2",       "lbl_eta2",      "lbl_zivil2", "lbl_vds2", "Label9", "lb_TestlaufOrdner"};
    testHooks().modal = [this](Window w) {
      QWidget* d = dialog(w);
      if (!d)
        for (QWidget* t : QApplication::topLevelWidgets())
          if (t->objectName() == QLatin1String(nameOf(w)) && t->isVisible()) d = t;
      ASSERT_NE(d, nullptr) << nameOf(w);
      QApplication::processEvents();
      ++opened[w];
      auto it = users.find(w);
      if (it != users.end()) {
        it->second(*d);
      } else {
        look(*d, nameOf(w));
        if (auto* dlg = qobject_cast<QDialog*>(d)) dlg->reject();
      }
    };
  }
  void TearDown() override {
    testHooks().modal = nullptr;
    DialogFixture::TearDown();
  }

  // Checks the window as it is shown now (and each page of its tabs), and takes its picture.
  void look(QWidget& w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_EQ(faults(w, mayBeEmpty, name == "frmSondereinstellungen"), "") << name;
    const QByteArray dir = qgetenv("QEV_TOUR_DIR");
    if (!dir.isEmpty()) {
      QDir().mkpath(QString::fromUtf8(dir));
      w.grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
    }
    ++looked;
  }
  // Every page of every tab row in window top (within the part within), the rows inside a page too.
  void lookAtTabs(QWidget& top, const std::string& name) { lookAtTabs(top, top, name); }
  void lookAtTabs(QWidget& top, QWidget& within, const std::string& name) {
    for (QTabWidget* tabs : within.findChildren<QTabWidget*>()) {
      // Only the outermost rows here; the inner ones with their page.
      bool inner = false;
      for (QWidget* p = tabs->parentWidget(); p && p != &within; p = p->parentWidget())
        inner = inner || qobject_cast<QTabWidget*>(p);
      if (inner || !tabs->isVisibleTo(&top)) continue;
      const int was = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
        tabs->setCurrentIndex(i);
        const std::string page = name + "-" + tabs->widget(i)->objectName().toStdString();
        look(top, page);
        lookAtTabs(top, *tabs->widget(i), page);
      }
      tabs->setCurrentIndex(was);
    }
  }

  // The message boxes met so far, shown as the program shows them, and checked.
  void lookAtBoxes(const std::string& prefix) {
    int n = 0;
    for (const Box& b : boxes()) {
      // Icon and buttons as the program's own boxes have them.
      const auto [icon, buttons] = [&]() -> std::pair<QMessageBox::Icon, QMessageBox::StandardButtons> {
        switch (b.kind) {
          case BoxKind::Error:
            return {QMessageBox::Critical, QMessageBox::Ok};
          case BoxKind::Information:
            return {QMessageBox::Information, QMessageBox::Ok};
          case BoxKind::Note:
            return {QMessageBox::NoIcon, QMessageBox::Ok};
          case BoxKind::Warning:
            return {QMessageBox::Warning, QMessageBox::Ok};
          case BoxKind::Question:
            return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
          case BoxKind::SaveQuestion:
            return {QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
          case BoxKind::Confirm:
            break;
        }
        return {QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel};
      }();
      EXPECT_FALSE(b.text.empty()) << prefix;
      QMessageBox box(icon, QString::fromStdString(b.caption), QString::fromStdString(b.text), buttons, frmHaupt);
      box.show();
      look(box, prefix + "-box" + std::to_string(++n));
      box.close();
    }
    boxes().clear();
  }

  std::map<Window, std::function<void(QWidget&)>> users;
  std::map<Window, int> opened;
  std::set<QString> mayBeEmpty;
  int looked = 0;
};

TEST_F(WindowTour, ConcreteDesignEveryWindowInEnglish) {
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  // The result button before any load is entered: the box that asks for one.
  frmQev->btnBerechnung->click();
  EXPECT_FALSE(boxes().empty());
  frmQev->btnRandLinks->click();
  // Each input dialog is looked at as it opens, then given the road's values and confirmed.
  auto fill = [this](const char* name, std::function<void(QDialog&)> act) {
    return [this, name, act](QWidget& w) {
      auto& d = static_cast<QDialog&>(w);
      look(d, name);
      lookAtTabs(d, name);
      act(d);
    };
  };
  users[Window::frmUntergrund_neu] = fill("frmUntergrund_neu-concrete", [](QDialog& d) {
    auto* b = control<QComboBox>(d, "cmbBeton");
    b->setCurrentIndex(3);
    emit b->activated(3);
    click(d, "rdbGerissen");
    click(d, "BitBtn1");
  });
  frmQev->btnUntergrund->click();
  users[Window::frmAbmessung] = fill("frmAbmessung", [this](QDialog& d) {
    const std::size_t before = boxes().size();
    enter(d, "edtx", "0", "edty");  // refused with a box
    EXPECT_EQ(boxes().size(), before + 1);
    enter(d, "edtx", "250", "edty");
    enter(d, "edty", "220", "BitBtn1");
    click(d, "BitBtn1");
  });
  frmQev->btnAbmessung->click();
  users[Window::frmRandabstand] = fill("frmRandabstand", [](QDialog& d) {
    enter(d, "edtd", "250", "edtcx1");
    enter(d, "edtcx1", "180", "BitBtn1");
    click(d, "BitBtn1");
  });
  frmQev->btnRandabstand->click();
  users[Window::frmAbstandsmontage2] = fill("frmAbstandsmontage2", [](QDialog& d) {
    enter(d, "edt_t", "15", "BitBtn1");
    click(d, "BitBtn1");
  });
  frmQev->btnAbstandsmontage->click();
  users[Window::frmEinwirkung_neu] = fill("frmEinwirkung_neu", [](QDialog& d) {
    enter(d, "edtNsd1", "12", "edtVxSd1");
    enter(d, "edtVxSd1", "4,5", "BitBtn1");
    click(d, "BitBtn1");
  });
  frmQev->TntBitBtn1->click();
  EXPECT_EQ(state().cx1, 180);
  EXPECT_EQ(state().var_Fd[1][2], 4.5);
  frmHaupt->resize(1280, 800);
  look(*frmHaupt, "frmHaupt");
  lookAtBoxes("inputs");

  // The result, each tab and sheet of the results window, and every page of the preview.
  users[Window::frmErgebnis_neu] = [this](QWidget& d) {
    auto& w = static_cast<TfrmErgebnis_neu&>(d);
    w.btn_gueltig->click();
    w.lsbDuebelListe->setCurrentRow(w.lsbDuebelListe->count() - 1);
    look(w, "frmErgebnis_neu");
    lookAtTabs(w, "frmErgebnis_neu");
    w.PageControl1->setCurrentWidget(w.tb0_loads);
    w.btDruck->click();
    w.reject();
  };
  users[Window::frmPreview] = [this](QWidget& d) {
    auto& p = static_cast<TfrmPreview&>(d);
    for (int page = 1; page <= p.pageCount(); ++page) {
      p.showPage(page);
      look(p, "frmPreview-page" + std::to_string(page));
    }
    p.CancelBtn->click();
  };
  frmQev->btnBerechnung->click();
  EXPECT_EQ(opened[Window::frmPreview], 1);

  // The windows of the main window's buttons and menu, and the sketch viewer.
  frmHaupt->btnProjekt->click();
  frmHaupt->btnkennwerte->click();
  frmHaupt->mInfoeber->trigger();
  frmHaupt->btnsondereinstellung->click();
  frontEnd().open(Window::frmPaint);
  for (Window w :
       {Window::frmprojekt, Window::frmAnkerInfo, Window::AboutBox, Window::frmSondereinstellungen, Window::frmPaint})
    EXPECT_EQ(opened[w], 1) << nameOf(w);
  gui::createAnkeranordnung();
  frmAnkeranordnung->FormShow();
  frmAnkeranordnung->show();
  look(*frmAnkeranordnung, "frmAnkeranordnung");
  frmAnkeranordnung->hide();
  // A file that is no design, opened from the tool bar.
  const std::string junk = tmp.path().toStdString() + "/junk.BO1";
  std::ofstream(junk) << "no design";
  fakes.files.openAnswers = {junk};
  fakes.messages.answers = {BoxAnswer::No};  // the design is not saved first
  frmHaupt->btnoeffnen->click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes().back().kind, BoxKind::Error);
  EXPECT_EQ(state().x, 250) << "the design stays";
  lookAtBoxes("windows");
  // The help box of this build, as F1 in the design window shows it.
  QtHelp help;
  Services withHelp = services();
  withHelp.help = &help;
  installServices(withHelp);
  frmQev->cmb_CalcMeth->setFocus();
  press(frmQev->cmb_CalcMeth, Qt::Key_F1);
  ASSERT_EQ(boxes().size(), 1u);
  lookAtBoxes("help");
  EXPECT_GT(looked, 20);
}

TEST_F(WindowTour, MasonryDesignEveryInputDialogInEnglish) {
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  masonry();
  for (QTreeWidgetItemIterator it(frmQev->TreeView1); *it; ++it)
    if ((*it)->childCount() == 0) {
      frmQev->TreeView1->setCurrentItem(*it);
      break;
    }
  auto fill = [this](const char* name, std::function<void(QDialog&)> act) {
    return [this, name, act](QWidget& w) {
      auto& d = static_cast<QDialog&>(w);
      look(d, name);
      act(d);
    };
  };
  users[Window::frmUntergrund_neu] = fill("frmUntergrund_neu-masonry", [this](QDialog& d) {
    auto* unit = control<QComboBox>(d, "cmbMauerwerk");
    unit->setCurrentIndex(4);
    emit unit->activated(4);
    look(d, "frmUntergrund_neu-masonry-brick");
    click(d, "BitBtn1");
  });
  frmQev->btnUntergrund->click();
  users[Window::frmRandMW] = fill("frmRandMW", [](QDialog& d) {
    enter(d, "edtcx1", "250", "edtcx2");
    click(d, "btOK");
  });
  frmQev->btnRandabstand->click();
  users[Window::frmAbstandsmontage] = fill("frmAbstandsmontage", [](QDialog& d) {
    click(d, "rb_ohneZw");
    enter(d, "edt_t", "12", "BitBtn1");
    click(d, "BitBtn1");
  });
  frmQev->btnAbstandsmontage->click();
  users[Window::frmEinwirkung_neu] = fill("frmEinwirkung_neu-masonry", [](QDialog& d) {
    enter(d, "edtNsd1", "1,5", "edtVxSd1");
    click(d, "BitBtn1");
  });
  frmQev->TntBitBtn1->click();
  for (Window w : {Window::frmUntergrund_neu, Window::frmRandMW, Window::frmAbstandsmontage, Window::frmEinwirkung_neu})
    EXPECT_EQ(opened[w], 1) << nameOf(w);
  frmHaupt->resize(1280, 800);
  look(*frmHaupt, "frmHaupt-masonry");
  lookAtBoxes("masonry");
}

}  // namespace qev::test
