/*
 * Carries the design state onto the labels and buttons of the design window, and takes the edge
 * buttons back into the state. Some steps do more than display: they set edge distances,
 * overhangs, moments or view settings to values that fit the arrangement, so the order in which
 * callers run them matters. The edge buttons decide which distances survive, the arrangement
 * record in dbdub decides which rows appear, and the base material and kind of action decide which
 * loads can be entered. Most steps leave the redrawing to their caller; LabelsSetzen ends with the
 * refresh itself.
 */
#include "gui/design/Display.h"

#include <QTextCharFormat>

#include "catalogue/BaseSummary.h"
#include "catalogue/Edition.h"
#include "gui/design/DesignWindow.h"
#include "gui/design/RichFormat.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "platform/Services.h"
#include "present/ProductTree.h"
#include "present/StandoffSummary.h"
#include "run/InputChecks.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

namespace {
using gui::q;
using uSprache::getText;
// Caption, value and unit of one row are switched together, so no part is left standing alone.
void showRow(QLabel* a, QLabel* b, QLabel* c, bool on) {
  a->setVisible(on);
  b->setVisible(on);
  c->setVisible(on);
}
}  // namespace

std::string myformatfloat(Fixed4 MyValue) { return FormatInput("0.#", MyValue.toDouble()); }

// Only reads the state. Each value goes through Fixed4 and so is cut to four decimals before it is
// formatted.
void DesignWindowDisplay::setGeometrie() {
  const DesignState& s = state();
  auto put = [](QLabel* l, double v) { l->setText(q(myformatfloat(Fixed4(v)))); };
  put(w_->lblX, s.x);
  put(w_->lblY, s.y);
  put(w_->lblCx1, s.cx1);
  put(w_->lblCx2, s.cx2);
  put(w_->lblCy1, s.cy1);
  put(w_->lblCy2, s.cy2);
  put(w_->lblSx1, s.sx1);
  put(w_->lblSx2, s.sx2);
  put(w_->lblsy1, s.sy1);
  put(w_->lblsy2, s.sy2);
  put(w_->lbllx1, s.lx1);
  put(w_->lbllx2, s.lx2);
  put(w_->lblly1, s.ly1);
  put(w_->lblly2, s.ly2);
  put(w_->lblD, s.hBauteil);
  put(w_->lbldf, s.user_df);
  put(w_->lbldfl, s.user_dfl);
  // Presses, never releases.
  if (s.cx1 > 0) w_->btnRandLinks->setChecked(true);
  // setChecked does not emit clicked, so edgeButtonClick does not run and RandTyp stays as it is
  // until the next switchRand.
  if (s.cx2 > 0) w_->btnRandRechts->setChecked(true);
  if (s.cy1 > 0) w_->btnRandOben->setChecked(true);
  if (s.cy2 > 0) w_->btnRandUnten->setChecked(true);
  // Hidden first and shown again only for masonry with selStoFuvermoer 1, so a change of base
  // material cannot leave the panel behind.
  w_->pn_cfmin->hide();
  if (s.selUntergrund == 1 && s.selStoFuvermoer == 1) {
    w_->pn_cfmin->show();
    w_->lb_cfmin->setText(q(FormatInput("0.#", s.cFuge)));
  }
}

// The buttons are the source here; the Rand flags, RandTyp (0 to 4, the number of pressed edges)
// and the distances follow from them. Releasing an edge discards its distance: with cy1 at 100,
// releasing the top button sets cy1 to 0, and pressing it again does not bring the 100 back.
void DesignWindowDisplay::switchRand() {
  DesignState& s = state();
  s.RandTyp = 0;
  s.RandOben = w_->btnRandOben->isChecked();
  s.RandRechts = w_->btnRandRechts->isChecked();
  s.RandUnten = w_->btnRandUnten->isChecked();
  s.RandLinks = w_->btnRandLinks->isChecked();
  // dist points into the design state, so the loop can clear the distance that belongs to each
  // released button.
  struct Edge {
    bool on;
    QLabel *cap, *val, *unit;
    double* dist;
  } edges[4] = {{s.RandOben, w_->Labelcy1, w_->lblCy1, w_->lblcy1mm, &s.cy1},
                {s.RandRechts, w_->Labelcx2, w_->lblCx2, w_->lblcx2mm, &s.cx2},
                {s.RandUnten, w_->Labelcy2, w_->lblCy2, w_->lblcy2mm, &s.cy2},
                {s.RandLinks, w_->Labelcx1, w_->lblCx1, w_->lblcx1mm, &s.cx1}};
  for (Edge& e : edges) {
    if (e.on) {
      ++s.RandTyp;
      showRow(e.cap, e.val, e.unit, true);
    } else {
      e.cap->hide();
      e.val->hide();
      e.val->setText("0");
      e.unit->hide();
      *e.dist = 0;
    }
  }
  w_->btnRandOhne->setChecked(s.RandTyp == 0);
  w_->btnRandAlle->setChecked(s.RandTyp == 4);

  // The note below is for selUntergrund 0, not for test runs, and comes once until schon_genervt
  // is cleared, which arrangementUpdate does.
  if (s.selUntergrund != 0 || s.schon_genervt || s.boolTestlauf) return;
  s.meldtext.clear();
  const recdub& r = s.dbdub[s.dub_pic];
  const bool rowsX = r.recdir == 1 || r.recdir == 3, rowsY = r.recdir == 2 || r.recdir == 4;
  // Applies to 3 or 6 anchors with an edge beside the long row. With recduebanz 3 and recdir 1, a
  // pressed top button makes the note due, while the left button alone does not.
  const bool due = (r.recduebanz == 3 || r.recduebanz == 6) &&
                   ((rowsX && (s.RandOben || s.RandUnten)) || (rowsY && (s.RandLinks || s.RandRechts)));
  if (due) {
    s.titel = getText(473);
    // With varCalcMeth 0 or 1 no box appears and schon_genervt stays false, so the note can still
    // come after a change of method.
    if (s.varCalcMeth > 1) {
      s.meldtext = getText(504) + " " + getText(505) + ".";
      services().messages->show(BoxKind::Note, s.meldtext, s.titel);
      s.schon_genervt = true;
    }
  }
}

// Starts with all spacing rows hidden, so nothing remains from the previous arrangement, then
// shows those the anchor count and direction need. Six anchors with recdir 2 need sx1, sy1 and
// sy2; with recdir 1 they need sx1, sx2 and sy1. A single anchor has no spacing and shows none.
void DesignWindowDisplay::switchLabelGeometrie() {
  DesignState& s = state();
  showRow(w_->Labelsx1, w_->lblSx1, w_->lblsx1mm, false);
  showRow(w_->Labelsx2, w_->lblSx2, w_->lblsx2mm, false);
  showRow(w_->Labelsy1, w_->lblsy1, w_->lblsy1mm, false);
  showRow(w_->Labelsy2, w_->lblsy2, w_->lblsy2mm, false);
  const recdub& r = s.dbdub[s.dub_pic];
  const bool alongY = r.recdir == 2 || r.recdir == 4;
  bool sx1 = false, sx2 = false, sy1 = false, sy2 = false;
  switch (r.recduebanz) {
    case 2:
      (alongY ? sy1 : sx1) = true;
      break;
    case 3:
      if (alongY)
        sy1 = sy2 = true;
      else
        sx1 = sx2 = true;
      break;
    case 4:
      sx1 = sy1 = true;
      break;
    case 6:
      if (alongY)
        sx1 = sy1 = sy2 = true;
      else
        sx1 = sx2 = sy1 = true;
      break;
    default:
      break;
  }
  if (sx1) showRow(w_->Labelsx1, w_->lblSx1, w_->lblsx1mm, true);
  if (sx2) showRow(w_->Labelsx2, w_->lblSx2, w_->lblsx2mm, true);
  if (sy1) showRow(w_->Labelsy1, w_->lblsy1, w_->lblsy1mm, true);
  if (sy2) showRow(w_->Labelsy2, w_->lblsy2, w_->lblsy2mm, true);
  w_->btnAbmessung->setEnabled(r.plattenform != 1068);
  if (r.plattenform == 1168) {
    w_->Labelx->setText("d =");
    w_->Labely->hide();
    w_->lblY->hide();
    w_->lblymm->hide();
    // This plate form has one dimension, so y follows x and must be set before the overhangs are
    // worked out. With x 200, sx1 100 and sx2 0, lx1 and lx2 become 50. Hidden spacings are
    // subtracted too, so an unused one has to be 0.
    s.y = s.x;
    s.loch_sym = true;
    s.ly1 = (s.y - s.sy1 - s.sy2) / 2;
    s.lx1 = (s.x - s.sx1 - s.sx2) / 2;
    s.ly2 = s.ly1;
    s.lx2 = s.lx1;
  } else {
    w_->Labelx->setText("x =");
    showRow(w_->Labely, w_->lblY, w_->lblymm, true);
    w_->lblY->setText(q(GeneralInput(s.y, 5)));
  }
  // Equal overhangs follow from plate and spacing and need no rows. The branch above sets
  // loch_sym, so the rows are hidden for that plate form as well.
  const bool over = !s.loch_sym;
  showRow(w_->Labellx1, w_->lbllx1, w_->lbllx1mm, over);
  showRow(w_->Labellx2, w_->lbllx2, w_->lbllx2mm, over);
  showRow(w_->Labelly1, w_->lblly1, w_->lblly1mm, over);
  showRow(w_->Labelly2, w_->lblly2, w_->lblly2mm, over);
  showRow(w_->Labeldf, w_->lbldf, w_->lbldfmm, s.user_df != 0);
  showRow(w_->Labeldfl, w_->lbldfl, w_->lbldflmm, r.reclangloch && !s.std_dfl);
  w_->lbl_Ringspalt->show();
  w_->lbl_Ringspalt->setText(q(uTest::ringspaltText(s.boolRingspalt)));
}

// Hides the moments the arrangement cannot take and also clears them in the state, so they count
// as zero in what follows and are not restored when the rows return.
void DesignWindowDisplay::switchLabelLast() {
  DesignState& s = state();
  bool mitTorsion = true;
  QLabel* moments[12] = {w_->LabelMxSd1, w_->lblMxsd1,    w_->lblMxSdkNm1, w_->lblMxSdInd1,
                         w_->LabelMySd1, w_->lblMysd1,    w_->lblMySdkNm1, w_->lblMySdInd1,
                         w_->lblMxsd2,   w_->lblMxSdkNm2, w_->lblMysd2,    w_->lblMySdkNm2};
  for (QLabel* l : moments) l->show();
  const recdub& r = s.dbdub[s.dub_pic];
  const QString zero = q(FormatFloat("0.00", 0.0));
  // Torsion goes for a single anchor, for masonry and for dynamic actions. The bending moments,
  // columns 4 and 5, go only if plattenform is 1068 as well. Four anchors with selUntergrund 0 and
  // dyna false keep everything.
  if (r.recduebanz == 1 || s.selUntergrund == 1 || s.dyna) {
    if (r.plattenform == 1068) {
      for (int c : {4, 5}) {
        s.Fsdmin[c] = s.Fsdmax[c] = s.FEdmin[c] = s.FEdmax[c] = 0;
        for (int k = 1; k <= 10; ++k) s.var_Fd[k][c] = 0;
      }
      w_->lblMxsd1->setText(zero);
      w_->lblMysd1->setText(zero);
      w_->lblMxsd2->setText(zero);
      w_->lblMysd2->setText(zero);
      for (QLabel* l : moments) l->hide();
    }
    // Column 6 is the torsion moment; rows 1 to 10 are cleared along with the minimum and maximum
    // values, so no row keeps a moment that has no field on the window.
    for (int k = 1; k <= 10; ++k) s.var_Fd[k][6] = 0;
    s.Fsdmin[6] = s.Fsdmax[6] = s.FEdmin[6] = s.FEdmax[6] = 0;
    mitTorsion = false;
    w_->lblMtsd1->setText(zero);
    w_->lblMtsd2->setText(zero);
  }
  for (QLabel* l : {w_->LabelMTSdInd1, w_->LabelMTSd1, w_->lblMtsd1, w_->lblMtsd2, w_->lblMTSdkNm1, w_->lblMTSdkNm2})
    l->setVisible(mitTorsion);
}

// Resets pan and zoom, then offers the action buttons that the type allows and presses one. dyna
// goes before kkw, and kkw before the seismic and fire buttons. The caller has to refresh
// afterwards, because setChecked does not run actionButtonClick.
void DesignWindowDisplay::setAnsichtLastart() {
  DesignState& s = state();
  s.KoordMouseStop = TPoint{};
  s.KoordMouseStart = TPoint{};
  w_->TrackBar1->setValue(100);  // its change handler sets zfactor and repaints
  // Needed when the slider already stood at 100, since setValue then emits nothing.
  s.zfactor = 1.0;
  for (QToolButton* b : {w_->bt_static, w_->bt_dyna, w_->bt_seism, w_->bt_fire, w_->bt_kkw}) b->hide();
  QToolButton* down = w_->bt_static;
  if (s.dyna) {
    w_->bt_dyna->show();
    w_->bt_static->show();
    if (s.var_kraftRechnen[3]) down = w_->bt_dyna;
  } else if (s.kkw) {
    w_->bt_kkw->show();
    w_->bt_static->show();
    if (s.var_kraftRechnen[4]) down = w_->bt_kkw;
  } else {
    w_->bt_seism->setVisible(s.propSeismic);
    w_->bt_fire->setVisible(s.propBrand);
    w_->bt_static->show();
    // Static wins if entry 1 or 2 is set, then seismic, then fire. The fire entry lies at fws + 6,
    // so fws 2 reads entry 8; fws 0 means no fire entry is looked up. If nothing matches, static
    // stays pressed.
    if (s.var_kraftRechnen[1] || s.var_kraftRechnen[2])
      down = w_->bt_static;
    else if (s.propSeismic && s.var_kraftRechnen[5])
      down = w_->bt_seism;
    else if (s.fws > 0 && s.propBrand && s.var_kraftRechnen[s.fws + 6])
      down = w_->bt_fire;
  }
  down->setChecked(true);
}

// The type is loaded first, because the tree and the picture are then drawn from the model and the
// catalogueView it leaves.
void DesignWindowDisplay::getAnkertyp() {
  uQEV::getAnkertyp();
  w_->syncTreeFromModel();
  w_->showAnkertyp();
}

void DesignWindowDisplay::setWerteAbstandsmontage() {
  const auto lines = uSteuerung::abstandsmontageLines();
  QStringList l;
  for (const auto& s : lines) l << q(s);
  w_->mm_abstand->setPlainText(l.join('\n'));
}

void DesignWindowDisplay::setUntergrund() {
  DesignState& s = state();
  const auto& pics = gui::arrangementPictures();
  w_->btn_ankerplatte->setIcon(QIcon());
  // An index without a picture leaves the button empty, as the icon was taken off just before.
  if (s.dub_pic >= 0 && s.dub_pic < static_cast<int>(pics.size())) w_->btn_ankerplatte->setIcon(QIcon(pics[s.dub_pic]));
  s.ansicht_einw_brand = false;
  s.ansicht_einw_dyna = false;
  s.ansicht_einw_kkw2 = false;
}

void DesignWindowDisplay::setWerteUntergrund() { uSteuerung::setWerteUntergrund(); }

void DesignWindowDisplay::renderUntergrund() {
  const auto& v = state().catalogueView;
  QStringList l;
  for (const auto& s : v.mm_Untergrund) l << q(s);
  // New text starts from the control's defaults, not from the format of the last rendering.
  w_->mm_Untergrund->setCurrentCharFormat(QTextCharFormat());
  w_->mm_Untergrund->setPlainText(l.join('\n'));
  // setPlainText keeps no guarantee of plain formatting for existing text, so the whole document
  // is reset as well. RichFormat comes last because it works on the text just put in.
  QTextCursor all(w_->mm_Untergrund->document());
  all.select(QTextCursor::Document);
  all.setCharFormat(QTextCharFormat());
  // Disabling a button does not release it: one that is pressed still counts as an edge in
  // switchRand.
  w_->btnRandOben->setEnabled(v.btnRandObenEnabled);
  w_->btnRandUnten->setEnabled(v.btnRandUntenEnabled);
  w_->btnRandLinks->setToolTip(q(v.btnRandLinksHint));
  w_->btnRandRechts->setToolTip(q(v.btnRandRechtsHint));
  uSteuerung::RichFormat(w_->mm_Untergrund);
}

// The refresh has to be last, since the steps before it may change distances, overhangs and
// moments. setGeometrie is not among these steps.
void DesignWindowDisplay::LabelsSetzen() {
  switchRand();
  switchLabelGeometrie();
  switchLabelLast();
  w_->RefreshAnsicht();
}

}  // namespace qev
