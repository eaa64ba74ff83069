#include "files/TypeExport.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "catalogue/TypeLoading.h"
#include "files/AtomicWrite.h"
#include "files/ProjectData.h"
#include "files/ProjectReader.h"
#include "files/WorkbookSheet.h"
#include "platform/Services.h"
#include "products/Dispatch.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"

using namespace qev;
using uSprache::getText;
namespace fs = std::filesystem;

namespace uTestlauf {
namespace {

void put(Row& r, int col, Cell c) {
  if (static_cast<int>(r.size()) < col) r.resize(col);
  r[col - 1] = std::move(c);
}
Cell txt(const std::string& s) { return {Cell::Text, s, 0}; }
Cell whole(int v) { return {Cell::Int, {}, static_cast<double>(v)}; }
Cell num(double v) { return {Cell::Num, {}, v}; }
void putAll(Row& r, int from, std::initializer_list<double> values) {
  for (double v : values) put(r, from++, num(v));
}

// The conditions a row's loads set.
struct Conditions {
  double hBauteil = 1000;
  int cube = 0, cyl = 0, bohrloch = 0, tempbereich = 0, userCatC = 0;
};

Conditions designConditions() {
  const DesignState& s = state();
  return {s.hBauteil, s.fckCube, s.fckCyl, s.bohrloch, s.tempbereich, s.userCatC};
}

// Sets the inputs, then fills size k anew from the product data; with hefCheck a size without
// an embedment depth takes its least one.
void load(int k, const Conditions& c, bool hefCheck = false) {
  DesignState& s = state();
  s.hBauteil = c.hBauteil;
  s.fckCube = c.cube;
  s.fckCyl = c.cyl;
  s.bohrloch = c.bohrloch;
  s.tempbereich = c.tempbereich;
  s.userCatC = c.userCatC;
  uDaten::p_Daten(k);
  if (hefCheck && s.hef[k] == 0) s.hef[k] = s.hefmin[k];
}

void spacings(Row& r, int from, int k) {
  const DesignState& s = state();
  const double v[] = {s.s_min_g[k], s.c_g[k], s.c_min_g[k], s.s_g[k], s.s_min_u[k], s.c_u[k], s.c_min_u[k], s.s_u[k]};
  for (int i = 0; i < 8; ++i) put(r, from + i, num(v[i]));
}

// Columns 1 to 6, shared by both layouts.
void head(Row& r, int k) {
  const DesignState& s = state();
  put(r, 1, txt(s.Duebeltyp[k]));
  put(r, 2, whole(s.Mgew[k]));
  put(r, 3, num(s.SW[k]));
  put(r, 4, whole(s.d0[k]));
  put(r, 5, num(s.Df[k]));
  put(r, 6, num(s.MD[k]));
}

// A length over the embedment depth; 0 where the size has none.
double perHef(double v, int k) {
  const double h = state().hef[k];
  return h != 0 ? v / h : 0;
}

// The bond group: the characteristic bond strengths and pull-out resistances, cracked and
// uncracked.
void bond(Row& r, int from, int k) {
  const DesignState& s = state();
  put(r, from, num(s.tau_rkcr[k]));
  put(r, from + 1, num(s.NRkp_g[k]));
  put(r, from + 2, num(s.tau_rkucr[k]));
  put(r, from + 3, num(s.NRkp_u[k]));
}
void factorsAndBond(Row& r, int from, int k) {
  const DesignState& s = state();
  put(r, from, num(s.gammaMpz[k]));
  put(r, from + 1, num(s.gammaMcz[k]));
  put(r, from + 2, num(s.gammaMspz[k]));
  bond(r, from + 3, k);
}
void perFireClass(Row& r, int from, const FireDub& v, int k) {
  for (int f = 1; f <= 4; ++f) put(r, from + f - 1, num(v[k][f]));
}

// The general layout for size k (the loads overwrite the size's data). Each row starts from
// the design's own conditions, so that no size is read under the conditions the previous
// size's last load left behind.
Row generalRow(int k, const Conditions& own) {
  DesignState& s = state();
  Row r;
  Conditions c = own;
  c.hBauteil = 1000;
  load(k, c, true);
  head(r, k);
  putAll(r, 7, {s.hef[k], s.hefmax[k], s.h1[k], s.hstd[k] != 0 ? s.hstd[k] : s.min_d[k]});
  spacings(r, 12, k);
  c.hBauteil = 80;
  load(k, c);
  put(r, 11, num(s.min_d[k]));
  spacings(r, 20, k);
  putAll(r, 28, {s.NRks[k], s.gammaMsz[k], s.VRks[k], s.gammaMsq[k], s.M0Rks[k], s.gammaMsm[k]});
  c = {1000, 15, 12, 0, 0, c.userCatC};
  load(k, c);
  factorsAndBond(r, 34, k);
  // Temperature ranges 1 and 2 of the drill-hole condition, then the next conditions, each
  // at the next concrete class.
  struct Step {
    int bohrloch, tempbereich, cube, cyl, column;
    bool factors;
  };
  constexpr Step steps[] = {{0, 1, 25, 20, 41, false}, {0, 2, 30, 25, 45, false}, {1, 0, 37, 30, 49, true},
                            {1, 1, 45, 35, 56, false}, {1, 2, 50, 40, 60, false}, {2, 0, 55, 45, 64, true},
                            {2, 1, 60, 50, 71, false}, {2, 2, 60, 50, 75, false}};
  for (const Step& st : steps) {
    c.bohrloch = st.bohrloch;
    c.tempbereich = st.tempbereich;
    c.cube = st.cube;
    c.cyl = st.cyl;
    load(k, c, st.column == 75);
    if (st.factors)
      factorsAndBond(r, st.column, k);
    else
      bond(r, st.column, k);
  }
  if (s.CM_TR029) {
    put(r, 79, whole(3));
    put(r, 80, num(1.5));
  } else {
    put(r, 79, num(perHef(s.scrN[k], k)));
    put(r, 80, num(perHef(s.ccrN[k], k)));
  }
  put(r, 81, num(perHef(s.scrN1[k], k)));
  put(r, 82, num(perHef(s.ccrN1[k], k)));
  auto splitting = [&](int from) {
    put(r, from, num(s.N0RkSp_1[k]));
    put(r, from + 1, num(perHef(s.scrSp[k], k)));
    put(r, from + 2, num(perHef(s.ccrSp[k], k)));
    put(r, from + 3, num(s.N0RkSp_2[k]));
    put(r, from + 4, num(perHef(s.scrSp2[k], k)));
    put(r, from + 5, num(perHef(s.ccrSp2[k], k)));
  };
  splitting(83);
  c.hBauteil = 80;
  load(k, c, true);
  splitting(89);
  putAll(r, 95, {s.k_Lastab[k], s.gammaMcpq[k], s.wlf[k]});
  put(r, 98, whole(s.dnom[k]));
  put(r, 99, num(s.gammaMcq[k]));
  perFireClass(r, 100, s.NRksfi, k);
  perFireClass(r, 104, s.NRkpfi, k);
  perFireClass(r, 108, s.N0Rkcfi, k);
  put(r, 112, num(perHef(s.scrNfi[k], k)));
  put(r, 113, num(perHef(s.ccrNfi[k], k)));
  perFireClass(r, 114, s.VRksfi, k);
  perFireClass(r, 118, s.M0Rksfi, k);
  put(r, 122, whole(s.boolSeisC1[k] ? 1 : 0));
  put(r, 123, whole(s.boolSeisC2[k] ? 1 : 0));
  put(r, 124, num(s.N0RksSeis[k]));
  // Seismic categories C1 and C2: the member thickness stays 80 mm.
  constexpr std::pair<int, int> more[] = {{0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
  auto seismicBond = [&](int from) {
    for (int i = 0; i < 5; ++i) {
      c.bohrloch = more[i].first;
      c.tempbereich = more[i].second;
      load(k, c);
      put(r, from + i, num(s.tau_rkseis[k]));
    }
  };
  c = {80, 25, 20, 0, 0, 1};
  load(k, c);
  putAll(r, 125, {s.V0RksSeis[k], s.NRkp_seis[k], s.tau_rkseis[k]});
  seismicBond(128);
  c.userCatC = 2;
  c.bohrloch = c.tempbereich = 0;
  load(k, c);
  putAll(r, 133, {s.V0RksSeis[k], s.NRkp_seis[k], s.delNseis[k], s.delVseis[k], s.tau_rkseis[k]});
  seismicBond(138);
  return r;
}

// The multiple-use layout for size k.
Row multipleUseRow(int k, const Conditions& own) {
  DesignState& s = state();
  Row r;
  Conditions c = own;
  c.hBauteil = 1000;
  auto atClass = [&](int cube, int cyl) {
    c.cube = cube, c.cyl = cyl;
    load(k, c);
  };
  atClass(15, 12);
  head(r, k);
  putAll(r, 7, {s.hef[k], s.h1[k], s.min_d[k]});
  spacings(r, 10, k);
  putAll(r, 18, {s.F0Rk2[k], s.gammaM[k]});
  atClass(25, 20);
  putAll(r, 20, {s.F0Rk2[k], s.gammaM[k]});
  atClass(15, 12);
  putAll(r, 22, {s.scr[k], s.ccr[k], s.F0Rk[k], s.gammaM[k]});
  atClass(25, 20);
  putAll(r, 26, {s.F0Rk[k], s.gammaM[k], s.M0Rks[k], s.gammaMsm[k], s.wlf[k]});
  put(r, 31, whole(s.dnom[k]));
  putAll(r, 32, {perHef(s.s_min_fi[k], k), perHef(s.c_min_fi[k], k)});
  perFireClass(r, 34, s.F0Rkfi, k);
  perFireClass(r, 38, s.M0Rksfi, k);
  put(r, 42, num(perHef(s.scrfi[k], k)));
  put(r, 43, num(perHef(s.ccrfi[k], k)));
  return r;
}

// Puts the user's design back at the end of the export, also on an exception.
// The internal settings are kept too: the export runs right after they are applied.
struct KeepDesign {
  uDatei::DesignInputs saved = uDatei::captureInputs(state());
  DesignState& s = state();
  double gamma2 = s.gamma2_Beton;
  bool traces[7] = {s.saveZuglasten,  s.saveHerausziehen, s.saveBetonausbruch,   s.saveSpalten,
                    s.saveQuerlasten, s.savePryout,       s.saveBetonkantenbruch};
  ~KeepDesign() {
    try {
      uDatei::restoreDesign(saved);
    } catch (...) {
      // It read before the export, so it reads now; nothing to add.
    }
    s.gamma2_Beton = gamma2;
    bool* back[7] = {&s.saveZuglasten,  &s.saveHerausziehen, &s.saveBetonausbruch,   &s.saveSpalten,
                     &s.saveQuerlasten, &s.savePryout,       &s.saveBetonkantenbruch};
    for (int i = 0; i < 7; ++i) *back[i] = traces[i];
  }
};

bool writeBook(const std::string& path, const std::vector<Row>& rows) {
  lxw_workbook* wb = workbook_new(path.c_str());
  if (!wb) return false;
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  lxw_format* asText = workbook_add_format(wb);
  format_set_num_format(asText, "@");
  lxw_format* twoPlaces = workbook_add_format(wb);
  format_set_num_format(twoPlaces, "0.00");  // shown with the reader's decimal comma
  worksheet_set_column(ws, 0, 0, 12, asText);
  for (lxw_row_t row = 5; row <= 35; ++row) worksheet_set_row(ws, row, LXW_DEF_ROW_HEIGHT, twoPlaces);
  bool ok = ws != nullptr;
  for (std::size_t i = 0; ok && i < rows.size(); ++i) {
    const auto row = static_cast<lxw_row_t>(5 + i);  // size k in row 5 + k, counted from 1
    for (std::size_t c = 0; c < rows[i].size(); ++c) {
      const Cell& cell = rows[i][c];
      const auto col = static_cast<lxw_col_t>(c);
      lxw_error e = LXW_NO_ERROR;
      if (cell.kind == Cell::Text)
        e = worksheet_write_string(ws, row, col, cell.text.c_str(), asText);
      else
        e = worksheet_write_number(ws, row, col, cell.value, c == 0 ? asText : twoPlaces);
      ok = ok && e == LXW_NO_ERROR;
    }
  }
  return workbook_close(wb) == LXW_NO_ERROR && ok;
}

}  // namespace

ExportResult exportTypeData(const std::string& path) {
  IMessages& box = *services().messages;
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  // A workbook the user protected is refused as a project file is, before the question, though
  // the folder would let a new file take its place.
  if (uDatei::refuseReadOnly(path)) return ExportResult::Failed;
  if (exists && box.show(BoxKind::Confirm, getText(2251, {path}), getText(2250)) != BoxAnswer::Ok)
    return ExportResult::Cancelled;
  std::vector<Row> rows;
  {
    const KeepDesign keep;
    DesignState& s = state();
    const int typ = s.Anker;
    const Conditions own = designConditions();
    uDaten::getAnkerdaten(typ);
    const bool mehrfach = (s.CM_B || s.CM_C) && s.checkMehrfach;
    const int n = state().maxDuebelTyp;
    for (int k = 1; k <= n && k <= 30; ++k) {
      state().Ankertyp[k] = typ + k;
      rows.push_back(mehrfach ? multipleUseRow(k, own) : generalRow(k, own));
    }
  }
  // The user's workbook keeps everything but the rows of the sizes; it is replaced only when
  // the whole of it was written.
  if (exists) {
    std::string why;
    switch (writeIntoWorkbook(path, rows, why)) {
      case WriteResult::Written:
        return ExportResult::Written;
      case WriteResult::NotAWorkbook:
        box.show(BoxKind::Error, getText(2254, {path}), getText(2250));
        return ExportResult::Failed;
      case WriteResult::Failed:
        break;
    }
    box.show(BoxKind::Error, getText(2252, {path}), getText(2250));
    return ExportResult::Failed;
  }
  // A new workbook, written to a file of our own beside the target that then takes its place.
  std::string tmp, why;
  const bool made = uDatei::tempFileBeside(path, tmp, why);
  if (!made || !writeBook(tmp, rows) || !uDatei::replaceFromFile(path, tmp, why)) {
    if (made) fs::remove(tmp, ec);
    box.show(BoxKind::Error, getText(2252, {path}), getText(2250));
    return ExportResult::Failed;
  }
  return ExportResult::Written;
}

ExportResult tabelleExportieren() {
  const std::string path = services().files->askSave(getText(2250), getText(2253), "");
  if (path.empty()) return ExportResult::Cancelled;
  return exportTypeData(path);
}

}  // namespace uTestlauf
