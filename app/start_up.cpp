#include "app/start_up.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QString>
#include <cstdio>

#include "app/app_icon.h"
#include "app/biorhythm_u1.h"
#include "app/translator.h"
#include "oscivant/app_id.h"

namespace oscivant {
namespace {

// A standard icon of the style, asked for only when first drawn or measured.
class DeferredStandardIcon final : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
  QString key() const override { return QStringLiteral("oscivant.DeferredStandardIcon"); }
  bool isNull() override { return Icon().isNull(); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }

 private:
  const QIcon& Icon() {
    if (!loaded_ && style_) {
      icon_ = style_->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon icon_;
};

// The desktop's style, except that the menu bar's extension button, shown only
// when the menus do not fit, gets its icon when it is first drawn: reading it
// at once makes Qt load every image-format plugin to probe the file.
class StartUpStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
      return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

void InitialiseApplication() {
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(OSCIVANT_APP_ID));
  QApplication::setWindowIcon(MainIcon());
  QApplication::setStyle(new StartUpStyle);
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
  // The language is read before Qt starts its threads: it sets LANGUAGE.
  StartDesktopTranslation();
  QApplication app(argc, argv);
  InstallTranslators();
  InitialiseApplication();
  TfBiorhythm window;
  if (beforeShow) beforeShow(window);
  window.show();
  ReleaseMainIconPixels();
  return QApplication::exec();
}

}  // namespace oscivant
