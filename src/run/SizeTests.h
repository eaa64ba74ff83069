#pragma once
// Admissibility of a size before it is designed: 1 when it may be designed, -1 when not.
// Failed rules clear the size's check flags and append their reasons to var_FehlerListe[0][DNR].

namespace uTest {

// In concrete: approval, installation, clearance hole, plate, spacings, edge distances,
// member thickness and groups near an edge. Writes boolApproval and, for a user-chosen
// embedment depth, hef of the size.
int funcTest(int DNR);
// In masonry: approval for the unit, head joints, clearance hole, plate, the spacings and
// edge distances of the unit, wall thickness and groups near an edge.
int funcTestMW(int DNR);

}  // namespace uTest
