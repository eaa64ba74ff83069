#pragma once
// What the two edge dialogs share: the rows of the four edges (cx1, cx2, cy1, cy2), shown where
// the design window shows the edge, the tab order through them, their values in and out, and
// what OK and Cancel do after the checks.
#include <QLabel>
#include <initializer_list>
#include <vector>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

class TEdgeDialog : public DialogFrame {
  Q_OBJECT
 public:
  using DialogFrame::DialogFrame;

  // The shown fields into the design state (OK).
  virtual void WerteUmwandeln() = 0;
  // The thickness and the edges into the design window's labels.
  virtual void WerteExport();

  QLabel *lblcx1, *lblcx2, *lblcy1, *lblcy2;
  gui::TEdit *edtcx1, *edtcx2, *edtcy1, *edtcy2;
  QLabel *lblcx1mm, *lblcx2mm, *lblcy1mm, *lblcy2mm;

 protected:
  // A thickness or an edge as the design window's labels show it, in the general format: 120
  // stays 120, 87.5 and 87.125 keep their decimals.
  static QString edgeText(double v);
  // The column of the value rows in both dialogs.
  static constexpr gui::RowColumn kRowColumn{18, 44, 64, 64, 134};
  // The four edge rows, 28 pixels apart, the first at top.
  void buildEdgeRows(int top);
  // Each edge's row is shown exactly where the design window shows that edge (without the
  // design window: where the edge exists).
  void showEdgeRows() const;
  // The tab order: first (where there is one), the four edges, then the others.
  void edgeTabOrder(QWidget *first, std::initializer_list<QWidget *> then);
  // The design's edges into their fields, as the design window's labels show them.
  void importEdges();
  // The edges from their fields where shown; a hidden edge is 0.
  void convertEdges();
  // The shown edges as typed, after the fields v holds.
  void typedEdges(std::vector<present::TypedValue> &v) const;

  void convertFields() override { WerteUmwandeln(); }
  void writeBack() override;
  void refreshAfterOk() override;
  void restoreCopies() override { alt_.restore(); }
  void refreshAfterCancel() override { refreshAfterOk(); }

 private:
  struct Edge;
  std::vector<Edge> edges() const;

  gui::StateCopy alt_;
};

}  // namespace qev
