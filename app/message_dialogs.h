// Modal message dialogs behind an interface, so tests can catch them.
#pragma once

#include <QString>

class QWidget;

namespace oscivant {

class MessageDialogs {
 public:
  virtual ~MessageDialogs() = default;
  // Both return when the dialog is closed; the button pressed is not reported.
  // Line breaks in text are "\r\n".
  virtual void ShowError(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text) = 0;
};

// QMessageBox with one OK button and the matching icon.
class QMessageBoxDialogs final : public MessageDialogs {
 public:
  void ShowError(QWidget* parent, const QString& title, const QString& text) override;
  void ShowInformation(QWidget* parent, const QString& title, const QString& text) override;
};

MessageDialogs& DefaultMessageDialogs();

}  // namespace oscivant
