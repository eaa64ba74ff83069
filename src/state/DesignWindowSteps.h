#pragma once
// What the resets and the refresh of the design state do on the design window. The window
// layer installs its implementation; with none installed every step does nothing, so the
// state code runs the same in tests and without windows.
#include <string>

namespace uSteuerung {

enum class EdgeButton { btnRandOben, btnRandRechts, btnRandUnten, btnRandLinks };

class DesignWindowSteps {
 public:
  virtual ~DesignWindowSteps() = default;

  // used by the group resets
  virtual void enablePlateButton() {}                          // btnAbmessung
  virtual void setEdgeButton(EdgeButton, bool /*down*/) {}     // press or release, no click handler
  virtual void showEdgeLabels(const std::string& /*lblCx1*/, const std::string& /*lblCx2*/) {}
  virtual void setCaption(const std::string&) {}

  // the window steps of setAlleWerteNeu, in their order after the four state steps
  virtual void setGeometrie() {}
  virtual void setAnsichtLastart() {}
  virtual void switchRand() {}
  virtual void switchLabelGeometrie() {}
  virtual void switchLabelLast() {}
  virtual void getAnkertyp() {}
  virtual void setWerteAbstandsmontage() {}
  virtual void setUntergrund() {}
  virtual void setWerteUntergrund() {}
};

// The installed steps (a do-nothing set when none is installed).
DesignWindowSteps& designWindow();
// Installs w (not owned; it must outlive its installation); nullptr restores the do-nothing set.
void installDesignWindow(DesignWindowSteps* w);

}  // namespace uSteuerung
