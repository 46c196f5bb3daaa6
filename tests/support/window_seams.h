// The main window's dialogs and document opener, caught at their seams: what
// the window asked to show or to open, in order, and nothing on screen.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "app/document_opener.h"
#include "app/message_dialogs.h"

namespace oscivant::tests {

struct ShownDialog {
  bool error = false;
  QString title;
  QString text;
  QWidget* focusWhenShown = nullptr;
};

class RecordingDialogs final : public MessageDialogs {
 public:
  void ShowError(QWidget* parent, const QString& title, const QString& text) override {
    shown.push_back({true, title, text, parent ? parent->focusWidget() : nullptr});
  }
  void ShowInformation(QWidget* parent, const QString& title, const QString& text) override {
    shown.push_back({false, title, text, parent ? parent->focusWidget() : nullptr});
  }
  std::vector<ShownDialog> shown;
};

class RecordingOpener final : public DocumentOpener {
 public:
  void Open(const QUrl& file) override { opened.push_back(file); }
  QList<QUrl> opened;
};

}  // namespace oscivant::tests
