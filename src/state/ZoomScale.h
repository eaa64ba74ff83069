#pragma once
// The interface zoom as every floor that lays something out reads it.
#include "state/DesignState.h"

namespace qev {

// The zoom in per cent: aufloesung, or 100 before the settings have set one.
inline int zoomPercent() { return state().aufloesung > 0 ? state().aufloesung : 100; }

// A length given at 100 %, at percent: halves up, as the window's controls scale.
constexpr int atZoom(int v, int percent) { return static_cast<int>((static_cast<long long>(v) * percent + 50) / 100); }

}  // namespace qev
