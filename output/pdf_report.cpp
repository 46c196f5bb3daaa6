#include "output/pdf_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <algorithm>

#include "calc/calendar.h"
#include "calc/compatibility.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "chart/chart_drawing.h"

namespace oscivant::output {
namespace {

constexpr double kRightColumnX = 676;  // beside the chart
constexpr double kRightColumnWidth = kReportPageWidth - kReportMargin - kRightColumnX;
constexpr double kTableTop = 368;
constexpr int kTableColumns = 4;
constexpr double kRowHeight = 10.5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

// The desktop font in points (the painter works in points): outlines, not
// hinted to any pixel grid, since the page is printed at any resolution.
QFont PageFont(int points, bool bold = false) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(points);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

// One line of text whose top-left is at (x, y); returns the line's height.
double DrawTextLine(QPainter& painter, double x, double y, const QString& text, const QFont& font,
                    QColor color = Qt::black) {
  painter.setFont(font);
  painter.setPen(color);
  const QFontMetricsF metrics(font);
  painter.drawText(QPointF(x, y + metrics.ascent()), text);
  return metrics.height();
}

void DrawFigures(QPainter& painter, const std::vector<ReportFigure>& figures) {
  double y = kReportChartArea.top();
  y +=
      DrawTextLine(painter, kRightColumnX, y, QStringLiteral("Compatibility"), PageFont(11, true)) +
      6;
  const QFont font = PageFont(10);
  const double scale = kRightColumnWidth / 250.0;
  for (const ReportFigure& f : figures) {
    y += DrawTextLine(painter, kRightColumnX, y, Text(f.name + ": " + f.caption), font) + 2;
    // As in the window: a white frame with a black outline, the bar inside
    // it from the left, filled in the figure's colour, outlined in black.
    const QRectF frame(kRightColumnX, y, kRightColumnWidth, 10);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    if (f.barWidth > 0) {
      painter.setBrush(ToQColor(f.color));
      painter.drawRect(QRectF(frame.left(), frame.top(), f.barWidth * scale, frame.height()));
    }
    painter.setBrush(Qt::NoBrush);
    y += frame.height() + 12;
  }
}

void DrawCriticalDays(QPainter& painter, const std::vector<ReportCriticalDay>& days) {
  double y = kTableTop;
  const double headingHeight =
      DrawTextLine(painter, kReportMargin, y, QStringLiteral("Critical days"), PageFont(11, true));
  const QFont font = PageFont(8);
  const QFont head = PageFont(8, true);
  // A key to the cycle letters, after the heading.
  {
    double x = kReportMargin + 90;
    const QFontMetricsF metrics(font);
    const double base = y + headingHeight - metrics.height() - 1;
    for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
      const QString letter = Text(std::string(CycleNames[k].substr(0, 1)));
      DrawTextLine(painter, x, base, letter, head, ToQColor(CycleColors[k]));
      x += metrics.horizontalAdvance(letter) + 3;
      const QString name = Text(std::string(CycleNames[k])) + QStringLiteral("   ");
      DrawTextLine(painter, x, base, name, font);
      x += metrics.horizontalAdvance(name);
    }
    DrawTextLine(painter, x, base,
                 QStringLiteral("Both: the same cycle is critical for both persons that day."),
                 font);
  }
  y += headingHeight + 4;
  if (days.empty()) {
    DrawTextLine(painter, kReportMargin, y, QStringLiteral("None in this window."), font);
    return;
  }
  const double columnWidth = (kReportPageWidth - 2 * kReportMargin) / kTableColumns;
  // Date, person, the three cycle letters and the kind within one column.
  constexpr double kWho = 54;
  constexpr double kCycles = 84;
  constexpr double kLetter = 11;
  constexpr double kKind = kCycles + 3 * kLetter + 6;
  const int rowsPerColumn =
      static_cast<int>((kReportPageHeight - kReportMargin - y) / kRowHeight) - 1;
  const int capacity = rowsPerColumn * kTableColumns;
  const bool overflow = static_cast<int>(days.size()) > capacity;
  const int shown = overflow ? capacity - 1 : static_cast<int>(days.size());
  const int columns = std::min(kTableColumns, (shown + rowsPerColumn - 1) / rowsPerColumn);
  for (int c = 0; c < columns; ++c) {
    const double x = kReportMargin + c * columnWidth;
    DrawTextLine(painter, x, y, QStringLiteral("Date"), head);
    DrawTextLine(painter, x + kWho, y, QStringLiteral("Who"), head);
    DrawTextLine(painter, x + kCycles, y, QStringLiteral("Cycles"), head);
    DrawTextLine(painter, x + kKind, y, QStringLiteral("Kind"), head);
  }
  for (int i = 0; i < shown; ++i) {
    const ReportCriticalDay& d = days[static_cast<std::size_t>(i)];
    const double x = kReportMargin + (i / rowsPerColumn) * columnWidth;
    const double rowY = y + kRowHeight * (1 + i % rowsPerColumn);
    DrawTextLine(painter, x, rowY, Text(d.date), font);
    DrawTextLine(painter, x + kWho, rowY, Text(d.who), font);
    for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
      if (!d.cycles[k - 1]) continue;
      DrawTextLine(painter, x + kCycles + kLetter * static_cast<double>(k - 1), rowY,
                   Text(std::string(CycleNames[k].substr(0, 1))), head, ToQColor(CycleColors[k]));
    }
    DrawTextLine(painter, x + kKind, rowY, Text(d.kind), font);
  }
  if (overflow) {
    const double x = kReportMargin + (kTableColumns - 1) * columnWidth;
    DrawTextLine(painter, x, y + kRowHeight * rowsPerColumn,
                 QStringLiteral("and %1 more").arg(days.size() - static_cast<std::size_t>(shown)),
                 font);
  }
}

std::array<bool, 3> Flags(CycleSet cycles) { return {cycles.Has(1), cycles.Has(2), cycles.Has(3)}; }

}  // namespace

ReportContent ReportContentOf(const CalculationRun& run, const ChartResults& results) {
  ReportContent content;
  content.title = run.Title;
  content.you = run.TextYour;
  content.them = run.TextTheir;
  content.day = IsoDateText({run.TodayYear, run.TodayMonth, run.TodayDay});
  // The window's bar colours: the cycles' own, black for the average.
  const Color colors[] = {CycleColors[1], CycleColors[2], CycleColors[3], kBlack};
  for (const CompatibilityEntry& entry : CompatibilityItems) {
    content.figures.push_back({std::string(entry.name), results.Caption(entry.item),
                               results.BarWidth(entry.item), colors[SlotOf(entry.item)]});
  }

  // Both persons' days of the chart's window, each shared day after them.
  const CriticalDayList list = ListCriticalDays(run.Window.FirstDay, run.Window.DayCount,
                                                run.BirthDayYour, run.BirthDayTheir);
  auto shared = list.shared.begin();
  const auto addShared = [&](DayNo until) {
    for (; shared != list.shared.end() && shared->day < until; ++shared) {
      content.criticalDays.push_back(
          {IsoDateText(shared->date), "Both", Flags(shared->cycles), "shared"});
    }
  };
  for (const CriticalDay& d : list.days) {
    addShared(d.day);
    content.criticalDays.push_back(
        {IsoDateText(d.date), std::string(PersonNames[static_cast<std::size_t>(d.person)]),
         Flags(d.cycles), std::string(CriticalKindNames[static_cast<std::size_t>(d.kind)])});
  }
  addShared(run.Window.LastDay + 1);
  return content;
}

PdfReportPage::PdfReportPage(std::int32_t chartWidth, std::int32_t chartHeight) : buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setCreator(QStringLiteral("oscivant-chart"));
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  painter_.begin(writer_.get());
  // From here on the painter's unit is the point, from the page's corner.
  painter_.scale(writer_->resolution() / 72.0, writer_->resolution() / 72.0);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  chart_ = std::make_unique<PdfCanvas>(painter_, kReportChartArea, chartWidth, chartHeight);
}

PdfReportPage::~PdfReportPage() = default;

QByteArray PdfReportPage::Finish(const ReportContent& content) {
  chart_.reset();  // gives the painter back as it was

  double y = kReportMargin;
  y += DrawTextLine(painter_, kReportMargin, y, Text(content.title), PageFont(15, true)) + 4;
  DrawTextLine(painter_, kReportMargin, y,
               QStringLiteral("You: %1      Them: %2      Chart for: %3")
                   .arg(Text(content.you), Text(content.them), Text(content.day)),
               PageFont(10));
  DrawFigures(painter_, content.figures);
  DrawCriticalDays(painter_, content.criticalDays);
  painter_.end();
  buffer_.close();
  return bytes_;
}

}  // namespace oscivant::output
