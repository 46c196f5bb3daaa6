// Renders the guide behind Help > Biorhythm help: a Markdown source in one
// language onto A4 pages, with a sample chart drawn as vectors by the
// program's own drawing, its words from the program's catalogue.
//
//   oscivant-guide-render SOURCE.md OUTPUT.pdf LANGUAGE LOCALE_FOLDER
//
// LANGUAGE is a catalogue's name ("de", "zh_CN") or "" for English. Run at
// build time under the offscreen platform; the same source gives the same
// bytes (the creation time is SOURCE_DATE_EPOCH's, the hash order fixed).
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextObjectInterface>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "calc/clock.h"
#include "chart/legend_font.h"
#include "chart/pdf_canvas.h"
#include "chart/recorded_canvas.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/chart_words.h"
#include "output/document_view.h"

namespace oscivant::guide {
namespace {

// The Markdown image that stands for the sample chart: ![caption](chart).
constexpr char kChartName[] = "chart";
constexpr int kChartObject = QTextFormat::UserObject + 1;
constexpr int kCaption = QTextFormat::UserProperty + 1;  // block properties
constexpr int kCode = QTextFormat::UserProperty + 2;

// Whether emphasis may slant (not in Chinese).
bool slanted = true;

// Page and type, in points.
constexpr double kMargin = 56.7;  // 2 cm
constexpr double kFooter = 28.0;
constexpr double kBodySize = 10.5;

// The sample chart, recorded once: your cycles on 15 August 2025, the day
// and birth date the caption names.
RecordedCanvas RecordSampleChart() {
  RecordedCanvas chart;
  // In the standard look, the one the guide describes.
  output::ChartInputs inputs;
  inputs.you = "12/05/1990";
  inputs.them = "02/11/1985";
  inputs.mode = ChartMode::YourCycles;
  inputs.day = {2025, 8, 15};
  output::DocumentView view(inputs, {&chart},
                            LayOutLegend(output::ChartLegendWords(), kChartSize.width));
  if (!CalculateCommand(view, FixedClock(inputs.day), output::ChartTitleWords())) {
    std::fprintf(stderr, "oscivant-guide-render: the sample chart's dates are refused\n");
    std::exit(1);
  }
  return chart;
}

// Draws the recorded chart in the place of its character, framed in grey so
// that its white stands apart from the page's.
class ChartObject final : public QObject, public QTextObjectInterface {
 public:
  ChartObject(const RecordedCanvas& chart, QSizeF size) : chart_(chart), size_(size) {}

  // The layout finds the interface by qobject_cast; answered here by hand,
  // without moc.
  void* qt_metacast(const char* name) override {
    if (name && std::strcmp(name, qobject_interface_iid<QTextObjectInterface*>()) == 0)
      return static_cast<QTextObjectInterface*>(this);
    return QObject::qt_metacast(name);
  }

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return size_; }
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat&) override {
    {
      PdfCanvas canvas(*painter, rect, kChartSize.width, kChartSize.height);
      chart_.ReplayOn(canvas);
    }
    painter->save();
    painter->setPen(QPen(QColor(160, 160, 160), size_.width() / 1000));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
  }

 private:
  const RecordedCanvas& chart_;
  QSizeF size_;
};

QFont Face(const QStringList& families, double points, bool bold = false) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The text faces: DejaVu for the alphabets, Noto CJK for Chinese (first in
// a Chinese guide's text, so that its Latin matches; code stays in DejaVu's
// fixed face). A face that is missing ends the build here instead of
// leaving empty boxes in the guide.
QStringList Families(const std::string& language, const QString& latin, bool fixed) {
  QStringList families{latin, QStringLiteral("Noto Sans CJK SC")};
  if (language == "zh_CN" && !fixed) families.swapItemsAt(0, 1);
  for (const QString& family : families) {
    if (!QFontDatabase::hasFamily(family)) {
      std::fprintf(stderr, "oscivant-guide-render: the font %s is missing\n",
                   family.toUtf8().constData());
      std::exit(1);
    }
  }
  return families;
}

// Replaces the chart's image with the drawn chart, centred, and puts its
// caption under it. The layout's lengths are CSS pixels (1/96 inch).
void PlaceChart(QTextDocument& document, const QStringList& text) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isImageFormat() || format.toImageFormat().name() != kChartName) continue;
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      const QString caption = format.toImageFormat().property(QTextFormat::ImageAltText).toString();
      QTextCharFormat chart;
      chart.setObjectType(kChartObject);
      cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
      QTextBlockFormat centred = block.blockFormat();
      centred.setAlignment(Qt::AlignHCenter);
      centred.setBottomMargin(4);
      cursor.setBlockFormat(centred);
      cursor.movePosition(QTextCursor::EndOfBlock);
      QTextBlockFormat captionBlock = centred;
      captionBlock.setBottomMargin(10);
      captionBlock.setProperty(kCaption, true);
      cursor.insertBlock(captionBlock);
      QTextCharFormat italic;
      italic.setFont(Face(text, kBodySize - 1.5));
      italic.setFontItalic(slanted);
      italic.setForeground(QColor(70, 70, 70));
      cursor.insertText(caption, italic);
      return;
    }
  }
  std::fprintf(stderr, "oscivant-guide-render: the source has no ![...](chart)\n");
  std::exit(1);
}

// Type sizes, spacing and colours over what the Markdown reader gives.
// Qt 6.4's layout scales top and bottom margins to the device but takes
// left and right ones in device pixels, unit to the point.
void Style(QTextDocument& document, const QStringList& text, const QStringList& mono, double unit) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextBlockFormat format = block.blockFormat();
    QTextCharFormat chars;
    const int level = format.headingLevel();
    const QTextCharFormat first =
        block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    // A code block's lines are fixed pitch all through; a paragraph that
    // begins with a command's name is not.
    bool fixedPitch = !block.begin().atEnd();
    for (auto it = block.begin(); !it.atEnd(); ++it)
      fixedPitch = fixedPitch && it.fragment().charFormat().fontFixedPitch();
    const bool code = format.hasProperty(QTextFormat::BlockCodeFence) ||
                      format.hasProperty(QTextFormat::BlockCodeLanguage) || fixedPitch;
    if (first.objectType() == kChartObject || format.property(kCaption).toBool()) {
      continue;  // placed by PlaceChart
    } else if (level == 1) {
      chars.setFont(Face(text, 22, true));
      chars.setForeground(QColor(0, 0, 128));
      format.setTopMargin(0);
      format.setBottomMargin(14);
    } else if (level >= 2) {
      chars.setFont(Face(text, 14, true));
      chars.setForeground(QColor(0, 0, 128));
      format.setTopMargin(14);
      format.setBottomMargin(6);
    } else if (code) {
      chars.setFont(Face(mono, kBodySize - 2));
      format.setLeftMargin(12 * unit);
      format.setTopMargin(0);
      format.setBottomMargin(2);
      format.setNonBreakableLines(true);
      format.setProperty(kCode, true);
    } else {
      chars.setFontPointSize(kBodySize);
      format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
      format.setBottomMargin(6);
      if (format.hasProperty(QTextFormat::BlockQuoteLevel)) {
        chars.setFontItalic(slanted);
        chars.setForeground(QColor(0, 0, 128));
        format.setLeftMargin(22 * unit);
        format.setRightMargin(22 * unit);
      }
    }
    cursor.setBlockFormat(format);
    cursor.mergeCharFormat(chars);
    if (code) {
      // Every run of a code line in the fixed face, Chinese too.
      QTextCharFormat fixed;
      fixed.setFont(Face(mono, kBodySize - 2));
      cursor.mergeCharFormat(fixed);
    }
  }
}

// Keeps a heading with the paragraph after it, and a code block whole with
// the paragraph that leads into it: where a page would end inside such a
// group, the page breaks before it instead.
void KeepTogether(QTextDocument& document, QSizeF pageSize) {
  const double pageHeight = pageSize.height();
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  const auto page = [&](double y) { return static_cast<int>(y / pageHeight); };
  const auto isCode = [](const QTextBlock& b) { return b.blockFormat().property(kCode).toBool(); };
  for (QTextBlock start = document.begin(); start.isValid(); start = start.next()) {
    QTextBlock end;
    if (start.blockFormat().headingLevel() > 0) {
      end = start.next();
    } else if (!isCode(start) && start.next().isValid() && isCode(start.next())) {
      end = start.next();
      while (end.next().isValid() && isCode(end.next())) end = end.next();
    }
    if (!end.isValid()) continue;
    const double top = layout.blockBoundingRect(start).top();
    const double bottom = layout.blockBoundingRect(end).bottom();
    if (page(top) == page(bottom - 1) || bottom - top > pageHeight) continue;
    // A heading right before the group goes with it.
    QTextBlock first = start;
    while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0)
      first = first.previous();
    QTextBlockFormat breakBefore = first.blockFormat();
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(first).setBlockFormat(breakBefore);
    // A change of format lays out only the blocks nearby, the rest later
    // from the event loop; a new page size lays out the whole at once.
    document.setPageSize(pageSize);
  }
}

QString ReadSource(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "oscivant-guide-render: cannot read %s\n", path);
    std::exit(1);
  }
  return QString::fromUtf8(file.readAll());
}

// Qt dates the document now; a build gives it SOURCE_DATE_EPOCH's time, so
// that every build of one release makes the same file. The date keeps its
// length (Qt writes the time in UTC under TZ=UTC), so no offset moves.
void StampCreationDate(QByteArray& pdf) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return;
  const QByteArray key = "/CreationDate (D:";
  const qsizetype at = pdf.indexOf(key);
  const qsizetype end = at < 0 ? -1 : pdf.indexOf(')', at);
  if (end < 0) return;
  const QByteArray date =
      QDateTime::fromSecsSinceEpoch(std::strtoll(epoch, nullptr, 10), QTimeZone::utc())
          .toString(QStringLiteral("yyyyMMddHHmmss"))
          .toLatin1() +
      'Z';
  const qsizetype start = at + key.size();
  if (end - start != date.size()) {
    std::fprintf(stderr, "oscivant-guide-render: unexpected creation date in the PDF\n");
    std::exit(1);
  }
  pdf.replace(start, date.size(), date);
}

// po4a wraps a translated paragraph, the chart's caption too, and Qt keeps
// only the first line of an image's text: the caption is put on one line.
QString JoinChartCaption(QString markdown) {
  static const QRegularExpression chart(QStringLiteral("!\\[([^\\]]*)\\]\\(chart\\)"));
  const QRegularExpressionMatch match = chart.match(markdown);
  if (match.hasMatch()) {
    QString caption = match.captured(1);
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    markdown.replace(match.capturedStart(1), match.capturedLength(1), caption);
  }
  return markdown;
}

// Qt's font subsets map each glyph back to the first code point the face
// gives it, and Noto CJK gives the glyphs of many ideographs to a radical
// (U+2E80..U+2FDF) too: copied or searched, 生 would read ⽣ and 长 ⻓. In
// the ToUnicode maps each such radical becomes the ideograph of the text
// that shares its glyph; the entries keep their length, so no offset moves.
void MapRadicalsToIdeographs(QByteArray& pdf, const QString& text, const QFont& face) {
  const QRawFont font = QRawFont::fromFont(face, QFontDatabase::SimplifiedChinese);
  const auto glyphOf = [&](char32_t code) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
    return glyphs.isEmpty() ? 0U : glyphs[0];
  };
  std::map<quint32, char32_t> radicalOfGlyph;
  for (char32_t code = 0x2E80; code <= 0x2FDF; ++code)
    if (const quint32 glyph = glyphOf(code)) radicalOfGlyph.emplace(glyph, code);
  std::map<uint, uint> ideographOf;  // radical to the text's ideograph
  for (const char32_t code : text.toUcs4()) {
    if (code < 0x3400) continue;
    const auto radical = radicalOfGlyph.find(glyphOf(code));
    if (radical != radicalOfGlyph.end() && code <= 0xFFFF) ideographOf[radical->second] = code;
  }
  for (qsizetype at = pdf.indexOf("begincmap"); at >= 0; at = pdf.indexOf("begincmap", at)) {
    const qsizetype end = pdf.indexOf("endcmap", at);
    if (end < 0) return;
    for (qsizetype i = at; i + 6 <= end; ++i) {
      if (pdf[i] != '<' || pdf[i + 5] != '>') continue;
      bool ok = false;
      const auto found = ideographOf.find(pdf.mid(i + 1, 4).toUInt(&ok, 16));
      if (!ok || found == ideographOf.end()) continue;
      pdf.replace(i + 1, 4, QByteArray::number(found->second, 16).toUpper().rightJustified(4, '0'));
    }
    at = end;
  }
}

// A line's end inside a paragraph reads as a blank, which Chinese does not
// put between its characters: such a line's end is dropped.
QString JoinChineseLines(QString markdown) {
  static const QRegularExpression end(
      QStringLiteral("(?<=[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}])\\n(?=[\\x{3000}-\\x{9FFF}\\x{"
                     "FF00}-\\x{FFEF}])"));
  return markdown.replace(end, QString());
}

// The first heading, the document's title.
QString TitleOf(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.blockFormat().headingLevel() == 1) return block.text();
  return {};
}

int Render(const char* sourcePath, const char* outputPath, const std::string& language) {
  const QStringList text = Families(language, QStringLiteral("DejaVu Sans"), false);
  const QStringList mono = Families(language, QStringLiteral("DejaVu Sans Mono"), true);
  // Chinese is not set in italics: there is no such face, and a slanted
  // one would borrow another script's glyphs.
  slanted = language != "zh_CN";
  const RecordedCanvas chart = RecordSampleChart();

  QByteArray bytes;
  QBuffer output(&bytes);
  output.open(QIODevice::WriteOnly);
  QPdfWriter writer(&output);
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  writer.setCreator(QStringLiteral("Oscivant " OSCIVANT_VERSION));
  const double unit = writer.resolution() / 72.0;  // device pixels per point
  const QRectF page(0, 0, writer.width(), writer.height());
  const QRectF body(kMargin * unit, kMargin * unit, page.width() - 2 * kMargin * unit,
                    page.height() - (2 * kMargin + kFooter) * unit);

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&writer);
  document.setDefaultFont(Face(text, kBodySize));
  document.setDocumentMargin(0);
  document.setMarkdown(JoinChineseLines(JoinChartCaption(ReadSource(sourcePath))),
                       QTextDocument::MarkdownDialectGitHub);
  const double chartWidth = body.width() * 0.92;
  ChartObject chartObject(chart,
                          QSizeF(chartWidth, chartWidth * kChartSize.height / kChartSize.width));
  document.documentLayout()->registerHandler(kChartObject, &chartObject);
  PlaceChart(document, text);
  Style(document, text, mono, unit);
  document.setPageSize(body.size());
  KeepTogether(document, body.size());
  const QString title = TitleOf(document);
  writer.setTitle(title);

  QPainter painter(&writer);
  // The whole document laid out anew after the page breaks: its height
  // gives the pages.
  const double height = document.documentLayout()->documentSize().height();
  const int pages = std::max(1, static_cast<int>(std::ceil(height / body.height() - 1e-6)));
  const QFont footer = Face(text, 8);
  for (int index = 0; index < pages; ++index) {
    if (index > 0) writer.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - index * body.height());
    const QRectF clip(0, index * body.height(), body.width(), body.height());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    // The title and the page's number at the foot of the page.
    painter.setFont(footer);
    painter.setPen(QColor(100, 100, 100));
    const QRectF foot(body.left(), page.height() - (kMargin + kFooter / 2) * unit, body.width(),
                      kFooter * unit);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(index + 1).arg(pages));
  }
  if (!painter.end()) {
    std::fprintf(stderr, "oscivant-guide-render: cannot draw %s\n", outputPath);
    return 1;
  }
  output.close();
  StampCreationDate(bytes);
  MapRadicalsToIdeographs(bytes, document.toPlainText() + title,
                          Face({QStringLiteral("Noto Sans CJK SC")}, kBodySize));
  QFile file(QString::fromLocal8Bit(outputPath));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    std::fprintf(stderr, "oscivant-guide-render: cannot write %s\n", outputPath);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace oscivant::guide

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: oscivant-guide-render SOURCE.md OUTPUT.pdf LANGUAGE LOCALE_FOLDER\n");
    return 2;
  }
  // Qt's tables (the font database's, the PDF writer's fonts) iterate in
  // their hash order, which a per-process seed would change from run to run.
  QHashSeed::setDeterministicGlobalSeed();
  const std::string language = argv[3];
  oscivant::StartTranslation(language, argv[4]);
  QGuiApplication application(argc, argv);
  oscivant::KeepMessagesLocale();
  return oscivant::guide::Render(argv[1], argv[2], language);
}
