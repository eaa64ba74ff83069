#include <gtest/gtest.h>

#include <QApplication>

#include "app/gui/Application.h"
#include "app/gui/frmHaupt.h"

TEST(Startup, MainWindowOpensAndClosesOffscreen) {
  int argc = 1;
  char name[] = "qev";
  char* argv[] = {name, nullptr};
  QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  std::unique_ptr<QApplication> own;
  if (!app) own = std::make_unique<QApplication>(argc, argv);
  ASSERT_TRUE(qev::startProgram({}));
  ASSERT_NE(qev::frmHaupt, nullptr);
  EXPECT_TRUE(qev::frmHaupt->isVisible());
  EXPECT_EQ(qev::frmHaupt->windowTitle(), "Qev");
  qev::frmHaupt->close();
  qev::stopProgram();
  EXPECT_EQ(qev::frmHaupt, nullptr);
}
