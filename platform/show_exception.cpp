#include "show_exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <exception>

#include "exceptions.h"

void ShowException(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const Exception& e) {
    ShowException(e.Message());
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}
