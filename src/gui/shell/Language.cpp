#include "gui/shell/Language.h"

#include <QApplication>

#include "catalogue/AnchorTree.h"
#include "files/FileCommands.h"
#include "gui/design/DesignWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "gui/shell/Zoom.h"
#include "platform/FrontEnd.h"
#include "present/DesignMethod.h"
#include "present/ProductTree.h"
#include "present/Settings.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/Resets.h"

namespace qev::gui {

const TextTable& contactMemo() {
  static TextTable t = [] {
    TextTable m;
    m.loadFile(resourceDir() + "/editions/memo_borka.txt");
    return m;
  }();
  return t;
}
std::string contactLine(int n) { return contactMemo().line(n); }

std::string& helpFile() {
  static std::string f;
  return f;
}
std::string& projectExtension() {
  static std::string e;
  return e;
}

void applyEditionProfile() {
  DesignState& s = state();
  // This build is the Borka edition; the other editions' profiles have no pictures here.
  if (s.borka) {
    QApplication::setApplicationDisplayName({});
    qApp->setApplicationName("Borka - Dübelbemessungsprogramm");
    helpFile() = "borka-de.chm";
    s.appVersion = "4.56";
    projectExtension() = "BO1";
    const QPixmap logo = resourcePicture("logo_borka.jpg");
    if (frmQev) frmQev->Image1->setPixmap(logo);
    if (frmHaupt) {
      frmHaupt->Image5->setPixmap(logo.scaledToHeight(30, Qt::SmoothTransformation));
      frmHaupt->setWindowIcon(QIcon(logo));
      frmHaupt->popup_sprache = frmHaupt->popups["pop_qev"];
      frmHaupt->btndeutsch->show();
      frmHaupt->btnpfeil->show();
    }
    s.duebel_mehrsprachig = true;
  }
}

void spracheinstellungen() {
  DesignState& s = state();
  TfrmHaupt* h = frmHaupt;
  h->btnEmail->show();
  if (s.Sprache > 17 || s.Sprache < 1) s.Sprache = 1;
  const bool tables = !textTableName(s.Sprache).empty();
  // Codes without tables (4, 12) keep the current tables, flag, version text and help file.
  if (tables) {
    s.memoSprache = s.Sprache;
    uSprache::reloadLanguageTables();
    if (s.Sprache != 16) {
      const QPixmap flag = flagPicture(s.Sprache);
      h->btndeutsch->setIcon(flag.isNull() ? QIcon() : QIcon(flag));
      s.qev_Version = uSprache::getText(113) + " " + s.appVersion;
    }
  }
  if (tables && s.duebel_mehrsprachig && s.Sprache != 16) {
    const int c = s.Sprache;
    if (s.borka) helpFile() = c == 1 ? "borka-de.chm" : "borka-en.chm";
  }
  uQEV::setCalcMeth();
  h->StatusPanel2->setText(q(s.qev_Version));
  if (s.borka) qApp->setApplicationName("Borka - " + L(10));
  h->setCaption(qApp->applicationName());
}

void setLabelsFrmHaupt() {
  const DesignState& s = state();
  TfrmHaupt* h = frmHaupt;
  h->btnneu->setToolTip(L(15));
  h->btnoeffnen->setToolTip(L(11));
  h->btnSpeichern->setToolTip(L(12));
  h->btnDrucken->setToolTip(L(13));
  h->btnProjekt->setToolTip(L(14));
  h->btnsondereinstellung->setToolTip(L(16));
  h->btnEmail->setToolTip(q(contactLine(s.NL_faktor + 6)));
  h->btnInternet->setToolTip(q(contactLine(s.NL_faktor + 7)));
  h->btndeutsch->setToolTip(L(278));
  h->btnpfeil->setToolTip(L(278));
  h->btnkennwerte->setToolTip(L(291));
  h->mDatei->setTitle(L(19));
  h->mNeu->setText(L(20));
  h->mOeffnen->setText(L(21));
  h->mSpeichern->setText(L(22));
  h->mSpeichernunter->setText(L(23));
  h->Drucken1->setText(L(24));
  h->mDruckerEinrichten->setText(L(25));
  h->Beenden1->setText(L(26));
  h->mProjekt->setTitle(L(27));
  h->mAnsicht->setTitle(L(317));
  h->mCustom->setText(QString::number(screenVerhaeltnis) + "% " + L(785));
  h->mKopf->setText(L(14));
  h->mInfo->setTitle("&?");
  h->mHilfe->setText(L(29));
  h->mInfoeber->setText(L(30));
  h->EMail1->setText(L(31));
  h->Homepage1->setText(L(32));
}

void setLabelsFrmQEV() {
  const DesignState& s = state();
  TfrmQev* w = frmQev;
  // A language switch relabels the window; the design and its file stay open.
  w->setWindowTitle(q(uDatei::designCaption()));
  w->setWindowIcon(frmHaupt->windowIcon());
  w->btnRandAlle->setToolTip(L(43));
  w->btnRandOhne->setToolTip(L(40));
  w->btnRandOben->setToolTip(L(44));
  w->btnRandLinks->setToolTip(L(s.selUntergrund != 0 ? 883 : 47));
  w->btnRandRechts->setToolTip(L(s.selUntergrund != 0 ? 884 : 45));
  w->btnRandUnten->setToolTip(L(46));
  w->btn_ankerplatte->setToolTip(L(282));
  w->btn_ankeranordnung2->setToolTip(L(282));
  w->btnAbmessung->setToolTip(L(51));
  w->btnRandabstand->setToolTip(L(52));
  w->btnAbstandsmontage->setToolTip(L(340));
  w->GroupBox2->setTitle(L(169));
  w->GroupBox3->setTitle(L(170));
  w->GroupBox1->setTitle(L(487));
  w->gbCalcMeth->setTitle(L(1023));
  w->gbAnkergruppe->setTitle(L(185));
  w->gbRandtyp->setTitle(L(352));
  w->gbStahl->setTitle(L(187));
  w->lbl_Ringspalt->setText(q(uTest::ringspaltText(s.boolRingspalt)));
  w->gbBeton->setTitle(L(188));
  w->gbBiegung->setTitle(L(336));
  w->TntLabel7->setText(L(579));
  w->btnBerechnung->setText(L(57));
  w->lbl_titleAlphasus->setText(L(982));
  w->TntGroupBox2->setTitle(L(725));
  w->lbl_Ankerinfo->setText(L(9));
  w->bt_static->setToolTip(L(189) + " " + L(191));
  w->bt_fire->setToolTip(L(374));
  w->bt_dyna->setToolTip(L(190) + " " + L(191));
  w->bt_seism->setToolTip(L(673));
  frontEnd().run(Step::setWerteAbstandsmontage);
  frontEnd().run(Step::setWerteUntergrund);
  w->fitGroupTitles();
}

void sprache_aendern() {
  spracheinstellungen();
  uSprache::SpracheSichern();
  setLabelsFrmHaupt();
  setLabelsFrmQEV();
  uSteuerung::deleteZulassungswerte();
  uQEV::SetAnkerTypenListe1();
  if (frmQev) frmQev->syncTreeFromModel();
  frontEnd().run(Step::getAnkertyp);
  frontEnd().run(Step::setAnsichtLastart);
  frontEnd().refreshDesignWindow();
}

void borkaLG_aendern() {
  const DesignState& s = state();
  uSprache::SpracheSichern();
  frmHaupt->BorkaLG->setTitle(q(contactLine(s.NL_faktor)));
  frmHaupt->btnEmail->setToolTip(q(contactLine(s.NL_faktor + 6)));
  frmHaupt->btnInternet->setToolTip(q(contactLine(s.NL_faktor + 7)));
}

}  // namespace qev::gui
