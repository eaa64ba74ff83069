#pragma once
// The anchor information window: any type of the edition's tree with its sizes, the
// installation and characteristic-value sheet of a size, the sketch, the photo, the
// description and the approval marks. It changes no design: its callers load the design
// window's type again when it closes.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWidget>
#include <vector>

#include "gui/shell/Controls.h"
#include "present/AnchorDataSheet.h"
#include "present/AnchorInfo.h"

namespace qev {

// The picture the sheet is drawn on: replays the recorded runs of the sheet.
class TSheetPicture : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  present::AnchorDataSheet sheet;
  // The rectangles of the drawn pieces in window pixels, in the order of the pieces (for
  // tests and for people reading the sheet's layout).
  std::vector<QRect> pieceRects() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class TfrmAnkerInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAnkerInfo(QWidget* parent = nullptr);
  ~TfrmAnkerInfo() override;

  void FormCreate();
  void FormShow();
  void FormActivate();
  void cmbAnkerAuswahlChange();
  void cmbankergroesseChange();
  void p_ankergroesse_auswahl();
  void procDatenausgabe(int itemindex);
  void p_zulassung();
  void img_etaClick(QObject* sender);
  // The window ends as the user closes it (clears both selections).
  void FormClose();

  // Shows the window modally (through the test hook where a test acts as the user).
  void runModal();

  QWidget *TntPanel1, *TntPanel2;
  QGroupBox *gb_auswahl, *gb_skizze, *gb_zulassung, *gb_bezeichnung, *gb_daten;
  QLabel *Label1, *Label2;
  QComboBox *cmbAnkerAuswahl, *cmbankergroesse;
  TClickLabel *imgbild, *imgfoto;
  QLabel* lbl_bez;
  QPlainTextEdit *TntMemo1, *Memo1;
  QWidget* pn_noZul;
  QScrollArea* ScrollBox1;
  TSheetPicture* img_montagedaten;
  TClickLabel *img_eta, *img_eta2, *img_qev;
  QLabel *img_zivil, *img_fm, *img_vds, *img_brand, *img_platz, *img_rost;
  QLabel *lbl_eta, *lbl_eta2, *lbl_eta3, *lbl_eta4, *lbl_qev, *lbl_zivil1, *lbl_zivil2, *lbl_fmtext1, *lbl_fmtext2,
      *lbl_vds2, *lbl_brand1, *lbl_brand2, *lbl_platz, *lbl_platz2, *lbl_stdhef;

  int Ankersorte = 0;
  int itemindex = 0;
  bool stdhef = false;
  std::vector<present::TypeEntry> dbanker;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void applyZoom(int percent);
  struct Placed {
    QWidget* w;
    QRect geometry;
    int fontPixels;
  };
  std::vector<Placed> placed_;
  int appliedZoom_ = 100;
};

extern TfrmAnkerInfo* frmAnkerInfo;
extern int frmankerinfo_aufloesung;

namespace gui {
// Creates the window on first use and shows it modally; the callers restore the design.
bool openAnkerInfo();
}  // namespace gui

}  // namespace qev
