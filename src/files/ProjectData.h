#pragma once
// The part of the design state that a project file holds, as a copy of its own: the reader
// fills a copy and hands it to the state only when the whole file was read and checked, so
// a file that is refused leaves the open design exactly as it was.
#include "state/DesignState.h"

namespace uDatei {

// Every variable group that a project file writes or reads.
struct DesignInputs : qev::GrpEdition,
                      qev::GrpAnchorType,
                      qev::GrpPlate,
                      qev::GrpEdges,
                      qev::GrpBase,
                      qev::GrpActions,
                      qev::GrpStandoff,
                      qev::GrpProject,
                      qev::GrpRailing {
  // Every group of a equals the same group of b.
  friend bool operator==(const DesignInputs&, const DesignInputs&) = default;
};

// A copy of those groups of the design state.
DesignInputs captureInputs(const qev::DesignState& s);
// Those groups of s become d.
void commitInputs(const DesignInputs& d, qev::DesignState& s);
// The groups as deleteAlleWerte leaves them, computed without touching the design state or
// the windows.
DesignInputs freshInputs();

}  // namespace uDatei
