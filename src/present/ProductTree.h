#pragma once
// The design window's product tree and the choice of the current type from it.
#include "present/TreeModel.h"

namespace uQEV {
// Rebuilds TreeView1 from dbAnchor for the design method, edition and internal modes and
// selects the node of Anker when it is shown. The tree's change handler does not run.
void SetAnkerTypenListe1();
// Loads the type of the tree's selected node (or of the design method's default node, which
// it selects) and writes the type caption and the picture hint of the design window.
void getAnkertyp();
// Whether the product tree shows the type under any design method this edition offers, in
// this mode.
bool typeOffered(int code);
}  // namespace uQEV
