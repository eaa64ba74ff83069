#include "files/ProjectReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "files/ProjectFormat.h"
#include "platform/FrontEnd.h"
#include "run/InputChecks.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "text/LanguageTables.h"

namespace uDatei {
using namespace qev;
using uSprache::getText;

namespace {

// A token that does not read as its kind; the file is refused, naming where it stands.
struct Unreadable {
  std::string token;
};
// A value that reads but that the program cannot take; the file is refused with the reason.
struct Unacceptable {
  std::string reason;
};
// A record's line that ends before its value: found is the number of values it held.
struct NoValue {
  int found = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line end of a file whose line ends were doubled on the way, empty for any other file. A
// copy in text mode turns each LF of a CR LF file into CR LF once more (CR CR LF); other tools
// write LF CR, or a blank line after each line. Such a file is the same file with one line end:
// every run of line ends in it is a whole number of the pair (the last may be cut inside one).
// A file that holds an empty line of its own, such as an empty second line, is not doubled.
std::string_view doubledLineEnd(std::string_view b) {
  static constexpr std::string_view pairs[] = {"\r\r\n", "\n\r", "\r\n\r\n", "\n\n", "\r\r"};
  const std::size_t first = b.find_first_of("\r\n");
  if (first == std::string_view::npos) return {};
  const std::string_view firstRun = b.substr(first, b.find_first_not_of("\r\n", first) - first);
  const auto unit = std::find(std::begin(pairs), std::end(pairs), firstRun);
  if (unit == std::end(pairs)) return {};
  for (std::size_t at = first; at != std::string_view::npos; at = b.find_first_of("\r\n", at)) {
    const std::size_t end = std::min(b.find_first_not_of("\r\n", at), b.size());
    std::string_view run = b.substr(at, end - at);
    while (run.starts_with(*unit)) run.remove_prefix(unit->size());
    if (!run.empty() && !(end == b.size() && unit->starts_with(run))) return {};
    at = end;
  }
  return *unit;
}

// Reads a text file the way the original runtime reads one: lines ending in CR LF, LF or CR
// (or in the pair of a file whose line ends are doubled); a record number as the token after
// blanks, tabs and line ends. A value is the rest of its own line, after blanks and tabs: a line
// that ends before it holds none, and the next line's record number must never stand in for it.
class TextReader {
 public:
  explicit TextReader(std::string_view b) : b_(b), doubled_(doubledLineEnd(b)) {}
  bool eof() const { return p_ >= b_.size(); }

  // The rest of the current line; moves to the next line.
  std::string_view restOfLine() {
    const std::size_t start = p_;
    while (p_ < b_.size() && !isLineEnd(b_[p_])) ++p_;
    const std::string_view rest = b_.substr(start, p_ - start);
    const std::string_view end = b_.substr(p_, doubled_.size());
    if (!doubled_.empty() && (end == doubled_ || (p_ + end.size() == b_.size() && doubled_.starts_with(end)))) {
      p_ += end.size();
      return rest;
    }
    if (p_ < b_.size() && b_[p_] == '\r') ++p_;
    if (p_ < b_.size() && b_[p_] == '\n') ++p_;
    return rest;
  }
  void nextLine() { restOfLine(); }

  // Skips blanks, tabs and line ends; false at the end of the file.
  bool skipToToken() {
    while (p_ < b_.size() && (isBlank(b_[p_]) || isLineEnd(b_[p_]))) ++p_;
    return p_ < b_.size();
  }

  std::string_view token() {
    skipToToken();
    return restOfToken();
  }
  // The next token of the current line; empty when the line holds no further one.
  std::string_view tokenOnLine() {
    while (p_ < b_.size() && isBlank(b_[p_])) ++p_;
    return restOfToken();
  }

  // A real value of the current line.
  double real() {
    const std::string_view t = tokenOnLine();
    if (t.empty()) throw NoValue{};
    return parseReal(t);
  }

  // A record number: the first token after blanks and line ends.
  int integer() {
    const std::string_view t = token();
    if (t.empty()) return 0;
    return parseInt(t);
  }

  static double parseReal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
      ++i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    const Unreadable bad{std::string(t)};
    if (digits == 0) throw bad;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      std::size_t ed = 0;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
      if (ed == 0) throw bad;
    }
    if (i != t.size()) throw bad;
    double v = 0;
    const char* first = t.data() + digitsStart;
    const auto r = std::from_chars(first, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) throw bad;
    return t[0] == '-' ? -v : v;
  }

  static int parseInt(std::string_view t) {
    const Unreadable bad{std::string(t)};
    if (t.empty()) throw bad;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i == t.size()) throw bad;
    for (std::size_t k = i; k < t.size(); ++k)
      if (t[k] < '0' || t[k] > '9') throw bad;
    long long v = 0;
    const auto r = std::from_chars(t.data() + i, t.data() + t.size(), v);
    if (r.ec != std::errc() || v > 2147483647LL + (t[0] == '-' ? 1 : 0)) throw bad;
    return static_cast<int>(t[0] == '-' ? -v : v);
  }

  std::size_t position() const { return p_; }
  // The line, counted from 1, that holds the byte at position at, as an editor counts it: each
  // CR LF, LF or CR ends one, the empty lines of doubled line ends included.
  std::size_t lineOf(std::size_t at) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < b_.size(); ++i)
      if (b_[i] == '\n' || (b_[i] == '\r' && (i + 1 == b_.size() || b_[i + 1] != '\n'))) ++line;
    return line;
  }

 private:
  // The rest of the token that starts here.
  std::string_view restOfToken() {
    const std::size_t start = p_;
    while (p_ < b_.size() && !isBlank(b_[p_]) && !isLineEnd(b_[p_])) ++p_;
    return b_.substr(start, p_ - start);
  }

  std::string_view b_;
  std::string_view doubled_;
  std::size_t p_ = 0;
};

// A token as a refusal quotes it: its first 40 characters.
std::string shownToken(std::string_view t) {
  constexpr std::size_t longest = 40;
  return fromCp1252(t.substr(0, longest)) + (t.size() > longest ? "…" : "");
}

// A text record: the rest of the line, without one leading blank unless keepBlank. A text longer
// than the writer may write is refused: the design must save to a file this reader takes.
std::string textValue(TextReader& r, int nr, bool keepBlank = false) {
  std::string_view t = r.restOfLine();
  if (!keepBlank && !t.empty() && t.front() == ' ') t.remove_prefix(1);
  if (t.size() > maxTextRecord) throw Unacceptable{getText(2055, {std::to_string(nr), std::to_string(maxTextRecord)})};
  return fromCp1252(t);
}

// A Boolean the writer writes as a real, -1 (or 1) for true, as read: no build wrote another
// value, and one that is neither would be taken for false whatever it meant.
double booleanReal(TextReader& r, int nr) {
  const double v = r.real();
  if (v != 0 && v != 1 && v != -1) throw Unacceptable{getText(2271, {std::to_string(nr), FloatToStr(v), "0, -1, 1"})};
  return v;
}
bool realBool(TextReader& r, int nr) { return booleanReal(r, nr) != 0; }

// Why a value of the file cannot be taken: its record, the value and the range.
std::string rangeText(int record, const std::string& value, const std::string& lo, const std::string& hi) {
  return getText(2054, {std::to_string(record), value, lo, hi});
}

// A four-decimal value, held in ten-thousandths in 64 bits: up to 1e14 in magnitude.
Fixed4 fixedValue(TextReader& r, int nr) {
  constexpr double bound = 1e14;
  const double v = r.real();
  if (!(std::fabs(v) <= bound)) throw Unacceptable{rangeText(nr, FloatToStr(v), FloatToStr(-bound), FloatToStr(bound))};
  return Fixed4::fromRaw(Round(v * 10000));
}

// Working values of one reading.
struct Working {
  Arr<double, 1, 6> alt_dFd, alt_sFd, sAdFd, dAdFd;
  int platte = 0;
  bool cylinderRead = false;                        // record 163
  std::vector<bool> read = std::vector<bool>(181);  // the records 0..180 the file holds
  // Records whose value depends on another record, taken as read and joined once the whole file
  // is read (joinRecords).
  bool tRead = false;                     // 21: e1 from e and t
  std::optional<double> a3Record;         // 22, which 111 may overrule
  bool moertelRead = false;               // 111
  bool methodRead = false;                // 165, raised for files of build 4.43 (record 112)
  std::optional<bool> bedRecord;          // 177, the condition of the method of 165
  Arr<std::optional<double>, 1, 6> fire;  // 113..118, the loads of the fire class of 38
};

// The build date of the second line: its integral number as text, without its first three
// characters when it is longer than six.
int dateOfVersion(double versionsindex) {
  if (versionsindex != std::floor(versionsindex) || std::fabs(versionsindex) >= 1e15) throw Unreadable{};
  std::string t = std::to_string(static_cast<long long>(versionsindex));
  if (t.size() > 6) t.erase(0, 3);
  return TextReader::parseInt(t);
}

void readHeader(TextReader& r, DesignInputs& d) {
  r.nextLine();
  const std::size_t at = r.position();
  const std::string_view t = r.tokenOnLine();
  try {
    // An empty second line is no build (the first record must not stand in for it); a file
    // that ends after its first line reads as 0.
    if (t.empty() && !r.eof()) throw Unreadable{};
    d.versionsindex = t.empty() ? 0 : TextReader::parseReal(t);
    d.DateOfVersion = dateOfVersion(d.versionsindex);
  } catch (const Unreadable&) {
    // Named by the line an editor shows it in: the third of a file whose line ends are doubled.
    const std::size_t line = r.lineOf(at);
    throw Unacceptable{line == 2 ? getText(2287, {shownToken(t)})
                                 : getText(2305, {std::to_string(line), shownToken(t)})};
  }
  r.nextLine();
}

// The indices that the design window and the checks look into their tables with, and the
// unit dimensions of masonry, whole millimetres in the range the base-material dialog takes.
struct IndexRule {
  int record;
  int DesignInputs::*field;
  int lo, hi;
};
constexpr int maxLength = static_cast<int>(uTest::kMaxLength);
const IndexRule kIndices[] = {
    {18, &DesignInputs::dub_pic, 0, 48},
    {19, &DesignInputs::RandTyp, 0, 4},
    {37, &DesignInputs::user_dia, 1, 30},
    {38, &DesignInputs::fws, 0, 4},
    {111, &DesignInputs::moertel, 0, 5},
    {136, &DesignInputs::userCatC, 0, 2},
    {140, &DesignInputs::nZyklen, 0, 8},
    {142, &DesignInputs::selUntergrund, 0, 1},
    {143, &DesignInputs::selStrength, 0, 3},
    {158, &DesignInputs::selMauerwerk, 1, 15},
    {145, &DesignInputs::userStLaenge, 0, maxLength},
    {146, &DesignInputs::userStBreite, 0, maxLength},
    {147, &DesignInputs::userStHoehe, 0, maxLength},
};
// The choices the dialogs offer as buttons, boxes and whole numbers, checked once the
// conversions of older builds have set theirs: a value no button stands for is shown as one of
// them and calculated as another, or not at all (a drill-hole condition of 99 had no partial
// factor and no bond strength).
const IndexRule kChoices[] = {
    {27, &DesignInputs::but_gerissen, 0, 1},     {28, &DesignInputs::but_rueckhaenge, 0, 2},
    {29, &DesignInputs::but_beweinfluss, 0, 1},  {30, &DesignInputs::rissbew, 0, 1},
    {31, &DesignInputs::bohrloch, 0, 2},         {32, &DesignInputs::bohrer, 0, 2},
    {36, &DesignInputs::user_hef, 0, maxLength}, {144, &DesignInputs::selDensity, 0, 0},
    {148, &DesignInputs::selMoertel, 0, 1},      {152, &DesignInputs::selVerband, 0, 1},
    {153, &DesignInputs::selFugensichtb, 0, 1},  {154, &DesignInputs::selStoFuvermoer, 0, 1},
    {176, &DesignInputs::matAnbauteil, 0, 1},    {180, &DesignInputs::spaltbew, 0, 1},
};
// The concrete classes of the base-material dialog, whose strengths it sets in pairs whatever the
// method, and C12/15, which files of older builds keep (with its note; the checks refuse it). A
// strength of no class has no values to look up and would be shown as another class.
struct ClassRule {
  int record;
  int DesignInputs::*field;
  std::array<int, 8> values;
};
const ClassRule kClasses[] = {
    {25, &DesignInputs::fckCube, {15, 25, 30, 37, 45, 50, 55, 60}},
    {163, &DesignInputs::fckCyl, {12, 20, 25, 30, 35, 40, 45, 50}},
};

// The whole numbers a record may hold: its rule's, else those of an Integer.
std::pair<long long, long long> wholeRange(int record) {
  for (const IndexRule& i : kIndices)
    if (i.record == record) return {i.lo, i.hi};
  for (const IndexRule& i : kChoices)
    if (i.record == record) return {i.lo, i.hi};
  for (const ClassRule& c : kClasses)
    if (c.record == record) return {c.values.front(), c.values.back()};
  return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// An integer record. A token that is no whole number, or none an Integer holds, is refused with
// its record, as a value out of range is.
int integerValue(TextReader& r, int nr) {
  const std::string_view t = r.tokenOnLine();
  if (t.empty()) throw NoValue{};
  try {
    return TextReader::parseInt(t);
  } catch (const Unreadable&) {
    const auto [lo, hi] = wholeRange(nr);
    throw Unacceptable{getText(2270, {std::to_string(nr), shownToken(t), std::to_string(lo), std::to_string(hi)})};
  }
}

// One record of this program's format; reads its value and moves to the next line.
void readRecord(int nr, TextReader& r, DesignInputs& d, Working& w) {
  auto real = [&](double& f) {
    f = r.real();
    r.nextLine();
  };
  auto integer = [&](int& f) {
    f = integerValue(r, nr);
    r.nextLine();
  };
  auto boolean = [&](bool& f) {
    f = realBool(r, nr);
    r.nextLine();
  };
  auto pair = [&](double& a, double& b) {
    a = r.real();
    try {
      b = r.real();
    } catch (const NoValue&) {
      throw NoValue{1};
    }
    r.nextLine();
  };
  auto fixed = [&](Fixed4& f) {
    f = fixedValue(r, nr);
    r.nextLine();
  };
  switch (nr) {
    // clang-format off
    case 3: d.BearbNr = textValue(r, 3); return;
    case 4: d.BauVorH = textValue(r, 4); return;
    case 5: d.BemBauVor = textValue(r, 5); return;
    case 6: d.IngB1 = textValue(r, 6); return;
    case 7: d.IngB2 = textValue(r, 7); return;
    case 8: d.PosText = textValue(r, 8); return;
    case 9: real(d.x); return;
    case 10: real(d.y); return;
    case 11: real(d.sx1); return;
    case 12: real(d.sy1); return;
    case 13: real(d.sy2); return;
    case 14: real(d.cx1); return;
    case 15: real(d.cx2); return;
    case 16: real(d.cy1); return;
    case 17: real(d.cy2); return;
    case 18: integer(d.dub_pic); return;
    case 19: integer(d.RandTyp); return;
    case 20: real(d.e); return;
    case 21: real(d.t); w.tRead = true; return;
    case 22: w.a3Record = booleanReal(r, 22); r.nextLine(); return;
    case 23: real(d.AlphaM); return;
    case 24: integer(d.Anker); return;
    case 25: integer(d.fckCube); return;
    case 26: real(d.hBauteil); return;
    case 27: integer(d.but_gerissen); d.Gerissen = d.but_gerissen == 1; return;
    case 28: integer(d.but_rueckhaenge); return;
    case 29: integer(d.but_beweinfluss); return;
    case 30: integer(d.rissbew); return;
    case 31: integer(d.bohrloch); return;
    case 32: integer(d.bohrer); return;
    case 33: integer(d.user_ltemp); return;
    case 34: integer(d.user_ktemp); return;
    case 35: boolean(d.festhef); return;
    case 36: integer(d.user_hef); return;
    case 37: integer(d.user_dia); return;
    case 38: {
      integer(d.fws);
      static const char* const texts[] = {"R0", "R30", "R60", "R90", "R120"};
      if (d.fws >= 0 && d.fws <= 4) d.fws_text = texts[d.fws];
      return;
    }
    case 122: real(d.ueberlag_kombi); return;
    case 87: integer(d.gel_image); return;
    case 88: real(d.blum); return;
    case 89: d.auss = r.real() >= 1 ? 1 : 0; r.nextLine(); return;
    case 90: integer(d.gebhoehe); return;
    case 91: fixed(d.aPf); return;
    case 92: fixed(d.eG); return;
    case 93: fixed(d.hGf); return;
    case 94: fixed(d.aG); return;
    case 95: fixed(d.aBk); return;
    case 96: fixed(d.av); return;
    case 97: fixed(d.FG); return;
    case 98: fixed(d.FA); return;
    case 99: fixed(d.FBk); return;
    case 100: real(d.rdbpriv); return;
    case 101: fixed(d.FHa); return;
    case 102: fixed(d.FHi); return;
    case 103: fixed(d.hueg); return;
    case 104: real(d.ueberlag); return;
    case 105: real(d.naeher); return;
    case 106: real(d.randbereich); return;
    case 108: integer(d.windzone); return;
    case 109: integer(d.standort); return;
    case 110: integer(d.fuellgrad); return;
    case 111: integer(d.moertel); w.moertelRead = true; return;
    case 112: d.version_alt = textValue(r, 112, true); return;
    case 119: integer(w.platte); return;
    case 120: real(d.lx1); return;
    case 121: real(d.ly1); return;
    case 123: real(d.dex); return;
    case 124: real(d.dey); return;
    case 125: boolean(d.cyclic); return;
    case 126: real(d.sx2); return;
    case 127: real(d.user_df); return;
    case 128: boolean(d.std_dfl); return;
    case 129: real(d.user_dfl); return;
    case 136: integer(d.userCatC); return;
    case 137: boolean(d.redDisplacement); return;
    case 138: real(d.deltaNseis); return;
    case 139: real(d.deltaVseis); return;
    case 140: integer(d.nZyklen); return;
    case 141: integer(d.selEinwirkung); return;
    case 142: integer(d.selUntergrund); return;
    case 143: integer(d.selStrength); return;
    case 144: integer(d.selDensity); return;
    case 145: integer(d.userStLaenge); return;
    case 146: integer(d.userStBreite); return;
    case 147: integer(d.userStHoehe); return;
    case 148: integer(d.selMoertel); return;
    case 151: integer(d.selNuka); d.boolUseKatDry = d.selNuka == 0; return;
    case 152: integer(d.selVerband); return;
    case 153: integer(d.selFugensichtb); return;
    case 154: integer(d.selStoFuvermoer); return;
    case 155: boolean(d.userStein); return;
    case 156: boolean(d.boolStoFukleiner5); return;
    case 157: real(d.userAuflast); return;
    case 158: integer(d.selMauerwerk); return;
    case 159: real(d.cFuge); return;
    case 160: boolean(d.boolRingspalt); return;
    case 161: integer(d.selGelTyp); return;
    case 162: real(d.userGammaQ); return;
    case 163: integer(d.fckCyl); w.cylinderRead = true; return;
    case 164: real(d.gelArtFaktor); return;
    case 165: integer(d.varCalcMeth); w.methodRead = true; return;
    case 176: integer(d.matAnbauteil); return;
    case 177: w.bedRecord = realBool(r, 177); r.nextLine(); return;
    case 178: real(d.MoertelDruckfestigkeit); return;
    case 179: real(d.betondeckung); return;
    case 180: integer(d.spaltbew); return;
    // clang-format on
    default:
      break;
  }
  if (nr >= 39 && nr <= 44) return real(d.var_Fd[1][nr - 38]);
  if (nr >= 45 && nr <= 50) return real(w.alt_dFd[nr - 44]);
  if (nr >= 51 && nr <= 56) return real(w.alt_sFd[nr - 50]);
  if (nr >= 57 && nr <= 62) return pair(d.Fsdmin[nr - 56], d.Fsdmax[nr - 56]);
  if (nr >= 63 && nr <= 68) return pair(d.FEdmin[nr - 62], d.FEdmax[nr - 62]);
  if (nr >= 75 && nr <= 80) return pair(w.sAdFd[nr - 74], w.dAdFd[nr - 74]);
  if (nr >= 81 && nr <= 86) return real(d.var_Fd[4][nr - 80]);
  if (nr >= 113 && nr <= 118) {
    w.fire[nr - 112] = r.real();
    return r.nextLine();
  }
  if (nr >= 130 && nr <= 135) return real(d.var_Fd[5][nr - 129]);
  if (nr >= 166 && nr <= 175) return real(d.var_alphaSus[nr - 165]);
  r.nextLine();  // a number that names no record
}

// The records that depend on others, joined once every record is read, so that a file in any
// order reads as the file in the writer's order (which has the record each depends on first, and
// the records that overrule another after it).
void joinRecords(DesignInputs& d, const Working& w) {
  if (w.tRead) d.e1 = d.e + d.t / 2;
  if (w.a3Record) d.a3_Wert = *w.a3Record == 1;
  if (w.moertelRead && d.moertel == 1) d.a3_Wert = true;
  if (w.methodRead && d.version_alt.find("4.43") != std::string::npos && d.varCalcMeth > 0) ++d.varCalcMeth;
  if (w.bedRecord) (d.varCalcMeth == 0 || d.varCalcMeth == 1 ? d.boolBed6223 : d.boolBed4223) = *w.bedRecord;
  // The fire loads belong to the class of record 38. Without a class (0, as every build before
  // the class was written) they stay in row 6, which the actions dialog shows under "R 0" and
  // nothing designs; a class outside 0..4 is refused by its record.
  if (d.fws < 0 || d.fws > 4) return;
  for (int c = 1; c <= 6; ++c)
    if (w.fire[c]) d.var_Fd[d.fws + 6][c] = *w.fire[c];
}

// The counter rules for files of older builds, tested in order before every record, each
// against the counter as the rules before it left it. fx takes the lines read on the way and
// the values the rules set; the reader and the layout of a build's file share the one table.
template <class Effects>
void oldFileTable(int& counter, int D, int Anker, Effects& fx) {
  if (counter == 8 && D < 100819) counter = 9;
  if (counter == 20 && D < 120404) {
    fx.e1Line();
    counter = 22;
  }
  if (counter == 25 && D < 50809) fx.unreadLines(8);
  if (counter == 30 && D < 91230) {
    counter = 39;
    fx.noInstallationRecords();
  }
  if (counter == 45 && D < 110331) counter = 87;
  if (counter == 57 && D < 120905) counter = 87;
  if (counter == 81 && Anker != 65000) counter = 87;
  if (counter == 102 && D <= 110923) counter = 103;
  if (counter == 107 && D > 110923) counter = 108;
  if (counter == 109 && D <= 110923) counter = 111;
  if (counter == 111 && D < 50419) {
    counter = 113;
    fx.version33();
  }
  if (counter == 113 && D < 51014) {
    counter = 119;
    fx.noFireRows();
  }
  if (counter == 119 && D < 51121) counter = 120;  // platte is 1 for these builds (see einlesen)
  if (counter == 120 && D < 61113) counter = 122;
  if (counter == 122 && D <= 110923) counter = 123;
  if (counter == 123 && D <= 110923) {
    counter = 126;
    fx.noEccentricity();
  }
  if (counter == 126 && D < 131211) counter = 1000;
}

// What the rules do to the design being read.
struct ReadingEffects {
  TextReader& r;
  DesignInputs& d;
  void e1Line() {
    d.e1 = r.real();
    r.nextLine();
  }
  void unreadLines(int n) {
    for (int i = 0; i < n; ++i) r.nextLine();
  }
  void noInstallationRecords() {
    d.rissbew = 0, d.bohrloch = 0, d.bohrer = 0, d.user_ltemp = 0, d.user_ktemp = 0, d.user_hef = 0;
    d.user_dia = 1, d.fws = 0, d.fws_text = "R 0";
  }
  void version33() { d.version_alt = "Version 3.3"; }
  void noFireRows() {
    for (int a = 7; a <= 10; ++a) d.var_Fd[a].clear();
  }
  void noEccentricity() { d.dex = 0, d.dey = 0, d.cyclic = true; }
};

// The lines of a file of build D read by position, one entry per line: its record, or 0 for a
// line that holds no record of its own (the stand-off line e1 of records 20 and 21 is 20).
struct LayoutEffects {
  std::vector<int>& lines;
  void e1Line() { lines.push_back(20); }
  void unreadLines(int n) { lines.insert(lines.end(), static_cast<std::size_t>(n), 0); }
  void noInstallationRecords() {}
  void version33() {}
  void noFireRows() {}
  void noEccentricity() {}
};
std::vector<int> positionalLayout(int D, int Anker) {
  std::vector<int> lines;
  LayoutEffects fx{lines};
  for (int counter = 3;; ++counter) {
    oldFileTable(counter, D, Anker, fx);
    if (counter > 180) return lines;
    lines.push_back(counter);
  }
}

// The number of lines after the header, as the reader reads them.
std::size_t linesAfterHeader(std::string_view b) {
  TextReader r(b);
  std::size_t lines = 0;
  for (; !r.eof(); ++lines) r.nextLine();
  return lines > 2 ? lines - 2 : 0;
}

// "26-68, 87-106, 111": the records as runs of consecutive numbers.
std::string recordRanges(const std::vector<int>& records) {
  std::string out;
  for (std::size_t i = 0; i < records.size();) {
    std::size_t j = i;
    while (j + 1 < records.size() && records[j + 1] == records[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(records[i]);
    if (j > i) out += "-" + std::to_string(records[j]);
    i = j + 1;
  }
  return out;
}

// The records that the writer of the file's build always writes and that the file lacks. This
// build's writer is known record by record. Older builds that number their records wrote at
// least what the last build read by position wrote; builds read by position are judged by their
// layout in the old-file table.
std::vector<int> missingRecords(std::string_view bytes, const DesignInputs& d, const std::vector<bool>& read) {
  std::vector<int> missing;
  const int D = d.DateOfVersion;
  if (D < 131211) {
    const std::vector<int> layout = positionalLayout(D, d.Anker);
    for (std::size_t i = linesAfterHeader(bytes); i < layout.size(); ++i) {
      const int nr = layout[i];
      // Lines the reader skips unread hold nothing of the design.
      if (nr == 0 || (nr >= 69 && nr <= 74) || nr == 107) continue;
      missing.push_back(nr);
      if (nr == 20 && D < 120404) missing.push_back(21);
    }
  } else {
    for (int nr : writtenRecords(d)) {
      const bool known =
          D >= versionDate || (nr >= 3 && nr <= 68) || (nr >= 87 && nr <= 112 && nr != 107) || (nr >= 120 && nr <= 125);
      if (known && !read[static_cast<std::size_t>(nr)]) missing.push_back(nr);
    }
  }
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

// The record number at the start of a line of a numbered file.
int recordNumber(TextReader& r) {
  const std::size_t at = r.position();
  try {
    return r.integer();
  } catch (const Unreadable& u) {
    throw Unacceptable{getText(2286, {std::to_string(r.lineOf(at)), shownToken(u.token)})};
  }
}

// Reads the value of record nr; a value that does not read as a number, or a line without it,
// is named by its record.
template <class Read>
void readNamed(int nr, Read read) {
  try {
    read();
  } catch (const Unreadable& u) {
    throw Unacceptable{getText(2285, {std::to_string(nr), shownToken(u.token)})};
  } catch (const NoValue& n) {
    throw Unacceptable{getText(n.found == 0 ? 2300 : 2301, {std::to_string(nr)})};
  }
}

void readValue(int nr, TextReader& r, DesignInputs& d, Working& w) {
  readNamed(nr, [&] { readRecord(nr, r, d, w); });
}

void einlesen(TextReader& r, DesignInputs& d, Working& w) {
  readHeader(r, d);
  if (d.DateOfVersion < 51121) w.platte = 1;
  const bool numbered = d.DateOfVersion >= 131211;
  ReadingEffects fx{r, d};
  int counter = 3;
  for (;;) {
    int nr = 0;
    if (numbered) {
      // Blank lines at the end are the end of the file, not records.
      if (!r.skipToToken()) break;
      nr = recordNumber(r);
    }
    // The one value the rules read: the stand-off line in place of records 20 and 21.
    readNamed(20, [&] { oldFileTable(counter, d.DateOfVersion, d.Anker, fx); });
    // A file cut before the line of a record: the record keeps the value the warning about
    // missing records says it has.
    if (!numbered && r.eof()) break;
    if (nr == 0) nr = counter;
    readValue(nr, r, d, w);
    if (nr >= 0 && nr <= 180) w.read[static_cast<std::size_t>(nr)] = true;
    ++counter;
    if (nr > 180 || r.eof()) break;
  }
  joinRecords(d, w);
}

// The records the other edition's program shares with this one: the project header, the plate
// with its arrangement, spacings and holes, the load point and the static design loads. They
// read as this program's records do.
bool sharedWithBorka(int nr) {
  return (nr >= 3 && nr <= 13) || nr == 18 || (nr >= 39 && nr <= 44) || nr == 120 || nr == 121 || nr == 123 ||
         nr == 124 || (nr >= 126 && nr <= 129);
}

void einlesenBorka(TextReader& r, DesignInputs& d) {
  readHeader(r, d);
  d.Anker = 19000;
  d.hBauteil = 200;
  Working w;
  while (r.skipToToken()) {
    const int nr = recordNumber(r);
    if (nr > 129) break;
    if (nr == 128) {
      // The other edition writes a real here: true is an absolute value of 1, any other false.
      readNamed(128, [&] {
        d.std_dfl = std::fabs(r.real()) == 1;
        r.nextLine();
      });
    } else if (sharedWithBorka(nr)) {
      readValue(nr, r, d, w);
    } else {
      r.nextLine();
    }
  }
}

// ---------------------------------------------------------------- after reading

void add(ReadResult& res, BoxKind kind, std::string text, int caption) {
  res.boxes.push_back({kind, std::move(text), getText(caption)});
}

std::string newerBuildText(const DesignInputs& d) {
  static const TextTable contacts = [] {
    TextTable t;
    t.loadFile(resourceDir() + "/editions/memo_borka.txt");
    return t;
  }();
  return getText(337) + " " + d.version_alt + " " + getText(338) + "\r\n" + getText(339) + " " +
         contacts.line(static_cast<long long>(d.NL_faktor) + 7);
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The refusal of a file for a value it holds: its record, the value and the range.
std::string outside(int record, const std::string& value, const std::string& lo, const std::string& hi) {
  return getText(202) + "\r\n" + rangeText(record, value, lo, hi);
}

std::optional<std::string> invalidIndex(const DesignInputs& d) {
  for (const IndexRule& i : kIndices)
    if (!inRange(d.*i.field, i.lo, i.hi))
      return outside(i.record, std::to_string(d.*i.field), std::to_string(i.lo), std::to_string(i.hi));
  return std::nullopt;
}

// The lengths, factors and strengths the design window shows (as four-decimal numbers) and the
// design works with, by the record they come from. The values the file holds come first, so that
// a refusal names the record of the value as written; then those derived from them (the lever
// arm from e and t, the hole distances on the far side from the plate, the spacings and the near
// side), named by the record they follow from.
struct ShownRule {
  int record;
  double DesignInputs::*field;
};
const ShownRule kShown[] = {
    {9, &DesignInputs::x},
    {10, &DesignInputs::y},
    {11, &DesignInputs::sx1},
    {12, &DesignInputs::sy1},
    {13, &DesignInputs::sy2},
    {14, &DesignInputs::cx1},
    {15, &DesignInputs::cx2},
    {16, &DesignInputs::cy1},
    {17, &DesignInputs::cy2},
    {20, &DesignInputs::e},
    {21, &DesignInputs::t},
    {23, &DesignInputs::AlphaM},
    {26, &DesignInputs::hBauteil},
    {120, &DesignInputs::lx1},
    {121, &DesignInputs::ly1},
    {123, &DesignInputs::dex},
    {124, &DesignInputs::dey},
    {126, &DesignInputs::sx2},
    {127, &DesignInputs::user_df},
    {129, &DesignInputs::user_dfl},
    {138, &DesignInputs::deltaNseis},
    {139, &DesignInputs::deltaVseis},
    {157, &DesignInputs::userAuflast},
    {159, &DesignInputs::cFuge},
    {178, &DesignInputs::MoertelDruckfestigkeit},
    {179, &DesignInputs::betondeckung},
    {21, &DesignInputs::e1},
    {120, &DesignInputs::lx2},
    {121, &DesignInputs::ly2},
};

std::optional<std::string> invalidValue(const DesignInputs& d) {
  if (auto i = invalidIndex(d)) return i;
  const std::string bound = FloatToStr(maxShownValue);
  auto beyond = [](double v, double b) { return !(std::fabs(v) <= b); };
  for (const ShownRule& r : kShown)
    if (beyond(d.*r.field, maxShownValue)) return outside(r.record, FloatToStr(d.*r.field), "-" + bound, bound);
  // A plate the plate dialog takes: longer and wider than 0. An arrangement without a plate
  // (its button disabled) has none to dimension.
  const bool plate = d.dbdub[d.dub_pic].plattenform != 1068;
  for (const auto& [record, v] : {std::pair{9, d.x}, std::pair{10, d.y}})
    if (plate ? v <= 0 : v < 0) return getText(202) + "\r\n" + getText(2295, {std::to_string(record), FloatToStr(v)});
  for (int k = 1; k <= 10; ++k)
    if (beyond(d.var_alphaSus[k], maxShownValue))
      return outside(165 + k, FloatToStr(d.var_alphaSus[k]), "-" + bound, bound);
  // Loads: what the program calculates, as the actions dialog and the input checks take them.
  const int D = d.DateOfVersion;
  auto load = [&](int record, int c, double v) -> std::optional<std::string> {
    const double b = c <= 3 ? uTest::kMaxForce : uTest::kMaxMoment;
    if (!beyond(v, b)) return std::nullopt;
    return outside(record, FloatToStr(v), FloatToStr(-b), FloatToStr(b));
  };
  for (int c = 1; c <= 6; ++c) {
    const int rowRecord[] = {0, 38, 0, 0, 80, 129, 112, 112, 112, 112, 112};
    for (int a : {1, 4, 5, 6, 7, 8, 9, 10})
      if (auto why = load(rowRecord[a] + c, c, d.var_Fd[a][c])) return why;
    const int staticRecord = D < 150727 ? 50 + c : 56 + c;
    const int cyclicRecord = D < 150727 ? 44 + c : D < 181107 ? 74 + c : 62 + c;
    for (double v : {d.Fsdmin[c], d.Fsdmax[c]})
      if (auto why = load(staticRecord, c, v)) return why;
    for (double v : {d.FEdmin[c], d.FEdmax[c]})
      if (auto why = load(cyclicRecord, c, v)) return why;
  }
  return std::nullopt;
}

// Why a value of the file is none of those its dialog offers.
template <class Values>
std::string noneOf(int record, int value, const Values& values) {
  std::string list;
  for (int v : values) list += (list.empty() ? "" : ", ") + std::to_string(v);
  return getText(202) + "\r\n" + getText(2271, {std::to_string(record), std::to_string(value), list});
}

std::optional<std::string> invalidChoice(const DesignInputs& d) {
  for (const IndexRule& i : kChoices)
    if (!inRange(d.*i.field, i.lo, i.hi))
      return outside(i.record, std::to_string(d.*i.field), std::to_string(i.lo), std::to_string(i.hi));
  // The newer code knows edge reinforcement with the stirrups' conditions only (the change to it
  // puts the other back to none): the summary named reinforcement the checks did not count.
  if (d.varCalcMeth <= 1 && d.but_rueckhaenge == 1) return noneOf(28, 1, std::array<int, 2>{0, 2});
  for (const ClassRule& c : kClasses)
    if (std::find(c.values.begin(), c.values.end(), d.*c.field) == c.values.end())
      return noneOf(c.record, d.*c.field, c.values);
  // One class, as the dialog sets them: the summary names the class of one and the newer code
  // calculates with the other.
  const auto& cubes = kClasses[0].values;
  const auto& cyls = kClasses[1].values;
  const auto i = static_cast<std::size_t>(std::find(cubes.begin(), cubes.end(), d.fckCube) - cubes.begin());
  if (cyls[i] != d.fckCyl) {
    std::string list;
    for (std::size_t k = 0; k < cubes.size(); ++k)
      list += (k ? ", C" : "C") + std::to_string(cyls[k]) + "/" + std::to_string(cubes[k]);
    return getText(202) + "\r\n" + getText(2294, {std::to_string(d.fckCube), std::to_string(d.fckCyl), list});
  }
  return std::nullopt;
}

// The masonry unit, its joints and the distance to the head joint as the base-material dialog
// shows them and the summary and the report name them. Without the own-unit flag, and for a
// perforated or hollow unit, the dimensions are the table's (a file's others were calculated and
// shown nowhere); head joints behind invisible joints are mortared, and mortared head joints have
// no distance to keep.
void unitAsShown(DesignInputs& d) {
  const recMW& u = d.dbBrick[d.selMauerwerk];
  if (!d.userStein || u.recArt != 0) {
    d.userStein = false;
    d.userStLaenge = u.recStLaenge, d.userStBreite = u.recStBreite, d.userStHoehe = u.recStHoehe;
  }
  if (d.selFugensichtb == 1) d.selStoFuvermoer = 0;
  if (d.selStoFuvermoer == 0) d.cFuge = 0;
}

// What the unit offers: its strengths, the bonds its wall thicknesses allow, and own dimensions
// no smaller than the table's (smaller units need tests on site; the dialog refuses them).
std::optional<std::string> invalidUnitChoice(const DesignInputs& d) {
  const recMW& u = d.dbBrick[d.selMauerwerk];
  int strengths = 1;
  while (strengths <= 3 && u.recStrength[strengths] != 0) ++strengths;
  if (d.selStrength >= strengths)
    return outside(143, std::to_string(d.selStrength), "0", std::to_string(strengths - 1));
  const int bonds = d.userStein || u.recWanddicke[1] != 0 ? 2 : 1;
  if (d.selVerband >= bonds) return outside(152, std::to_string(d.selVerband), "0", std::to_string(bonds - 1));
  if (!d.userStein) return std::nullopt;
  const struct {
    int record, value, table;
  } dims[] = {
      {145, d.userStLaenge, u.recStLaenge}, {146, d.userStBreite, u.recStBreite}, {147, d.userStHoehe, u.recStHoehe}};
  for (const auto& m : dims)
    if (m.value < m.table)
      return outside(m.record, std::to_string(m.value), std::to_string(m.table), std::to_string(maxLength));
  return std::nullopt;
}

// Every check of what the file brings, once its conversions are done; the masonry unit becomes
// what is shown of it on the way.
std::optional<std::string> takeAsShown(DesignInputs& d) {
  if (auto why = invalidValue(d)) return why;
  if (auto why = invalidChoice(d)) return why;
  unitAsShown(d);
  return invalidUnitChoice(d);
}

// The methods of the selection box; all four codes before the box has been filled.
bool methodOffered(int m) {
  const auto& db = state().dbCalcMeth;
  if (db.length() == 0) return inRange(m, 0, 3);
  for (int i = 0; i < db.length(); ++i)
    if (db[i].recStateindex == m) return true;
  return false;
}
// The least and the greatest code the box offers.
std::pair<int, int> offeredMethods() {
  const auto& db = state().dbCalcMeth;
  if (db.length() == 0) return {0, 3};
  int lo = db[0].recStateindex, hi = lo;
  for (int i = 1; i < db.length(); ++i) {
    lo = std::min(lo, db[i].recStateindex);
    hi = std::max(hi, db[i].recStateindex);
  }
  return {lo, hi};
}

void refuse(ReadResult& res, std::string text) {
  res.kind = ReadResult::Refused;
  res.boxes.clear();
  add(res, BoxKind::Error, std::move(text), 280);
}

void mapOldArrangement(DesignInputs& d, const Working& w) {
  static const int oldNr[] = {1, 2, 3, 4, 6, 20, 30, 60};
  static const int plate[] = {0, 2, 8, 19, 25, 1, 7, 24};
  static const int other[] = {38, 40, 46, 47, 25, 39, 45, 24};
  for (int i = 0; i < 8; ++i)
    if (d.dub_pic == oldNr[i]) {
      d.dub_pic = w.platte == 1 ? plate[i] : other[i];
      return;
    }
}

void holes(DesignInputs& d) {
  if (d.DateOfVersion >= 61113) {
    d.lx2 = d.x - d.lx1 - d.sx1 - d.sx2;
    d.ly2 = d.y - d.ly1 - d.sy1 - d.sy2;
    d.loch_sym = std::fabs(d.lx2 - d.lx1) <= 0.0001 && std::fabs(d.ly2 - d.ly1) <= 0.0001;
    return;
  }
  d.loch_sym = true;
  d.lx1 = d.lx2 = (d.x - d.sx1 - d.sx2) / 2;
  d.ly1 = d.ly2 = (d.y - d.sy1 - d.sy2) / 2;
  for (int row : {1, d.fws + 6})
    for (int c : {3, 5})
      if (d.var_Fd[row][c] != 0) d.var_Fd[row][c] = -d.var_Fd[row][c];
}

void sx2FromSx1(DesignInputs& d) {
  const recdub& a = d.dbdub[d.dub_pic];
  if ((a.recduebanz == 3 || a.recduebanz == 6) && (a.recdir == 1 || a.recdir == 3) && d.sx2 == 0) d.sx2 = d.sx1;
}

// The values that deleteGelaenderdaten puts back, taken from a new design; the overlap and
// edge-zone values of the railing (av, gelArtFaktor, ueberlag, ueberlag_kombi, naeher,
// randbereich) keep what the file held.
void railingReset(DesignInputs& d) {
  const DesignInputs f = freshInputs();
  d.Gel_art = f.Gel_art, d.gel_image = f.gel_image, d.selGelTyp = f.selGelTyp, d.gebhoehe = f.gebhoehe;
  d.selEinwirkung = f.selEinwirkung, d.aPf = f.aPf, d.eG = f.eG, d.aG = f.aG, d.hGf = f.hGf, d.FG = f.FG;
  d.FA = f.FA, d.FBk = f.FBk, d.aBk = f.aBk, d.FHa = f.FHa, d.FHi = f.FHi, d.hueg = f.hueg, d.auss = f.auss;
  d.blum = f.blum, d.rdbpriv = f.rdbpriv, d.fuellgrad = f.fuellgrad, d.userGammaQ = f.userGammaQ;
  d.standort = f.standort, d.windzone = f.windzone;
}

// The kinds of action the design requests, and which of them have tension, compression and shear,
// from the loads read. Fire loads count under their class only: row 6 holds those of a file
// without one, and is no kind of action the program designs.
void loadFlags(DesignInputs& d) {
  d.var_kraftRechnen.clear();
  d.var_TensionLoads.clear();
  d.var_ShearLoads.clear();
  for (int k = 1; k <= 6; ++k) {
    d.dFd[k] = std::fabs(d.FEdmax[k] - d.FEdmin[k]);
    d.sFd[k] = std::fabs(d.Fsdmax[k] - d.Fsdmin[k]);
  }
  for (int a = 1; a <= 10; ++a) {
    if (a >= 6 && (d.fws < 1 || a - 6 != d.fws)) continue;
    auto nz = [&](int c) {
      if (a == 2) return d.Fsdmin[c] != 0 || d.Fsdmax[c] != 0;
      if (a == 3) return d.dFd[c] != 0;
      return d.var_Fd[a][c] != 0;
    };
    const bool pressN = a == 2   ? (d.Fsdmin[1] < 0 || d.Fsdmax[1] < 0)
                        : a == 3 ? (d.FEdmin[1] < 0 || d.FEdmax[1] < 0)
                                 : d.var_Fd[a][1] < 0;
    if (nz(1) || nz(4) || nz(5)) d.var_TensionLoads[a] = true;
    if (nz(4) || nz(5) || pressN) d.var_PressureLoads[a] = true;
    if (nz(2) || nz(3) || nz(6)) d.var_ShearLoads[a] = true;
    if (d.var_TensionLoads[a] || d.var_ShearLoads[a]) d.var_kraftRechnen[a] = true;
  }
}

// Drops the flags that say a condition holds where the file's own values contradict them. The
// dialogs never let such a flag stand; a file's flag would spare a check the values call for.
// The user is told where the file said it.
// - The mortar-layer conditions (177) spare the lever arm of a mortar layer. EN 1992-4 6.2.2.3
//   asks a mortar at least as strong as the concrete (fck,cyl) and at least 30 N/mm², the older
//   guideline 30 N/mm² (as record 178 of its methods always cleared it). The newer code's are
//   offered for a fixture of metal only: for another (176) the design verifies the lever arm
//   whatever they say, and the report must not say they are met.
// - A lever arm without a3 (22) stands for an anchor clamped against the base material: the
//   stand-off kinds without clamping (3), with a sleeve (4) and a fixture not of metal (5) count
//   a3, as their dialog sets it. A mortar layer's is record 111's, as the format reads it.
// Record 177 went to the condition of the method it was read under, the method of the file
// before the conversions of older builds; a warning names the rule of the method the design ends
// in (a file of a build before 190114 ends under the older methods whatever it was read under),
// and none is given where the design takes the conditions as met.
void dropContradictedFlags(ReadResult& res, DesignInputs& d, const Working& w) {
  const double mortar = d.MoertelDruckfestigkeit;
  const bool layer = d.moertel == 1;
  const bool newerCode = d.varCalcMeth == 0 || d.varCalcMeth == 1;  // after the conversions
  const bool fileSaysMet = w.bedRecord && *w.bedRecord;
  const double least = uTest::leastLayerMortar(d.fckCyl);
  if (d.matAnbauteil == 1 && d.boolBed6223) {
    d.boolBed6223 = false;
    if (fileSaysMet && newerCode && layer) add(res, BoxKind::Warning, getText(2306), 473);
  }
  if (layer && d.boolBed6223 && mortar < least) {
    d.boolBed6223 = false;
    if (fileSaysMet && newerCode)
      add(res, BoxKind::Warning, getText(2302, {FloatToStr(mortar), FloatToStr(least), std::to_string(d.fckCyl)}), 473);
  }
  if (d.boolBed4223 && mortar < uTest::kLeastLayerMortarOlder) {
    d.boolBed4223 = false;
    if (fileSaysMet && !newerCode && layer) add(res, BoxKind::Warning, getText(2303, {FloatToStr(mortar)}), 473);
  }
  if (d.moertel >= 3 && d.moertel <= 5 && !d.a3_Wert) {
    d.a3_Wert = true;
    if (w.a3Record) add(res, BoxKind::Warning, getText(2304, {std::to_string(d.moertel)}), 473);
  }
}

void afterEinlesen(ReadResult& res, DesignInputs& d, const Working& w) {
  const int D = d.DateOfVersion;
  if (D > versionDate) return refuse(res, newerBuildText(d));
  if (const std::string t = alteDuebelText(d.Anker, d.dastro); !t.empty()) return refuse(res, t);
  if (D < 50419 && d.e1 > 0) return refuse(res, getText(202) + "\r\n" + getText(2299, {FloatToStr(d.e1)}));
  if (d.fckCube < 25) add(res, BoxKind::Note, getText(1110), 473);
  // A file without the cylinder strength (builds before it was written) takes it from its
  // cube strength, not the value the design held before reading: C25/30 must not become 30/20.
  if (d.fckCyl == 0 || !w.cylinderRead) {
    static const int cube[] = {15, 25, 30, 37, 45, 50, 55, 60};
    static const int cyl[] = {12, 20, 25, 30, 35, 40, 45, 50};
    for (int i = 0; i < 8; ++i)
      if (d.fckCube == cube[i]) d.fckCyl = cyl[i];
  }
  for (int k = 1; k <= 6; ++k) {
    if (D < 150727) {
      if (d.cyclic) {
        d.Fsdmin[k] = -std::fabs(w.alt_sFd[k]), d.Fsdmax[k] = std::fabs(w.alt_sFd[k]);
        d.FEdmin[k] = -std::fabs(w.alt_dFd[k]), d.FEdmax[k] = std::fabs(w.alt_dFd[k]);
      } else {
        d.Fsdmin[k] = 0, d.Fsdmax[k] = w.alt_sFd[k], d.FEdmin[k] = 0, d.FEdmax[k] = w.alt_dFd[k];
      }
    } else if (D < 181107) {
      const double s = w.sAdFd[k], dd = w.dAdFd[k];
      if (d.cyclic) {
        d.FEdmin[k] = std::min(s - dd, s + dd), d.FEdmax[k] = std::max(s - dd, s + dd);
      } else {
        d.FEdmin[k] = std::min(s, s + dd), d.FEdmax[k] = std::max(s, s + dd);
      }
    }
  }
  if (D < 150727) d.nZyklen = 8;
  if (D < 161215) d.selUntergrund = 0;
  loadFlags(d);
  if (D < 91230) mapOldArrangement(d, w);
  if (D < 131211 && (d.dub_pic == 0 || d.dub_pic == 38) && d.x == 0 && d.y == 0) d.dub_pic = 48;
  // Old arrangement numbers are mapped first, then every index is checked.
  if (auto why = invalidIndex(d)) return refuse(res, *why);
  res.enablePlateButton = d.dbdub[d.dub_pic].plattenform != 1068;
  sx2FromSx1(d);
  if (D >= 50419 && d.e == 0 && d.t == 0 && d.e1 > 0) {
    add(res, BoxKind::Note, getText(340) + ":\r\n" + getText(621) + "\r\n" + getText(622) + " " + getText(208), 473);
    d.e = static_cast<double>(Round(d.e1 / 2));
    d.t = 2 * (d.e1 - d.e);
  }
  holes(d);
  static const int oldCode[] = {17000, 19100, 22100, 24000, 25100, 26000, 27000,
                                35000, 35100, 36000, 68000, 68100, 68200};
  static const int newCode[] = {17100, 19000, 22000, 37000, 25000, 38000, 39000,
                                54000, 54100, 55000, 91100, 91200, 91300};
  for (int i = 0; i < 13; ++i)
    if (d.Anker == oldCode[i]) {
      d.Anker = newCode[i];
      break;
    }
  if (D < 190114) {
    railingReset(d);
    res.enableResultButton = true;
    static const int m4[] = {5000,  5100,  9000,  9100,  12000, 23000, 40000,
                             40100, 41000, 64000, 64100, 64200, 64300, 64400};
    static const int m3[] = {69100, 69200, 69300, 69400, 69500, 69600, 69700, 70100, 70200, 70300, 70400, 70500};
    d.varCalcMeth = 2;
    for (int c : m4)
      if (d.Anker == c) d.varCalcMeth = 4;
    for (int c : m3)
      if (d.Anker == c) d.varCalcMeth = 3;
  } else if (D == 190114) {
    if (d.varCalcMeth == 2 && d.selUntergrund == 1)
      d.varCalcMeth = 3;
    else if (d.varCalcMeth == 3)
      d.varCalcMeth = 4;
  }
  if (D < 220304) d.spaltbew = 1;
  // The technical-handbook method is no longer offered: such a file is designed to the older
  // guideline with cube strengths, and the user is told.
  if (d.varCalcMeth == 4) {
    d.varCalcMeth = 2;
    add(res, BoxKind::Note, getText(2053), 473);
  }
  if (!methodOffered(d.varCalcMeth)) {
    const auto [lo, hi] = offeredMethods();
    return refuse(res, outside(165, std::to_string(d.varCalcMeth), std::to_string(lo), std::to_string(hi)));
  }
  dropContradictedFlags(res, d, w);
  if (D < 120905 && d.rissbew < 1) {
    if (d.Gerissen) {
      add(res, BoxKind::Warning, getText(644) + " " + getText(645) + " " + getText(646), 473);
      d.rissbew = 1;
    } else if (d.fws > 0) {
      add(res, BoxKind::Warning, getText(644) + " " + getText(642) + " " + getText(643), 473);
    }
  }
  if (auto why = takeAsShown(d)) return refuse(res, *why);
  res.kind = ReadResult::Loaded;
}

void afterBorka(ReadResult& res, DesignInputs& d) {
  if (auto why = invalidIndex(d)) return refuse(res, *why);
  res.enablePlateButton = true;
  sx2FromSx1(d);
  holes(d);
  railingReset(d);
  // The static loads taken over are loads to design, as those of this program's files are.
  loadFlags(d);
  res.enableResultButton = true;
  if (d.DateOfVersion > versionDate) add(res, BoxKind::Error, newerBuildText(d), 280);
  add(res, BoxKind::Information, getText(659) + "\n\r" + getText(660) + "\n\r" + getText(661), 662);
  if (auto why = takeAsShown(d)) return refuse(res, *why);
  res.kind = ReadResult::Imported;
}

}  // namespace

std::string alteDuebelText(int Anker, bool dastro) {
  static const int gone[] = {1000, 2000, 4000, 6000, 14000, 21000, 28000, 28100, 28200, 28300, 29000, 29100, 30000};
  bool refused = false;
  for (int c : gone)
    if (Anker == c) refused = true;
  if (dastro && (Anker == 8000 || Anker == 9000 || Anker == 23000)) refused = true;
  return refused ? getText(332) + " " + getText(333) : std::string();
}

ReadResult readProjectBytes(std::string_view bytes, const DesignInputs& base) {
  ReadResult res;
  res.design = base;
  DesignInputs& d = res.design;
  const std::size_t eol = bytes.find_first_of("\r\n");
  const std::string_view first = bytes.substr(0, eol);
  d.versionstext = fromCp1252(first);
  d.versionsindex = 0;
  if (bytes.empty()) {
    refuse(res, getText(2290));
    return res;
  }
  if (bytes.size() > maxProjectFileSize) {
    refuse(res, getText(2291, {std::to_string(maxProjectFileSize)}));
    return res;
  }
  // Text files hold no NUL byte: such a file is binary, whatever its first line says.
  if (bytes.find('\0') != std::string_view::npos) {
    refuse(res, getText(202) + "\r\n" + getText(2296));
    return res;
  }
  if (first.substr(0, 7) != "Version") {
    refuse(res, getText(202) + "\r\n" + getText(2298, {shownToken(first)}));
    return res;
  }
  // Every writer ends every line with its line end: a file that ends inside a line was cut there,
  // and the value in that line may have lost its last digits. The other edition's import reads
  // line by line, and the end of the file ends its last line.
  const bool borka = first == "Version_Borka2";
  if (!borka && !isLineEnd(bytes.back())) {
    refuse(res, getText(202) + "\r\n" + getText(2297));
    return res;
  }
  try {
    TextReader r(bytes);
    if (borka) {
      einlesenBorka(r, d);
      afterBorka(res, d);
    } else {
      Working w;
      einlesen(r, d, w);
      afterEinlesen(res, d, w);
      if (res.kind == ReadResult::Loaded) {
        res.missingRecords = missingRecords(bytes, d, w.read);
        if (!res.missingRecords.empty())
          res.boxes.insert(res.boxes.begin(),
                           {BoxKind::Warning, getText(2056, {recordRanges(res.missingRecords)}), getText(473)});
      }
    }
  } catch (const Unacceptable& u) {
    refuse(res, getText(202) + "\r\n" + u.reason);
  } catch (const Unreadable&) {
    // Never reached: every token is read through a step that names its record or line.
    refuse(res, getText(202));
  } catch (const NoValue&) {
    refuse(res, getText(202));
  } catch (const RangeError&) {
    refuse(res, getText(202));
  } catch (const OverflowError&) {
    refuse(res, getText(202));
  }
  return res;
}

}  // namespace uDatei
