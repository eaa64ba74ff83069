#pragma once
// The project file's text: value formats, the system code page (Windows-1252), and the
// records of a design in the writer's order.
#include <string>
#include <string_view>
#include <vector>

#include "files/ProjectData.h"

namespace uDatei {

// The largest project file the reader takes; a longer one is refused unread.
inline constexpr std::size_t maxProjectFileSize = 16u * 1024u * 1024u;
// The longest text record the reader takes (characters, one byte each in the file). The writer
// writes seven texts and, beside them, far less than the rest: a design that was read always
// saves to a file the reader takes.
inline constexpr std::size_t maxTextRecord = 2u * 1024u * 1024u;
inline constexpr std::size_t maxRecordsWithoutTexts = 64u * 1024u;
static_assert(7 * maxTextRecord + maxRecordsWithoutTexts <= maxProjectFileSize);

// A value the file cannot hold (a number that is not finite); the save is refused.
struct UnwritableValue {
  int record;
};

// A real as the file writes it: 23 characters, sign or blank, d.dddddddddddddd, E, sign and
// four exponent digits ("-2.50000000000000E+0001"). Throws UnwritableValue for a value that is
// not finite.
std::string formatReal(double v, int record = 0);

// UTF-8 to Windows-1252 for a text record: a character the code page lacks becomes '?', a line
// break or other control character a blank (the format has no escape for them).
std::string toCp1252(std::string_view utf8);
// Windows-1252 to UTF-8; every byte maps to a character.
std::string fromCp1252(std::string_view cp1252);

// The whole file of a design, CR LF after every line. Throws UnwritableValue.
std::string formatProject(const DesignInputs& d);
// The numbers of the records formatProject writes for d, in its order (nothing formatted).
std::vector<int> writtenRecords(const DesignInputs& d);

// Whether the file holds the loads of kind art: the static, fatigue and seismic rows always,
// the nuclear-plant row for the nuclear-plant type alone, of the fire rows that of the chosen
// class; another row's loads are not saved.
bool loadRowWritten(int Anker, int fws, int art);

}  // namespace uDatei
