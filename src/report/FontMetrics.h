#pragma once
// Text widths of the report's face without a window system: the advance widths of the sheet
// font (Liberation Sans, metric-compatible with "Arial"), so that a formula run advances on
// the page display list exactly as the text is later drawn on screen, printer and PDF.
#include <cstdint>
#include <string>
#include <vector>

namespace uDruck_neu {

// The face every text of the report is drawn in ("Arial" and "Symbol" both map to it).
inline constexpr const char* sheetFace = "Liberation Sans";

// The text of a piece typed in the "Symbol" font, as Unicode characters: the Latin keys
// become Greek letters (a α, b β, g γ, y ψ, s σ, t τ, r ρ, Y Ψ …) and the Symbol codes their
// signs (A3 hex ≤, B3 hex ≥, A5 hex ∞, 5E hex ⊥ …). A byte that is no UTF-8 sequence is taken
// as the Symbol code itself; characters already above 255 pass unchanged.
std::string symbolToUnicode(const std::string& text);

// The characters of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<std::uint32_t> decodeUtf8(const std::string& text);
// The Symbol font's code of a Unicode character that differs from its Latin key (α -> 'a',
// ≤ -> A3 hex), 0 for none.
int symbolCodeOf(std::uint32_t code);

// Advance of one character in em.
double advanceEm(std::uint32_t code, bool bold);
// Width of a UTF-8 text in millimetres at the given size in points.
double textWidthMm(const std::string& text, double pointSize, bool bold);
// The bytes of the longest prefix of whole characters of which none starts at or beyond
// limitMm from the text's start, and that prefix's width in mm: the text itself and its
// textWidthMm where it starts no character there.
std::size_t prefixStartingBefore(const std::string& text, double pointSize, bool bold, double limitMm, double& widthMm);

}  // namespace uDruck_neu
