// The window's palette from the desktop's: light desktops keep their own
// colours where readable, dark ones give way to the light scheme of silver.
#include "app/window_palette.h"

#include <gtest/gtest.h>

namespace oscivant::tests {
namespace {

const QColor kSilver(192, 192, 192);

QPalette Desktop(const QColor& window, const QColor& text, const QColor& midlight) {
  QPalette p(window);
  p.setColor(QPalette::All, QPalette::WindowText, text);
  p.setColor(QPalette::All, QPalette::Text, text);
  p.setColor(QPalette::All, QPalette::ButtonText, text);
  p.setColor(QPalette::All, QPalette::Midlight, midlight);
  return p;
}

TEST(WindowPalette, TakesTheDesktopsColoursOnlyWhereReadable) {
  const struct {
    const char* name;
    QPalette desktop;
    QColor windowText, text, memoBase;
  } rows[] = {
      // The disclaimer: the silver face's light edge on every desktop,
      // whatever the desktop's own edge colour.
      {"light, dark text",
       Desktop(QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(0xca, 0xca, 0xca)),
       QColor(0x23, 0x26, 0x29), QColor(0x23, 0x26, 0x29), QColor(0xdf, 0xdf, 0xdf)},
      {"light, grey text too pale for silver",
       Desktop(Qt::white, QColor(0x66, 0x66, 0x66), QColor(0xe0, 0xe0, 0xe0)), Qt::black,
       QColor(0x66, 0x66, 0x66), QColor(0xdf, 0xdf, 0xdf)},
      {"light, edge colour too dark for navy",
       Desktop(QColor(0xef, 0xef, 0xef), Qt::black, QColor(0x30, 0x30, 0x60)), Qt::black, Qt::black,
       QColor(0xdf, 0xdf, 0xdf)},
      {"dark",
       Desktop(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x2a, 0x2e, 0x32)),
       Qt::black, Qt::black, QColor(0xdf, 0xdf, 0xdf)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QPalette window = WindowPalette(row.desktop, kSilver);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      EXPECT_EQ(window.color(group, QPalette::Window).name(), kSilver.name());
      EXPECT_EQ(window.color(group, QPalette::WindowText).name(), row.windowText.name());
      EXPECT_EQ(window.color(group, QPalette::Base).name(), "#ffffff");
      EXPECT_EQ(window.color(group, QPalette::Text).name(), row.text.name());
    }
    const QPalette memo = MemoPalette(window);
    EXPECT_EQ(memo.color(QPalette::Base).name(), row.memoBase.name());
    EXPECT_EQ(memo.color(QPalette::Text).name(), "#000080");
  }
}

// Every role is the window's own, so a desktop that changes its palette
// later does not bring its colours back into the window.
TEST(WindowPalette, SetsEveryRole) {
  const QPalette window =
      WindowPalette(Desktop(QColor(0x31, 0x36, 0x3b), Qt::white, Qt::black), kSilver);
  QPalette later(QColor(0x10, 0x10, 0x10));
  const QPalette resolved = window.resolve(later);
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const auto role = static_cast<QPalette::ColorRole>(r);
    EXPECT_EQ(resolved.color(QPalette::Active, role), window.color(QPalette::Active, role)) << r;
  }
}

}  // namespace
}  // namespace oscivant::tests
