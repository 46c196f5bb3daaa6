#include "app/focus_marks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace oscivant {
namespace {

// A proxy style takes ownership of its base, so it gets a new instance and not the one the
// application is using. Proxies are unwrapped first to reach a style that can be created by name.
QStyle* CopyOfApplicationStyle() {
  QStyle* style = QApplication::style();
  while (auto* proxy = qobject_cast<QProxyStyle*>(style)) style = proxy->baseStyle();
  // Null (an unnamed style) lets the proxy take the desktop's default.
  return style && !style->name().isEmpty() ? QStyleFactory::create(style->name()) : nullptr;
}

// A frame kFocusMarkWidth wide just inside the rectangle.
void DrawMark(QPainter* painter, const QRect& rect, const QColor& colour) {
  // In a smaller rectangle the opposite bands would overlap.
  if (rect.width() < 2 * kFocusMarkWidth || rect.height() < 2 * kFocusMarkWidth) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  const int w = kFocusMarkWidth;
  painter->drawRect(rect.x(), rect.y(), rect.width(), w);
  // QRect::bottom() is y + height - 1, hence the + 1: with y 0, height 20 and w 2, the band covers
  // rows 18 and 19.
  painter->drawRect(rect.x(), rect.bottom() - w + 1, rect.width(), w);
  painter->drawRect(rect.x(), rect.y() + w, w, rect.height() - 2 * w);
  painter->drawRect(rect.right() - w + 1, rect.y() + w, w, rect.height() - 2 * w);
  painter->restore();
}

// A control focused by a mouse click gets no mark from this test.
bool FromKeyboard(const QStyleOption* option) {
  return (option->state & QStyle::State_HasFocus) &&
         (option->state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

FocusMarkStyle::FocusMarkStyle() : QProxyStyle(CopyOfApplicationStyle()) {}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  switch (element) {
    case CE_RadioButton:
      // Right of the indicator, which stays whole, a pixel apart from it.
      if (FromKeyboard(option)) {
        const QRect indicator = subElementRect(SE_RadioButtonIndicator, option, widget);
        QRect around = option->rect;
        around.setLeft(indicator.right() + 2);
        DrawMark(painter, around, option->palette.color(QPalette::WindowText));
      }
      break;
    case CE_ShapedFrame:
      // The frame of a list that has the keyboard, however it got it.
      if ((option->state & State_HasFocus) && qobject_cast<const QAbstractItemView*>(widget)) {
        DrawMark(painter, option->rect, option->palette.color(QPalette::WindowText));
      }
      break;
    case CE_PushButton:
      // Inside the button's own edge, on its face.
      if (FromKeyboard(option)) {
        DrawMark(painter, option->rect.adjusted(3, 3, -3, -3),
                 option->palette.color(QPalette::ButtonText));
      }
      break;
    case CE_MenuBarItem:
      // The title that has the keyboard while no menu is open.
      if ((option->state & State_Selected) && !(option->state & State_Sunken) && widget &&
          widget->hasFocus()) {
        DrawMark(painter, option->rect, option->palette.color(QPalette::WindowText));
      }
      break;
    default:
      break;
  }
}

int FocusMarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  // A list's frame is as wide as the mark, so its rows never cover it.
  if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget)) {
    return std::max(base, kFocusMarkWidth);
  }
  return base;
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // Unlike the buttons, an edit box is marked however it got the focus.
  if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
    DrawMark(painter, option->rect, option->palette.color(QPalette::WindowText));
  }
}

FocusMarkStyle* SharedFocusMarkStyle() {
  static QPointer<FocusMarkStyle> style;
  if (!style) {
    style = new FocusMarkStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace oscivant
