#pragma once
// The type property table: for every product code of the catalogue the values that type
// loading writes (sizes, category, names, flags, seismic categories, picture, description).
#include <cstdint>
#include <vector>

namespace qev::catalogue {

// Flags a row may set. Property flags keep the short names of the table's legend; BrG is
// "fire values follow the crack state", noSp clears propOhneSpaltbewehrung.
namespace tf {
enum : std::uint64_t {
  bolzenGALT = 1ull << 0,
  einschlaganker = 1ull << 1,
  nagelanker = 1ull << 2,
  betonschraube = 1ull << 3,
  rebar = 1ull << 4,
  kkw = 1ull << 5,
  patrone = 1ull << 6,
  dyna = 1ull << 7,
  galterplus = 1ull << 8,
  galter3 = 1ull << 9,
  GRENTA2 = 1ull << 10,
  dorvet = 1ull << 11,
  dorvet_rec = 1ull << 12,
  dorvan = 1ull << 13,
  dorvanA = 1ull << 14,
  dorvoxplus = 1ull << 15,
  dorvil = 1ull << 16,
  dorvot = 1ull << 17,
  dorvetplus = 1ull << 18,
  patTULVOR = 1ull << 19,
  CM_TR029 = 1ull << 20,
  CM_TR055 = 1ull << 21,
  CM_ZUL = 1ull << 22,
  CM_B = 1ull << 23,
  CM_C = 1ull << 24,
  CM_MW = 1ull << 25,
  Ch = 1ull << 26,
  VH = 1ull << 27,
  OH = 1ull << 28,
  Se = 1ull << 29,
  Br = 1ull << 30,
  BrG = 1ull << 31,
  Ri = 1ull << 32,
  Ti = 1ull << 33,
  oR = 1ull << 34,
  Vo = 1ull << 35,
  Ou = 1ull << 36,
  Dz = 1ull << 37,
  C12 = 1ull << 38,
  Di = 1ull << 39,
  Sn = 1ull << 40,
  noSp = 1ull << 41,
};
}  // namespace tf

// One item of a description: a language line with a literal appended directly, or (line 0)
// a literal line of its own.
struct DescItem {
  int line;
  const char* literal;
};

struct TypeRow {
  int code;
  int code2;  // second code served by the same row, 0 when none
  const char* kurz;
  int sizes;
  int cat;
  std::uint64_t flags;
  int catC;
  const char* picture;  // name of the picture in the picture store
  int variantLine;      // language line of the installation variant, 0 when none
  std::vector<DescItem> desc;

  bool has(std::uint64_t f) const { return (flags & f) != 0; }
};

const std::vector<TypeRow>& typeRows();
// The row serving this code, nullptr when there is none (categories, unknown codes).
const TypeRow* findTypeRow(int code);

}  // namespace qev::catalogue
