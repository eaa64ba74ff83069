#include "gui/dialogs/EdgeDialog.h"

#include "gui/shell/TextBridge.h"
#include "gui/sketch/SketchViewer.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

QString TEdgeDialog::edgeText(double v) { return gui::q(GeneralInput(v, 5)); }

// One edge: its row, its symbol, its value in the design and whether it exists there.
struct TEdgeDialog::Edge {
  gui::ShownRow row;
  const char* symbol;
  double& value;
};

std::vector<TEdgeDialog::Edge> TEdgeDialog::edges() const {
  DesignState& s = state();
  return {{{lblcx1, edtcx1, lblcx1mm, &TfrmQev::lblCx1, s.RandLinks}, "cx1", s.cx1},
          {{lblcx2, edtcx2, lblcx2mm, &TfrmQev::lblCx2, s.RandRechts}, "cx2", s.cx2},
          {{lblcy1, edtcy1, lblcy1mm, &TfrmQev::lblCy1, s.RandOben}, "cy1", s.cy1},
          {{lblcy2, edtcy2, lblcy2mm, &TfrmQev::lblCy2, s.RandUnten}, "cy2", s.cy2}};
}

void TEdgeDialog::buildEdgeRows(int top) {
  gui::lengthRows(this, kRowColumn,
                  {{&lblcx1, &edtcx1, &lblcx1mm, "lblcx1", "edtcx1", "lblcx1mm", "cx1 = ", top},
                   {&lblcx2, &edtcx2, &lblcx2mm, "lblcx2", "edtcx2", "lblcx2mm", "cx2 = ", top + 28},
                   {&lblcy1, &edtcy1, &lblcy1mm, "lblcy1", "edtcy1", "lblcy1mm", "cy1 = ", top + 56},
                   {&lblcy2, &edtcy2, &lblcy2mm, "lblcy2", "edtcy2", "lblcy2mm", "cy2 = ", top + 84}});
}

void TEdgeDialog::showEdgeRows() const {
  for (const Edge& e : edges()) gui::showRows({e.row});
}

void TEdgeDialog::edgeTabOrder(QWidget* first, std::initializer_list<QWidget*> then) {
  std::vector<QWidget*> order;
  if (first) order.push_back(first);
  order.insert(order.end(), {edtcx1, edtcx2, edtcy1, edtcy2});
  order.insert(order.end(), then);
  gui::tabOrder(order);
}

void TEdgeDialog::importEdges() {
  for (const Edge& e : edges()) e.row.edit->setValue(e.value, edgeText(e.value));
}

void TEdgeDialog::convertEdges() {
  for (const Edge& e : edges()) e.value = e.row.edit->isHidden() ? 0 : e.row.edit->value();
}

void TEdgeDialog::typedEdges(std::vector<present::TypedValue>& v) const {
  for (const Edge& e : edges())
    if (!e.row.edit->isHidden()) v.push_back(gui::typed(e.row.edit, e.symbol));
}

void TEdgeDialog::WerteExport() {
  if (!frmQev) return;
  frmQev->lblD->setText(edgeText(state().hBauteil));
  for (const Edge& e : edges()) (frmQev->*e.row.design)->setText(edgeText(e.value));
}

void TEdgeDialog::writeBack() {
  WerteExport();
  gui::edgesInStep();
}

void TEdgeDialog::refreshAfterOk() {
  if (!frmQev) return;
  frmQev->RefreshAnsicht();
  frmQev->pbGeometrie->update();
}

}  // namespace qev
