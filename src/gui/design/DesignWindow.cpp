// The design window: creation, showing, the product tree and the commands of its controls.
#include "gui/design/DesignWindow.h"

#include <fenv.h>

#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidgetItemIterator>

#include "catalogue/AnchorTree.h"
#include "catalogue/Edition.h"
#include "files/FileCommands.h"
#include "gui/design/Display.h"
#include "gui/design/DoubleClick.h"
#include "gui/design/RichFormat.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/Language.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "gui/shell/Zoom.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/DesignMethod.h"
#include "present/ProductTree.h"
#include "present/ResultButton.h"
#include "present/Settings.h"
#include "present/TreeModel.h"
#include "run/InputChecks.h"
#include "state/Arrangement.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"

namespace qev {

// The constructor leaves this pointer alone, so whoever creates the window assigns it; the
// destructor clears it only when it still names the window being destroyed.
TfrmQev* frmQev = nullptr;
// Zoom in percent the window was last scaled to. FormCreate and FormShow compare it with
// state().aufloesung or copy it from there, so the two stay equal once the window has been shown.
int frmqev_aufloesung = 100;

using gui::guarded;

namespace {
using gui::q;

// Runs a command when one of the watched labels is double-clicked.
class DoubleClick : public QObject {
 public:
  // The label is also the parent of its filter, so Qt deletes the filter together with the label
  // and nobody has to keep it.
  DoubleClick(QObject* parent, void (*command)()) : QObject(parent), command_(command) {}
  // Returns true for the double-click, which ends its delivery to the label; other events pass on
  // unchanged.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonDblClick) return false;
    guarded(command_);
    return true;
  }

 private:
  void (*command_)();
};

void onDoubleClick(std::initializer_list<QLabel*> labels, void (*command)()) {
  for (QLabel* l : labels) l->installEventFilter(new DoubleClick(l, command));
}
}  // namespace

// The order counts: connectHandlers dereferences the control pointers and walks the child widgets,
// so buildControls has to come first, and display_ must exist before a connected handler can use
// it.
TfrmQev::TfrmQev(QWidget* parent) : QWidget(parent) {
  setObjectName("frmQev");
  QFont f("Arial");
  f.setPixelSize(12);
  setFont(f);
  resize(1070, 616);
  setMinimumSize(808, 503);
  buildControls();
  rememberDesignGeometry();
  display_ = std::make_unique<DesignWindowDisplay>(this);
  connectHandlers();
}

// A second window may have taken over frmQev in the meantime; the test keeps its pointer from
// being cleared.
TfrmQev::~TfrmQev() {
  if (frmQev == this) frmQev = nullptr;
}

void TfrmQev::connectHandlers() {
  // Filling the box emits this signal too, from clear, addItem and setCurrentIndex. fillingCombo_
  // keeps those from being taken for a choice by the user.
  connect(cmb_CalcMeth, &QComboBox::currentIndexChanged, this, [this] {
    if (!fillingCombo_) guarded([this] { cmb_CalcMethChange(); });
  });
  // Each tree item carries the address of its model node as a number. The choice goes into the
  // model first, because TreeView1Change asks the model for the selection and not the widget. An
  // empty selection is ignored, so the model keeps its node.
  connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (syncingTree_) return;
    auto items = TreeView1->selectedItems();
    if (items.isEmpty()) return;
    auto* node = reinterpret_cast<present::TreeModel::Node*>(items.front()->data(0, Qt::UserRole).value<quintptr>());
    present::TreeView1().selectSilently(node);
    guarded([this] { TreeView1Change(); });
  });
  for (QToolButton* b : {btn_ankerplatte, btn_ankeranordnung2})
    connect(b, &QToolButton::clicked, this, [this] { guarded([this] { btn_ankerplatteClick(); }); });
  connect(TntSpeedButton1, &QToolButton::clicked, this, [this] { guarded([this] { TntSpeedButton1Click(); }); });
  // Reaches the children that exist at this moment; a control created later would miss the Enter
  // handling in eventFilter. The mouse handling of imgBild depends on this filter as well.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The clicked signal comes from the user's press and not from setChecked, so code that presses
  // or releases edge buttons has to run switchRand itself.
  for (QToolButton* b : {btnRandOben, btnRandRechts, btnRandUnten, btnRandLinks})
    connect(b, &QToolButton::clicked, this, [this] { guarded([this] { edgeButtonClick(); }); });
  connect(btnRandOhne, &QToolButton::clicked, this, [this] { guarded([this] { btnRandOhneClick(); }); });
  connect(btnRandAlle, &QToolButton::clicked, this, [this] { guarded([this] { btnRandAlleClick(); }); });
  for (QToolButton* b : {bt_static, bt_dyna, bt_seism, bt_fire, bt_kkw})
    connect(b, &QToolButton::clicked, this, [this] { guarded([this] { actionButtonClick(); }); });
  // Unlike clicked, valueChanged also fires when code calls setValue, but only if the value really
  // changes.
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) { guarded([&] { TrackBar1Change(v); }); });
  connect(bt_zentrieren, &QToolButton::clicked, this, [this] { guarded([this] { bt_zentrierenClick(); }); });
  connect(lbl_Ankerinfo, &TClickLabel::clicked, this, [this] { guarded([this] { lbl_AnkerinfoClick(); }); });
  // The input dialogs open through the front end.
  auto dialog = [](Window w, bool refresh) {
    // w and refresh are captured by value because the returned closure outlives the call that made
    // it. The refresh follows the return of open, so it sees what the dialog left in the state.
    return [w, refresh] {
      guarded([&] {
        frontEnd().open(w);
        if (refresh) frontEnd().refreshDesignWindow();
      });
    };
  };
  connect(TntBitBtn1, &QPushButton::clicked, this, dialog(Window::frmEinwirkung_neu, false));
  for (QLabel* l : {lblNSd1, lblNSd2, lblVxsd1, lblVxsd2, lblVysd1, lblVysd2, lblMxsd1, lblMxsd2, lblMysd1, lblMysd2,
                    lblMtsd1, lblMtsd2, lbl_alphasus, lbl_dex1, lbl_dey1})
    gui::onDoubleClick(l, [] { frontEnd().open(Window::frmEinwirkung_neu); });
  connect(btnUntergrund, &QPushButton::clicked, this, dialog(Window::frmUntergrund_neu, true));
  connect(btnAbmessung, &QPushButton::clicked, this, [] { guarded(btnAbmessungClick); });
  connect(btnRandabstand, &QPushButton::clicked, this, [] { guarded(btnRandabstandClick); });
  connect(btnAbstandsmontage, &QPushButton::clicked, this, [] { guarded(btnAbstandsmontageClick); });
  // A double-click on a value opens the dialog that edits it.
  onDoubleClick({lblX, lblY, lblSx1, lblSx2, lblsy1, lblsy2, lbllx1, lbllx2, lblly1, lblly2, lbldf, lbldfl},
                btnAbmessungClick);
  onDoubleClick({lblD, lblCx1, lblCx2, lblCy1, lblCy2, lb_cfmin}, btnRandabstandClick);
  connect(btnBerechnung, &QPushButton::clicked, this, [] { guarded([] { uQEV::btnBerechnungClick(); }); });
  pbGeometrie->onPaint = [this](QPainter& p) { guarded([&] { pbGeometriePaint(p); }); };
  pbGeometrie->onMouseDown = [this](QPoint at) { guarded([&] { pbGeometrieMouseDown(at); }); };
  pbGeometrie->onMouseUp = [this](QPoint at) { guarded([&] { pbGeometrieMouseUp(at); }); };
  pbGeometrie->onClick = [this] { guarded([this] { pbGeometrieClick(); }); };
}

// The frame is drawn after the sketch and so lies on top of it. A one-pixel pen draws the right
// and bottom lines one pixel outside the given rectangle; the -1 adjustments bring them back into
// the widget.
void TfrmQev::pbGeometriePaint(QPainter& p) {
  pbGeometrie->paintSketch(p, f_getLastart());
  p.setPen(QColor(180, 180, 180));
  p.drawRect(pbGeometrie->rect().adjusted(0, 0, -1, -1));
}

// The origin follows the last drag: a new drag replaces the shift of the one before.
void TfrmQev::pbGeometrieMouseDown(QPoint at) { state().KoordMouseStart = TPoint{at.x(), at.y()}; }

// There is no handler for movement in between: the sketch takes its new place when the button is
// released, from the stored start and stop points.
void TfrmQev::pbGeometrieMouseUp(QPoint at) {
  state().KoordMouseStop = TPoint{at.x(), at.y()};
  RefreshAnsicht();
}

// From here the keyboard and the wheel move the zoom.
void TfrmQev::pbGeometrieClick() { TrackBar1->setFocus(Qt::MouseFocusReason); }

// The slider counts in percent: position 150 gives a zfactor of 1.5. Dividing by 100.0 keeps the
// fraction that an integer division would drop. Only the sketch is repainted, as no value changes.
void TfrmQev::TrackBar1Change(int position) {
  state().zfactor = position / 100.0;
  frontEnd().repaint(Picture::pbGeometrie);
}

// Setting the slider runs TrackBar1Change only if it was not at 100 already, so zfactor is also
// set directly. Both points at zero take the pan back, and the refresh comes after all of it.
void TfrmQev::bt_zentrierenClick() {
  DesignState& s = state();
  s.KoordMouseStop = TPoint{0, 0};
  s.KoordMouseStart = TPoint{0, 0};
  TrackBar1->setValue(100);
  s.zfactor = 1.0;
  RefreshAnsicht();
  bt_zentrieren->setDown(false);
}

// Start-up of the window, to be run once frmHaupt exists, since its buttons are hidden here. args
// holds the program name at index 0 and an optional design file at index 1. The steps build on
// each other: tables and tree first, then the empty design, then the file, and last the picture,
// zoom and refresh that show the result.
void TfrmQev::FormCreate(const QStringList& args) {
  DesignState& s = state();
  // Step 1: a division by zero gives an infinity, an invalid operation a NaN; nothing traps.
  fedisableexcept(FE_ALL_EXCEPT);
  s.zfactor = 1.0;
  uQEV::getVersion();
  s.strAppData = app::composeAppData();
  uSprache::SpracheLaden();
  s.appVersion = "4.56";
  s.duebel_mehrsprachig = false;
  frmHaupt->btndeutsch->hide();
  frmHaupt->btnpfeil->hide();
  frmHaupt->btnsondereinstellung->hide();
  Panel1->show();
  Image2->hide();
  gui::applyEditionProfile();
  gui::spracheinstellungen();
  // The date is kept as a count of days from 30 December 1899, so 1 January 1900 would be 2.
  s.Datum = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
  s.checkFaxOptim = false;
  s.druckLang = true;
  gbCalcMeth->show();
  uSteuerung::setdbdub();
  uSteuerung::setdbMW();
  uQEV::setdbAnchor();
  uQEV::SetAnkerTypenListe1();
  // Copies what the tree model holds at this point, so it has to follow the calls that set up the
  // anchor data and the type list.
  syncTreeFromModel();
  gui::setLabelsFrmHaupt();
  gui::setLabelsFrmQEV();
  // Comes before the file is opened; run afterwards, it would act on the values just read from the
  // file.
  uSteuerung::deleteAlleWerte();
  // The file named on the command line; one that cannot be read leaves the new design.
  if (args.size() > 1) uDatei::openAtStart(args.at(1).toStdString());
  uSteuerung::setAlleWerteNeu();
  // The type is loaded only late in setAlleWerteNeu, after the kinds of action were shown for
  // no type: show them for the loaded one, as choosing it in the tree does.
  display_->setAnsichtLastart();
  const auto& pics = gui::arrangementPictures();
  // An index outside 0 to 48 falls back to picture 0 here, so the button starts with a picture.
  // TntSpeedButton1Click and setUntergrund leave the button without an icon in that case.
  btn_ankerplatte->setIcon(QIcon(pics[static_cast<std::size_t>(s.dub_pic >= 0 && s.dub_pic <= 48 ? s.dub_pic : 0)]));
  gui::firstStartDisplayCheck();
  gui::enableZoomItems();
  // The window is built at 100 %, so only another zoom needs scaling. The line after it records
  // the zoom, which keeps FormShow from scaling a second time.
  if (s.aufloesung != 100) scaleTo(s.aufloesung);
  frmqev_aufloesung = s.aufloesung;
  gui::checkZoomItem();
  uSteuerung::RichFormat(mm_Untergrund);
  RefreshAnsicht();
}

// Scales only if the zoom changed since the window was last scaled: with 100 recorded and 125 in
// the state it calls scaleTo(125) and records 125, and the next showing skips the step.
void TfrmQev::FormShow() {
  if (state().aufloesung != frmqev_aufloesung) scaleTo(state().aufloesung);
  frmqev_aufloesung = state().aufloesung;
  gui::createAnkeranordnung();
}

// The entries stand in the order of dbCalcMeth, which cmb_CalcMethChange relies on when it uses
// the box index as table index. With recStateindex values 1, 2, 4 and varCalcMeth 4, entry 2 is
// selected; without a match entry 0 is.
void TfrmQev::fillCalcMethCombo() {
  fillingCombo_ = true;
  cmb_CalcMeth->clear();
  const auto& db = state().dbCalcMeth;
  int sel = 0;
  for (int i = 0; i < db.length(); ++i) {
    cmb_CalcMeth->addItem(q(db[i].recText), db[i].recStateindex);
    if (db[i].recStateindex == state().varCalcMeth) sel = i;
  }
  // The list opens as long as the table; max keeps the number at 1 for an empty table.
  cmb_CalcMeth->setMaxVisibleItems(std::max(1, db.length()));
  cmb_CalcMeth->setCurrentIndex(sel);
  fillingCombo_ = false;
}

void TfrmQev::cmb_CalcMethChange() {
  const int i = cmb_CalcMeth->currentIndex();
  const auto& db = state().dbCalcMeth;
  // The index is -1 while the box has no current entry, and the table may be shorter than
  // expected; both leave the method as it is.
  if (i < 0 || i >= db.length()) return;
  uQEV::calcMethChange(db[i].recStateindex);
  syncTreeFromModel();
}

// Brings the widget in line with the model in one direction only. Whether the tree is rebuilt
// depends on the node addresses and their order, not on the texts, so changing the text of an
// existing node does not cause a rebuild.
void TfrmQev::syncTreeFromModel() {
  auto& model = present::TreeView1();
  std::vector<const void*> nodes;
  const int n = model.count();
  for (int i = 0; i < n; ++i) nodes.push_back(model.item(i));
  // Clearing the tree and setting the current item emit itemSelectionChanged. Without this flag
  // the handler would write the selection back into the model and run TreeView1Change in the
  // middle of the update.
  syncingTree_ = true;
  // The same nodes as shown: only the selection follows (the items stay valid for handlers
  // that are running on them).
  if (nodes != shownNodes_) {
    TreeView1->clear();
    // A std::function is used because the lambda calls itself for the children. Each new item
    // belongs to its parent item or to the tree, which deletes it on clear.
    std::function<void(QTreeWidgetItem*, const present::TreeModel::Node&)> add =
        [&](QTreeWidgetItem* item, const present::TreeModel::Node& nd) {
          item->setText(0, q(nd.text));
          item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&nd)));
          for (const auto& c : nd.children) add(new QTreeWidgetItem(item), *c);
        };
    for (const auto& r : model.topLevel()) add(new QTreeWidgetItem(TreeView1), *r);
    shownNodes_ = nodes;
  }
  // With no selection in the model the address compared is 0, which no item carries; selected then
  // stays null and the widget's selection is cleared.
  QTreeWidgetItem* selected = nullptr;
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(model.selected())) selected = *it;
  if (selected) {
    for (QTreeWidgetItem* p = selected->parent(); p; p = p->parent()) p->setExpanded(true);
    TreeView1->setCurrentItem(selected);
    TreeView1->scrollToItem(selected);
  } else {
    TreeView1->clearSelection();
  }
  syncingTree_ = false;
}

// Reads the prepared catalogueView, so the type has to be loaded before;
// DesignWindowDisplay::getAnkertyp keeps that order.
void TfrmQev::showAnkertyp() {
  const auto& v = state().catalogueView;
  lblAnkerBezeichnung->setText(q(v.lblAnkerBezeichnung));
  imgBild->setToolTip(q(v.imgBildHint));
  fitAnkerBild();
}

// Scales from the product picture each time and not from the pixmap on show, so repeated zooming
// does not blur it further. A 200 x 100 picture in an 80 x 80 frame becomes 80 x 40. A missing
// picture empties the frame.
void TfrmQev::fitAnkerBild() {
  const QPixmap p = gui::productPicture(state().catalogueView.imWorkPicture);
  imgBild->setPixmap(p.isNull() ? QPixmap() : p.scaled(imgBild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A group node cannot stand for a type, so its first child is selected instead, one level down.
// The widget follows when getAnkertyp runs syncTreeFromModel. The values of the previous type are
// dropped before the new one is loaded.
void TfrmQev::TreeView1Change() {
  auto& model = present::TreeView1();
  auto* node = model.selected();
  if (node && node->hasChildren()) model.selectSilently(node->firstChild());
  DesignState& s = state();
  uSteuerung::deleteZulassungswerte();
  display_->getAnkertyp();
  // The second test overrules the first: without propVarHef but with propOptHef and user_hef 0,
  // festhef ends up false. If neither applies, festhef keeps its former value.
  if (!s.propVarHef) s.festhef = true;
  if (s.propOptHef && s.user_hef == 0) s.festhef = false;
  display_->setAnsichtLastart();
  RefreshAnsicht();
}

// The chooser reports its result through dub_pic alone. Comparing it with the value from before
// skips the recalculation when the same arrangement is kept.
void TfrmQev::btn_ankerplatteClick() {
  DesignState& s = state();
  const int before = s.dub_pic;
  gui::showAnkeranordnung();
  if (s.dub_pic != before) arrangementUpdate();
}

void TfrmQev::TntSpeedButton1Click() {
  DesignState& s = state();
  const int before = s.dub_pic;
  s.dub_pic = uSteuerung::nextOrientation(s.dub_pic);
  const auto& pics = gui::arrangementPictures();
  // Emptied first, so that an index without a picture does not leave the icon of the previous
  // arrangement on the button.
  btn_ankerplatte->setIcon(QIcon());
  if (s.dub_pic >= 0 && s.dub_pic < static_cast<int>(pics.size()))
    btn_ankerplatte->setIcon(QIcon(pics[static_cast<std::size_t>(s.dub_pic)]));
  if (s.dub_pic != before) arrangementUpdate();
}

// The move over the picture is passed on after the cursor is set, while the left release is
// consumed. Return and the keypad's Enter are separate key codes; both are consumed, so the
// focused control does not act on them as well.
bool TfrmQev::eventFilter(QObject* o, QEvent* e) {
  if (o == imgBild && e->type() == QEvent::MouseMove) imgBildMouseMove();
  if (o == imgBild && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    guarded([this] { imgBildClick(); });
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// schon_genervt is cleared so that switchRand may show its note again for the new arrangement.
// switchRand has to run before setGeometrie: it sets the distances of released edges to 0, whereas
// setGeometrie presses the button of any edge whose distance is above 0 and would bring such an
// edge back.
void TfrmQev::arrangementUpdate() {
  DesignState& s = state();
  s.schon_genervt = false;
  uSteuerung::setGruppe();
  uSteuerung::setRasterPos();
  uSteuerung::setAchsabstaende();
  display_->switchRand();
  display_->switchLabelGeometrie();
  display_->switchLabelLast();
  display_->setGeometrie();
  RefreshAnsicht();
}

// Qt has already toggled the button when clicked arrives, so switchRand reads the new state.
void TfrmQev::edgeButtonClick() {
  display_->switchRand();
  RefreshAnsicht();
}

// The distances need no clearing here, since switchRand sets them to 0 for the released edges.
void TfrmQev::btnRandOhneClick() {
  for (QToolButton* b : {btnRandOben, btnRandRechts, btnRandUnten, btnRandLinks}) b->setChecked(false);
  display_->switchRand();
  RefreshAnsicht();
}

// Masonry knows free edges to the left and right only: a top or bottom distance (a file may
// hold one) goes, whether its button can be pressed or not.
void TfrmQev::btnRandAlleClick() {
  // In masonry two buttons stay pressed, so switchRand counts RandTyp as 2 and calls
  // setChecked(false) on btnRandAlle; otherwise it counts 4 and btnRandAlle stays pressed.
  DesignState& s = state();
  const bool masonry = s.selUntergrund == 1;
  for (QToolButton* b : {btnRandRechts, btnRandLinks}) b->setChecked(true);
  for (QToolButton* b : {btnRandOben, btnRandUnten}) b->setChecked(!masonry);
  if (masonry) s.cy1 = s.cy2 = 0;
  display_->LabelsSetzen();
}

// Nothing is stored: f_getLastart works out the kind of action from the buttons each time it is
// asked.
void TfrmQev::actionButtonClick() { RefreshAnsicht(); }

void TfrmQev::imgBildClick() {
  if (state().lintra) return;
  lbl_AnkerinfoClick();
}

// The railing edition's picture opens nothing, so it offers no hand either.
void TfrmQev::imgBildMouseMove() { imgBild->setCursor(state().lintra ? Qt::ArrowCursor : Qt::PointingHandCursor); }

// The type is loaded again after the dialog returns, whatever was done in it. setAnsichtLastart
// also puts pan and zoom back, so the sketch is centred at 100 % afterwards.
void TfrmQev::lbl_AnkerinfoClick() {
  frontEnd().open(Window::frmAnkerInfo);
  display_->getAnkertyp();
  display_->setAnsichtLastart();
  RefreshAnsicht();
}

// The plate and edge dialogs need a product and an arrangement; the input gate says which
// is missing.
void TfrmQev::btnAbmessungClick() {
  if (uTest::Test_Eingabe()) frontEnd().open(Window::frmAbmessung);
}

void TfrmQev::btnRandabstandClick() {
  // Masonry, selUntergrund 1, has an edge dialog of its own.
  if (uTest::Test_Eingabe()) frontEnd().open(state().selUntergrund == 1 ? Window::frmRandMW : Window::frmRandabstand);
}

void TfrmQev::btnAbstandsmontageClick() {
  // Opens without the input gate that the two launchers above pass through.
  frontEnd().open(state().varCalcMeth > 1 ? Window::frmAbstandsmontage : Window::frmAbstandsmontage2);
}

}  // namespace qev
