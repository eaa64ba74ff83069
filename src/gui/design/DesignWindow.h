#pragma once
// The design window: the one child of the main window, in which a design is entered and shown.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/shell/Controls.h"
#include "present/Preview.h"
#include "state/DesignState.h"

namespace qev {

class DesignWindowDisplay;

// A paint box: paints through a handler.
class TSketchBox;

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  std::function<void(QPainter&)> onPaint;
  std::function<void()> onClick;
  std::function<void(QPoint)> onMouseDown, onMouseUp;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
};

// One piece of text that the preview table wrote (what formel drew), for tests and people.
struct DrawnText {
  int x = 0, y = 0;
  std::string text;
  TTextColor color = tBlack;
  int width = 0;  // drawn width in pixels, where known
};

class TfrmQev : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmQev(QWidget* parent = nullptr);
  ~TfrmQev() override;

  void FormCreate(const QStringList& args);
  void FormShow();

  // Part of the value display and the preview.
  void RefreshAnsicht();
  uQEV::ActionButtons actionButtons() const;
  int f_getLastart() const { return uQEV::f_getLastart(actionButtons()); }
  void showLoads(int DNr);
  void AdjustMemoHeight(QTextEdit* memo);
  void formel(QPainter& c, int x_Wert, int y_Wert, const std::string& text1, const QString& schriftart1, TTextArt typ1,
              int fontBold, TTextColor fontFarbe, bool mittig = false);

  // Handlers.
  void cmb_CalcMethChange();
  void TreeView1Change();
  void btn_ankerplatteClick();
  // Turns the arrangement to the next orientation of its family.
  void TntSpeedButton1Click();
  void edgeButtonClick();
  void btnRandOhneClick();
  void btnRandAlleClick();
  void actionButtonClick();
  void imgBildClick();
  void imgBildMouseMove();
  void lbl_AnkerinfoClick();
  // The launchers of the plate, edge and stand-off dialogs (button or double-click on a value).
  static void btnAbmessungClick();
  static void btnRandabstandClick();
  static void btnAbstandsmontageClick();
  // The sketch: paint, pan by dragging, zoom, centre.
  void pbGeometriePaint(QPainter& p);
  void pbGeometrieMouseDown(QPoint at);
  void pbGeometrieMouseUp(QPoint at);
  void pbGeometrieClick();
  void TrackBar1Change(int position);
  void bt_zentrierenClick();

  // The product tree view follows the tree model.
  void syncTreeFromModel();
  // Fills cmb_CalcMeth from dbCalcMeth.
  void fillCalcMethCombo();
  // Puts the tree model's pictures and captions of the current type on the window.
  void showAnkertyp();
  // The current type's picture, fitted to its frame as the frame stands at the zoom.
  void fitAnkerBild();

  // Scaling: every control goes back to its 100 % geometry and font, then to percent.
  void scaleTo(int percent);
  // A group box's title that is wider than its box is set smaller, not cut off.
  void fitGroupTitles();

  // The display steps of the design window (the front end runs them).
  DesignWindowDisplay& display() { return *display_; }

  // Controls (names as the window's controls are known).
  QGroupBox *GroupBox3, *GroupBox2, *GroupBox1, *gbCalcMeth, *gbAnkergruppe, *gbRandtyp, *gbStahl, *gbBeton, *gbBiegung,
      *gbEinwirkung, *TntGroupBox2;
  QTreeWidget* TreeView1;
  QLabel *imgBild, *lblAnkerBezeichnung;
  TClickLabel* lbl_Ankerinfo;
  QComboBox* cmb_CalcMeth;
  QTextEdit* mm_Untergrund;
  QPushButton *btnUntergrund, *btnAbmessung, *btnRandabstand, *btnAbstandsmontage, *btnBerechnung, *TntBitBtn1;
  QToolButton* TntSpeedButton1;
  QToolButton *btn_ankerplatte, *btn_ankeranordnung2, *btnRandOben, *btnRandRechts, *btnRandUnten, *btnRandLinks,
      *btnRandOhne, *btnRandAlle;
  QToolButton *bt_static, *bt_dyna, *bt_seism, *bt_fire, *bt_kkw;
  QButtonGroup* actionGroup;
  // plate and member rows
  QLabel *Labelx, *lblX, *lblxmm, *Labely, *lblY, *lblymm, *Labelsx1, *lblSx1, *lblsx1mm, *Labelsx2, *lblSx2, *lblsx2mm,
      *Labelsy1, *lblsy1, *lblsy1mm, *Labelsy2, *lblsy2, *lblsy2mm, *Labellx1, *lbllx1, *lbllx1mm, *Labellx2, *lbllx2,
      *lbllx2mm, *Labelly1, *lblly1, *lblly1mm, *Labelly2, *lblly2, *lblly2mm, *Labeldf, *lbldf, *lbldfmm, *Labeldfl,
      *lbldfl, *lbldflmm, *Labeld, *lblD, *lbldmm, *Labelcy1, *lblCy1, *lblcy1mm, *Labelcx2, *lblCx2, *lblcx2mm,
      *Labelcy2, *lblCy2, *lblcy2mm, *Labelcx1, *lblCx1, *lblcx1mm;
  QLabel* lbl_Ringspalt;
  QFrame* pn_cfmin;
  QLabel* lb_cfmin;
  QPlainTextEdit* mm_abstand;
  // actions
  QLabel* lb_einwirkung;
  QFrame *pn_Einwirk_neu, *pn_dynaAnteil, *pn_alphasus;
  QLabel *LabelNSd1, *lblNSdInd1, *lblNSd1, *lblNSdkN1, *LabelVxSd1, *lblVxSdInd1, *lblVxsd1, *lblVxSdkN1, *LabelVySd1,
      *lblVySdInd1, *lblVysd1, *lblVySdkN1, *LabelMxSd1, *lblMxSdInd1, *lblMxsd1, *lblMxSdkNm1, *LabelMySd1,
      *lblMySdInd1, *lblMysd1, *lblMySdkNm1, *LabelMTSd1, *LabelMTSdInd1, *lblMtsd1, *lblMTSdkNm1;
  QLabel *lblNSd2, *lblNSdkN2, *lblVxsd2, *lblVxSdkN2, *lblVysd2, *lblVySdkN2, *lblMxsd2, *lblMxSdkNm2, *lblMysd2,
      *lblMySdkNm2, *lblMtsd2, *lblMTSdkNm2;
  QLabel *lb_Fmin, *lb_FminInd;
  QLabel *TntLabel7, *lbl_dex1, *lbl_dey1, *lbl_titleAlphasus, *lbl_alphasus, *lbl_alphasusFeet;
  // sketch and preview
  TSketchBox* pbGeometrie;  // it keeps the sketch it painted
  QSlider* TrackBar1;
  QToolButton* bt_zentrieren;
  QScrollArea* ScrollBox1;
  QTextEdit* mm_vorschau;
  QLabel* img_vorschau;
  QFrame* Panel1;
  QLabel *Image1, *Image2;

  // What the last preview table wrote.
  std::vector<DrawnText> vorschauTexts;
  int lastLoadsSize = 0;  // size of the last table, 0 when the notes were shown

 protected:
  // The window sees keys first: Enter moves to the next control, as Tab does.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void arrangementUpdate();
  void buildControls();
  void buildActionControls(QWidget* box);
  void buildPlateControls();
  void buildPreviewControls();
  void connectHandlers();
  void refreshVorschauView();
  void rememberDesignGeometry();

  std::unique_ptr<DesignWindowDisplay> display_;
  int scaledPercent_ = 100;
  bool syncingTree_ = false;
  std::vector<const void*> shownNodes_;
  bool fillingCombo_ = false;
};

extern TfrmQev* frmQev;
extern int frmqev_aufloesung;

}  // namespace qev
