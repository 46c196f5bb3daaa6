#include "app/app_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <array>

namespace oscivant {
namespace {

constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};

// QIcon::addFile decodes every file as it is added, so an icon built that way
// costs six PNG decodes before anything is shown, and offscreen nothing ever
// asks for them. This engine knows the six sizes up front and reads a file
// only when a pixmap of that size is first needed. Picking and scaling follow
// QIcon's own file-based engine, so what is drawn is the same.
class MainIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int index = BestIndex(size);
    if (index < 0) return QPixmap();
    QPixmap pm = Loaded(index);
    if (pm.isNull()) return pm;
    QSize wanted = pm.size();
    if (wanted.width() > size.width() || wanted.height() > size.height()) {
      wanted.scale(size, Qt::KeepAspectRatio);
    }
    if (wanted != pm.size())
      pm = pm.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      // Disabled, active and selected looks come from the style, as for any icon.
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
      if (!generated.isNull()) pm = generated;
    }
    (void)state;  // one picture for both states
    return pm;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int index = BestIndex(size);
    if (index < 0) return QSize();
    QSize actual(kSizes[index], kSizes[index]);
    if (actual.width() > size.width() || actual.height() > size.height()) {
      actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // The files are all of the normal look, off state; others are generated.
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    QList<QSize> sizes;
    for (const int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }

  QIconEngine* clone() const override { return new MainIconEngine(*this); }
  QString key() const override { return QStringLiteral("oscivant.MainIconEngine"); }
  bool isNull() override { return false; }

 private:
  // The smallest picture whose area covers the request, else the largest.
  static int BestIndex(const QSize& size) {
    const qint64 wanted = qint64(size.width()) * size.height();
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
      if (qint64(kSizes[i]) * kSizes[i] >= wanted) return static_cast<int>(i);
    }
    return static_cast<int>(kSizes.size()) - 1;
  }

  QPixmap Loaded(int index) {
    QPixmap& pm = loaded_[static_cast<std::size_t>(index)];
    if (pm.isNull()) {
      QImageReader reader(QStringLiteral(":/icons/oscivant-%1.png").arg(kSizes[index]), "png");
      pm = QPixmap::fromImage(reader.read());
    }
    return pm;
  }

  std::array<QPixmap, kSizes.size()> loaded_;
};

}  // namespace

QIcon MainIcon() { return QIcon(new MainIconEngine); }

}  // namespace oscivant
