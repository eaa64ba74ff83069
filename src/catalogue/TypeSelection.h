#pragma once
// Edition of the build and the choice of the current type from the product tree.
namespace uQEV {

// Sets the edition flags of this build: every edition flag false, then borka true.
void getVersion();
// Loads the type of the tree's selected node (or of the design method's default node, which
// it selects) and writes the type caption and the picture hint of the design window.
void getAnkertyp();

}  // namespace uQEV
