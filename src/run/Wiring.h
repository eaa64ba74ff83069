#pragma once
// Connects the design window's live preview to the design run. Called once at start-up.
namespace uCalculation {
void wireDesignRun();
}
