#pragma once
// The design state shown on the design window: the display steps that the resets, the type
// loading and the refresh run (through the front end).
#include <string>

#include "state/Fixed4.h"

namespace qev {

class TfrmQev;

// Number text of the value labels: the four-decimal value in "0.#", with the decimals it has,
// so a label shows the length the design holds (62.25 shows "62,25", 62.5 "62,5").
std::string myformatfloat(Fixed4 MyValue);

class DesignWindowDisplay {
 public:
  explicit DesignWindowDisplay(TfrmQev* w) : w_(w) {}

  void setGeometrie();
  void setAnsichtLastart();
  void switchRand();
  void switchLabelGeometrie();
  void switchLabelLast();
  void getAnkertyp();
  void setWerteAbstandsmontage();
  void setUntergrund();
  void setWerteUntergrund();

  // switchRand, switchLabelGeometrie, switchLabelLast, then the refresh of the window.
  void LabelsSetzen();
  // Puts the base-material summary lines into mm_Untergrund and renders them.
  void renderUntergrund();

 private:
  TfrmQev* w_;
};

}  // namespace qev
