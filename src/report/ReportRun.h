#pragma once
// The report of one size as page display lists: the page sequence run onto a fresh canvas,
// once to count the pages and once more with the total printed beside every page number.
//
// Page procedures follow the report canvas's convention: the canvas starts with page 1 open,
// a page procedure begins with the page head on the open page and ends its sheet with
// NewPage, except the closing page, which is last.
#include <functional>
#include <vector>

#include "present/ResultsWindow.h"
#include "report/PageList.h"

namespace uDruck_neu {

// Draws one page of the page sequence with its page procedure.
void druckSeite(const uErgebnis::PageRef& p);
using PageDrawer = std::function<void(const uErgebnis::PageRef&)>;

// One run of the report of size DNr: the page sequence of the results window
// (uErgebnis::p_Ausdruck), each page drawn as it comes. Fills the header lines from the user's
// file when both are empty. Leaves the page count in maxseiten.
std::vector<Page> runReport(int DNr, const PageDrawer& draw = druckSeite);

// The two runs of a refresh: the first counts the pages, letzteseite takes the count, the
// second prints "Seite i / m" with it.
std::vector<Page> renderReport(int DNr, const PageDrawer& draw = druckSeite);

}  // namespace uDruck_neu
