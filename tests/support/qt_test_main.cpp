// The main of every test program that needs a Qt application.
//
// Runs offscreen on a desktop-sized screen unless another platform is set
// (offscreen_screen.h), so that a developer can watch a GUI test on a real
// display. A modal dialog that stays open longer
// than any test waits for one is closed and fails the running test, instead
// of blocking the program until ctest kills it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "tests/support/offscreen_screen.h"

namespace {

// Five seconds: far beyond the few milliseconds a test takes to answer its
// own dialog, even in the sanitizer build.
constexpr int kWatchdogTickMs = 250;
constexpr int kModalPatienceTicks = 20;

class ModalDialogWatchdog {
 public:
  ModalDialogWatchdog() {
    timer_.setInterval(kWatchdogTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != watched_) {
      watched_ = modal;
      ticks_ = 0;
      return;
    }
    if (!modal || ++ticks_ < kModalPatienceTicks) return;
    ADD_FAILURE() << "a modal dialog \"" << modal->windowTitle().toStdString()
                  << "\" stayed open for " << kModalPatienceTicks * kWatchdogTickMs
                  << " ms; closed it";
    ticks_ = 0;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QTimer timer_;
  QPointer<QWidget> watched_;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  oscivant::tests::UseOffscreenDesktopScreen();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const ModalDialogWatchdog watchdog;
  return RUN_ALL_TESTS();
}
