/*
 * Measures UTF-8 text from a constant table of advance widths and translates between the codes of
 * the Symbol font and Unicode. Text enters through decodeAt, which turns bytes into code points;
 * decode collects them for the width sum and the translation, while prefixStartingBefore calls
 * decodeAt itself because it needs byte positions. Widths are summed in em and converted to
 * millimetres only after the sum. symbolCode is the single source for both directions:
 * symbolToUnicode applies it, and symbolCodeOf searches a list inverted from it. That list is the
 * one piece of run-time state, built at the first call and constant afterwards.
 */
#include "report/FontMetrics.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "text/Utf8.h"

namespace uDruck_neu {

namespace {

// One row of the width table. The rows must stay sorted by ascending code without duplicates,
// because advanceEm finds them by binary search; a row inserted out of order could make its
// neighbours unfindable too.
struct Advance {
  std::uint32_t code;
  // The widest entry is 2079 (the at sign, regular), so a short is ample.
  short regular, bold;  // in 1/2048 em
};

// Advance widths of Liberation Sans 2.1 Regular and Bold (2048 units per em), whose metrics
// are those of the sheet's "Arial". The few signs Liberation Sans lacks (arrows, set and logic
// signs, the perpendicular) take the widths of DejaVu Sans, the face the system substitutes.
constexpr Advance advances[] = {
    {0x0020, 569, 569},   {0x0021, 569, 682},   {0x0022, 727, 971},   {0x0023, 1139, 1139}, {0x0024, 1139, 1139},
    {0x0025, 1821, 1821}, {0x0026, 1366, 1479}, {0x0027, 391, 487},   {0x0028, 682, 682},   {0x0029, 682, 682},
    {0x002A, 797, 797},   {0x002B, 1196, 1196}, {0x002C, 569, 569},   {0x002D, 682, 682},   {0x002E, 569, 569},
    {0x002F, 569, 569},   {0x0030, 1139, 1139}, {0x0031, 1139, 1139}, {0x0032, 1139, 1139}, {0x0033, 1139, 1139},
    {0x0034, 1139, 1139}, {0x0035, 1139, 1139}, {0x0036, 1139, 1139}, {0x0037, 1139, 1139}, {0x0038, 1139, 1139},
    {0x0039, 1139, 1139}, {0x003A, 569, 682},   {0x003B, 569, 682},   {0x003C, 1196, 1196}, {0x003D, 1196, 1196},
    {0x003E, 1196, 1196}, {0x003F, 1139, 1251}, {0x0040, 2079, 1997}, {0x0041, 1366, 1479}, {0x0042, 1366, 1479},
    {0x0043, 1479, 1479}, {0x0044, 1479, 1479}, {0x0045, 1366, 1366}, {0x0046, 1251, 1251}, {0x0047, 1593, 1593},
    {0x0048, 1479, 1479}, {0x0049, 569, 569},   {0x004A, 1024, 1139}, {0x004B, 1366, 1479}, {0x004C, 1139, 1251},
    {0x004D, 1706, 1706}, {0x004E, 1479, 1479}, {0x004F, 1593, 1593}, {0x0050, 1366, 1366}, {0x0051, 1593, 1593},
    {0x0052, 1479, 1479}, {0x0053, 1366, 1366}, {0x0054, 1251, 1251}, {0x0055, 1479, 1479}, {0x0056, 1366, 1366},
    {0x0057, 1933, 1933}, {0x0058, 1366, 1366}, {0x0059, 1366, 1366}, {0x005A, 1251, 1251}, {0x005B, 569, 682},
    {0x005C, 569, 569},   {0x005D, 569, 682},   {0x005E, 961, 1196},  {0x005F, 1139, 1139}, {0x0060, 682, 682},
    {0x0061, 1139, 1139}, {0x0062, 1139, 1251}, {0x0063, 1024, 1139}, {0x0064, 1139, 1251}, {0x0065, 1139, 1139},
    {0x0066, 569, 682},   {0x0067, 1139, 1251}, {0x0068, 1139, 1251}, {0x0069, 455, 569},   {0x006A, 455, 569},
    {0x006B, 1024, 1139}, {0x006C, 455, 569},   {0x006D, 1706, 1821}, {0x006E, 1139, 1251}, {0x006F, 1139, 1251},
    {0x0070, 1139, 1251}, {0x0071, 1139, 1251}, {0x0072, 682, 797},   {0x0073, 1024, 1139}, {0x0074, 569, 682},
    {0x0075, 1139, 1251}, {0x0076, 1024, 1139}, {0x0077, 1479, 1593}, {0x0078, 1024, 1139}, {0x0079, 1024, 1139},
    {0x007A, 1024, 1024}, {0x007B, 684, 797},   {0x007C, 532, 573},   {0x007D, 684, 797},   {0x007E, 1196, 1196},
    {0x00A0, 569, 569},   {0x00A1, 682, 682},   {0x00A2, 1139, 1139}, {0x00A3, 1139, 1139}, {0x00A4, 1139, 1139},
    {0x00A5, 1139, 1139}, {0x00A6, 532, 573},   {0x00A7, 1139, 1139}, {0x00A8, 682, 682},   {0x00A9, 1509, 1509},
    {0x00AA, 758, 758},   {0x00AB, 1139, 1139}, {0x00AC, 1196, 1196}, {0x00AD, 682, 682},   {0x00AE, 1509, 1509},
    {0x00AF, 1131, 1131}, {0x00B0, 819, 819},   {0x00B1, 1124, 1124}, {0x00B2, 682, 682},   {0x00B3, 682, 682},
    {0x00B4, 682, 682},   {0x00B5, 1180, 1180}, {0x00B6, 1100, 1139}, {0x00B7, 682, 682},   {0x00B8, 682, 682},
    {0x00B9, 682, 682},   {0x00BA, 748, 748},   {0x00BB, 1139, 1139}, {0x00BC, 1708, 1708}, {0x00BD, 1708, 1708},
    {0x00BE, 1708, 1708}, {0x00BF, 1251, 1251}, {0x00C0, 1366, 1479}, {0x00C1, 1366, 1479}, {0x00C2, 1366, 1479},
    {0x00C3, 1366, 1479}, {0x00C4, 1366, 1479}, {0x00C5, 1366, 1479}, {0x00C6, 2048, 2048}, {0x00C7, 1479, 1479},
    {0x00C8, 1366, 1366}, {0x00C9, 1366, 1366}, {0x00CA, 1366, 1366}, {0x00CB, 1366, 1366}, {0x00CC, 569, 569},
    {0x00CD, 569, 569},   {0x00CE, 569, 569},   {0x00CF, 569, 569},   {0x00D0, 1479, 1479}, {0x00D1, 1479, 1479},
    {0x00D2, 1593, 1593}, {0x00D3, 1593, 1593}, {0x00D4, 1593, 1593}, {0x00D5, 1593, 1593}, {0x00D6, 1593, 1593},
    {0x00D7, 1196, 1196}, {0x00D8, 1593, 1593}, {0x00D9, 1479, 1479}, {0x00DA, 1479, 1479}, {0x00DB, 1479, 1479},
    {0x00DC, 1479, 1479}, {0x00DD, 1366, 1366}, {0x00DE, 1366, 1366}, {0x00DF, 1251, 1251}, {0x00E0, 1139, 1139},
    {0x00E1, 1139, 1139}, {0x00E2, 1139, 1139}, {0x00E3, 1139, 1139}, {0x00E4, 1139, 1139}, {0x00E5, 1139, 1139},
    {0x00E6, 1821, 1821}, {0x00E7, 1024, 1139}, {0x00E8, 1139, 1139}, {0x00E9, 1139, 1139}, {0x00EA, 1139, 1139},
    {0x00EB, 1139, 1139}, {0x00EC, 569, 569},   {0x00ED, 569, 569},   {0x00EE, 569, 569},   {0x00EF, 569, 569},
    {0x00F0, 1139, 1251}, {0x00F1, 1139, 1251}, {0x00F2, 1139, 1251}, {0x00F3, 1139, 1251}, {0x00F4, 1139, 1251},
    {0x00F5, 1139, 1251}, {0x00F6, 1139, 1251}, {0x00F7, 1124, 1124}, {0x00F8, 1251, 1251}, {0x00F9, 1139, 1251},
    {0x00FA, 1139, 1251}, {0x00FB, 1139, 1251}, {0x00FC, 1139, 1251}, {0x00FD, 1024, 1139}, {0x00FE, 1139, 1251},
    {0x00FF, 1024, 1139}, {0x0100, 1366, 1479}, {0x0101, 1139, 1139}, {0x0102, 1366, 1479}, {0x0103, 1139, 1139},
    {0x0104, 1366, 1479}, {0x0105, 1139, 1139}, {0x0106, 1479, 1479}, {0x0107, 1024, 1139}, {0x0108, 1479, 1479},
    {0x0109, 1024, 1139}, {0x010A, 1479, 1479}, {0x010B, 1024, 1139}, {0x010C, 1479, 1479}, {0x010D, 1024, 1139},
    {0x010E, 1479, 1479}, {0x010F, 1259, 1472}, {0x0110, 1479, 1479}, {0x0111, 1139, 1251}, {0x0112, 1366, 1366},
    {0x0113, 1139, 1139}, {0x0114, 1366, 1366}, {0x0115, 1139, 1139}, {0x0116, 1366, 1366}, {0x0117, 1139, 1139},
    {0x0118, 1366, 1366}, {0x0119, 1139, 1139}, {0x011A, 1366, 1366}, {0x011B, 1139, 1139}, {0x011C, 1593, 1593},
    {0x011D, 1139, 1251}, {0x011E, 1593, 1593}, {0x011F, 1139, 1251}, {0x0120, 1593, 1593}, {0x0121, 1139, 1251},
    {0x0122, 1593, 1593}, {0x0123, 1139, 1251}, {0x0124, 1479, 1479}, {0x0125, 1139, 1251}, {0x0126, 1479, 1479},
    {0x0127, 1139, 1251}, {0x0128, 569, 569},   {0x0129, 569, 569},   {0x012A, 569, 569},   {0x012B, 569, 569},
    {0x012C, 569, 569},   {0x012D, 569, 569},   {0x012E, 569, 569},   {0x012F, 455, 569},   {0x0130, 569, 569},
    {0x0131, 569, 569},   {0x0132, 1505, 1607}, {0x0133, 909, 1139},  {0x0134, 1024, 1139}, {0x0135, 455, 569},
    {0x0136, 1366, 1479}, {0x0137, 1024, 1139}, {0x0138, 1024, 1139}, {0x0139, 1139, 1251}, {0x013A, 455, 569},
    {0x013B, 1139, 1251}, {0x013C, 455, 569},   {0x013D, 1139, 1251}, {0x013E, 597, 789},   {0x013F, 1139, 1251},
    {0x0140, 684, 981},   {0x0141, 1139, 1251}, {0x0142, 455, 569},   {0x0143, 1479, 1479}, {0x0144, 1139, 1251},
    {0x0145, 1479, 1479}, {0x0146, 1139, 1251}, {0x0147, 1479, 1479}, {0x0148, 1139, 1251}, {0x0149, 1237, 1451},
    {0x014A, 1481, 1481}, {0x014B, 1139, 1251}, {0x014C, 1593, 1593}, {0x014D, 1139, 1251}, {0x014E, 1593, 1593},
    {0x014F, 1139, 1251}, {0x0150, 1593, 1593}, {0x0151, 1139, 1251}, {0x0152, 2048, 2048}, {0x0153, 1933, 1933},
    {0x0154, 1479, 1479}, {0x0155, 682, 797},   {0x0156, 1479, 1479}, {0x0157, 682, 797},   {0x0158, 1479, 1479},
    {0x0159, 682, 797},   {0x015A, 1366, 1366}, {0x015B, 1024, 1139}, {0x015C, 1366, 1366}, {0x015D, 1024, 1139},
    {0x015E, 1366, 1366}, {0x015F, 1024, 1139}, {0x0160, 1366, 1366}, {0x0161, 1024, 1139}, {0x0162, 1251, 1251},
    {0x0163, 569, 682},   {0x0164, 1251, 1251}, {0x0165, 768, 981},   {0x0166, 1251, 1251}, {0x0167, 569, 682},
    {0x0168, 1479, 1479}, {0x0169, 1139, 1251}, {0x016A, 1479, 1479}, {0x016B, 1139, 1251}, {0x016C, 1479, 1479},
    {0x016D, 1139, 1251}, {0x016E, 1479, 1479}, {0x016F, 1139, 1251}, {0x0170, 1479, 1479}, {0x0171, 1139, 1251},
    {0x0172, 1479, 1479}, {0x0173, 1139, 1251}, {0x0174, 1933, 1933}, {0x0175, 1479, 1593}, {0x0176, 1366, 1366},
    {0x0177, 1024, 1139}, {0x0178, 1366, 1366}, {0x0179, 1251, 1251}, {0x017A, 1024, 1024}, {0x017B, 1251, 1251},
    {0x017C, 1024, 1024}, {0x017D, 1251, 1251}, {0x017E, 1024, 1024}, {0x017F, 455, 569},   {0x0391, 1366, 1479},
    {0x0392, 1366, 1479}, {0x0393, 1128, 1231}, {0x0394, 1368, 1472}, {0x0395, 1366, 1366}, {0x0396, 1251, 1251},
    {0x0397, 1479, 1479}, {0x0398, 1593, 1593}, {0x0399, 569, 569},   {0x039A, 1366, 1479}, {0x039B, 1368, 1366},
    {0x039C, 1706, 1706}, {0x039D, 1479, 1479}, {0x039E, 1331, 1318}, {0x039F, 1593, 1593}, {0x03A0, 1479, 1479},
    {0x03A1, 1366, 1366}, {0x03A3, 1266, 1229}, {0x03A4, 1251, 1251}, {0x03A5, 1366, 1366}, {0x03A6, 1634, 1681},
    {0x03A7, 1366, 1366}, {0x03A8, 1711, 1657}, {0x03A9, 1531, 1642}, {0x03AA, 569, 569},   {0x03AB, 1366, 1366},
    {0x03AC, 1184, 1259}, {0x03AD, 913, 924},   {0x03AE, 1139, 1251}, {0x03AF, 455, 569},   {0x03B0, 1120, 1192},
    {0x03B1, 1184, 1259}, {0x03B2, 1178, 1250}, {0x03B3, 1024, 1139}, {0x03B4, 1140, 1242}, {0x03B5, 913, 972},
    {0x03B6, 903, 943},   {0x03B7, 1139, 1251}, {0x03B8, 1139, 1107}, {0x03B9, 455, 569},   {0x03BA, 1024, 1142},
    {0x03BB, 1024, 1139}, {0x03BC, 1180, 1253}, {0x03BD, 1024, 1139}, {0x03BE, 917, 912},   {0x03BF, 1139, 1251},
    {0x03C0, 1413, 1568}, {0x03C1, 1165, 1267}, {0x03C2, 987, 1065},  {0x03C3, 1264, 1401}, {0x03C4, 809, 914},
    {0x03C5, 1120, 1192}, {0x03C6, 1328, 1465}, {0x03C7, 1075, 1179}, {0x03C8, 1460, 1543}, {0x03C9, 1599, 1730},
    {0x03D1, 1120, 1192}, {0x03D5, 1147, 1535}, {0x03D6, 1599, 1730}, {0x2013, 1139, 1139}, {0x2014, 2048, 2048},
    {0x2018, 455, 569},   {0x2019, 455, 569},   {0x201A, 455, 569},   {0x201C, 682, 1024},  {0x201D, 682, 1024},
    {0x201E, 682, 1024},  {0x2020, 1139, 1139}, {0x2022, 717, 717},   {0x2026, 2048, 2048}, {0x2030, 2048, 2048},
    {0x2032, 384, 491},   {0x2033, 725, 981},   {0x20AC, 1139, 1139}, {0x2122, 2048, 2048}, {0x2126, 1573, 1573},
    {0x2190, 2048, 2048}, {0x2192, 2048, 2048}, {0x21D2, 1716, 1716}, {0x2200, 1401, 1585}, {0x2202, 1012, 1012},
    {0x2203, 1294, 1399}, {0x2205, 1784, 1754}, {0x2206, 1253, 1253}, {0x2208, 1784, 1836}, {0x220B, 1784, 1836},
    {0x2211, 1460, 1460}, {0x2212, 1196, 1196}, {0x2217, 1716, 1716}, {0x221A, 1124, 1124}, {0x221E, 1460, 1460},
    {0x2220, 1836, 1836}, {0x2227, 1499, 1663}, {0x2228, 1499, 1663}, {0x2229, 1472, 1479}, {0x222A, 1499, 1663},
    {0x222B, 561, 561},   {0x2234, 1303, 1425}, {0x223C, 1716, 1716}, {0x2245, 1716, 1716}, {0x2248, 1124, 1124},
    {0x2260, 1124, 1124}, {0x2261, 1195, 1195}, {0x2264, 1124, 1124}, {0x2265, 1124, 1124}, {0x2282, 1716, 1716},
    {0x2283, 1716, 1716}, {0x2286, 1716, 1716}, {0x2287, 1716, 1716}, {0x2295, 1716, 1716}, {0x2297, 1716, 1716},
    {0x22A5, 1784, 1872}, {0x22C5, 651, 778},   {0x25A0, 1237, 1237}, {0x25A1, 1237, 1237}, {0x25AB, 726, 726},
};

// A double, so that dividing the integer widths by it keeps the fraction: 1139 / 2048.0 is 0.556,
// where an integer division would give 0.
constexpr double unitsPerEm = 2048.0;
constexpr double mmPerPoint = 25.4 / 72.0;

// The character at byte i of a UTF-8 text and its length in bytes; a byte that starts no valid
// sequence stands for itself (Latin-1).
std::size_t decodeAt(const std::string& s, std::size_t i, std::uint32_t& cp) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
  // the test for ASCII below.
  const auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110 four.
  // A continuation byte (0x80 to 0xBF) or one from 0xF8 up gives 0, which marks it as no start of
  // a sequence.
  const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  // Keeps the payload bits of the first byte. For length 0 the result is meaningless, but the
  // fallback at the end replaces it.
  cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  // The length check has to come before the loop, which reads the following bytes without a test
  // of its own. A sequence cut off by the end of the text is thereby treated as a single byte.
  bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
  for (int k = 1; ok && k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    // A continuation byte has the top bits 10 and adds six bits to the value. For CE B1 the first
    // byte leaves 0x0E, and 0x0E << 6 | 0x31 gives 0x3B1, the alpha.
    if ((c >> 6) != 2) ok = false;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Consumes just the first byte, so the bytes after it are decoded afresh and may start valid
  // sequences themselves. A lone E4 becomes U+00E4.
  if (!ok) {
    cp = b;
    return 1;
  }
  return static_cast<std::size_t>(len);
}

// Collects the code points of the whole text; an empty text gives an empty vector.
std::vector<std::uint32_t> decode(const std::string& s) {
  std::vector<std::uint32_t> out;
  std::uint32_t cp = 0;
  // The step is in the body, since it depends on the character. decodeAt returns at least 1, so
  // the loop ends for malformed text as well.
  for (std::size_t i = 0; i < s.size();) {
    i += decodeAt(s, i, cp);
    out.push_back(cp);
  }
  return out;
}

// Appends to out and does not clear it, so symbolToUnicode can build its result character by
// character.
void encode(std::uint32_t cp, std::string& out) { qev::appendUtf8(out, static_cast<char32_t>(cp)); }

// The Symbol font's own encoding (Adobe Symbol Encoding) for the codes below 256 that differ
// from the character itself.
std::uint32_t symbolCode(std::uint32_t c) {
  // Indexed by the distance from 'A', so the order is that of the Latin keys and not of the Greek
  // alphabet: 'C' has index 2 and gives 0x3A7, the chi. 'J' and 'V' give the variant forms 0x3D1
  // and 0x3C2.
  static constexpr std::uint32_t upper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                              0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                              0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
  // The same order for the small letters; here 'j' and 'v' give 0x3D5 and 0x3D6.
  static constexpr std::uint32_t lower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                              0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                              0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
  // The range tests keep the index within 0 to 25 and dispose of the letters, so the switch has to
  // deal with signs alone.
  if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
  if (c >= 'a' && c <= 'z') return lower[c - 'a'];
  switch (c) {
    case 0x22:
      return 0x2200;  // for all
    case 0x24:
      return 0x2203;  // there exists
    case 0x27:
      return 0x220B;  // contains as member
    case 0x2A:
      return 0x2217;  // asterisk operator
    case 0x2D:
      return 0x2212;  // minus
    case 0x40:
      return 0x2245;  // approximately equal
    case 0x5C:
      return 0x2234;  // therefore
    case 0x5E:
      return 0x22A5;  // perpendicular
    case 0x60:
      return 0x203E;  // radical extender
    case 0x7E:
      return 0x223C;  // tilde operator
    case 0xA1:
      return 0x03D2;  // upsilon with hook
    case 0xA2:
      return 0x2032;  // prime
    case 0xA3:
      return 0x2264;  // less than or equal
    case 0xA4:
      return 0x2044;  // fraction slash
    case 0xA5:
      return 0x221E;  // infinity
    case 0xA6:
      return 0x0192;  // florin
    case 0xAB:
      return 0x2194;
    case 0xAC:
      return 0x2190;
    case 0xAD:
      return 0x2191;
    case 0xAE:
      return 0x2192;
    case 0xAF:
      return 0x2193;
    // This code and the next map to themselves, as the default would have it. symbolCodeOf
    // therefore leaves them out of its list and returns 0 for them.
    case 0xB0:
      return 0x00B0;
    case 0xB1:
      return 0x00B1;
    case 0xB2:
      return 0x2033;  // double prime
    case 0xB3:
      return 0x2265;  // greater than or equal
    case 0xB4:
      return 0x00D7;
    case 0xB5:
      return 0x221D;
    case 0xB6:
      return 0x2202;
    case 0xB7:
      return 0x2022;
    case 0xB8:
      return 0x00F7;
    case 0xB9:
      return 0x2260;
    case 0xBA:
      return 0x2261;
    case 0xBB:
      return 0x2248;
    case 0xBC:
      return 0x2026;
    case 0xC6:
      return 0x2205;
    case 0xC7:
      return 0x2229;
    case 0xC8:
      return 0x222A;
    case 0xC9:
      return 0x2283;
    case 0xCA:
      return 0x2287;
    case 0xCC:
      return 0x2282;
    case 0xCD:
      return 0x2286;
    case 0xCE:
      return 0x2208;
    case 0xD0:
      return 0x2220;
    case 0xD6:
      return 0x221A;
    case 0xD7:
      return 0x22C5;
    case 0xD8:
      return 0x00AC;
    case 0xD9:
      return 0x2227;
    case 0xDA:
      return 0x2228;
    case 0xDB:
      return 0x21D4;
    case 0xDE:
      return 0x21D2;
    case 0xE5:
      return 0x2211;
    case 0xF2:
      return 0x222B;
    // Digits, the space and the other codes without a case keep their value.
    default:
      return c;
  }
}

}  // namespace

// Gives callers outside the same decoding that the width functions use, so characters they count
// match the characters measured here.
std::vector<std::uint32_t> decodeUtf8(const std::string& text) { return decode(text); }

// Inverts symbolCode by search: 0x3B1 gives 0x61, the key 'a'. A character that Symbol shows under
// its own code, such as a digit, is not in the list and gives 0, just like one the font lacks. 0
// cannot be mistaken for a hit, because the list starts at 0x20.
int symbolCodeOf(std::uint32_t code) {
  // A local static is initialised once, even if several threads make the first call together.
  // Being derived from symbolCode, the list follows a change there without further work.
  static const std::vector<std::pair<std::uint32_t, int>> reverse = [] {
    std::vector<std::pair<std::uint32_t, int>> r;
    // Covers the printable one-byte codes. Entries are added in ascending order, so if two codes
    // ever gave the same character, the search would return the lower one.
    for (std::uint32_t c = 0x20; c < 0x100; ++c)
      if (symbolCode(c) != c) r.emplace_back(symbolCode(c), static_cast<int>(c));
    return r;
  }();
  for (const auto& [u, c] : reverse)
    if (u == code) return c;
  return 0;
}

// Apply this once per text. The result can contain characters below 256 that a second pass would
// translate again: B4 hex becomes U+00D7, which in turn would become U+22C5.
std::string symbolToUnicode(const std::string& text) {
  std::string out;
  // Tests the decoded character and not the byte, so the single byte A3 and its UTF-8 form C2 A3
  // both give U+2264. Greek letters already lie above 255 and stay as they are.
  for (std::uint32_t c : decode(text)) encode(c < 0x100 ? symbolCode(c) : c, out);
  return out;
}

// The fallback calls the function again with 'n' and ends there because 'n' is in the table;
// without that entry the recursion would not stop. U+2191, which symbolCode can return, has no row
// and so takes 1139 / 2048 = 0.556 em, or 1251 / 2048 = 0.611 em in bold.
double advanceEm(std::uint32_t code, bool bold) {
  // Finds the first row whose code is not below the one sought. That may be the end of the table
  // or the next higher character, so both cases must be ruled out before the width is used.
  auto it = std::lower_bound(std::begin(advances), std::end(advances), code,
                             [](const Advance& a, std::uint32_t c) { return a.code < c; });
  // A character outside the table takes the width of "n", the usual middle width.
  if (it == std::end(advances) || it->code != code) return advanceEm('n', bold);
  return (bold ? it->bold : it->regular) / unitsPerEm;
}

// A plain sum of advances without kerning, proportional to the point size. "12" at 9 points is 2 *
// 1139 / 2048 em, times 3.175 mm, or about 3.53 mm. An empty text has width 0.
double textWidthMm(const std::string& text, double pointSize, bool bold) {
  double em = 0;
  for (std::uint32_t c : decode(text)) em += advanceEm(c, bold);
  return em * pointSize * mmPerPoint;
}

std::size_t prefixStartingBefore(const std::string& text, double pointSize, bool bold, double limitMm,
                                 double& widthMm) {
  // The same sum and product as textWidthMm, so that a text kept whole has its width to the
  // last bit.
  double em = 0;
  // A byte offset that always rests on the start of a character or at the end of the text, so
  // cutting there splits no sequence.
  std::size_t i = 0;
  std::uint32_t cp = 0;
  // The test looks at where the next character would start, not where it ends, so the last one
  // taken may reach past the limit. "nnn" at 9 points has starts at 0, 1.77 and 3.53 mm: a limit
  // of 3 mm takes two characters with a width of 3.53 mm. A limit of 0 or less takes none and
  // gives width 0.
  while (i < text.size() && em * pointSize * mmPerPoint < limitMm) {
    i += decodeAt(text, i, cp);
    em += advanceEm(cp, bold);
  }
  widthMm = em * pointSize * mmPerPoint;
  // Bytes, not characters, ready for use as a substring length.
  return i;
}

}  // namespace uDruck_neu
