// The main window: menus, tool bar, status bar and the commands that open other windows.
#include "gui/shell/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <array>

#include "catalogue/Edition.h"
#include "files/FileCommands.h"
#include "gui/design/DesignWindow.h"
#include "gui/report/Printer.h"
#include "gui/shell/Access.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/FramePlacement.h"
#include "gui/shell/Help.h"
#include "gui/shell/Language.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/ToolIcons.h"
#include "gui/shell/Zoom.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/ProductTree.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/Resets.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmHaupt* frmHaupt = nullptr;
using gui::guarded;

namespace {
QToolButton* toolButton(QWidget* parent, const char* name, int w, const QString& text = {}) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setFixedSize(w, 32);
  b->setProperty("qevBaseWidth", w);  // the zoom scales from the 100 % width
  b->setText(text);
  b->setAutoRaise(true);
  return b;
}
QAction* item(QMenu* m, const char* name, const QString& text) {
  QAction* a = m->addAction(text);
  a->setObjectName(name);
  return a;
}
}  // namespace

TfrmHaupt::TfrmHaupt(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmHaupt");
  setCaption("Haupteingabefeld");
  QFont f("Arial");
  f.setPixelSize(14);
  setFont(f);
  buildMenus();
  buildToolBar();
  buildStatusBar();
  buildPopups();
  buildShortcuts();
  auto* central = new QWidget(this);
  auto* v = new QVBoxLayout(central);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(Panel1);
  mdiArea = new QMdiArea(central);
  mdiArea->setObjectName("mdiArea");
  v->addWidget(mdiArea, 1);
  setCentralWidget(central);
  FormCreate();
}

TfrmHaupt::~TfrmHaupt() {
  // The frame and the design window go with this window's children, after this destructor.
  if (designFrame) {
    designFrame->disconnect(this);
    if (QWidget* w = designFrame->widget()) w->disconnect(this);
  }
  disconnect(this, &QWidget::windowTitleChanged, this, nullptr);
}

void TfrmHaupt::setCaption(const QString& caption) {
  ownCaption = caption;
  showTitle();
}

void TfrmHaupt::holdDesignWindow(QMdiSubWindow* frame) {
  designFrame = frame;
  connect(frame->widget(), &QWidget::windowTitleChanged, this, &TfrmHaupt::showTitle);
  connect(frame, &QMdiSubWindow::windowStateChanged, this, &TfrmHaupt::showTitle);
  // Qt's area joins the titles of a maximized window itself, from the frame's title it saw
  // first, and forgets every later one: whatever it sets, the title is put back to ours.
  connect(this, &QWidget::windowTitleChanged, this, &TfrmHaupt::showTitle);
  showTitle();
}

void TfrmHaupt::showTitle() {
  QString title = ownCaption;
  const QWidget* design = designFrame ? designFrame->widget() : nullptr;
  if (design && designFrame->isMaximized() && !design->windowTitle().isEmpty())
    title = ownCaption.isEmpty() ? design->windowTitle() : ownCaption + " - [" + design->windowTitle() + "]";
  setWindowTitle(title);
}

void TfrmHaupt::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // A menu of the bar with its items in order; an entry without an item is a separator.
  struct Entry {
    QAction** action;
    const char *name, *text;
  };
  auto menu = [bar](const char* name, const char* title, std::initializer_list<Entry> entries) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(name);
    for (const Entry& e : entries) {
      if (e.action)
        *e.action = item(m, e.name, QString::fromUtf8(e.text));
      else
        m->addSeparator();
    }
    return m;
  };
  constexpr Entry separator{nullptr, nullptr, nullptr};
  mDatei = menu("mDatei", "Datei",
                {{&mNeu, "mNeu", "Neu"},
                 {&mOeffnen, "mOeffnen", "Öffnen"},
                 {&mSpeichern, "mSpeichern", "Speichern"},
                 {&mSpeichernunter, "mSpeichernunter", "Speichern unter"},
                 separator,
                 {&Drucken1, "Drucken1", "Drucken"},
                 {&mDruckerEinrichten, "mDruckerEinrichten", "Drucker einrichten"},
                 separator,
                 {&Beenden1, "Beenden1", "Beenden"}});
  mAnsicht = menu("mAnsicht", "Ansicht",
                  {{&mCustom, "mCustom", "Bildschirmhöhe"},
                   {&m100, "m100", "100%"},
                   {&m125, "m125", "125%"},
                   {&m150, "m150", "150%"}});
  // One exclusive group; each percentage item carries its percentage, the fit none (it takes the
  // screen's when chosen).
  zoomGroup = new QActionGroup(this);
  zoomGroup->setExclusive(true);
  for (QAction* a : {mCustom, m100, m125, m150}) {
    a->setCheckable(true);
    zoomGroup->addAction(a);
  }
  m100->setData(100);
  m125->setData(125);
  m150->setData(150);
  mProjekt = menu("mProjekt", "Projekt", {{&mKopf, "mKopf", "Angaben"}});
  mInfo = menu("mInfo", "?",
               {{&mHilfe, "mHilfe", "Hilfe"},
                {&mInfoeber, "mInfoeber", "Info über.."},
                {&EMail1, "EMail1", "E-Mail"},
                {&Homepage1, "Homepage1", "Homepage"}});

  BorkaLG = new QMenu("BorkaLG", this);
  BorkaLG->setObjectName("BorkaLG");
  struct Company {
    const char* name;
    int offset;
  };
  const Company companies[] = {{"BorkaGmbH2", 0},     {"BorkaUK1", 10},          {"BorkaSlovensko1", 40},
                               {"BorkaSpanien1", 50}, {"BorkaFrance1", 120},     {"BorkaHungaria1", 90},
                               {"BorkaPolska1", 20},  {"BorkaPortugalLda1", 70}, {"BorkaBohemiasro1", 100}};
  for (const Company& c : companies) {
    QAction* a = item(BorkaLG, c.name, QString::fromStdString(gui::contactLine(c.offset)));
    const int off = c.offset;
    connect(a, &QAction::triggered, this, [this, off] { guarded([&] { companyItemClick(off); }); });
  }
  BorkaLGAction = bar->addMenu(BorkaLG);
  BorkaLGAction->setVisible(false);

  connect(zoomGroup, &QActionGroup::triggered, this, [this](QAction* item) { guarded([&] { zoomItemClick(item); }); });
  connect(Beenden1, &QAction::triggered, this, &QWidget::close);
  connect(mHilfe, &QAction::triggered, this, [this] {
    guarded([this] {
      bool call = true;
      FormHelp(gui::kHelpContext, gui::kHelpContents, call);
    });
  });
  auto window = [](Window w) { return [w] { guarded([w] { frontEnd().open(w); }); }; };
  connect(mNeu, &QAction::triggered, this, [] { guarded(uDatei::mNeuClick); });
  connect(mOeffnen, &QAction::triggered, this, [] { guarded(uDatei::mOeffnenClick); });
  connect(mSpeichern, &QAction::triggered, this, [] { guarded([] { uDatei::mSpeichernClick(); }); });
  connect(mSpeichernunter, &QAction::triggered, this, [] { guarded([] { uDatei::mSpeichernunterClick(); }); });
  connect(mKopf, &QAction::triggered, this, window(Window::frmprojekt));
  connect(mInfoeber, &QAction::triggered, this, window(Window::AboutBox));
  connect(mDruckerEinrichten, &QAction::triggered, this, [this] { gui::printerSetup(this); });
  auto print = [] {
    guarded([] {
      if (frmQev) frmQev->btnBerechnung->click();
    });
  };
  connect(Drucken1, &QAction::triggered, this, print);
  connect(EMail1, &QAction::triggered, this, [this] { btnEmailClick(); });
  connect(Homepage1, &QAction::triggered, this, [this] { btnInternetClick(); });
}

void TfrmHaupt::buildToolBar() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(34);
  auto* h = new QHBoxLayout(Panel1);
  h->setContentsMargins(2, 1, 2, 1);
  h->setSpacing(1);
  btnneu = toolButton(Panel1, "btnneu", 32, "N");
  btnoeffnen = toolButton(Panel1, "btnoeffnen", 32, "O");
  btnSpeichern = toolButton(Panel1, "btnSpeichern", 32, "S");
  btnDrucken = toolButton(Panel1, "btnDrucken", 32, "P");
  btnProjekt = toolButton(Panel1, "btnProjekt", 32, "i");
  btnkennwerte = toolButton(Panel1, "btnkennwerte", 32, "K");
  btndeutsch = toolButton(Panel1, "btndeutsch", 32);
  btndeutsch->setIconSize(QSize(24, 16));
  btnpfeil = toolButton(Panel1, "btnpfeil", 12, QString::fromUtf8("▾"));
  btnsondereinstellung = toolButton(Panel1, "btnsondereinstellung", 32, "*");
  btn_filesopen = toolButton(Panel1, "btn_filesopen", 32, "B");
  btnsondereinstellung->hide();
  btn_filesopen->hide();
  for (QToolButton* b : {btnneu, btnoeffnen, btnSpeichern, btnDrucken, btnProjekt, btnkennwerte, btndeutsch, btnpfeil,
                         btnsondereinstellung, btn_filesopen})
    h->addWidget(b);
  h->addStretch(1);
  btnEmail = toolButton(Panel1, "btnEmail", 32, "@");
  btnInternet = toolButton(Panel1, "btnInternet", 32, "www");
  setToolIcons();
  Panel2 = new QWidget(Panel1);
  Panel2->setObjectName("Panel2");
  Panel2->setStyleSheet("background: white;");
  Image5 = new QLabel(Panel2);
  Image5->setObjectName("Image5");
  Image5->setCursor(Qt::PointingHandCursor);
  Panel3 = new QWidget(Panel1);
  Panel3->setObjectName("Panel3");
  Panel3->setFixedWidth(2);
  h->addWidget(btnEmail);
  h->addWidget(btnInternet);
  h->addWidget(Panel2);
  h->addWidget(Panel3);

  connect(btnInternet, &QToolButton::clicked, this, [this] { btnInternetClick(); });
  connect(btnEmail, &QToolButton::clicked, this, [this] { btnEmailClick(); });
  connect(btnpfeil, &QToolButton::clicked, this, [this] { btnpfeilClick(); });
  connect(btndeutsch, &QToolButton::clicked, this, [this] { btnpfeilClick(); });
  connect(btnDrucken, &QToolButton::clicked, Drucken1, &QAction::trigger);
  connect(btnneu, &QToolButton::clicked, mNeu, &QAction::trigger);
  connect(btnoeffnen, &QToolButton::clicked, mOeffnen, &QAction::trigger);
  connect(btnSpeichern, &QToolButton::clicked, mSpeichern, &QAction::trigger);
  connect(btnProjekt, &QToolButton::clicked, mKopf, &QAction::trigger);
  connect(btnkennwerte, &QToolButton::clicked, this, [] {
    guarded([] {
      FrontEnd& f = frontEnd();
      f.open(Window::frmAnkerInfo);
      uSteuerung::deleteZulassungswerte();
      f.run(Step::getAnkertyp);
      f.run(Step::setAnsichtLastart);
      f.refreshDesignWindow();
    });
  });
  connect(btnsondereinstellung, &QToolButton::clicked, this, [] {
    guarded([] {
      FrontEnd& f = frontEnd();
      f.open(Window::frmSondereinstellungen);
      f.run(Step::setAnsichtLastart);
      f.refreshDesignWindow();
    });
  });
  connect(btn_filesopen, &QToolButton::clicked, this, [] { guarded(uDatei::btn_filesopenClick); });
}

void TfrmHaupt::buildStatusBar() {
  QStatusBar* sb = statusBar();
  sb->setObjectName("StatusBar1");
  StatusPanel0 = new QWidget(sb);
  StatusPanel0->setObjectName("StatusPanel0");
  StatusPanel0->setFixedWidth(545);
  ProgressBar1 = new QProgressBar(StatusPanel0);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  StatusPanel1 = new QLabel(sb);
  StatusPanel1->setObjectName("StatusPanel1");
  StatusPanel1->setAlignment(Qt::AlignCenter);
  StatusPanel1->setFixedWidth(420);
  StatusPanel2 = new QLabel(sb);
  StatusPanel2->setObjectName("StatusPanel2");
  StatusPanel2->setAlignment(Qt::AlignCenter);
  sb->addWidget(StatusPanel0);
  sb->addWidget(StatusPanel1);
  sb->addWidget(StatusPanel2, 1);
}

namespace {
// The languages' names as their menus show them, by language code (4 and 12 name none).
constexpr std::array<const char*, 18> kLanguageNames = {
    nullptr, "Deutsch", "English", "Polski", nullptr,    "Slovensky", "Español", "Nederlands", "Português",
    "Norsk", "Magyar",  "Czech",   nullptr,  "Français", "Български", "Русский", "Excel #",    "Türkçe"};
}  // namespace

void TfrmHaupt::buildPopups() {
  // Each menu lists its languages by code, in its own order.
  auto make = [this](const char* name, std::initializer_list<int> codes) {
    auto* m = new QMenu(this);
    m->setObjectName(name);
    for (const int code : codes) {
      QAction* a = m->addAction(QString::fromUtf8(kLanguageNames.at(code)));
      a->setObjectName(QString("%1_%2").arg(name).arg(code));
      a->setData(code);
      const QPixmap flag = gui::flagPicture(code);
      if (!flag.isNull()) a->setIcon(QIcon(flag));
      connect(a, &QAction::triggered, this, [this, code] { guarded([&] { languageItemClick(code); }); });
    }
    popups[name] = m;
  };
  make("pop_qev", {11, 1, 2, 6, 13, 10, 7, 9, 3, 8, 15, 5, 17});
  make("pop_qev_intern", {14, 1, 2, 11, 6, 13, 10, 7, 9, 3, 8, 5, 15, 17, 16});
  make("pop_borka_intern", {11, 1, 2, 6, 13, 10, 7, 3, 15, 5, 17, 16});
  make("pop_de_en", {1, 2});
  make("pop_kelva", {1, 2, 9});
  make("pop_brisko", {1, 2, 7});
  make("pop_torvik", {1, 2, 13, 7, 3});
  make("pop_dastro", {11, 1, 2, 6, 13, 10, 7, 3, 15, 5});
  auto* empty = new QMenu(this);
  empty->setObjectName("popup_sprache");
  popups["popup_sprache"] = empty;
  popup_sprache = empty;
}

void TfrmHaupt::FormCreate() {
  resize(1115, 740);
  StatusPanel1->setFixedWidth(420);
  gui::screenVerhaeltnis = gui::computeScreenVerhaeltnis();
  QFont f("Arial");
  f.setPixelSize(14);
  QApplication::setFont(f);
  qApp->installEventFilter(this);
  gui::installHelpKey(this);
}

void TfrmHaupt::FormShow() {
  const int z = zoomPercent();
  auto r = [z](int v) { return static_cast<int>(Round(static_cast<double>(z) * v / 100.0)); };
  resize(r(1115), r(740));
  StatusPanel0->setFixedWidth(r(545));
  StatusPanel1->setFixedWidth(r(420));
  ProgressBar1->setGeometry(StatusPanel0->rect());
  ProgressBar1->hide();
  Panel2->hide();
  btnInternet->show();
  // Centred on the screen, its frame inside the work area.
  gui::placeFrame(*this, [client = QSize(r(1115), r(740))](const QMargins& m) {
    return gui::centredFrame(client, m, gui::screenMetrics().workArea);
  });
}

void TfrmHaupt::zoomItemClick(QAction* item) {
  if (item == mCustom)
    fitToScreen();
  else
    zoomTo(item);
}

void TfrmHaupt::zoomTo(QAction* item) {
  if (item->data().toInt() != state().aufloesung) applyZoom(item->data().toInt(), item);
}

// Unlike a percentage, it runs even at the zoom the windows have: it maximises the window again.
void TfrmHaupt::fitToScreen() { applyZoom(gui::screenVerhaeltnis, mCustom); }

void TfrmHaupt::applyZoom(int percent, QAction* item) {
  DesignState& s = state();
  const int old = s.aufloesung;
  s.aufloesung = percent;
  gui::setAufloesung(percent, old);
  item->setChecked(true);
}

bool TfrmHaupt::FormHelp(int /*Command*/, int Data, bool& CallHelp) {
  std::string ext = gui::helpFile();
  const auto dot = ext.rfind('.');
  ext = dot == std::string::npos ? std::string() : ext.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext == ".HLP") {
    services().help->showContext(Data);
    return true;
  }
  if (ext == ".CHM") {
    services().help->showContext(Data);
    CallHelp = false;
    return true;
  }
  return false;
}

void TfrmHaupt::setToolIcons() {
  using gui::ToolIcon;
  const std::pair<QToolButton*, ToolIcon> icons[] = {{btnneu, ToolIcon::New},
                                                     {btnoeffnen, ToolIcon::Open},
                                                     {btnSpeichern, ToolIcon::Save},
                                                     {btnDrucken, ToolIcon::Print},
                                                     {btnProjekt, ToolIcon::Project},
                                                     {btnkennwerte, ToolIcon::AnchorInfo},
                                                     {btnsondereinstellung, ToolIcon::Settings},
                                                     {btn_filesopen, ToolIcon::Files},
                                                     {btnEmail, ToolIcon::Email},
                                                     {btnInternet, ToolIcon::Internet}};
  for (const auto& [b, icon] : icons) {
    b->setIcon(gui::toolIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
}

void TfrmHaupt::scaleToolBar(int percent) {
  auto pct = [percent](int v) { return atZoom(v, percent); };
  Panel1->setFixedHeight(pct(34));
  for (QToolButton* b : Panel1->findChildren<QToolButton*>()) {
    b->setFixedSize(pct(b->property("qevBaseWidth").toInt()), pct(32));
    b->setIconSize(b == btndeutsch ? QSize(pct(24), pct(16)) : QSize(pct(24), pct(24)));
  }
}

namespace {
// Tells the user when no program answered for an address; the shell alone says nothing.
void openOrSay(const std::string& address) {
  if (services().shell->openAddress(address)) return;
  services().messages->show(BoxKind::Information, uSprache::getText(1901, {address}), uSprache::getText(473));
}
}  // namespace

void TfrmHaupt::btnInternetClick() {
  // The contact table holds the web address without its scheme.
  openOrSay("http://" + gui::contactLine(state().NL_faktor + 7));
}

void TfrmHaupt::btnEmailClick() { openOrSay("mailto:" + gui::contactLine(state().NL_faktor + 6)); }

void TfrmHaupt::btnpfeilClick() {
  const QPoint at(x() + Panel1->x() + btndeutsch->x() + 5, y() + 68);
  popup_sprache->popup(at);
}

void TfrmHaupt::languageItemClick(int code) {
  state().Sprache = code;
  gui::sprache_aendern();
}

void TfrmHaupt::companyItemClick(int offset) {
  state().NL_faktor = offset;
  gui::borkaLG_aendern();
}

void TfrmHaupt::closeEvent(QCloseEvent* e) {
  // An error while asking or saving keeps the program open: the design is not lost.
  bool canClose = false;
  guarded([&] { canClose = uDatei::FormCloseQuery(); });
  if (canClose)
    e->accept();
  else
    e->ignore();
}

// Enter moves the focus to the next control, in every control of the window.
bool TfrmHaupt::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      if (auto* w = QApplication::focusWidget(); w && isAncestorOf(w) && !qobject_cast<QAbstractButton*>(w)) {
        focusNextChild();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(o, e);
}

// ---------------------------------------------------------------- internal modes

void TfrmHaupt::buildShortcuts() {
  auto make = [this](const char* name, const char* keys, void (TfrmHaupt::*handler)()) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    a->setShortcutContext(Qt::ApplicationShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return a;
  };
  Action1 = make("Action1", "Ctrl+Alt+Q", &TfrmHaupt::Action1Execute);
  Action2 = make("Action2", "Ctrl+Alt+P", &TfrmHaupt::Action2Execute);
  Action3 = make("Action3", "Ctrl+Alt+M", &TfrmHaupt::Action3Execute);
}

namespace {
// The access check of a shortcut and its message: the password dialog, then whether the code
// was right.
bool askAccess(gui::AccessMode m) {
  const bool ok = gui::AccessAllowed(m);
  services().messages->show(BoxKind::Note, uSprache::getText(ok ? 1400 : 1401), uSprache::getText(662));
  return ok;
}
}  // namespace

void TfrmHaupt::Action1Execute() {
  DesignState& s = state();
  if (!s.lintra) return;
  s.lintra_intern = askAccess(gui::AccessMode::lintra);
  uSteuerung::deleteZulassungswerte();
  uQEV::SetAnkerTypenListe1();
  FrontEnd& f = frontEnd();
  f.run(Step::getAnkertyp);
  f.run(Step::setAnsichtLastart);
  f.refreshDesignWindow();
}

void TfrmHaupt::Action2Execute() {
  if (!state().borka) return;
  const bool ok = askAccess(gui::AccessMode::borka);
  popup_sprache = popups[ok ? "pop_borka_intern" : "pop_qev"];
  BorkaLGAction->setVisible(ok);
}

void TfrmHaupt::Action3Execute() {
  DesignState& s = state();
  if (!s.QEV) return;
  const bool ok = askAccess(gui::AccessMode::qev);
  btnsondereinstellung->setVisible(ok);
  setInternalMode(ok);
}

void TfrmHaupt::setInternalMode(bool on) {
  DesignState& s = state();
  popup_sprache = popups[on ? "pop_qev_intern" : "pop_qev"];
  s.qev_intern = on;
  btn_filesopen->setVisible(on);
  s.qev_Version = uSprache::getText(113) + " " + s.appVersion + (on ? " (intern)" : "");
  StatusPanel2->setText(QString::fromStdString(s.qev_Version));
  uQEV::SetAnkerTypenListe1();
  if (!on) frontEnd().run(Step::getAnkertyp);
}

}  // namespace qev
