#include "gui/dialogs/frmSondereinstellungen/InternalSettings.h"

#include <QFileDialog>
#include <QShowEvent>
#include <filesystem>
#include <fstream>
#include <memory>

#include "files/TestRun.h"
#include "files/TypeExport.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/TestHooks.h"
#include "present/Settings.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmSondereinstellungen* frmSondereinstellungen = nullptr;
int frmSondereinstellungen_aufloesung = 100;

namespace {
using gui::L;
using gui::q;
template <class W>
W* make(QWidget* parent, const char* name, const QString& text = {}) {
  auto* w = new W(parent);
  w->setObjectName(name);
  if constexpr (requires { w->setText(text); }) w->setText(text);
  return w;
}
// Geometry at 100 %, scaled by the zoom when the dialog is shown.
void place(QWidget* w, int x, int y, int width, int height) { w->setProperty("g100", QRect(x, y, width, height)); }
// A folder row at y: its caption, the folder and the "Ändern" button that chooses another.
void folderRow(QWidget* parent, int y, QLabel*& caption, const char* captionName, const char* captionText,
               QLabel*& folder, const char* folderName, QPushButton*& change, const char* changeName) {
  caption = make<QLabel>(parent, captionName, captionText);
  place(caption, 12, y, 80, 20);
  folder = make<QLabel>(parent, folderName);
  place(folder, 96, y, 400, 20);
  change = make<QPushButton>(parent, changeName, QString::fromUtf8("Ändern"));
  place(change, 510, y - 4, 80, 25);
}
}  // namespace

TfrmSondereinstellungen::TfrmSondereinstellungen(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSondereinstellungen");
  // Panel 1: the partial factor of site-mixed concrete.
  Label1 = make<QLabel>(this, "Label1");
  Label1->setWordWrap(true);
  place(Label1, 12, 8, 580, 34);
  lblGamma = make<QLabel>(this, "lblGamma", QString::fromUtf8("γ"));
  place(lblGamma, 12, 46, 12, 18);
  lblGammaSub = make<QLabel>(this, "lblGammaSub", "1");
  place(lblGammaSub, 22, 52, 10, 14);
  RadioButton1 = make<QRadioButton>(this, "RadioButton1");
  place(RadioButton1, 40, 46, 240, 20);
  RadioButton2 = make<QRadioButton>(this, "RadioButton2");
  place(RadioButton2, 282, 46, 318, 20);  // room for the English text
  RadioButton2->setChecked(true);
  // Panels 2 and 3.
  CheckBox1 = make<QCheckBox>(this, "CheckBox1", "zugelassene Lasten anzeigen");
  place(CheckBox1, 12, 84, 580, 20);
  CheckBox2 = make<QCheckBox>(this, "CheckBox2", "qev_intern");
  place(CheckBox2, 12, 116, 200, 20);
  Label6 = make<QLabel>(this, "Label6", "Die Gelaender.dat wird hier abgelegt:");
  place(Label6, 220, 116, 370, 20);
  // Panel 5: trace files.
  Label4 = make<QLabel>(this, "Label4", "Zwischenergebnisse");
  place(Label4, 12, 152, 300, 20);
  folderRow(this, 176, Label5, "Label5", "Dateipfad:", lb_datei, "lb_datei", BitBtn1, "BitBtn1");
  struct Trace {
    QCheckBox*& box;
    const char *name, *text;
    int y;
  };
  const Trace traces[] = {
      {ckbZuglasten, "ckbZuglasten", "Zuglasten am Dübel", 204},
      {ckbHerausziehen, "ckbHerausziehen", "Herausziehen od. Kombi Herausz. + Betonausbruch", 226},
      {ckbBetonausbruch, "ckbBetonausbruch", "Betonausbruch", 248},
      {ckbSpalten, "ckbSpalten", "Spalten", 270},
      {ckbQuerlasten, "ckbQuerlasten", "Querlasten am Dübel", 302},
      {ckbPryout, "ckbPryout", "Pryout", 324},
      {ckbBetonkantenbruch, "ckbBetonkantenbruch", "Betonkantenbruch", 346},
  };
  for (const Trace& t : traces) {
    t.box = make<QCheckBox>(this, t.name, QString::fromUtf8(t.text));
    place(t.box, 24, t.y, 560, 20);
  }
  // Panel 4: the spreadsheet export of the current type's data and the multiple-use layout.
  CheckBox3 = make<QCheckBox>(this, "CheckBox3", QString::fromUtf8("Datensatz vom ausgewählten Dübel erstellen"));
  place(CheckBox3, 12, 382, 560, 20);
  CheckBox5 = make<QCheckBox>(this, "CheckBox5", "Mehrfach");
  place(CheckBox5, 36, 404, 300, 20);
  // Panel 7.
  CheckBox4 =
      make<QCheckBox>(this, "CheckBox4", QString::fromUtf8("Eigenschaft Ringspaltverfüllung global anschalten"));
  place(CheckBox4, 12, 440, 560, 20);
  CheckBox6 = make<QCheckBox>(this, "CheckBox6", QString::fromUtf8("gleichmäßige Querlastverteilung anschalten"));
  place(CheckBox6, 12, 462, 560, 20);
  // Panel 6: the test folder and the test run.
  Label7 = make<QLabel>(this, "Label7", "Testlauf");
  place(Label7, 12, 498, 200, 20);
  folderRow(this, 522, Label9, "Label9", "Ordner:", lb_TestlaufOrdner, "lb_TestlaufOrdner", BitBtn2, "BitBtn2");
  btnTestlauf = make<QPushButton>(this, "btnTestlauf", "Testlauf starten");
  place(btnTestlauf, 12, 556, 578, 27);
  BitBtn4 = make<QPushButton>(this, "BitBtn4", QString::fromUtf8("Ergebnisse für nächsten Testlauf speichern"));
  place(BitBtn4, 12, 592, 578, 27);
  BitBtn3 = make<QPushButton>(this, "BitBtn3", QString::fromUtf8("Ergebnisse löschen"));
  place(BitBtn3, 12, 628, 578, 27);
  // Panel 8.
  OKBtn = make<QPushButton>(this, "OKBtn");
  place(OKBtn, 196, 766, 100, 27);
  OKBtn->setDefault(true);
  CancelBtn = make<QPushButton>(this, "CancelBtn");
  place(CancelBtn, 310, 766, 100, 27);

  connect(OKBtn, &QPushButton::clicked, this, [this] { gui::guarded([this] { OKBtnClick(); }); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { gui::guarded([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { gui::guarded([this] { BitBtn2Click(); }); });
  connect(btnTestlauf, &QPushButton::clicked, this, [] { gui::guarded([] { uTestlauf::btnTestlaufClick(); }); });
  connect(BitBtn4, &QPushButton::clicked, this, [] { gui::guarded([] { uTestlauf::BitBtn4Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { gui::guarded([] { uTestlauf::BitBtn3Click(); }); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

  frmSondereinstellungen_aufloesung = zoomPercent();
  FormShow();
  p_WerteImport();
  p_LabelSetzen();
}

void TfrmSondereinstellungen::FormShow() {
  const int z = zoomPercent();
  auto r = [z](int v) { return static_cast<int>(Round(static_cast<double>(z) * v / 100.0)); };
  setFixedSize(r(605), r(806));
  for (QWidget* w : findChildren<QWidget*>()) {
    const QRect g = w->property("g100").toRect();
    if (!g.isNull()) w->setGeometry(r(g.x()), r(g.y()), r(g.width()), r(g.height()));
  }
  frmSondereinstellungen_aufloesung = z;
  if (frmHaupt) move(frmHaupt->geometry().center() - rect().center());
}

void TfrmSondereinstellungen::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TfrmSondereinstellungen::p_LabelSetzen() {
  setWindowTitle(L(197));
  Label1->setText(L(198));
  RadioButton1->setText(L(199));
  RadioButton2->setText(L(200));
  OKBtn->setText(L(154));
  CancelBtn->setText(L(93));
}

void TfrmSondereinstellungen::p_WerteImport() {
  DesignState& s = state();
  if (s.dateiPfad.empty()) s.dateiPfad = s.strAppData;
  lb_datei->setText(q(s.dateiPfad));
  // The test folder kept as the third line of kopfdaten.dat, read by its absolute path.
  std::ifstream in(std::filesystem::path(s.strAppData) / "kopfdaten.dat", std::ios::binary);
  std::string line;
  if (in && std::getline(in, line) && std::getline(in, line) && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    s.pfadTestlaufOrdner = line;
  }
  lb_TestlaufOrdner->setText(q(s.pfadTestlaufOrdner));
  (s.gamma2_Beton == 1.0 ? RadioButton1 : RadioButton2)->setChecked(true);
  CheckBox1->setChecked(s.zulLast);
  CheckBox2->setChecked(s.qev_intern);
  ckbZuglasten->setChecked(s.saveZuglasten);
  ckbHerausziehen->setChecked(s.saveHerausziehen);
  ckbBetonausbruch->setChecked(s.saveBetonausbruch);
  ckbSpalten->setChecked(s.saveSpalten);
  ckbQuerlasten->setChecked(s.saveQuerlasten);
  ckbPryout->setChecked(s.savePryout);
  ckbBetonkantenbruch->setChecked(s.saveBetonkantenbruch);
  CheckBox4->setChecked(s.propRingspaltAll);
  CheckBox6->setChecked(s.propQuerlastverteilung);
  s.boolTestlauf = false;
}

void TfrmSondereinstellungen::CheckBox2Click() { Label6->hide(); }

void TfrmSondereinstellungen::BitBtn1Click() {
  DesignState& s = state();
  const std::string f = gui::chooseFolder(this, s.dateiPfad);
  if (!f.empty()) s.dateiPfad = f;
  lb_datei->setText(q(s.dateiPfad));
}

void TfrmSondereinstellungen::BitBtn2Click() {
  DesignState& s = state();
  const std::string f = gui::chooseFolder(this, s.pfadTestlaufOrdner);
  if (!f.empty()) s.pfadTestlaufOrdner = f;
  lb_TestlaufOrdner->setText(q(s.pfadTestlaufOrdner));
  if (!f.empty()) uSprache::KopfSichern();
}

void TfrmSondereinstellungen::OKBtnClick() {
  DesignState& s = state();
  s.gamma2_Beton = RadioButton1->isChecked() ? 1.0 : 1.2;
  s.zulLast = CheckBox1->isChecked();
  s.saveZuglasten = ckbZuglasten->isChecked();
  s.saveHerausziehen = ckbHerausziehen->isChecked();
  s.saveBetonausbruch = ckbBetonausbruch->isChecked();
  s.saveSpalten = ckbSpalten->isChecked();
  s.saveQuerlasten = ckbQuerlasten->isChecked();
  s.savePryout = ckbPryout->isChecked();
  s.saveBetonkantenbruch = ckbBetonkantenbruch->isChecked();
  if (frmHaupt) frmHaupt->setInternalMode(CheckBox2->isChecked());
  s.propRingspaltAll = CheckBox4->isChecked();
  if (s.qev_intern && s.propRingspaltAll) s.propRingspalt = true;
  s.propQuerlastverteilung = CheckBox6->isChecked();
  s.checkMehrfach = CheckBox5->isChecked();
  // The export runs after the settings are applied; its own answers decide whether it writes.
  if (CheckBox3->isChecked()) uTestlauf::tabelleExportieren();
  accept();
}

namespace gui {
std::string chooseFolder(QWidget* parent, const std::string& start) {
  const QString f = QFileDialog::getExistingDirectory(parent, QString(), q(start));
  if (f.isEmpty()) return {};
  std::string out = f.toStdString();
  if (out.back() != '/') out += '/';
  return out;
}

bool showSondereinstellungen() {
  auto dlg = std::make_unique<TfrmSondereinstellungen>(frmHaupt);
  frmSondereinstellungen = dlg.get();
  bool ok;
  if (const auto& user = testHooks().modal) {
    dlg->show();
    user(Window::frmSondereinstellungen);
    ok = dlg->result() == QDialog::Accepted && !dlg->isVisible();
  } else {
    ok = dlg->exec() == QDialog::Accepted;
  }
  frmSondereinstellungen = nullptr;
  return ok;
}
}  // namespace gui

}  // namespace qev
