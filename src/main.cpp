#include <QApplication>

#include <exception>

#include "app/gui/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Qev");
  qev::wireCalculation();
  if (!qev::startProgram(QApplication::arguments())) return 1;
  int rc = app.exec();
  qev::stopProgram();
  return rc;
}
