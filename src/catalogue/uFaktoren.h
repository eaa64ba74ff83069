#pragma once
// Temperature ranges and concrete-strength factors of the loaded type (written in their own
// unit); the catalogue calls p_Temp when it derives the temperature range of a design.
namespace uFaktoren {
// Writes Ltemp and Ktemp, the limits of the temperature ranges I to IV, for the type Anker.
void p_Temp();
}  // namespace uFaktoren
