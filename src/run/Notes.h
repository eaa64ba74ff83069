#pragma once
// The notes of a size for the results view (ziel 0) and for the report (ziel 1), rebuilt
// into var_HinweisListe[DNr] at every call; boolNhsd and boolVhsd of the size are refreshed.

namespace uTest {

// In concrete.
void getHinweise(int DNr, int ziel);
// In masonry.
void getHinweiseMW(int DNr, int ziel);

}  // namespace uTest
