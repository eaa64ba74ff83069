#pragma once
// A new design of the Borka edition in German, the recording services and front end, and a
// scratch folder for the files a test writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/AnchorTree.h"
#include "catalogue/BaseSummary.h"
#include "catalogue/Edition.h"
#include "files/FileCommands.h"
#include "files/ProjectData.h"
#include "files/ProjectFileText.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "present/DesignMethod.h"
#include "present/ProductTree.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"
#include "support/FakeFrontEnd.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev::test {

class FilesFixture : public QevTest {
 protected:
  void SetUp() override {
    uSprache::reloadLanguageTables();
    DesignState& s = state();
    s.Sprache = 1;
    s.borka = true;
    uQEV::getVersion();
    s.qev_Version = "Version 4.56";
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    uSteuerung::deleteAlleWerte();
    fakes.messages.expectBoxes = true;
    dir = std::filesystem::temp_directory_path() / ("qev-files-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  FakeServices fakes;
  FakeFrontEnd windows;
  std::filesystem::path dir;
};

// A design saved once to projekt.BO1 and changed since: a save that fails must leave that file
// byte for byte as it was.
class SavedProjectFixture : public FilesFixture {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    DesignState& s = state();
    s.BauVorH = "erste Fassung";
    s.BauVorName = path("projekt.BO1");
    ASSERT_TRUE(uDatei::Speichern());
    first = slurp(path("projekt.BO1"));
    s.BauVorH = "zweite Fassung";
  }
  std::string first;
};

// The design window's part of reading a file, without the window: the steps that load the
// selected type and the base material into the design, as the window's display does.
class HeadlessDesignWindow : public FakeFrontEnd {
 public:
  void run(Step s) override {
    FakeFrontEnd::run(s);
    if (s == Step::getAnkertyp) uQEV::getAnkertyp();
    if (s == Step::setWerteUntergrund) uSteuerung::setWerteUntergrund();
  }
};

// Every input group of the state compared with a copy taken before.
inline void expectSameInputs(const uDatei::DesignInputs& before) {
  const DesignState& s = state();
  EXPECT_TRUE(static_cast<const GrpPlate&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpEdges&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpBase&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpActions&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpStandoff&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpProject&>(s) == before);
  EXPECT_TRUE(static_cast<const GrpAnchorType&>(s) == before);
  EXPECT_EQ(s.varCalcMeth, before.varCalcMeth);
  EXPECT_EQ(s.DateOfVersion, before.DateOfVersion);
  EXPECT_EQ(uDatei::formatProject(uDatei::captureInputs(s)), uDatei::formatProject(before));
}

}  // namespace qev::test
