#include "catalogue/TypeSelection.h"

#include "catalogue/CatalogueView.h"
#include "catalogue/TreeModel.h"
#include "catalogue/uDaten.h"
#include "state/uVar.h"

namespace uQEV {

void getVersion() {
  auto& s = qev::state();
  s.QEV = false;
  s.TESKOR = false;
  s.MQ = false;
  s.ruvika = false;
  s.dastro = false;
  s.brisko = false;
  s.torvik = false;
  s.borka = false;
  s.lintra = false;
  s.borka = true;
}

void getAnkertyp() {
  auto& s = qev::state();
  auto& tree = qev::catalogue::TreeView1();
  const int helpAnker = 22000;
  int Ankernummer;
  // The selection made here is followed by the loading below, so it does not go through the
  // tree's change handler (which would load the type a second time).
  if (s.varCalcMeth > 2) {
    if (tree.selected() == nullptr) {
      auto* n = tree.item(1);  // the masonry tree always holds a category and its products
      tree.selectSilently(n);
      Ankernummer = n->stateIndex;
    } else {
      Ankernummer = tree.selected()->stateIndex;
    }
  } else {
    if (tree.selected() == nullptr) {
      const int n = tree.count();
      for (int i = 0; i < n; ++i)
        if (tree.item(i)->stateIndex == helpAnker) tree.selectSilently(tree.item(i));
      Ankernummer = helpAnker;
    } else {
      Ankernummer = tree.selected()->stateIndex;
    }
  }
  uDaten::getAnkerdaten(Ankernummer);
  auto& v = qev::catalogue::catalogueView();
  v.lblAnkerBezeichnung = s.Dueb_kurz + " " + s.Dueb_text;
  v.imgBildHint = s.Dueb_lang;
}

}  // namespace uQEV
