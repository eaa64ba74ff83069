#pragma once
// Starts the program offscreen with its settings in a temporary folder, a screen of
// 1920 x 1080 at 96 dpi and the recording services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "gui/design/DesignWindow.h"
#include "gui/shell/Application.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Zoom.h"
#include "platform/TestHooks.h"
#include "present/Preview.h"
#include "present/TreeModel.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev::test {

inline QApplication& app() {
  static int argc = 1;
  static char name[] = "qev";
  static char* argv[] = {name, nullptr};
  if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
  // Kept to the end of the process: destroying it among the exit handlers crashes Qt.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

class GuiFixture : public QevTest {
 protected:
  void SetUp() override {
    app();
    ASSERT_TRUE(tmp.isValid());
    // Never the real user's home.
    qputenv("XDG_DATA_HOME", tmp.path().toUtf8());
    qputenv("HOME", tmp.path().toUtf8());
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    uSprache::reloadLanguageTables();
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
  }
  void TearDown() override {
    if (frmHaupt) stopProgram();
  }
  void start() { ASSERT_TRUE(startProgram({"qev"}, false)); }
  // Picks the type in the design window's product tree, as a click on it does.
  void chooseType(int code) {
    for (QTreeWidgetItemIterator it(frmQev->TreeView1); *it; ++it) {
      auto* n = reinterpret_cast<present::TreeModel::Node*>((*it)->data(0, Qt::UserRole).value<quintptr>());
      if (n && n->stateIndex == code) {
        frmQev->TreeView1->setCurrentItem(*it);
        ASSERT_EQ(state().Anker, code);
        return;
      }
    }
    FAIL() << "type " << code << " is not in the product tree";
  }
  std::string dataFolder() const { return tmp.path().toStdString() + "/Borka-Software/4.56/"; }
  std::string landDat() const { return dataFolder() + "land.dat"; }
  void writeLand(const std::string& content) {
    std::filesystem::create_directories(dataFolder());
    std::ofstream(landDat(), std::ios::binary) << content;
  }
  std::string readLand() const {
    std::ifstream in(landDat(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  QTemporaryDir tmp;
  FakeServices fakes;
};

}  // namespace qev::test
