#include "gui/dialogs/frmAbstandsmontage/StandoffOlder.h"

#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

TfrmAbstandsmontage* frmAbstandsmontage = nullptr;
int frmAbstandsmontage_aufloesung = 100;
namespace uAbstandsmontage {
int alt_moertel = 0;
double alt_MoertelDruckfestigkeit = 0;
}  // namespace uAbstandsmontage

using gui::QT;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TfrmAbstandsmontage::TfrmAbstandsmontage(QWidget* parent) : TStandoffDialog("frmAbstandsmontage", false, parent) {
  frmAbstandsmontage = this;
  FormCreate();
  frmAbstandsmontage_aufloesung = appliedZoom();
}

TfrmAbstandsmontage::~TfrmAbstandsmontage() {
  if (frmAbstandsmontage == this) frmAbstandsmontage = nullptr;
}

void TfrmAbstandsmontage::createSteps() {
  LabelSetzen();
  WerteImport();
}

void TfrmAbstandsmontage::showSteps() {
  uAbstandsmontage::alt_moertel = state().moertel;
  uAbstandsmontage::alt_MoertelDruckfestigkeit = state().MoertelDruckfestigkeit;
}

void TfrmAbstandsmontage::LabelSetzen() {
  commonCaptions();
  setKindPictures(true);
  mm_ohneZw->setPlainText(QT(513));
  mm_mitZw->setPlainText(QT(515) + "\n\n" + QT(1107) + ":\n" + QT(1106));
  mm_ohneVersp->setPlainText(QT(517) + " " + QT(518));
  mm_mitVersp->setPlainText(QT(519) + " " + QT(520) + " " + QT(521));
  mm_mitHuelse->setPlainText(QT(519) + " " + QT(522));
}

void TfrmAbstandsmontage::WerteImport() {
  const DesignState& s = state();
  QRadioButton* kinds[6] = {rb_ohneZw, rb_mitZw, rb_mitVersp, rb_ohneVersp, rb_mithuelse, rb_mitZw};
  checkKind(s.moertel >= 0 && s.moertel <= 5 ? kinds[s.moertel] : rb_ohneZw);
  edt_e->setEnabled(s.moertel > 0);
  importTrackBar(s.AlphaM);
  if (s.moertel == 0)
    edt_e->setText("0");
  else
    edt_e->setValue(s.e, q(FormatInput("0.##", s.e)));
  if (hasPlate())
    edt_t->setValue(s.t, q(FormatInput("0.##", s.t)));
  else
    edt_t->setText("0");
  edt_MoertelDruckfestigkeit->setValue(s.MoertelDruckfestigkeit, q(FormatInput("0.#", s.MoertelDruckfestigkeit)));
  edt_MoertelDruckfestigkeit->setEnabled(s.moertel == 1 || s.moertel == 5);
}

void TfrmAbstandsmontage::WerteLesen() {
  DesignState& s = state();
  s.e = edt_e->value();
  s.t = edt_t->value();
  if (rb_mitZw->isChecked()) {
    s.moertel = 1;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
    // A layer of thickness 0 is the older guideline's way of saying: a fixture not of metal.
    if (s.e == 0) {
      s.matAnbauteil = 1;
      s.moertel = 5;
    } else {
      s.matAnbauteil = 0;
    }
  } else if (rb_ohneVersp->isChecked()) {
    s.moertel = 3;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
  } else if (rb_mitVersp->isChecked()) {
    s.moertel = 2;
    s.a3_Wert = false;
    s.AlphaM = alphaFromTrackBar();
  } else if (rb_mithuelse->isChecked()) {
    s.moertel = 4;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
  } else {
    s.moertel = 0;
    s.e = 0;
    s.AlphaM = 1.0;
    s.a3_Wert = false;
    s.matAnbauteil = 0;
  }
  if (s.moertel > 0) s.e1 = s.t / 2 + s.e;
  s.MoertelDruckfestigkeit = edt_MoertelDruckfestigkeit->value();
  s.boolBed4223 = s.MoertelDruckfestigkeit >= 30;
}

}  // namespace qev
