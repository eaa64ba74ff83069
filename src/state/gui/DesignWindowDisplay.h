#pragma once
// The design state shown on the design window: the window steps of the resets and of the
// refresh, installed as the design window's steps while the window exists.
#include <string>

#include "state/DesignWindowSteps.h"
#include "state/Fixed4.h"

namespace qev {

class TfrmQev;

// Number text of the value labels: "0.#" of the four-decimal value.
std::string myformatfloat(Fixed4 MyValue);

class DesignWindowDisplay : public uSteuerung::DesignWindowSteps {
 public:
  explicit DesignWindowDisplay(TfrmQev* w) : w_(w) {}

  void enablePlateButton() override;
  void setEdgeButton(uSteuerung::EdgeButton b, bool down) override;
  void showEdgeLabels(const std::string& lblCx1, const std::string& lblCx2) override;
  void setCaption(const std::string& caption) override;

  void setGeometrie() override;
  void setAnsichtLastart() override;
  void switchRand() override;
  void switchLabelGeometrie() override;
  void switchLabelLast() override;
  void getAnkertyp() override;
  void setWerteAbstandsmontage() override;
  void setUntergrund() override;
  void setWerteUntergrund() override;

  // switchRand, switchLabelGeometrie, switchLabelLast, then the refresh of the window.
  void LabelsSetzen();
  // Puts the base-material summary lines into mm_Untergrund and renders them.
  void renderUntergrund();

 private:
  TfrmQev* w_;
};

}  // namespace qev
