#pragma once
// The design method: the entries the edition offers, the change of method with its
// conversion of the concrete strength and of the base material, and its stand-off notices.
namespace uQEV {

// Cube strength of a cylinder strength by the class table, and back; a value outside the
// table gives -1.
int cubeOfCyl(int fckCyl);
int cylOfCube(int fckCube);

// The methods the edition offers: 0 to 2, and 3 (masonry) in the editions with masonry.
int methodsOffered();
// Fills dbCalcMeth for the edition and language, has the window's selection box filled and
// settles varCalcMeth on an offered method (0 when the stored one is not offered).
void setCalcMeth();
// Converts the strength and sets the base material for the method in varCalcMeth.
void transformCalcMeth();
// The stand-off notices: mode 1 after a change to the newer code, 2 after a change away.
void hinweisAbstandsmontage(int mode);
// What the change of the selection box does, with the code of the chosen entry.
void calcMethChange(int newMethod);

}  // namespace uQEV
