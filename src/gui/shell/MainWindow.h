#pragma once
// The main window: the frame of the design window, with menus, tool bar and status bar.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <map>
#include <string>

namespace qev {

class TfrmHaupt : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmHaupt(QWidget* parent = nullptr);
  ~TfrmHaupt() override;

  void FormCreate();
  void FormShow();
  // The shared context help of every window; true when the help call succeeded.
  bool FormHelp(int Command, int Data, bool& CallHelp);

  // The window's own caption, the application title. The title the desktop shows adds the
  // caption of the design window while that fills the frame: "caption - [design caption]".
  void setCaption(const QString& caption);
  // The design window's frame in the area: its caption and its state reach the title.
  void holdDesignWindow(QMdiSubWindow* frame);

  // Handlers.
  // The zoom menu's items, one handler for the group: a percentage or the fit to the screen.
  void zoomItemClick(QAction* item);
  void btnInternetClick();
  void btnEmailClick();
  // Our own icons on the tool bar's buttons; the tool bar at a zoom, from its 100 % sizes.
  void setToolIcons();
  void scaleToolBar(int percent);
  void btnpfeilClick();
  void languageItemClick(int code);
  void companyItemClick(int offset);
  // The internal modes' shortcuts: Ctrl+Alt+Q (Lintra), Ctrl+Alt+P (Borka), Ctrl+Alt+M (maker).
  void Action1Execute();
  void Action2Execute();
  void Action3Execute();
  QAction *Action1, *Action2, *Action3;
  // The maker's internal mode on or off: language popup, batch button, version caption, tree.
  void setInternalMode(bool on);

  // Tool bar (Panel1) and its buttons.
  QWidget* Panel1;
  QToolButton *btnneu, *btnoeffnen, *btnSpeichern, *btnDrucken, *btnProjekt, *btnkennwerte, *btndeutsch, *btnpfeil,
      *btnsondereinstellung, *btn_filesopen, *btnEmail, *btnInternet;
  QWidget *Panel2, *Panel3;
  QLabel* Image5;
  // Menus.
  QMenu *mDatei, *mAnsicht, *mProjekt, *mInfo, *BorkaLG;
  QAction *mNeu, *mOeffnen, *mSpeichern, *mSpeichernunter, *Drucken1, *mDruckerEinrichten, *Beenden1;
  QAction *mCustom, *m100, *m125, *m150;  // in zoomGroup; m100, m125, m150 hold their percentage as data
  QAction *mKopf, *mHilfe, *mInfoeber, *EMail1, *Homepage1;
  QAction* BorkaLGAction;  // the menu's entry in the menu bar (shown when unlocked)
  QActionGroup* zoomGroup;
  // Language popups by name; popup_sprache points at the active one.
  std::map<std::string, QMenu*> popups;
  QMenu* popup_sprache;
  // Status bar.
  QWidget* StatusPanel0;
  QLabel *StatusPanel1, *StatusPanel2;
  QProgressBar* ProgressBar1;
  QMdiArea* mdiArea;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void buildMenus();
  void buildToolBar();
  void buildStatusBar();
  void buildPopups();
  void buildShortcuts();
  void showTitle();
  // The zoom of a percentage item: every window scaled to its percentage and the item checked;
  // nothing happens for the zoom the windows have already.
  void zoomTo(QAction* item);
  // The zoom that fits the screen: scaled, placed and checked every time it is chosen.
  void fitToScreen();
  // Every window scaled from the zoom they have to percent, and the item checked.
  void applyZoom(int percent, QAction* item);
  QString ownCaption;
  QMdiSubWindow* designFrame = nullptr;
};

extern TfrmHaupt* frmHaupt;

}  // namespace qev
