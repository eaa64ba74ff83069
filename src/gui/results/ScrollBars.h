#pragma once
// The scroll bars of the results window's sheets: a thumb drawn darker than its track, so that
// what the user takes for the thumb is the thumb, at the top while a sheet shows its top.
class QWidget;

namespace qev::gui {

// Gives every scroll bar inside window the sheets' look (the style lives as long as window).
void useSheetScrollBars(QWidget* window);

}  // namespace qev::gui
