#pragma once
// The results window: the sizes of the last calculation with their status overview, result
// sheets, anchor forces and notes. What it shows is the headless model uErgebnis::
// ResultsWindow; every handler runs the model's handler and shows the model again.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <string>

#include "gui/results/SheetReplay.h"
#include "present/ResultsWindow.h"

namespace qev {

class TfrmErgebnis_neu : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmErgebnis_neu(QWidget* parent = nullptr);
  ~TfrmErgebnis_neu() override;

  void FormShow();
  // The window's inside for a room of that size: the form at the zoom, or smaller where the
  // room is (the form then fits itself in at a smaller percentage).
  QSize sizeWithin(const QSize& room) const;
  // Shows the model on the controls.
  void zeigen();

  // Handlers, as the controls call them.
  void btn_gueltigClick();
  void btn_alleClick();
  void lsbDuebelListeClick();
  void PageControl1Change();
  void btDruckClick();

  uErgebnis::ResultsWindow model;

  QGroupBox *rdgDuebelAnzeige, *gb_einwirkungen, *gb_schnittkraefte;
  QToolButton *btn_alle, *btn_gueltig;
  QListWidget* lsbDuebelListe;
  QTabWidget *PageControl1, *pc1_standard, *pc5_seismic, *pc7_fire, *pc3_dynamic, *pc4_kkw;
  QWidget *tb0_loads, *tb1_standard, *tb5_seismic, *tb7_fire, *tb3_dynamic, *tb4_kkw;
  QLabel *txtProdukt, *lblNachweis, *lblZug, *lblQuerzug, *lblInteraktion, *Label86;
  QPlainTextEdit* Fehler_memo1;
  QPushButton *btDruck, *OKBtn;
  QStatusBar* StatusBar1;
  // Every image that shows a recorded drawing, by name.
  std::map<std::string, gui::TSheetImage*> sheetImages;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build();
  // The form at the zoom in percent: its size in its normal state and its layout.
  void scaleTo(int percent);
  // The controls' places and fonts at percent of the form's.
  void layOut(int percent);
  int percentWithin(const QSize& room) const;
  int fittingPercent() const;
  static int designWidth(int percent);
  // Widens the value boxes whose text needs it, and with them their panels.
  void fitValueBoxes();
  QWidget* sheetTab(QTabWidget* pc, const char* tab, const char* image, const char* scroll = nullptr);
  // A sheet image, which the sheets are drawn on by its name, at the model's size for it.
  gui::TSheetImage* sheetImage(QWidget* parent, const char* name);
  // A sheet image in a scroll box.
  gui::TSheetImage* scrolledSheet(QScrollArea* box, const char* name);
  int zoom_ = 100;           // the zoom the form is scaled to
  int scaledPercent_ = 100;  // the percentage the controls are laid out at
  bool showing_ = false;
};

extern TfrmErgebnis_neu* frmErgebnis_neu;

namespace gui {
// A new results window of the last calculation, set up as when it is shown.
TfrmErgebnis_neu* createResultsWindow();
// The result button's end: the window shown modally, or in the test run closed at once.
// True when it was closed with OK.
bool showResultsWindow(bool testlauf);
// The sign between a value box and its limit as the model gives it: ≤ as the form's bold
// underlined "<", > as a bold ">" without the line.
void showRelation(QLabel& l, const std::string& sign);
}  // namespace gui

}  // namespace qev
