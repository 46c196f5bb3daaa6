// A real main window, offscreen, with a fixed day and the dialogs and the
// document viewer caught at their seams.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>

#include "app/biorhythm_u1.h"
#include "calc/clock.h"
#include "tests/support/window_seams.h"
#include "ui_biorhythm_u1.h"

namespace oscivant::tests {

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

}  // namespace oscivant::tests
