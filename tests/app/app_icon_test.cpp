// The application icon, loaded size by size on demand, must draw exactly what
// an icon built from the same six files by QIcon::addFile draws.
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace oscivant::tests {
namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

QIcon ReferenceIcon() {
  QIcon icon;
  for (const int size : kSizes) {
    icon.addFile(QStringLiteral(":/icons/oscivant-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QImage Argb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every size of icon draws exactly its own file, unscaled.
void ExpectEachSizeIsItsFile(const QIcon& icon) {
  for (const int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage file(QStringLiteral(":/icons/oscivant-%1.png").arg(size));
    ASSERT_FALSE(file.isNull());
    EXPECT_TRUE(Argb(icon.pixmap(size, size)) ==
                file.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "the pixels differ";
  }
}

TEST(MainIconTest, ListsTheSixSizesOfTheNormalLook) {
  const QIcon icon = MainIcon();
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(),
            QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
}

TEST(MainIconTest, EachSizeIsItsOwnFileUnscaled) { ExpectEachSizeIsItsFile(MainIcon()); }

// Once the windowing system has the icon, start-up releases the memory of the
// compiled pixels; every size must still draw exactly its file, for an icon
// that had already made its pixmaps and for a new one.
TEST(MainIconTest, DrawsTheSameAfterItsPixelsAreReleased) {
  const QIcon shown = MainIcon();
  for (const int size : kSizes) shown.pixmap(size, size);
  ReleaseMainIconPixels();
  {
    SCOPED_TRACE("icon made before the release");
    ExpectEachSizeIsItsFile(shown);
  }
  SCOPED_TRACE("icon made after the release");
  ExpectEachSizeIsItsFile(MainIcon());
}

// Sizes between, above and below the files, lopsided requests, and the looks
// that the style generates from the normal pictures.
TEST(MainIconTest, PixmapsMatchQtsFileBasedIcon) {
  const struct {
    QSize size;
    QIcon::Mode mode;
  } rows[] = {
      {{16, 16}, QIcon::Normal},   {{20, 20}, QIcon::Normal},   {{24, 24}, QIcon::Normal},
      {{40, 40}, QIcon::Normal},   {{100, 100}, QIcon::Normal}, {{200, 200}, QIcon::Normal},
      {{300, 300}, QIcon::Normal}, {{8, 8}, QIcon::Normal},     {{20, 14}, QIcon::Normal},
      {{300, 100}, QIcon::Normal}, {{17, 1000}, QIcon::Normal}, {{32, 32}, QIcon::Disabled},
      {{22, 22}, QIcon::Disabled}, {{48, 48}, QIcon::Selected}, {{64, 64}, QIcon::Active},
      {{0, 0}, QIcon::Normal},
  };
  const QIcon reference = ReferenceIcon();
  const QIcon icon = MainIcon();
  for (const auto& row : rows) {
    SCOPED_TRACE(QStringLiteral("%1 x %2, mode %3")
                     .arg(row.size.width())
                     .arg(row.size.height())
                     .arg(row.mode)
                     .toStdString());
    EXPECT_EQ(icon.actualSize(row.size, row.mode), reference.actualSize(row.size, row.mode));
    const QPixmap expected = reference.pixmap(row.size, row.mode);
    const QPixmap got = icon.pixmap(row.size, row.mode);
    ASSERT_EQ(got.isNull(), expected.isNull());
    if (expected.isNull()) continue;
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(Argb(got) == Argb(expected)) << "the pixels differ";
  }
}

TEST(MainIconTest, PaintsLikeQtsFileBasedIcon) {
  const QRect target(3, 5, 40, 30);
  QImage expected(50, 50, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  QImage got = expected;
  {
    QPainter painter(&expected);
    ReferenceIcon().paint(&painter, target);
  }
  {
    QPainter painter(&got);
    MainIcon().paint(&painter, target);
  }
  EXPECT_TRUE(got == expected) << "the painted pixels differ";
}

}  // namespace
}  // namespace oscivant::tests
