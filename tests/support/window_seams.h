// The main window's dialogs and document opener, caught at their seams: what
// the window asked to show or to open, in order, and nothing on screen.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/document_opener.h"
#include "app/message_dialogs.h"
#include "app/output_dialogs.h"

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

// Answers the save and print dialogs as a test tells it; without an answer
// they are cancelled. Records what each was asked.
class ScriptedOutputDialogs final : public OutputDialogs {
 public:
  struct SaveQuestion {
    QString title;
    std::vector<SaveFilter> filters;
    int initial = 0;
  };

  std::optional<SaveAnswer> AskSaveName(QWidget*, const QString& title,
                                        const std::vector<SaveFilter>& filters,
                                        int initial) override {
    saveQuestions.push_back({title, filters, initial});
    std::optional<SaveAnswer> answer = saveAnswer;
    saveAnswer.reset();
    if (!laterSaveAnswers.empty()) {
      saveAnswer = laterSaveAnswers.front();
      laterSaveAnswers.erase(laterSaveAnswers.begin());
    }
    return answer;
  }
  bool AskPrinter(QWidget*, QPagedPaintDevice& printer) override {
    ++printQuestions;
    orientationAsked = printer.pageLayout().orientation();
    if (!printAnswer) return false;
    printAnswer(printer);
    printAnswer = nullptr;
    return true;
  }

  // The next save dialog's answer, used once; then the later ones in turn.
  std::optional<SaveAnswer> saveAnswer;
  std::vector<SaveAnswer> laterSaveAnswers;
  // Sets the printer up as the user would in the dialog, then prints; once.
  std::function<void(QPagedPaintDevice&)> printAnswer;

  std::vector<SaveQuestion> saveQuestions;
  int printQuestions = 0;
  QPageLayout::Orientation orientationAsked = QPageLayout::Portrait;
};

}  // namespace oscivant::tests
