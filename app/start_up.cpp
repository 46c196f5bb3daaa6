#include "app/start_up.h"

#include <QApplication>
#include <QString>
#include <cstdio>

#include "app/app_icon.h"
#include "app/biorhythm_u1.h"
#include "oscivant/app_id.h"

namespace oscivant {

void InitialiseApplication() {
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(OSCIVANT_APP_ID));
  QApplication::setWindowIcon(MainIcon());
}

int RunApplication(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow) {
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
  InitialiseApplication();
  TfBiorhythm window;
  if (beforeShow) beforeShow(window);
  window.show();
  return QApplication::exec();
}

}  // namespace oscivant
