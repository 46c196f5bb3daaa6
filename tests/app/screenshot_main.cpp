// Renders the main window after one Calculate run to a PNG, offscreen unless
// a platform is set (under Xvfb it shows the desktop theme's look):
// oscivant_screenshot [--patterns] [--colour-blind]
//                     [--menu | --critical-days | --save | --print] <output.png>
//                     [your-birth-date their-birth-date]
// --patterns and --colour-blind check those items of the chart's menu first;
// --menu adds the chart's menu, opened on the chart; --critical-days, --save
// and --print render that dialog instead of the window (and close it).
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/biorhythm_u1.h"
#include "app/chart_commands.h"
#include "app/translator.h"
#include "calc/clock.h"
#include "tests/support/offscreen_screen.h"
#include "ui_biorhythm_u1.h"

int main(int argc, char** argv) {
  // The look's flags come first and are taken off the line.
  bool patterns = false;
  bool colourBlind = false;
  while (argc > 1 &&
         (std::strcmp(argv[1], "--patterns") == 0 || std::strcmp(argv[1], "--colour-blind") == 0)) {
    (std::strcmp(argv[1], "--patterns") == 0 ? patterns : colourBlind) = true;
    ++argv;
    --argc;
  }
  const bool menu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
  const auto mode = [&](const char* name) { return argc > 1 && std::strcmp(argv[1], name) == 0; };
  const bool critical = mode("--critical-days");
  const bool save = mode("--save");
  const bool print = mode("--print");
  const bool dialog = critical || save || print;
  const int first = menu || dialog ? 2 : 1;
  const int rest = argc - first;
  if (rest != 1 && rest != 3) {
    std::fputs(
        "usage: oscivant_screenshot [--patterns] [--colour-blind] [--menu | --critical-days | "
        "--save | --print] <output.png> [your-birth-date their-birth-date]\n",
        stderr);
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[first]);
  oscivant::tests::UseOffscreenDesktopScreen();
  // The desktop's language, as the program follows it, from the build tree.
  oscivant::StartDesktopTranslation(OSCIVANT_BUILD_LOCALE_FOLDER);
  QApplication app(argc, argv);
  oscivant::InstallTranslators();
  const oscivant::FixedClock clock({2025, 8, 15});
  TfBiorhythm window(clock);
  window.controls().edBirthDateYour->setText(rest == 3 ? argv[first + 1] : "14/03/1990");
  window.controls().edBirthDateTheir->setText(rest == 3 ? argv[first + 2] : "02/11/1988");
  window.show();
  window.chartCommands().patternsAction()->setChecked(patterns);
  window.chartCommands().colourBlindAction()->setChecked(colourBlind);
  window.btCalculateClick(window.controls().btCalculate);
  QApplication::processEvents();

  QPixmap shot;
  if (dialog) {
    QTimer::singleShot(300, [&] {
      auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!shown) return;
      shot = shown->grab();
      shown->reject();
    });
    oscivant::ChartCommands& commands = window.chartCommands();
    if (critical) commands.ShowCriticalDays();
    if (save) commands.SaveChart();
    if (print) commands.PrintChart();
  } else {
    shot = window.grab();
    if (menu) {
      // The popup is a window of its own; it is drawn where it opened.
      window.chartCommands().ShowMenu(QPoint(300, 120));
      QMenu* popup = window.chartCommands().menu();
      QApplication::processEvents();
      QPainter painter(&shot);
      painter.drawPixmap(window.mapFromGlobal(popup->pos()), popup->grab());
      popup->close();
    }
  }
  if (shot.isNull() || !shot.save(output)) {
    std::fprintf(stderr, "oscivant_screenshot: cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
