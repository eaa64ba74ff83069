#pragma once
// The checks of the inputs before a calculation. Every rule returns true when it passes.
// Loud rules (Test_*, check*(false)) refuse with a message box through the messages
// service; silent rules (check*(true) and the check* procedures without a mode) add one
// line per failed rule to the hidden notes memo, which TestVorschau copies into the notes
// panel. No rule changes what the user entered, except where the user agrees to it in a
// box (deleting loads the type cannot be designed for, the annular-gap filling).
#include <functional>
#include <string>

#include "state/DesignState.h"

namespace uTest {

// ---- framework
bool Test_Alles();
bool TestVorschau();
bool Test_Eingabe();
// Kind 1: Yes/No question (true on Yes); kind 2: error box (false); other kinds: false.
bool funcMessage(int kind, const std::string& text);
void p_Ankertyp();
void p_Get_min_Geometrie_Werte(int i);
void p_Get_Min_Max_Werte();
bool Test_Anchor();
void checkAnchor();

// ---- loads and concrete
// What the program calculates: |force| ≤ 1e5 kN and |moment| ≤ 1e5 kNm in every load the
// design requests (a load beyond is no anchorage; far beyond, the arithmetic of the checks
// would leave its range). Test_Lasten refuses anything else with an error box, before the
// other rules and any calculation; checkLoads notes it.
inline constexpr double kMaxForce = 1e5, kMaxMoment = 1e5;
bool loadsWithinBounds();
bool Test_Lasten();
void checkLoads();
bool Test_C1215();
void checkC1215();
void checkUntergrund();
// The concrete class is below C20/25 for the design method.
bool concreteClassTooLow();
// Seismic category C2 with reduced displacements needs a limit above 0 for every loaded
// direction, as the actions dialog asks (a limit of 0 would divide the resistance by zero).
bool Test_Verschiebung();
void checkVerschiebung();

// ---- lengths
// What the program calculates: every length of the design (plate, thickness, spacings, hole
// distances, edges, member, clearance hole, load point, cover, joint, stand-off) within
// 0..kMaxLength mm, or ±kMaxLength where it may lie either side. A value outside, or not a number, is refused before
// any other rule looks at it: the loud rule with an error box naming the value and its range, the silent one with a
// line.
inline constexpr double kMaxLength = 1e4;
bool lengthsWithinBounds();
bool Test_Laengen();
void checkLaengen();
// The other values a dialog bounds, where the design uses them: the restraint factor αM of a
// stand-off (1 to 2), the share of sustained load αsus of a bonded anchor (0.5 to 1), the
// concrete class (C20/25 to C50/60; below, Test_C1215 refuses it), the vertical load
// σd on masonry (0 up to the masonry's fk, as the dialog bounds it) and the cover under edge
// reinforcement (10 mm or more). Refused as the lengths are, after them.
bool dialogValuesWithinBounds();
bool Test_Wertebereiche();
void checkWertebereiche();

// ---- masonry
bool Test_Mauerwerk();
bool Test_Beton();
bool checkFugen(bool Vorschau);
bool checkAnkeranzahl(bool vorschau);
bool checkRandabstandMW(int Art, int DNR, bool Vorschau);
bool checkAchsabstandMW(int Art, int DNR, bool Vorschau);
bool checkRandFugeMW(int Art, int DNR, bool Vorschau);

// ---- product conditions and edge distances
void checkRandabstand();
bool Test_Randabstand(bool focus);
void checkHef();
bool Test_hef(bool vorschau);
void checkTemperatur();
bool Test_temp();
void checkBrandSeismicRiss();
bool Test_BrandSeismicRiss();
bool checkSpaltbewehrung(bool Vorschau);
void checkBohrloch();
bool Test_loch();
void checkEodA();

// ---- plate and hole geometry
bool checkLangloch(bool Vorschau);
bool checkRingspalt(bool vorschau);
// The design window's annular gap label: "Annular gap: filled" or "... not filled".
std::string ringspaltText(bool filled);
bool checkRingspaltDyn(bool vorschau);
bool checkStahlplatte(bool vorschau);
bool checkAnordnung(bool vorschau);
void checkAbmessung();
bool Test_Abmessung(bool AufrufvonForm);

// ---- load point
void checkExzentrik();
bool Test_Exzentrik();

// ---- stand-off installation
// ziel 1: called from a stand-off dialog; 2: from the master check.
bool Test_Abstandsmontage(int ziel);
void checkAbstandsmontage();
// EN 1992-4 6.2.2.3: the least compressive strength of a levelling mortar layer under which its
// conditions hold, that of the concrete (fck,cyl) and at least 30 N/mm².
double leastLayerMortar(int fckCyl);
// The older guideline's: its conditions hold from a mortar of 30 N/mm², whatever the concrete.
inline constexpr double kLeastLayerMortarOlder = 30;

// ---- the hidden notes memo (frmHaupt.mm_vorschau): lines of the silent rules, in the design state
qev::StringList& hiddenNotes();

}  // namespace uTest

namespace uTest {
// ---- error-box builders: each sets titel and meldtext and shows one error box.
void Fehler_Anker();
void Fehler_Gruppe();
void Fehler_C1215();
void Fehler_Druckzone();
void Fehler_Einwirkung();
// 2: edge distance; any other code: member thickness.
void Fehler_Rand(int code);
// 0, 3, 4 or 5 (see the builder).
void Fehler_Abmessung(int code);
}  // namespace uTest
