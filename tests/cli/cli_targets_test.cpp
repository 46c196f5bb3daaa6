// What oscivant-chart does to the things its outputs are pointed at: devices
// and FIFOs are written in place and stay what they were, regular files are
// replaced whole and keep their permissions, "-" is standard output, and a
// failed write ends with status 3, naming the file, leaving nothing behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "chart_run.h"

namespace oscivant::tests {
namespace {

// Put in front of most command lines here. The fixed --today keeps the output the same from day to
// day, which the comparisons of whole pictures and reports need.
const std::vector<std::string> kDates{"--you",      "12/05/1990", "--them",
                                      "13/05/1990", "--today",    "2025-03-15"};
// The length is passed explicitly so that the array holds exactly these eight bytes. Tests use it
// as a prefix check to tell a new picture from the placeholder text written beforehand.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Returns a new list with the common dates first and the extra options after them, leaving kDates
// unchanged for the next caller.
std::vector<std::string> Args(std::vector<std::string> extra) {
  std::vector<std::string> args = kDates;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Gives each test its own scratch folder, where the full set of entries can be compared to prove
// that no temporary file was left. The base is protected, which still lets the test bodies use its
// helpers, because TEST_F makes them subclasses of this fixture.
class ChartCliTargets : public ::testing::Test, protected ScratchFolder {
 protected:
  // Uses lstat so that a symlink is reported as itself and not as its target. On failure it
  // records a test failure and returns the zeroed struct, for which type checks such as S_ISFIFO
  // are false.
  struct stat Lstat(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(Path(name).c_str(), &st), 0) << name << ": " << std::strerror(errno);
    return st;
  }
  // The PNG as a plain new file receives it, for comparison.
  QByteArray ReferencePng() {
    // A folder of its own, so that making the reference adds nothing to the entries the tests
    // compare. It is deleted on return, which is why the bytes are read into memory first.
    QTemporaryDir other;
    const std::string path = QFile::encodeName(other.filePath("ref.png")).toStdString();
    // Uses the same dates as the tests do. Comparing with the result relies on equal arguments
    // giving the same PNG byte for byte.
    EXPECT_EQ(RunChartBytes(Args({"--png", path})).exitCode, 0);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    EXPECT_TRUE(png.startsWith(kPngSignature));
    return png;
  }
};

// A program that replaced its target by renaming a temporary file over it would turn the device
// into a regular file. The type and device numbers are therefore checked after both a successful
// and a failed write.
TEST_F(ChartCliTargets, CharacterDeviceIsWrittenInPlaceAndStaysADevice) {
  if (geteuid() != 0) GTEST_SKIP() << "making a device node with mknod needs root";
  // Twins of /dev/null and /dev/full, so that a fault harms only the scratch folder.
  if (mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "mknod refused here: " << std::strerror(errno);
  }
  // The picture goes to the device while the JSON goes to standard output, so one run shows that
  // the two do not disturb each other.
  const ChartRun toNull = RunChartBytes(Args({"--png", Path("null"), "--json"}));
  EXPECT_EQ(toNull.exitCode, 0) << toNull.err.toStdString();
  EXPECT_TRUE(toNull.out.startsWith("{"));

  // A write to this device fails with "no space left", which gives a reliable write error without
  // filling a disk.
  const ChartRun toFull = RunChartBytes(Args({"--svg", Path("full")}));
  EXPECT_EQ(toFull.exitCode, 3);
  EXPECT_EQ(toFull.err.toStdString(),
            "oscivant-chart: cannot write '" + Path("full") + "': No space left on device\n");
  EXPECT_EQ(toFull.out.toStdString(), "") << "no report after a failed write";

  // The name minor is both this loop's variable and a macro from sys/sysmacros.h. The macro is
  // expanded where a parenthesis follows, so minor(st.st_rdev) and plain minor can stand side by
  // side below.
  for (const auto& [name, minor] : {std::pair{"null", 3u}, std::pair{"full", 7u}}) {
    SCOPED_TRACE(name);
    const struct stat st = Lstat(name);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(major(st.st_rdev), 1u);
    EXPECT_EQ(minor(st.st_rdev), minor);
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"full", "null"})) << "no temporary file left";
}

// The run finishes before the test reads anything, so the order matters: open the reading end,
// enlarge the pipe, run, then drain it.
TEST_F(ChartCliTargets, FifoWithAReaderReceivesTheBytesAndStaysAFifo) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0) << std::strerror(errno);
  // Opened before the run, so the writer finds its reader; the pipe holds
  // the whole picture until it is read after the run.
  const int reader = open(Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0) << std::strerror(errno);
  // Asks for 1 MiB. Nobody reads during the run, so a picture larger than the pipe's capacity
  // would block the writer and the test with it.
  fcntl(reader, F_SETPIPE_SZ, 1 << 20);

  const ChartRun run = RunChartBytes(Args({"--png", Path("pipe")}));
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  QByteArray received;
  char buffer[4096];
  // Reads until 0, which means that the pipe is empty and the writer has closed its end, or until
  // an error. A short or broken result then shows in the comparison with the reference.
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
  close(reader);

  EXPECT_EQ(received, ReferencePng());
  EXPECT_TRUE(S_ISFIFO(Lstat("pipe").st_mode));
  EXPECT_EQ(Entries(), std::set<std::string>{"pipe"});
}

// When a picture takes standard output the text report has to move away, or it would corrupt the
// image. The same bytes must arrive whether the output is named "-" or by a path that leads to the
// same descriptor.
TEST_F(ChartCliTargets, DashIsStandardOutputWithNothingElseOnIt) {
  const ChartRun png = RunChartBytes(Args({"--png", "-"}));
  EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
  EXPECT_EQ(png.out, ReferencePng()) << "exactly the PNG, nothing before or after it";
  EXPECT_EQ(QImage::fromData(png.out, "PNG").size(), QSize(800, 350));
  // The text report moves to standard error.
  EXPECT_EQ(png.err.toStdString(),
            "Biorhythm chart from March to Mai 2025: Your cycles.\n"
            "Physical: 99%\nIntellectual: 100%\nEmotional: 99%\nAverage: 99%\n");

  // A pipe named through /dev/stdout is written in place too.
  for (const char* name : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    const ChartRun piped = RunChartBytes(Args({"--png", name}), StandardOutputTo::Pipe);
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out, png.out);
  }

  // Two outputs are fine as long as one at most goes to standard output; here the PNG goes to a
  // file.
  const ChartRun svg = RunChartBytes(Args({"--svg=-", "--png", Path("chart.png")}));
  EXPECT_EQ(svg.exitCode, 0) << svg.err.toStdString();
  EXPECT_TRUE(svg.out.startsWith("<?xml")) << svg.out.left(40).toStdString();
  // Trimmed first, so that a final newline after the closing tag is allowed.
  EXPECT_TRUE(svg.out.trimmed().endsWith("</svg>"));
  EXPECT_TRUE(Read("chart.png").startsWith(kPngSignature));
}

// The message names the options in the fixed order --png, --svg, --json, whatever their order on
// the command line: "--json --svg -" is still reported as "--svg and --json".
TEST_F(ChartCliTargets, TwoOutputsForStandardOutputAreAUsageError) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--png", "-", "--svg", "-"}, "--png and --svg both write to standard output"},
      {{"--png", "-", "--json"}, "--png and --json both write to standard output"},
      {{"--json", "--svg", "-"}, "--svg and --json both write to standard output"},
      // Standard output under another name is standard output too.
      {{"--png", "/dev/stdout", "--json"}, "--png and --json both write to standard output"},
      {{"--svg", "-", "--png", "/dev/fd/1"}, "--png and --svg both write to standard output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const ChartRun run = RunChartBytes(Args(c.args));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.toStdString(), std::string("oscivant-chart: ") + c.reason +
                                         "\nRun 'oscivant-chart --help' to see the options.\n");
    EXPECT_EQ(run.out.toStdString(), "");
  }
}

// Writing both pictures to one file would leave just one of them, so the clash has to be found
// before anything is written. The paths differ as text in each case, and comparing the strings is
// not enough.
TEST_F(ChartCliTargets, SameFileUnderTwoNamesIsRefusedWithNothingWritten) {
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
  ASSERT_TRUE(Write("old.png", "previous"));
  ASSERT_EQ(symlink("old.png", Path("link.png").c_str()), 0);
  // The target does not exist yet, but writing through the link would create new.png, so it
  // clashes with that name all the same.
  ASSERT_EQ(symlink("new.png", Path("dangling.png").c_str()), 0);
  // A hard link is a second name with equal rights, so resolving paths cannot reveal it; both
  // names have to be recognised as one existing file.
  ASSERT_EQ(link(Path("old.png").c_str(), Path("hard.png").c_str()), 0);
  // Taken once after the setup. Each refused run must leave exactly these entries, which also
  // shows that new.png was never created.
  const std::set<std::string> before = Entries();
  const struct {
    const char* name;
    std::string png, svg;
  } cases[] = {
      {"new file, two spellings", Path("new.png"), Path("./new.png")},
      {"new file through a folder and back", Path("sub/../new.png"), Path("new.png")},
      {"existing file, two spellings", Path("old.png"), Path("sub/../old.png")},
      {"symlink", Path("link.png"), Path("old.png")},
      {"symlink to a file not yet there", Path("new.png"), Path("dangling.png")},
      {"hard link", Path("hard.png"), Path("old.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChartBytes(Args({"--png", c.png, "--svg", c.svg}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.toStdString(),
              "oscivant-chart: --png and --svg name the same file\n"
              "Run 'oscivant-chart --help' to see the options.\n");
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(Read("old.png"), QByteArray("previous"));
  }
}

// Replacing a file through a temporary one could lose its permissions or put a regular file where
// a symlink was. The picture is therefore written once by its own name and once through the link.
TEST_F(ChartCliTargets, RewrittenFileKeepsItsModeAndSymlinkStays) {
  ASSERT_TRUE(Write("chart.png", "previous"));
  ASSERT_EQ(chmod(Path("chart.png").c_str(), 0600), 0);
  ASSERT_EQ(symlink("chart.png", Path("latest.png").c_str()), 0);
  for (const char* name : {"chart.png", "latest.png"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(RunChartBytes(Args({"--png", Path(name)})).exitCode, 0);
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    EXPECT_EQ(Lstat("chart.png").st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISLNK(Lstat("latest.png").st_mode)) << "the link is followed, not replaced";
    EXPECT_TRUE(Read("chart.png").startsWith(kPngSignature));
    EXPECT_EQ(Entries(), (std::set<std::string>{"chart.png", "latest.png"}));
  }

  // A file its permissions keep from us is not replaced either (root may
  // write any file, so this part needs another user).
  if (geteuid() != 0) {
    ASSERT_TRUE(Write("locked.png", "previous"));
    // The folder itself stays writable, so a rename could still replace this file. The test
    // requires the file's own missing write permission to be respected.
    ASSERT_EQ(chmod(Path("locked.png").c_str(), 0444), 0);
    const ChartRun locked = RunChartBytes(Args({"--png", Path("locked.png")}));
    EXPECT_EQ(locked.exitCode, 3);
    EXPECT_EQ(locked.err.toStdString(),
              "oscivant-chart: cannot write '" + Path("locked.png") + "': Permission denied\n");
    EXPECT_EQ(Read("locked.png"), QByteArray("previous"));
    ASSERT_EQ(unlink(Path("locked.png").c_str()), 0);
  }

  // A new file gets what the umask allows, not the temporary file's 0600.
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(RunChartBytes(Args({"--svg", Path("new.svg")})).exitCode, 0);
  EXPECT_EQ(Lstat("new.svg").st_mode & 07777, 0666u & ~mask);
}

TEST_F(ChartCliTargets, NameThatIsNotUtf8IsKeptByteForByte) {
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text. In the literal each hex escape is ended
  // by the next backslash, the "-" or the ".", none of which is a hex digit.
  const std::string name = "chart-\xff\xfe-caf\xe9.png";
  const ChartRun run = RunChartBytes(Args({"--png", Path(name)}));
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(Entries(), std::set<std::string>{name});
  EXPECT_TRUE(Lstat(name).st_size > 0);

  // A message names such a file by its bytes, those that are no UTF-8
  // escaped, so that the terminal gets no broken character.
  const std::string missing = Path("no-\xff/chart.png");
  const ChartRun failed = RunChartBytes(Args({"--png", missing}));
  EXPECT_EQ(failed.exitCode, 3);
  // The doubled backslash makes this four plain characters, \xff, in the message, where the path
  // itself held a single byte.
  EXPECT_EQ(failed.err.toStdString(), "oscivant-chart: cannot write '" +
                                          Path("no-\\xff/chart.png") +
                                          "': No such file or directory\n");
}

// The PNG target is good and the SVG target is bad in each case. An empty standard output and
// unchanged entries show that the failure stopped the report and the good file as well.
TEST_F(ChartCliTargets, UnwritableOutputEndsWithThreeAndWritesNothing) {
  ASSERT_TRUE(Write("plain", "x"));
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  const struct {
    const char* name;
    std::string bad;
    const char* reason;
  } cases[] = {
      {"no such folder", Path("missing/chart.svg"), "No such file or directory"},
      {"a file where a folder should be", Path("plain/chart.svg"), "Not a directory"},
      {"a folder", Path("folder"), "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The good PNG is not written either: the outputs are all or nothing.
    const ChartRun run = RunChartBytes(Args({"--png", Path("ok.png"), "--svg", c.bad}));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err.toStdString(),
              "oscivant-chart: cannot write '" + c.bad + "': " + c.reason + "\n");
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_EQ(Entries(), (std::set<std::string>{"folder", "plain"}));
  }
}

// The message speaks of "standard output" and not of a path, and it must be the whole of standard
// error. In the case with the PNG on /dev/full this also means that the text report is not printed
// there after the failure.
TEST_F(ChartCliTargets, FullOrClosedStandardOutputEndsWithThree) {
  // Each run also asks for a file, which must not appear: it waits for the
  // outputs written in place.
  const std::string png = Path("chart.png"), svg = Path("chart.svg");
  const struct {
    const char* name;
    std::vector<std::string> extra;
    StandardOutputTo out;
    const char* reason;
  } cases[] = {
      {"text report on /dev/full",
       {"--png", png},
       StandardOutputTo::DevFull,
       "No space left on device"},
      {"JSON on /dev/full",
       {"--json", "--svg", svg},
       StandardOutputTo::DevFull,
       "No space left on device"},
      {"PNG on /dev/full",
       {"--png", "-", "--svg", svg},
       StandardOutputTo::DevFull,
       "No space left on device"},
      {"text report, output closed",
       {"--png", png},
       StandardOutputTo::Closed,
       "Bad file descriptor"},
      {"SVG, output closed",
       {"--svg", "-", "--png", png},
       StandardOutputTo::Closed,
       "Bad file descriptor"},
      {"help on /dev/full", {"--help"}, StandardOutputTo::DevFull, "No space left on device"},
      {"version, output closed", {"-V"}, StandardOutputTo::Closed, "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The dates are passed with --help and -V too, which does no harm because those two options
    // win over the rest.
    const ChartRun run = RunChartBytes(Args(c.extra), c.out);
    // The signal is shown on failure, since a run ended by SIGPIPE or a crash would otherwise give
    // a puzzling exit code.
    EXPECT_EQ(run.exitCode, 3) << "signal " << run.signal;
    EXPECT_EQ(run.err.toStdString(),
              "oscivant-chart: cannot write standard output: " + std::string(c.reason) + "\n");
    EXPECT_EQ(Entries(), std::set<std::string>{});
  }
}

TEST_F(ChartCliTargets, AReaderThatWentAwayEndsTheProgramQuietlyBySigpipe) {
  // As `| head` does once it has its lines: no message, the status of
  // SIGPIPE, and no file of the run written or left half-made.
  ASSERT_TRUE(Write("list.csv", "Ann,01/01/2000\nBen,24/01/2000\n"));
  const std::string png = Path("chart.png"), svg = Path("chart.svg");
  // The lists are complete command lines because the --critical, --batch and --help runs do not
  // take the common pair of dates.
  const std::vector<std::string> cases[] = {
      Args({"--png", png}),
      Args({"--png", "-", "--svg", svg}),
      Args({"--json"}),
      {"--critical", "--you", "12/05/1990", "--today", "2025-03-15", "--ics", Path("days.ics")},
      {"--critical", "--you", "12/05/1990", "--today", "2025-03-15", "--csv"},
      {"--batch", Path("list.csv"), "--today", "2025-03-15"},
      {"--help"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.front() + " " + args.back());
    const ChartRun run = RunChartBytes(args, StandardOutputTo::PipeWithoutReader);
    // Checks that the program was ended by the signal itself and did not exit with a status of its
    // own.
    EXPECT_EQ(run.signal, SIGPIPE) << "exit " << run.exitCode;
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_EQ(Entries(), std::set<std::string>{"list.csv"});
  }
}

// Opening a FIFO for writing waits until a reader opens it, which gives a dependable moment at
// which the SVG is finished but not yet in place. Its earlier content must survive and the
// temporary file must go.
TEST_F(ChartCliTargets, InterruptedWhileWaitingLeavesNoTemporaryFile) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0) << std::strerror(errno);
  ASSERT_TRUE(Write("chart.svg", "previous"));
  // The SVG is complete in its temporary file while the FIFO waits for a
  // reader that never comes; then the user gives up.
  bool sawTemporary = false;
  // The callback gets the process id while the command is still running and acts as the user who
  // interrupts it.
  const ChartRun run = RunChartBytes(Args({"--svg", Path("chart.svg"), "--png", Path("pipe")}),
                                     StandardOutputTo::Captured, [&](pid_t pid) {
                                       // Waits up to about 10 seconds, as 2000 rounds of 5 ms. The
                                       // pipe and the old SVG make two entries, so a third one is
                                       // the temporary file.
                                       for (int i = 0; i < 2000 && !sawTemporary; ++i) {
                                         sawTemporary = Entries().size() == 3;
                                         if (!sawTemporary) usleep(5000);
                                       }
                                       // Sent even if no temporary file was seen, so that the run
                                       // ends and the failure is reported instead of the test
                                       // hanging on the FIFO.
                                       kill(pid, SIGINT);
                                     });
  EXPECT_TRUE(sawTemporary) << "the run never got to waiting for the FIFO";
  EXPECT_EQ(run.signal, SIGINT) << "ends as an interrupted program does";
  EXPECT_EQ(Entries(), (std::set<std::string>{"chart.svg", "pipe"}));
  EXPECT_EQ(Read("chart.svg"), QByteArray("previous"));
  EXPECT_TRUE(S_ISFIFO(Lstat("pipe").st_mode));
}

// --output: what would go to standard output, into a file by the same rules
// as every other output.
TEST_F(ChartCliTargets, OutputNamesAFileForTheListsAndTheBatchDocuments) {
  // The third name contains a comma inside quotes, so the batch documents also have to cope with a
  // field that needs quoting.
  ASSERT_TRUE(Write("list.csv", "Ann,01/01/2000\nBen,24/01/2000\n\"Dan, Jr.\",15/01/2000\n"));
  const std::vector<std::string> critical{"--critical", "--you",   "12/05/1990", "--them",
                                          "13/05/1990", "--today", "2025-03-15"};
  // Does what Args does but for any base list. The list is taken by value, so critical stays as it
  // is for the later cases.
  const auto with = [](std::vector<std::string> args, std::vector<std::string> extra) {
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"the text list", critical},
      {"the CSV list", with(critical, {"--csv"})},
      {"the JSON list", with(critical, {"--json"})},
      {"the pairs", {"--batch", Path("list.csv"), "--today", "2025-03-15"}},
      {"the matrix", {"--batch", Path("list.csv"), "--matrix", "--today", "2025-03-15"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun printed = RunChartBytes(c.args);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    ASSERT_FALSE(printed.out.isEmpty());
    // Written anew in each round, so that the result of the previous case cannot pass for this
    // one.
    ASSERT_TRUE(Write("out.txt", "the earlier file"));
    const ChartRun written = RunChartBytes(with(c.args, {"--output", Path("out.txt")}));
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(written.out.toStdString(), "");
    EXPECT_EQ(written.err.toStdString(), "");
    EXPECT_EQ(Read("out.txt"), printed.out);
    // "-" is standard output, as for every output.
    EXPECT_EQ(RunChartBytes(with(c.args, {"--output", "-"})).out, printed.out);
    EXPECT_EQ(Entries(), (std::set<std::string>{"list.csv", "out.txt"}));
  }

  // With the calendar on standard output, the list still goes to its file.
  const ChartRun both =
      RunChartBytes(with(critical, {"--ics", "-", "--csv", "--output", Path("days.csv")}));
  EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
  EXPECT_TRUE(both.out.startsWith("BEGIN:VCALENDAR\r\n"));
  EXPECT_TRUE(Read("days.csv").startsWith("date,person,cycles,kind\n"));
  const ChartRun twice = RunChartBytes(with(critical, {"--ics", "-", "--output", "-"}));
  EXPECT_EQ(twice.exitCode, 2);
  // Compares the first line alone and leaves out the hint about --help that follows a usage error.
  EXPECT_EQ(twice.err.toStdString().substr(0, twice.err.toStdString().find('\n')),
            "oscivant-chart: --ics and --output both write to standard output");

  // A refused list or a failed write leaves the earlier file as it was.
  ASSERT_TRUE(Write("bad.csv", "Ann,01/01/2000\nBen,31/02/2000\n"));
  ASSERT_TRUE(Write("out.txt", "the earlier file"));
  // 31 February does not exist, so the list is refused with status 1. That keeps bad data apart
  // from a usage error, 2, and a failed write, 3.
  const ChartRun refused = RunChartBytes(
      {"--batch", Path("bad.csv"), "--output", Path("out.txt"), "--today", "2025-03-15"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(Read("out.txt"), QByteArray("the earlier file"));
  const ChartRun failed = RunChartBytes(
      {"--batch", Path("list.csv"), "--output", Path("no/such/out.csv"), "--today", "2025-03-15"});
  EXPECT_EQ(failed.exitCode, 3);
  EXPECT_EQ(failed.err.toStdString(), "oscivant-chart: cannot write '" + Path("no/such/out.csv") +
                                          "': No such file or directory\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"bad.csv", "days.csv", "list.csv", "out.txt"}));
}

// SIGKILL cannot be caught, so the program gets no chance to tidy up. The earlier file stays whole
// only if the rows go to another file first; the temporary one may remain, and the folder's
// entries are not compared here.
TEST_F(ChartCliTargets, AKilledBatchLeavesTheEarlierFileWhole) {
  // 1500 people: over a million rows, a run long enough to be killed mid-way.
  std::string list;
  // 1500 people make 1500 * 1499 / 2 = 1,124,250 pairs. Days stay between 1 and 28, so each date
  // exists in any month, and the longest line, such as "P1499,16/12/1999", fits the buffer.
  for (int i = 0; i < 1500; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "P%d,%02d/%02d/%d\n", i, 1 + i % 28, 1 + i % 12,
                  1950 + i % 50);
    list += line;
  }
  ASSERT_TRUE(Write("list.csv", QByteArray::fromStdString(list)));
  ASSERT_TRUE(Write("pairs.csv", "the earlier file"));
  bool sawPart = false;
  const ChartRun run = RunChartBytes(
      {"--batch", Path("list.csv"), "--output", Path("pairs.csv"), "--today", "2025-03-15"},
      StandardOutputTo::Captured, [&](pid_t pid) {
        // Killed once the new rows are on their way into the temporary file.
        for (int i = 0; i < 4000 && !sawPart; ++i) {
          for (const std::string& name : Entries()) {
            struct stat st {};
            // The temporary file is recognised by its name, the target's with a dot before and
            // after it. It can vanish between the listing and lstat, so a failed call just means
            // another round; the fixture's Lstat would record a test failure instead.
            if (name.starts_with(".pairs.csv.") && lstat(Path(name).c_str(), &st) == 0 &&
                st.st_size > 0)
              sawPart = true;
          }
          // A short pause of half a millisecond, so that the kill falls while rows are still being
          // written and not after the run has ended.
          if (!sawPart) usleep(500);
        }
        kill(pid, SIGKILL);
      });
  EXPECT_TRUE(sawPart) << "the run ended before it could be killed";
  EXPECT_EQ(run.signal, SIGKILL);
  EXPECT_EQ(Read("pairs.csv"), QByteArray("the earlier file"));
}

}  // namespace
}  // namespace oscivant::tests
