// The floors for the start-up figures: the smallest Qt Widgets main windows,
// built with the same compiler flags and Qt as the real program.
//   oscivant-floor [--sized | --menu | --form [--fonts]] [--probing-menu] [--rss]
// --sized gives the one label the real window's client area, 1145 x 564, so
// that the cost of a larger backing store is in the floor too; --menu adds
// the window's menu bar above it (two menus, four actions) and grows the
// window by the bar's height, as the real window does. --form builds the
// window's form instead (floor_form.py: the same controls and menu bar, the
// program's own classes replaced by the Qt classes they build on), and
// --fonts gives its controls the window's fonts. With a menu bar, the
// floor's style does not read the icon of the bar's extension button, which
// is shown only when the menus do not fit (reading it makes Qt load every
// image-format plugin to probe the file); the real window reads it when it
// is first drawn. --probing-menu leaves Qt's own style, which reads it.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <cstring>

#include "first_paint.h"
#include "floor_form_fonts.h"
#include "ui_floor_form.h"

namespace {

constexpr int kClientWidth = 1145;
constexpr int kClientHeight = 564;

bool Has(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

class NoExtensionIconStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) return {};
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

// The fonts the window gives its controls: a pixel height for the client
// area's controls, and the memo's own face and height. Set as the classes'
// fonts before the form is built, so each control is made in its font.
void SetWindowFonts() {
  QFont controls = QApplication::font();
  controls.setPixelSize(kFloorControlsPixelHeight);
  for (const char* name : {"QLabel", "QLineEdit", "QPushButton", "QRadioButton"}) {
    QApplication::setFont(controls, name);
  }
  QStringList installed;
  for (const QString& family : FloorMemoFamilies()) {
    if (QFontDatabase::hasFamily(family)) installed.append(family);
  }
  QFont memo = controls;
  memo.setPixelSize(kFloorMemoPixelHeight);
  memo.setFamilies(installed.isEmpty() ? FloorMemoFamilies() : installed);
  memo.setStyleHint(QFont::Serif);
  QApplication::setFont(memo, "QPlainTextEdit");
}

// The form's colour boxes as plain filled widgets.
void FillShapes(QWidget& form) {
  for (QWidget* child : form.findChildren<QWidget*>()) {
    const QVariant fill = child->property("fillColor");
    if (!fill.isValid()) continue;
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, fill.value<QColor>());
    child->setPalette(palette);
    child->setAutoFillBackground(true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  {
    QApplication app(argc, argv);
    const bool menu = Has(argc, argv, "--menu") || Has(argc, argv, "--form");
    if (menu && !Has(argc, argv, "--probing-menu"))
      QApplication::setStyle(new NoExtensionIconStyle);
    QMainWindow window;
    Ui::FloorForm form;
    if (Has(argc, argv, "--form")) {
      if (Has(argc, argv, "--fonts")) SetWindowFonts();
      form.setupUi(&window);
      FillShapes(window);
      window.resize(kClientWidth, kClientHeight + form.mMenu->sizeHint().height());
    } else {
      window.setCentralWidget(new QLabel(QStringLiteral("Biorhythm charts.")));
      if (menu) {
        QMenu* biorhythm = window.menuBar()->addMenu(QStringLiteral("Biorhythm"));
        biorhythm->addAction(QStringLiteral("Exit"));
        QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
        help->addAction(QStringLiteral("Biorhythm help"));
        help->addAction(QStringLiteral("Application help"));
        help->addAction(QStringLiteral("Application about"));
        window.resize(kClientWidth, kClientHeight + window.menuBar()->sizeHint().height());
      } else if (Has(argc, argv, "--sized")) {
        window.resize(kClientWidth, kClientHeight);
      }
    }
    oscivant::bench::QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    status = QApplication::exec();
  }
  oscivant::bench::PrintPeakRssIfAsked(argc, argv);
  return status;
}
