#pragma once
// What the two stand-off dialogs share: the five installation kinds by picture, the stand-off
// distance, the fixture thickness, the restraint and the mortar strength.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

// Where a dialog puts kind 5, a fixture not of metal without intermediate layer: the one kind
// the two dialogs show and read each in its own way.
enum class KindFive {
  // The older guideline knows no fixture material: kind 5 is the layer of thickness 0. It opens
  // as the layer with e open to typing; a layer read with e = 0 is kind 5 and marks the fixture
  // as not of metal, every other kind as of metal.
  layerOfNoThickness,
  // The newer code chooses the material in its list: kind 5 is no layer with a fixture of
  // another material. It opens without layer, e at 0 and locked; no layer read with the other
  // material is kind 5, with the restraint of the track bar and the lever arm's a3.
  noLayerOfAnotherMaterial,
};

class TStandoffDialog : public DialogFrame {
  Q_OBJECT
 public:
  // newer: the dialog of the newer code (fixture material, conditions box).
  TStandoffDialog(const char* name, bool newer, KindFive kindFive, QWidget* parent);

  // Kind of installation chosen (the radio buttons' click): panel colours and the edits.
  void kindClick();
  void edt_eExit(gui::TEdit* e);
  void edt_MoertelDruckfestigkeitExit();

  QFrame* Panel1;  // kinds
  QFrame *TntPanel1, *TntPanel2, *TntPanel3, *TntPanel4, *TntPanel7;
  QLabel *Image1, *Image2, *Image5;
  QLabel* thirdPicture;   // img_a3 (older), Image3 (newer)
  QLabel* fourthPicture;  // Image3 (older), Image4 (newer)
  QRadioButton *rb_ohneZw, *rb_mitZw, *rb_ohneVersp, *rb_mitVersp, *rb_mithuelse;
  QPlainTextEdit *mm_ohneZw, *mm_mitZw, *mm_ohneVersp, *mm_mitVersp, *mm_mitHuelse;
  QFrame* Panel2;  // values
  QLabel *Label3, *lbl_e, *lbl_emm, *Label11, *lbl_t, *lbl_tmm;
  gui::TEdit *edt_e, *edt_t;
  QLabel *Label4, *Label5, *Label7, *Label8, *label12, *Label1, *Label2;
  QLabel *restraintNone, *restraintFull;  // Image4 / img_AlphaM (older), img_AlphaM1 / img_AlphaM2 (newer)
  QSlider* TrackBar1;
  QLabel *lblMoertelDruckfestigkeit, *lblMoertelDruckfestigkeitEinheit;
  gui::TEdit* edt_MoertelDruckfestigkeit;
  QToolButton* btnwindz;
  QPushButton *BitBtn1, *CancelBtn;

 protected:
  void showSteps() override {}
  std::vector<present::TypedValue> typedValues() const override;
  bool checkInputs() override;
  void writeBack() override;
  void refreshAfterOk() override;
  void restoreCopies() override { alt_.restore(); }
  bool eventFilter(QObject* o, QEvent* e) override;

  // Reads the fields into the design state (OK).
  virtual void WerteLesen() = 0;
  // The kind's radio button of moertel, checked with its click behaviour.
  void checkKind(QRadioButton* b);
  // Captions both dialogs share.
  void commonCaptions();
  // The descriptions of the three stand-off kinds, the same in both.
  void standoffDescriptions();
  // The import of the kind, e, the track bar and t; kind 5 as the dialog puts it.
  void importKind();
  // Reading back e, t, the kind with a3_Wert and AlphaM, and e1; kind 5 as the dialog puts it.
  void readKind();
  // AlphaM from the track bar; the design's exact value while the bar was not moved.
  double alphaFromTrackBar() const;
  void importTrackBar(double AlphaM);
  // The mortar edit is enabled for the intermediate layer by the dialog's rule.
  virtual bool mortarEnabledForLayer() const { return true; }
  // After a kind was chosen: what the dialog adds to the edits' states.
  virtual void kindChanged() {}
  // Pictures of the five kinds: metal fixture or one of another material.
  void setKindPictures(bool metal);
  bool hasPlate() const;

  bool newer_;
  KindFive kindFive_;
  int importedPosition_ = -1;
  double importedAlpha_ = 1.0;
  gui::StateCopy alt_;
};

}  // namespace qev
