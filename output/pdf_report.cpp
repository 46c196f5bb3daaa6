#include "output/pdf_report.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/compatibility.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "chart/chart_drawing.h"
#include "chart/pdf_canvas.h"
#include "chart/qt_color.h"
#include "chart/qt_text.h"
#include "i18n/translation.h"
#include "output/date_words.h"
#include "output/report_words.h"

namespace oscivant::output {
namespace {

constexpr double kRightColumnX = 676;  // beside the chart
constexpr double kRightColumnWidth = kReportPageWidth - kReportMargin - kRightColumnX;
constexpr double kTableTop = 368;
constexpr double kRowHeight = 10.5;

// The page's words, as Tr gives them (UTF-8).
QString Page(const char* translated) { return QString::fromUtf8(translated); }

// The letter that stands for a cycle in the table: its name's first.
QString CycleLetter(std::size_t cycle) {
  return QString::fromUtf8(CycleWord(static_cast<std::uint32_t>(cycle))).left(1);
}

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

// The persons and their dates under the title, within the margins: names
// too long for the line are cut with an ellipsis, the shorter one kept
// whole where it fits, so that every date stays on the page.
QString DatesLine(const ReportContent& content, const QFont& font) {
  // Translators: the line under the report's title, one line within the
  // page's width; %1 and %3 are the persons, %2 and %4 their birth dates as
  // typed (dd/mm/yyyy), %5 the chart's day as the "date in documents" entry
  // writes it (YYYY-MM-DD in English). Write it as your language would, as
  // a sentence-like line if it reads better ("Chart of %5"); keep wide gaps
  // between the three parts.
  const char* pattern = Tr("report page dates", "%1: %2      %3: %4      Chart for: %5");
  const auto line = [&](const QString& you, const QString& them) {
    return ToQString(FillPattern(
        pattern, {you.toStdString(), content.you, them.toStdString(), content.them, content.day}));
  };
  const QFontMetricsF metrics(font);
  // A little short of the margin: advances of pieces need not add up exactly.
  const double room = kReportPageWidth - 2 * kReportMargin - 2;
  QString you = ToQString(ShownName(content.labels, Person::You));
  QString them = ToQString(ShownName(content.labels, Person::Them));
  if (metrics.horizontalAdvance(line(you, them)) <= room) return line(you, them);
  const double names = std::max(0.0, room - metrics.horizontalAdvance(line({}, {})));
  const double youWidth = metrics.horizontalAdvance(you);
  const double themWidth = metrics.horizontalAdvance(them);
  double forYou = names / 2;
  double forThem = names / 2;
  if (youWidth < forYou) forThem = names - youWidth;
  if (themWidth < forThem && themWidth < names / 2) forYou = names - themWidth;
  you = metrics.elidedText(you, Qt::ElideRight, forYou);
  them = metrics.elidedText(them, Qt::ElideRight, forThem);
  return line(you, them);
}

void DrawFigures(QPainter& painter, const std::vector<ReportFigure>& figures) {
  double y = kReportChartArea.top();
  y += DrawTextLine(painter, kRightColumnX, y, Page(Tr("report page", "Compatibility")),
                    PageFont(11, true)) +
       6;
  const QFont font = PageFont(10);
  const double scale = kRightColumnWidth / kFullBarWidth;
  for (const ReportFigure& f : figures) {
    y += DrawTextLine(painter, kRightColumnX, y,
                      ToQString(FillPattern(
                          // Translators: a compatibility figure on the report page, as
                          // "Physical: 99%"; %1 is the figure, %2 the percentage.
                          Tr("report page", "%1: %2"), {f.name, f.caption})),
                      font) +
         2;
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

// Month names under the chart, each from its first day's tick; below the
// chart's own area, which keeps the PNG's geometry.
void DrawMonthLabels(QPainter& painter, const std::vector<ReportMonthLabel>& months,
                     std::int32_t chartWidth) {
  const double scale = kReportChartArea.width() / chartWidth;
  const QFont font = PageFont(8);
  for (const ReportMonthLabel& m : months) {
    DrawTextLine(painter, kReportChartArea.left() + m.chartX * scale, kReportChartArea.bottom() + 2,
                 ToQString(m.text), font);
  }
}

// The table's columns: date, who, the three cycle letters and the kind.
// The who column is as wide as the widest person's label (up to a limit,
// past which a label is cut with an ellipsis; the dates line names them in
// full), and as many columns stand side by side as the page's width holds.
struct TableLayout {
  double who = 0;  // offsets within a column
  double cycles = 0;
  double kind = 0;
  double columnWidth = 0;
  double whoWidth = 0;
  int columns = 1;
};

constexpr double kLetter = 11;
constexpr double kColumnGap = 6;
constexpr double kMaxWhoWidth = 200;

TableLayout LayOutTable(const std::vector<ReportCriticalDay>& days, const QFont& font,
                        const QFont& head) {
  const QFontMetricsF metrics(font);
  const QFontMetricsF headMetrics(head);
  TableLayout t;
  t.who = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 10;
  t.who =
      std::max(t.who, headMetrics.horizontalAdvance(Page(Tr("report page table", "Date"))) + 10);
  double who = headMetrics.horizontalAdvance(Page(Tr("report page table", "Who")));
  double cycles =
      std::max(3 * kLetter, headMetrics.horizontalAdvance(Page(Tr("report page table", "Cycles"))));
  double kind = headMetrics.horizontalAdvance(Page(Tr("report page table", "Kind")));
  for (const ReportCriticalDay& d : days) {
    who = std::max(who, metrics.horizontalAdvance(ToQString(d.who)));
    kind = std::max(kind, metrics.horizontalAdvance(ToQString(d.kind)));
  }
  t.whoWidth = std::min(who, kMaxWhoWidth);
  t.cycles = t.who + t.whoWidth + 6;
  t.kind = t.cycles + cycles + 6;
  t.columnWidth = t.kind + kind + kColumnGap;
  const double room = kReportPageWidth - 2 * kReportMargin + kColumnGap;
  t.columns = std::max(1, static_cast<int>(room / t.columnWidth));
  // The columns spread over the page's width.
  t.columnWidth = room / t.columns;
  return t;
}

// The heading with a key to the cycle letters; returns its height.
double DrawTableHeading(QPainter& painter, double y, const QString& heading, const QFont& font,
                        const QFont& head, const OneBasedTable<Color, 3>& cycleColors) {
  const double headingHeight = DrawTextLine(painter, kReportMargin, y, heading, PageFont(11, true));
  const QFontMetricsF metrics(font);
  double x = kReportMargin + QFontMetricsF(PageFont(11, true)).horizontalAdvance(heading) + 20;
  const double base = y + headingHeight - metrics.height() - 1;
  for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
    const QString name = QString::fromUtf8(CycleWord(static_cast<std::uint32_t>(k)));
    const QString letter = CycleLetter(k);
    DrawTextLine(painter, x, base, letter, head, ToQColor(cycleColors[k]));
    x += metrics.horizontalAdvance(letter) + 3;
    const QString named = name + QStringLiteral("   ");
    DrawTextLine(painter, x, base, named, font);
    x += metrics.horizontalAdvance(named);
  }
  // Translators: the key to the table's "Both" rows; the word before the
  // colon is the one the table's who column shows.
  DrawTextLine(
      painter, x, base,
      Page(Tr("report page", "Both: the same cycle is critical for both persons that day.")), font);
  return headingHeight + 4;
}

// Every critical day, in columns from y down to the bottom margin, going on
// on new pages as long as there are rows left.
void DrawCriticalDays(QPainter& painter, QPagedPaintDevice& writer,
                      const std::vector<ReportCriticalDay>& days,
                      const OneBasedTable<Color, 3>& cycleColors) {
  const QFont font = PageFont(8);
  const QFont head = PageFont(8, true);
  double y = kTableTop;
  y += DrawTableHeading(painter, y, Page(Tr("report page", "Critical days")), font, head,
                        cycleColors);
  if (days.empty()) {
    DrawTextLine(painter, kReportMargin, y, Page(Tr("report page", "None in this window.")), font);
    return;
  }
  const TableLayout t = LayOutTable(days, font, head);
  const QFontMetricsF metrics(font);
  std::size_t next = 0;
  for (;;) {
    const int rowsPerColumn =
        std::max(1, static_cast<int>((kReportPageHeight - kReportMargin - y) / kRowHeight) - 1);
    for (int c = 0; c < t.columns && next < days.size(); ++c) {
      const double x = kReportMargin + c * t.columnWidth;
      DrawTextLine(painter, x, y, Page(Tr("report page table", "Date")), head);
      DrawTextLine(painter, x + t.who, y, Page(Tr("report page table", "Who")), head);
      DrawTextLine(painter, x + t.cycles, y, Page(Tr("report page table", "Cycles")), head);
      DrawTextLine(painter, x + t.kind, y, Page(Tr("report page table", "Kind")), head);
      for (int r = 0; r < rowsPerColumn && next < days.size(); ++r, ++next) {
        const ReportCriticalDay& d = days[next];
        const double rowY = y + kRowHeight * (1 + r);
        DrawTextLine(painter, x, rowY, ToQString(d.date), font);
        DrawTextLine(painter, x + t.who, rowY,
                     metrics.elidedText(ToQString(d.who), Qt::ElideRight, t.whoWidth), font);
        for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
          if (!d.cycles[k - 1]) continue;
          DrawTextLine(painter, x + t.cycles + kLetter * static_cast<double>(k - 1), rowY,
                       CycleLetter(k), head, ToQColor(cycleColors[k]));
        }
        DrawTextLine(painter, x + t.kind, rowY, ToQString(d.kind), font);
      }
    }
    if (next >= days.size()) return;
    writer.newPage();
    y = kReportMargin;
    y += DrawTableHeading(painter, y, Page(Tr("report page", "Critical days, continued")), font,
                          head, cycleColors);
  }
}

std::array<bool, 3> Flags(CycleSet cycles) { return {cycles.Has(1), cycles.Has(2), cycles.Has(3)}; }

}  // namespace

ReportContent ReportContentOf(const CalculationRun& run, const ChartResults& results,
                              const PersonLabels& labels) {
  ReportContent content;
  content.title = run.Title;
  content.labels = labels;
  // The dates as dates, whatever blanks or prefixes they were typed with.
  content.you = DayMonthYearText(CalendarDateOf(run.BirthDayYour));
  content.them = DayMonthYearText(CalendarDateOf(run.BirthDayTheir));
  content.day = ShownDocumentDate({run.TodayYear, run.TodayMonth, run.TodayDay});
  const PlotGeometry plot = DerivePlotGeometry(kChartSize.width, kChartSize.height);
  for (const std::uint16_t start : run.Window.MonthStarts) {
    const CalendarDate first = CalendarDateOf(run.Window.FirstDay + start - 1);
    content.months.push_back({DayX(start, plot.DayOriginX, plot.DayStepX),
                              // Translators: a month's label under the report's chart; %1 is the
                              // month's name, %2 the year.
                              FillPattern(Tr("report page", "%1 %2"),
                                          {MonthWord(first.month), std::to_string(first.year)})});
  }
  content.cycleColors = results.look.palette.cycles;
  for (const CompatibilityEntry& entry : CompatibilityItems) {
    content.figures.push_back({FigureWord(entry.item), results.Caption(entry.item),
                               results.BarWidth(entry.item),
                               results.look.palette.figures[SlotOf(entry.item)]});
  }

  // Both persons' days of the chart's window, each shared day after them.
  const CriticalDayList list = ListCriticalDays(run.Window.FirstDay, run.Window.DayCount,
                                                run.BirthDayYour, run.BirthDayTheir);
  auto shared = list.shared.begin();
  const auto addShared = [&](DayNo until) {
    for (; shared != list.shared.end() && shared->day < until; ++shared) {
      content.criticalDays.push_back(
          // Translators: the who column of a day critical for both persons,
          // and its kind column.
          {IsoDateText(shared->date), Tr("report page", "Both"), Flags(shared->cycles),
           Tr("critical day kind", "shared")});
    }
  };
  for (const CriticalDay& d : list.days) {
    addShared(d.day);
    content.criticalDays.push_back(
        {IsoDateText(d.date), ShownName(labels, d.person), Flags(d.cycles), KindWord(d.kind)});
  }
  addShared(run.Window.LastDay + 1);
  return content;
}

// Qt's PDF writer keeps the embedded fonts in a hash table and writes them in
// its order, which a per-process random seed would change from run to run;
// a fixed seed while the document is made gives the same bytes for the same
// report.
QByteArray PdfReportPage::Finish(const ReportContent& content) {
  QHashSeed::setDeterministicGlobalSeed();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  // The document's information is written when the page opens.
  writer.setTitle(ToQString(content.title));
  writer.setCreator(QString::fromLatin1(kReportCreator));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  QPainter painter(&writer);
  // From here on the painter's unit is the point, from the page's corner.
  painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
  DrawPages(painter, writer, content);
  painter.end();
  buffer.close();
  QHashSeed::resetRandomGlobalSeed();
  return bytes;
}

bool PdfReportPage::Print(const ReportContent& content, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The page's points onto the paintable area, the same scale both ways.
  const double width = device.width();
  const double height = device.height();
  const double scale = std::min(width / kReportPageWidth, height / kReportPageHeight);
  painter.translate((width - kReportPageWidth * scale) / 2,
                    (height - kReportPageHeight * scale) / 2);
  painter.scale(scale, scale);
  DrawPages(painter, device, content);
  return painter.end();
}

void PdfReportPage::DrawPages(QPainter& painter, QPagedPaintDevice& device,
                              const ReportContent& content) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  {
    PdfCanvas canvas(painter, kReportChartArea, chartWidth_, chartHeight_);
    chart_.ReplayOn(canvas);
  }  // gives the painter back as it was

  double y = kReportMargin;
  y += DrawTextLine(painter, kReportMargin, y, ToQString(content.title), PageFont(15, true)) + 4;
  DrawTextLine(painter, kReportMargin, y, DatesLine(content, PageFont(10)), PageFont(10));
  DrawMonthLabels(painter, content.months, chartWidth_);
  DrawFigures(painter, content.figures);
  DrawCriticalDays(painter, device, content.criticalDays, content.cycleColors);
}

}  // namespace oscivant::output
