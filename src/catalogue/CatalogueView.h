#pragma once
// What the catalogue shows on the design window, held headless: the design window binds its
// controls to these values and installs the hooks of the neighbouring display procedures.
#include <functional>
#include <string>
#include <vector>

namespace qev::catalogue {

struct CatalogueView {
  std::string lblAnkerBezeichnung;  // caption of the type label
  std::string imgBildHint;          // hint of the anchor picture (the description)
  std::string imWorkPicture;        // picture-store name of the picture the anchor picture shows
  // Base-material summary: lines with [RTF key=value; ...]text[RTF/] markup, not yet rendered.
  std::vector<std::string> mm_Untergrund;
  bool btnRandObenEnabled = true, btnRandUntenEnabled = true;
  std::string btnRandLinksHint, btnRandRechtsHint;
  bool pn_cfminVisible = false;
  std::string lb_cfmin;
};

// Procedures of other units that the summary runs; unset hooks do nothing.
struct CatalogueHooks {
  std::function<void()> switchRand;        // edge flags from the edge buttons (masonry branch)
  std::function<void()> renderUntergrund;  // renders the markup of mm_Untergrund
  std::function<void()> switchLabelLast;   // action labels, at the end of every rebuild
};

CatalogueView& catalogueView();
CatalogueHooks& catalogueHooks();

}  // namespace qev::catalogue
