// The project-file reader on arbitrary bytes, and the refresh after reading: the reader must
// never crash, hang or throw, must refuse a file with one box or accept it, and a file it
// accepts must go through everything the design window computes after reading (the derived
// geometry, the type, the summaries of every kind of action, the live preview with its design
// run, the sketch) without an error. An error there is a finding: the reader let a value
// through that the program cannot show.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/AnchorTree.h"
#include "catalogue/BaseSummary.h"
#include "files/ProjectData.h"
#include "files/ProjectReader.h"
#include "present/Preview.h"
#include "present/ProductTree.h"
#include "present/StandoffSummary.h"
#include "sketch/Sketch.h"
#include "state/Arrangement.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"

namespace {
const uDatei::DesignInputs& base() {
  static const uDatei::DesignInputs b = [] {
    qev::state().Sprache = 1;
    qev::state().borka = true;
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    uQEV::setdbAnchor();
    uSteuerung::deleteAlleWerte();
    return uDatei::freshInputs();
  }();
  return b;
}

// What the design window computes from the design after a file was read; without windows the
// front end's display steps do nothing, so their models run here.
void refreshAfterReading(const uDatei::DesignInputs& read) {
  uSteuerung::deleteAlleWerte();
  uDatei::commitInputs(read, qev::state());
  uDatei::deriveAfterReading();
  uQEV::getAnkertyp();
  uSteuerung::setWerteUntergrund();
  (void)uSteuerung::abstandsmontageLines();
  for (int art = 1; art <= 10; ++art) (void)uQEV::actionSummary(art);
  (void)uQEV::refreshVorschau();
  (void)uZeichnung::skizze({"pbGeometrie", 560, 420, -11, 96}, 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const uDatei::ReadResult r = uDatei::readProjectBytes(bytes, base());
  if (r.kind == uDatei::ReadResult::Refused) {
    if (r.boxes.size() != 1) __builtin_trap();
    return 0;
  }
  try {
    refreshAfterReading(r.design);
  } catch (...) {
    __builtin_trap();
  }
  return 0;
}
