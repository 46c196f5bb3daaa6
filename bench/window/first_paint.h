// Start-up drivers: run the event loop until the main window has been shown
// and painted once, then leave, so that a whole process run measures start-up.
#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace oscivant::bench {

// Installed on the top-level window. Quitting is queued, so the paint that is
// under way (the window, then its children, then the flush to the backing
// store) finishes before the loop returns.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

// With --rss among the arguments, prints the process's peak resident set size
// in KiB (compare_startup.py measures it from outside instead).
inline void PrintPeakRssIfAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rss") == 0) {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("max_rss_kib %ld\n", usage.ru_maxrss);
    }
  }
}

}  // namespace oscivant::bench
