#include "app/message_dialogs.h"

#include <QMessageBox>

namespace oscivant {
namespace {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  QMessageBox box(icon, title, MessageBoxText(text), QMessageBox::Ok, parent);
  // The texts contain quotes and would never be rich text, but make sure.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QString MessageBoxText(const QString& text) {
  // A QLabel draws a lone CR as a visible glyph; LF alone is its line break.
  QString converted = text;
  converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return converted;
}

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
