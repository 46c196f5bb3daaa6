#include "app/app_icon.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <cstdint>

#include "app/icon_pixels.h"

namespace oscivant {
namespace {

// QIcon::addFile decodes every file as it is added, so an icon built that way
// costs six PNG decodes before anything is shown, and offscreen nothing ever
// asks for them. This engine holds the six sizes as pixels compiled into the
// program and makes a pixmap of a size only when it is first needed. Picking
// and scaling follow QIcon's own file-based engine, so what is drawn is the
// same.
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
    const int side = kMainIconPixels[static_cast<std::size_t>(index)].size;
    QSize actual(side, side);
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
    for (const IconPixels& pixels : kMainIconPixels) sizes.append(QSize(pixels.size, pixels.size));
    return sizes;
  }

  QIconEngine* clone() const override { return new MainIconEngine(*this); }
  QString key() const override { return QStringLiteral("oscivant.MainIconEngine"); }
  bool isNull() override { return false; }

 private:
  // The smallest picture whose area covers the request, else the largest.
  static int BestIndex(const QSize& size) {
    const qint64 wanted = qint64(size.width()) * size.height();
    for (std::size_t i = 0; i < kMainIconPixels.size(); ++i) {
      const qint64 side = kMainIconPixels[i].size;
      if (side * side >= wanted) return static_cast<int>(i);
    }
    return static_cast<int>(kMainIconPixels.size()) - 1;
  }

  QPixmap Loaded(int index) {
    QPixmap& pm = loaded_[static_cast<std::size_t>(index)];
    if (pm.isNull()) {
      const IconPixels& pixels = kMainIconPixels[static_cast<std::size_t>(index)];
      // The image reads the compiled pixels in place; they are already in the
      // format the pixmap keeps.
      const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                         pixels.size * 4, QImage::Format_ARGB32_Premultiplied);
      pm = QPixmap::fromImage(image);
    }
    return pm;
  }

  std::array<QPixmap, kMainIconPixels.size()> loaded_;
};

}  // namespace

QIcon MainIcon() { return QIcon(new MainIconEngine); }

void ReleaseMainIconPixels() {
#if defined(__linux__)
  // The pixels are read-only data mapped from the program file, so dropping
  // their pages loses nothing. Only whole pages inside the pixels are
  // released.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const IconPixels& pixels : kMainIconPixels) {
    auto begin = reinterpret_cast<std::uintptr_t>(pixels.argb);
    auto end = begin + std::uintptr_t(pixels.size) * std::uintptr_t(pixels.size) * 4;
    begin = (begin + page - 1) / page * page;
    end = end / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
  }
#endif
}

}  // namespace oscivant
