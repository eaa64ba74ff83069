#include "gui/shell/AboutBox.h"

#include <QKeyEvent>
#include <algorithm>
#include <memory>

#include "gui/design/DesignWindow.h"
#include "gui/shell/Language.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

TAboutBox* AboutBox = nullptr;
int AboutBox_aufloesung = 100;

namespace {
using gui::L;
QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  ProgramIcon = label(this, "ProgramIcon");
  ProgramIcon->setScaledContents(false);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  lblFirma = label(this, "lblFirma");
  QFont bold = lblFirma->font();
  bold.setBold(true);
  lblFirma->setFont(bold);
  Label3 = label(this, "Label3");
  Label1 = label(this, "Label1");
  Label2 = label(this, "Label2");
  Label8 = label(this, "Label8");
  Label9 = label(this, "Label9");
  Comments = label(this, "Comments");
  Label5 = label(this, "Label5");
  Label6 = label(this, "Label6");
  Label7 = label(this, "Label7");
  Label10 = label(this, "Label10");
  Label11 = label(this, "Label11");
  OKButton = new QPushButton(this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  AboutBox_aufloesung = zoomPercent();
}

void TAboutBox::FormShow() {
  const DesignState& s = state();
  const int z = zoomPercent();
  auto r = [z](int v) { return static_cast<int>(Round(static_cast<double>(z) * v / 100.0)); };
  setFixedSize(r(383), r(312));
  ProgramIcon->setGeometry(r(8), r(8), r(120), r(80));
  struct Place {
    QLabel* l;
    int x, y, w;
  };
  const Place places[] = {{lblFirma, 140, 8, 235},  {Label3, 140, 26, 235}, {Label1, 140, 42, 235},
                          {Label2, 140, 58, 235},   {Label8, 140, 74, 235}, {Label9, 140, 90, 235},
                          {Comments, 8, 118, 367},  {Label5, 8, 140, 367},  {Label6, 8, 172, 170},
                          {Label10, 180, 172, 195}, {Label7, 8, 196, 170},  {Label11, 180, 196, 195}};
  for (const Place& p : places) p.l->setGeometry(r(p.x), r(p.y), r(p.w), r(18));
  OKButton->setGeometry(r(154), r(272), r(75), r(25));
  AboutBox_aufloesung = z;

  Comments->setText(QString::fromStdString(s.qev_Version));
  if (frmQev && frmQev->Image1) {
    const QPixmap logo = frmQev->Image1->pixmap();
    ProgramIcon->setPixmap(
        logo.isNull() ? QPixmap() : logo.scaled(ProgramIcon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  if (frmHaupt) setWindowIcon(frmHaupt->windowIcon());
  setWindowTitle(L(9));
  QLabel* contact[] = {lblFirma, Label3, Label1, Label2, Label8, Label9};
  for (int i = 0; i < 6; ++i) contact[i]->setText(QString::fromStdString(gui::contactLine(s.NL_faktor + i)));
  Label5->setText(L(6));
  Label6->setText(L(7));
  Label7->setText(L(670));
  Label10->setText(L(1406));
  Label11->setText(L(1407));
  OKButton->setText(L(154));
  // The names stand beside the longest caption (the English ones are longer than the German),
  // the box growing to hold them.
  auto width = [](const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); };
  const int names = std::max(r(180), r(8) + std::max(width(Label6), width(Label7)) + r(10));
  const int boxWidth = std::max(r(383), names + std::max(width(Label10), width(Label11)) + r(8));
  if (names > r(180) || boxWidth > r(383)) {
    setFixedSize(boxWidth, r(312));
    Label6->setGeometry(r(8), r(172), names - r(10), r(18));
    Label7->setGeometry(r(8), r(196), names - r(10), r(18));
    Label10->setGeometry(names, r(172), boxWidth - names - r(8), r(18));
    Label11->setGeometry(names, r(196), boxWidth - names - r(8), r(18));
    OKButton->move((boxWidth - OKButton->width()) / 2, OKButton->y());
  }
  if (frmHaupt) move(frmHaupt->geometry().center() - rect().center());
}

void TAboutBox::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

namespace gui {
bool showAboutBox() {
  auto box = std::make_unique<TAboutBox>(frmHaupt);
  AboutBox = box.get();
  bool ok;
  if (const auto& user = testHooks().modal) {
    box->show();
    user(Window::AboutBox);
    ok = true;
  } else {
    ok = box->exec() == QDialog::Accepted;
  }
  AboutBox = nullptr;
  return ok;
}
}  // namespace gui

}  // namespace qev
