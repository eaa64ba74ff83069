#pragma once
// The product tree table dbAnchor and the builder of the design window's product tree.
#include <vector>

namespace qev::catalogue {

struct AnchorTreeRow {
  const char* text;
  bool child, ec2, etag, mw, thb, secret, visible;
  int picture;
  int stateIndex;  // category number or type code
};

// Entries 1 to 235 of the table, in index order.
const std::vector<AnchorTreeRow>& anchorTreeRows();

}  // namespace qev::catalogue

namespace uQEV {
// Fills dbAnchor: 236 entries, entry 0 empty.
void setdbAnchor();
// Rebuilds TreeView1 from dbAnchor for the design method, edition and internal modes and
// selects the node of Anker when it is shown.
void SetAnkerTypenListe1();
}  // namespace uQEV
