#include "catalogue/AnchorTree.h"

#include <string>

#include "catalogue/LangText.h"
#include "catalogue/TreeModel.h"
#include "state/uVar.h"

namespace uQEV {

using qev::catalogue::TreeModel;

void setdbAnchor() {
  auto& db = qev::state().dbAnchor;
  db.clear();
  db.setLength(236);  // entry 0 stays cleared
  int i = 1;
  for (const auto& r : qev::catalogue::anchorTreeRows()) {
    qev::recAnchor& a = db[i++];
    a.recText = r.text;
    a.recChild = r.child;
    a.recEC2 = r.ec2;
    a.recETAG = r.etag;
    a.recMW = r.mw;
    a.recTHB = r.thb;
    a.recMehrfach = false;
    a.recSecret = r.secret;
    a.recVisible = r.visible;
    a.recBildIndex = r.picture;
    a.recStateIndex = r.stateIndex;
    a.recSelectedIndex = r.picture;
  }
}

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

}  // namespace

void SetAnkerTypenListe1() {
  auto& s = qev::state();
  TreeModel& tree = qev::catalogue::TreeView1();

  // No selection change may reach the design window while the tree is rebuilt.
  auto handler = std::move(tree.onChange);
  tree.onChange = nullptr;
  tree.clear();

  const bool internal = (s.QEV && s.qev_intern) || (s.lintra && s.lintra_intern);
  TreeModel::Node* lastCategory = nullptr;
  for (int i = 1; i < s.dbAnchor.length(); ++i) {
    const qev::recAnchor& a = s.dbAnchor[i];
    if (!methodAllows(a, s.varCalcMeth)) continue;
    if (a.recSecret && !internal) continue;
    if (!a.recVisible) continue;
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

}  // namespace uQEV
