#include "gui/shell/PasswordDialog.h"

#include <QShowEvent>
#include <memory>

#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

TfrmPasswordDlg* frmPasswordDlg = nullptr;
int frmPasswordDlg_aufloesung = 100;

namespace {
using gui::L;
}  // namespace

TfrmPasswordDlg::TfrmPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPasswordDlg");
  setWindowTitle(L(1403));
  Label1 = new QLabel(L(1404), this);
  Label1->setObjectName("Label1");
  Password = new QLineEdit(this);
  Password->setObjectName("Password");
  Password->setEchoMode(QLineEdit::Password);
  OKBtn = new QPushButton(L(154), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(L(93), this);
  CancelBtn->setObjectName("CancelBtn");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  frmPasswordDlg_aufloesung = zoomPercent();
  FormShow();
}

void TfrmPasswordDlg::FormShow() {
  const int z = zoomPercent();
  auto r = [z](int v) { return static_cast<int>(Round(static_cast<double>(z) * v / 100.0)); };
  setFixedSize(r(233), r(111));
  Label1->setGeometry(r(8), r(9), r(217), r(16));
  Password->setGeometry(r(8), r(29), r(217), r(22));
  OKBtn->setGeometry(r(62), r(73), r(75), r(25));
  CancelBtn->setGeometry(r(150), r(73), r(75), r(25));
  frmPasswordDlg_aufloesung = z;
  if (frmHaupt) move(frmHaupt->geometry().center() - rect().center());
}

void TfrmPasswordDlg::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

namespace gui {
bool askPassword(std::string& typed) {
  auto dlg = std::make_unique<TfrmPasswordDlg>();
  frmPasswordDlg = dlg.get();
  bool ok;
  if (const auto& user = testHooks().modal) {
    // A test acts as the user; a dialog it leaves open ends as Cancel.
    dlg->show();
    user(Window::frmPasswordDlg);
    ok = dlg->result() == QDialog::Accepted && !dlg->isVisible();
  } else {
    ok = dlg->exec() == QDialog::Accepted;
  }
  typed = dlg->Password->text().toStdString();
  frmPasswordDlg = nullptr;
  return ok;
}
}  // namespace gui

}  // namespace qev
