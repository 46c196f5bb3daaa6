#include "app/message_dialogs.h"

#include <QMessageBox>

namespace oscivant {
namespace {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  // A QLabel breaks the line at "\r\n" just as at "\n", so the text goes in as it is.
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  // "Help > Biorhythm" must never make Qt guess rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QMessageBoxDialogs::ShowError(QWidget* parent, const QString& title, const QString& text) {
  ShowMessageBox(parent, QMessageBox::Critical, title, text);
}

void QMessageBoxDialogs::ShowInformation(QWidget* parent, const QString& title,
                                         const QString& text) {
  ShowMessageBox(parent, QMessageBox::Information, title, text);
}

MessageDialogs& DefaultMessageDialogs() {
  static QMessageBoxDialogs dialogs;
  return dialogs;
}

}  // namespace oscivant
