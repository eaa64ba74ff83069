#pragma once
// The windows that other parts of the program build, each opened through one seam. While a
// seam is unset, its command shows a plain "not available yet" information box.
#include <functional>
#include <string>

class QPainter;

namespace qev::gui {

struct WindowSeams {
  std::function<void()> btnBerechnung;          // result button: design run and results window
  std::function<void()> frmEinwirkung_neu;      // actions dialog
  std::function<void()> frmUntergrund_neu;      // base-material dialog
  std::function<void()> frmAbmessung;           // plate dialog
  std::function<void()> frmRandabstand;         // concrete edges dialog
  std::function<void()> frmRandMW;              // masonry edges dialog
  std::function<void()> frmAbstandsmontage;     // stand-off dialog (older guideline)
  std::function<void()> frmAbstandsmontage2;    // stand-off dialog (newer code)
  std::function<void()> frmAnkerInfo;           // anchor information window
  std::function<void()> frmprojekt;             // project data dialog
  std::function<void()> AboutBox;               // about box
  std::function<void()> frmSondereinstellungen; // special settings
  std::function<void()> frmPaint;               // sketch viewer
  std::function<void()> fileNew, fileOpen, fileSave, fileSaveAs;  // project file commands
  std::function<void(QPainter&, int w, int h)> pbGeometriePaint;  // sketch of the design window
};

WindowSeams& windowSeams();
// Runs the seam, or shows the information box naming the window when it is unset.
void openThrough(const std::function<void()>& seam, const std::string& what);
// Runs an event handler; a range, overflow or conversion error it raises is shown in one
// error box instead of ending the program.
void guarded(const std::function<void()>& handler);

}  // namespace qev::gui
