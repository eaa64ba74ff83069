#pragma once
// The base-material summary of the design window and the temperature range of a design.
namespace uSteuerung {

// Rebuilds the summary lines (with markup) and the edge-button states of the design window;
// derives Betonklasse, bohrloch, user_dia and selNuka on the way.
void setWerteUntergrund();
// Second entry used by type loading; the argument is not used.
void switchUntergrund(bool sichtbar);
// Loads the temperature ranges of the type (p_Temp) and sets tempbereich.
void getTempbereich();

}  // namespace uSteuerung

namespace qev::catalogue {
// The lowest range i such that every range from i to 3 covers the user's temperatures, 4 when
// range IV does not; reads Ltemp, Ktemp, user_ltemp, user_ktemp as they stand.
int chooseTempbereich();
}  // namespace qev::catalogue
