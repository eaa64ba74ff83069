#pragma once
// The about box: version, the edition's logo and the contact block of the chosen national
// company.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace qev {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  void FormShow();

  QLabel* ProgramIcon;
  QLabel *lblFirma, *Label3, *Label1, *Label2, *Label8, *Label9;  // contact block
  QLabel* Comments;                                               // version
  QLabel *Label5, *Label6, *Label7, *Label10, *Label11;           // credits
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* e) override;
};

extern TAboutBox* AboutBox;
extern int AboutBox_aufloesung;

namespace gui {
// Creates the box anew and shows it modally.
bool showAboutBox();
}  // namespace gui

}  // namespace qev
