#pragma once
// What the shell's core procedures run on the design window. The design window installs
// them when it is created; unset hooks do nothing, so the core runs the same without windows.
#include <functional>

namespace uQEV {

struct DesignWindowHooks {
  std::function<void()> RefreshAnsicht;     // the common refresh of the design window
  std::function<void()> fillCalcMethCombo;  // puts dbCalcMeth into cmb_CalcMeth and selects varCalcMeth
};

DesignWindowHooks& designWindowHooks();
// Runs the installed refresh, if any.
void RefreshAnsicht();

}  // namespace uQEV
