// Start-up: the application, its icon, the main window, the event loop.
#include <QApplication>
#include <cstdio>

#include "app/app_icon.h"
#include "app/biorhythm_u1.h"

int main(int argc, char* argv[]) {
#if defined(Q_OS_LINUX)
  // Without a display Qt would abort with a long message; say it plainly.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs(
        "oscivant: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
        "desktop session.\n",
        stderr);
    return 1;
  }
#endif
  QApplication app(argc, argv);
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.oscivant.Oscivant"));
  QApplication::setWindowIcon(oscivant::MainIcon());
  TfBiorhythm window;
  window.show();
  return QApplication::exec();
}
