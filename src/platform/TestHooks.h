#pragma once
// Test doubles of the core, in one place with one reset: a test puts its own answer for one
// neighbour of the code under test here. Every member is empty in the program, and an empty
// member means the real routine or table.
#include <functional>
#include <map>
#include <string>

#include "platform/FrontEnd.h"

namespace qev {

struct TestHooks {
  // The design run as the live preview calls it: the silent input checks and the driver.
  std::function<bool()> TestVorschau;
  std::function<void(int LF, bool vorschau)> Calculation;

  // Neighbours of the design run.
  std::function<bool()> Test_Alles;
  std::function<int(int DNr)> funcTest, funcTestMW;
  std::function<bool(int DNr, int Art)> funcTestArt;
  std::function<bool(int DNr, int Art, int prozent)> funcIstDuebelOK;
  std::function<bool(int DNr, int Art)> funcIstStatus100;
  std::function<void(int DNr, int Art)> calcZugMW, calcQuerzugMW;
  std::function<void(int DNr)> calcDynaDia;
  std::function<void()> calcDyna;
  // The embedment searches call the distributions at every depth, as the step-by-step search
  // did, instead of reusing a call with the same inputs.
  bool freshDistributions = false;
  // The checks form every part again instead of taking the results of a call with the same
  // inputs (calc/CheckReuse.h).
  bool freshChecks = false;

  // Characteristic resistances in masonry, kN; 0 is "no value" (see calc/MasonryResistance.h).
  std::function<double(int Anker, int selMW, int strength, int Nuka, int selTemp, int DNr, bool boolccr)> NRkb;
  std::function<double(int Anker, int selMW, int strength, int DNr, bool boolccr, int Vdir)> VRkb, VRkc;

  // Product data procedures found by name before the product registry's.
  std::map<std::string, void (*)(int), std::less<>> procedures;

  // Language and category lines the catalogue reads instead of the language tables.
  std::function<std::string(int line)> langText, categoryText;

  // The screen the zoom sees: work area in pixels and vertical resolution.
  struct Screen {
    int x = 0, y = 0, width = 0, height = 0, dpi = 96;
  };
  std::function<Screen()> screen;

  // Acts as the user of a window that the front end opens modally: with it set, the window
  // is shown without an event loop of its own, the hook drives it (found by its name), and
  // the window's answer is read when the hook returns.
  std::function<void(Window)> modal;

  // Stands in for the system's write() of a project file's bytes (a full disk: write part and
  // fail with ENOSPC): returns the bytes written or -1 with errno set.
  std::function<long(int fd, const char* data, unsigned long n)> writeProjectBytes;
  // Sees a project file just before the system's fsync() of its bytes, which runs whatever the
  // hook does, and before the rename: a test looks at the new file and at the one still under
  // the name, or puts under fd something that cannot be flushed (dup2 of a pipe) so that the
  // real flush fails as a disk that reports a lost write only on the flush.
  std::function<void(int fd)> flushingProjectFile;
};

TestHooks& testHooks();

}  // namespace qev
