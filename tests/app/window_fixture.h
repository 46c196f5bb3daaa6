// A real main window, offscreen, with a fixed day and the dialogs and the
// document viewer caught at their seams.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "app/biorhythm_u1.h"
#include "calc/clock.h"
#include "ui_biorhythm_u1.h"

namespace oscivant::testing {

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
  void Open(const QString& absolutePath) override { opened.push_back(absolutePath); }
  QStringList opened;
};

// 15 August 2025: the chart covers August to October 2025, today is index 15.
inline constexpr CalendarDate kFixedToday{2025, 8, 15};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TfBiorhythm>(clock_, dialogs_, opener_);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override { window_.reset(); }

  Ui::TfBiorhythm& ui() { return window_->controls(); }

  // Replaces the text the way a user does: select all, then type.
  void Type(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void ClickCalculate() { QTest::mouseClick(ui().btCalculate, Qt::LeftButton); }
  void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }

  FixedClock clock_{kFixedToday};
  RecordingDialogs dialogs_;
  RecordingOpener opener_;
  std::unique_ptr<TfBiorhythm> window_;
};

}  // namespace oscivant::testing
