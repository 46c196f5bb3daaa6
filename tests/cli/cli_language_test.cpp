// oscivant-chart's own sentences in the user's language, from the build
// tree's catalogues: a refused date in the command line's words (not the
// window's dialog), quotes from the catalogue, --help's value names lined up
// by terminal columns, and the machine documents the same bytes throughout.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "chart_run.h"
#include "output/display_width.h"

namespace oscivant::tests {
namespace {

QProcessEnvironment Language(const std::string& language) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LC_ALL");
  env.remove("LC_MESSAGES");
  if (language == "C") {
    env.remove("LANGUAGE");
    env.insert("LANG", "C");
  } else {
    env.insert("LANGUAGE", QString::fromStdString(language));
    env.insert("LANG", QString::fromStdString(language) + ".UTF-8");
  }
  return env;
}

std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  std::istringstream list(OSCIVANT_LINGUAS);
  for (std::string language; list >> language;) languages.push_back(language);
  return languages;
}

std::vector<std::string> Lines(const QByteArray& text) {
  std::vector<std::string> lines;
  std::istringstream in(text.toStdString());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const QStringList kRefusedYou{"--you",      "31/02/1990", "--them",
                              "12/05/1990", "--today",    "2025-03-15"};

TEST(CliLanguage, RefusedDateIsTheCommandLinesSentence) {
  const struct {
    const char* language;
    std::string line;
  } cases[] = {
      {"C", "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"de", "oscivant-chart: --you: kein gültiges Geburtsdatum (erwartet: dd/mm/yyyy)"},
      {"fr",
       "oscivant-chart: --you: date de naissance non valide (format attendu\u00a0: dd/mm/yyyy)"},
      {"ru", "oscivant-chart: --you: недопустимая дата рождения (ожидается dd/mm/yyyy)"},
      {"zh_CN", "oscivant-chart: --you: 不是有效的出生日期（应为 dd/mm/yyyy）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const ChartRun run = RunChart(kRefusedYou, Language(c.language));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), c.line + "\n");
  }
}

// In every language: one line, not the window's dialog text, no "!", and
// the form the command line reads named; for a list line as for an option.
TEST(CliLanguage, RefusedDateOrListLineInEveryLanguage) {
  QTemporaryDir dir;
  const QString list = dir.filePath("bad1.txt");
  QFile file(list);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Ann,12/05/1990\nBob,30/02/2001\n");
  file.close();
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    const ChartRun option = RunChart(kRefusedYou, Language(language));
    const ChartRun line = RunChart({"--batch", list, "--today", "2025-03-15"}, Language(language));
    EXPECT_EQ(option.exitCode, 1);
    EXPECT_EQ(line.exitCode, 1);
    const std::string optionText = option.err.toStdString();
    const std::string lineText = line.err.toStdString();
    ASSERT_EQ(optionText.rfind("oscivant-chart: --you: ", 0), 0u) << optionText;
    ASSERT_EQ(lineText.rfind(list.toStdString() + ":2: ", 0), 0u) << lineText;
    const std::string reason = optionText.substr(std::string("oscivant-chart: --you: ").size());
    EXPECT_EQ(lineText.substr(list.toStdString().size() + 4), reason);
    EXPECT_EQ(reason.find('!'), std::string::npos) << reason;
    EXPECT_EQ(reason.find("\xef\xbc\x81"), std::string::npos) << reason;  // fullwidth !
    EXPECT_NE(reason.find("dd/mm/yyyy"), std::string::npos) << reason;
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << reason;
    // Lower case, as the command line's messages begin.
    EXPECT_FALSE(reason[0] >= 'A' && reason[0] <= 'Z') << reason;
  }
}

TEST(CliLanguage, QuotesComeFromTheCatalogue) {
  const struct {
    const char* language;
    std::string line;
  } cases[] = {
      {"C", "oscivant-chart: unknown option '--bogus'"},
      {"de", "oscivant-chart: unbekannte Option \u201e--bogus\u201c"},
      {"pl", "oscivant-chart: nieznana opcja \u201e--bogus\u201d"},
      {"fr", "oscivant-chart: option inconnue \u00ab\u00a0--bogus\u00a0\u00bb"},
      {"ru", "oscivant-chart: неизвестный параметр \u00ab--bogus\u00bb"},
      {"nl", "oscivant-chart: onbekende optie \u201c--bogus\u201d"},
      {"zh_CN", "oscivant-chart: 未知选项\u201c--bogus\u201d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const ChartRun run = RunChart({"--bogus"}, Language(c.language));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err).at(0), c.line);
  }
  // A value refused, and a file that cannot be read, alike.
  const ChartRun chart =
      RunChart({"--you", "1/1/1990", "--them", "1/1/1990", "--chart", "all"}, Language("de"));
  EXPECT_EQ(Lines(chart.err).at(0),
            "oscivant-chart: --chart: \u201eall\u201c ist keiner der Werte your, their, physical, "
            "intellectual, emotional");
  const ChartRun batch = RunChart({"--batch", "/nonexistent/list"}, Language("ru"));
  EXPECT_EQ(Lines(batch.err).at(0).rfind(
                "oscivant-chart: не удалось прочитать \u00ab/nonexistent/list\u00bb: ", 0),
            0u)
      << batch.err.toStdString();
}

// An option given to the wrong command is a whole sentence of the
// language, with the chart in the case it needs.
TEST(CliLanguage, WrongCommandIsAWholeSentence) {
  const struct {
    const char* language;
    std::string line;
  } cases[] = {
      {"C", "oscivant-chart: --png goes with the chart, not with --critical"},
      {"ru", "oscivant-chart: --png используется с графиком, а не с --critical"},
      {"pl", "oscivant-chart: --png działa z wykresem, nie z --critical"},
      {"de", "oscivant-chart: --png gilt für das Diagramm, nicht für --critical"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const ChartRun run =
        RunChart({"--critical", "--you", "1/1/1990", "--png", "a.png"}, Language(c.language));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err).at(0), c.line);
  }
}

// Each language's --help: the usage lines start the program's name in one
// column, every option's text starts in one column (terminal columns, so
// Cyrillic and Han value names count right), and the option column shows
// the translated value names.
TEST(CliLanguage, HelpLinesUpInEveryLanguage) {
  const struct {
    const char* language;
    std::string you;  // the option column's "--you DATE"
  } names[] = {{"C", "  --you DATE "},
               {"de", "  --you DATUM "},
               {"ru", "  --you ДАТА "},
               {"zh_CN", "  --you 日期 "},
               {"fr", "  --you DATE "}};
  std::vector<std::string> languages = Languages();
  languages.push_back("C");
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    const ChartRun run = RunChart({"--help"}, Language(language));
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    const std::string program = "oscivant-chart ";
    const std::size_t first = lines[0].find(program);
    ASSERT_NE(first, std::string::npos) << lines[0];
    const std::size_t column = output::DisplayWidth(lines[0].substr(0, first));
    for (int k = 1; k <= 2; ++k)
      EXPECT_EQ(lines[k], std::string(column, ' ') + lines[k].substr(lines[k].find(program)))
          << lines[k];
    std::size_t helpColumn = 0;
    for (const std::string& line : lines) {
      if (line.rfind("  -", 0) != 0) continue;
      // The option column ends at the first run of two blanks after it.
      const std::size_t gap = line.find("  ", 2);
      ASSERT_NE(gap, std::string::npos) << line;
      const std::size_t text = line.find_first_not_of(' ', gap);
      const std::size_t at = output::DisplayWidth(line.substr(0, text));
      if (helpColumn == 0) helpColumn = at;
      EXPECT_EQ(at, helpColumn) << line;
    }
    EXPECT_GT(helpColumn, 0u);
    for (const auto& n : names)
      if (language == n.language)
        EXPECT_NE(run.out.toStdString().find("\n" + n.you), std::string::npos);
  }
}

// JSON, CSV and the batch's table are the same bytes in every language.
TEST(CliLanguage, MachineDocumentsAreTheSameBytesInEveryLanguage) {
  QTemporaryDir dir;
  const QString list = dir.filePath("list.csv");
  QFile file(list);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Ann,12/05/1990\n\"B\xc3\xa9a, Jr\",13/05/1990\n");
  file.close();
  const QStringList dates{"--you", "12/05/1990", "--them", "13/05/1990", "--today", "2025-03-15"};
  const QStringList runs[] = {
      QStringList(dates) << "--json",
      QStringList(dates) << "--critical"
                         << "--json"
                         << "--you-name"
                         << "Ann",
      QStringList(dates) << "--critical"
                         << "--csv",
      {"--batch", list, "--today", "2025-03-15"},
      {"--batch", list, "--matrix", "--today", "2025-03-15"},
  };
  for (const QStringList& args : runs) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ChartRun english = RunChart(args, Language("C"));
    ASSERT_EQ(english.exitCode, 0);
    ASSERT_FALSE(english.out.isEmpty());
    for (const std::string& language : Languages()) {
      SCOPED_TRACE(language);
      const ChartRun run = RunChart(args, Language(language));
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.out, english.out);
    }
  }
}

}  // namespace
}  // namespace oscivant::tests
