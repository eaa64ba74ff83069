// The design window's product tree, held headless: built from the product tree table for
// the design method, edition and internal modes, and the choice of the current type from it.
#include "present/ProductTree.h"

#include <string>

#include "catalogue/AnchorTree.h"
#include "catalogue/LangText.h"
#include "catalogue/TypeLoading.h"
#include "present/DesignMethod.h"
#include "state/DesignState.h"

namespace uQEV {

using qev::present::TreeModel;

namespace {

bool methodAllows(const qev::recAnchor& a, int method) {
  switch (method) {
    case 0:
    case 1:
      return a.recEC2;
    case 2:
      return a.recETAG;
    case 3:
      return a.recMW;
    case 4:
      return a.recTHB;
    default:
      return true;  // no method filter
  }
}

// Codes marked with a footnote in the Kelva edition's Norwegian company set-up.
bool hasFootnote(int code) {
  switch (code) {
    case 10100:
    case 17100:
    case 17300:
    case 25000:
    case 34000:
    case 37000:
    case 38000:
    case 39000:
    case 42100:
    case 48000:
    case 49000:
    case 50000:
    case 51000:
    case 52000:
    case 53000:
      return true;
    default:
      return false;
  }
}

// Internal rows show in the internal mode of the edition only.
bool internalMode(const qev::DesignState& s) { return (s.QEV && s.qev_intern) || (s.lintra && s.lintra_intern); }

// The row shows in the tree of the method: offered under it and by the edition, and an internal
// row in the internal mode only.
bool rowShown(const qev::recAnchor& a, int method, bool internal) {
  return methodAllows(a, method) && !(a.recSecret && !internal) && a.recVisible;
}

}  // namespace

bool typeOffered(int code) {
  const auto& s = qev::state();
  const bool internal = internalMode(s);
  const int methods = methodsOffered();
  for (int i = 1; i < s.dbAnchor.length(); ++i) {
    const qev::recAnchor& a = s.dbAnchor[i];
    if (a.recChild && a.recStateIndex == code)
      for (int method = 0; method < methods; ++method)
        if (rowShown(a, method, internal)) return true;
  }
  return false;
}

void SetAnkerTypenListe1() {
  auto& s = qev::state();
  TreeModel& tree = qev::present::TreeView1();

  // No selection change may reach the design window while the tree is rebuilt.
  auto handler = std::move(tree.onChange);
  tree.onChange = nullptr;
  tree.clear();

  const bool internal = internalMode(s);
  TreeModel::Node* lastCategory = nullptr;
  for (int i = 1; i < s.dbAnchor.length(); ++i) {
    const qev::recAnchor& a = s.dbAnchor[i];
    if (!rowShown(a, s.varCalcMeth, internal)) continue;
    TreeModel::Node* n;
    if (!a.recChild) {
      n = tree.addTop(a.recText);
      lastCategory = n;
    } else {
      // The table never shows a product without its category; a stray one stays on top.
      n = tree.addChild(lastCategory, a.recText);
    }
    n->imageIndex = a.recBildIndex;
    n->stateIndex = a.recStateIndex;
    n->selectedIndex = a.recSelectedIndex;
  }

  int offset = 0;
  if (s.Kelva) offset = 20;
  if (s.dastro) offset = 40;
  if (s.borka) offset = 60;
  if (s.lintra) offset = 80;

  const int n = tree.count();
  for (int k = 0; k < n; ++k) {
    TreeModel::Node* node = tree.item(k);
    const int t = node->stateIndex;
    if (t == 11)
      node->text = qev::catalogue::categoryText(offset + 4) + node->text + " " + qev::catalogue::langText(842);
    else if (t == 12)
      node->text = qev::catalogue::categoryText(offset + 4) + node->text + " " + qev::catalogue::langText(843);
    else
      // product tags lie far past the category table and read as empty
      node->text = qev::catalogue::categoryText(offset + t - 1) + node->text;
  }

  if (s.Kelva && s.NL_faktor == 80)
    for (int k = 0; k < n; ++k)
      if (hasFootnote(tree.item(k)->stateIndex)) tree.item(k)->text += " *)";

  for (int k = 0; k < n; ++k) {
    TreeModel::Node* node = tree.item(k);
    if (node->stateIndex == s.Anker) {
      tree.selectSilently(node->hasChildren() ? node->firstChild() : node);
      break;
    }
  }

  tree.onChange = std::move(handler);
  tree.horzScrollBarHidden = true;
}

void getAnkertyp() {
  auto& s = qev::state();
  auto& tree = qev::present::TreeView1();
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
  auto& v = s.catalogueView;
  v.lblAnkerBezeichnung = s.Dueb_kurz + " " + s.Dueb_text;
  v.imgBildHint = s.Dueb_lang;
}

}  // namespace uQEV
