// The output writer in-process: all or nothing over several outputs, a
// socket written through a connection, and the same-file check.
#include "output/output_file.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "chart_run.h"
#include "output/descriptor_stream.h"

namespace oscivant::tests {
namespace {

using namespace output;

// Runs WriteOutputFile, WriteOutputFiles and WriteOutputStream against real files, a listening
// socket, looping symlinks and devices, and SameOutputTwice on lists of options. The writers
// return an empty optional on success and otherwise the whole message, which the tests compare
// word for word. Where a write fails in the scratch folder, the tests also list its entries, since
// a leftover temporary file would show up there and not in the target's content.
class OutputFileTest : public ::testing::Test, protected tests::ScratchFolder {};

TEST_F(OutputFileTest, WritesEveryFileOrNone) {
  ASSERT_FALSE(WriteOutputFile(Path("a"), "old a").has_value());
  ASSERT_EQ(Entries(), std::set<std::string>{"a"});

  // The bad path comes last on purpose: a writer that finished its files one by one would already
  // have replaced a and created b by the time it failed.
  const auto failed =
      WriteOutputFiles({{Path("a"), "new a"}, {Path("b"), "new b"}, {Path("none/c"), "c"}});
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(*failed, "cannot write '" + Path("none/c") + "': No such file or directory");
  EXPECT_EQ(Entries(), std::set<std::string>{"a"}) << "no b, no temporary files";
  EXPECT_EQ(Read("a"), "old a");

  EXPECT_FALSE(WriteOutputFiles({{Path("a"), "new a"}, {Path("b"), "new b"}}).has_value());
  EXPECT_EQ(Read("a"), "new a");
  EXPECT_EQ(Read("b"), "new b");
  EXPECT_EQ(Entries(), (std::set<std::string>{"a", "b"}));
  // Nothing at all is a file too.
  EXPECT_FALSE(WriteOutputFile(Path("a"), std::string()).has_value());
  EXPECT_EQ(Read("a"), "");
}

TEST_F(OutputFileTest, SocketIsWrittenThroughAConnectionAndStays) {
  const std::string path = Path("sock");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, because the copy below takes size() + 1 bytes to include the terminating zero.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Listening starts before the thread and the write, so a connection made before the server
  // reaches accept waits in the queue instead of being refused.
  ASSERT_EQ(listen(listener, 1), 0);
  QByteArray received;
  std::thread server([&] {
    // Bounded, so that a writer that never connects fails the test instead of hanging it.
    pollfd waiting{listener, POLLIN, 0};
    if (poll(&waiting, 1, 10000) != 1) return;
    const int peer = accept(listener, nullptr, nullptr);
    char buffer[256];
    // read returns 0 once the writer closes its end, which ends the loop; a failed accept leaves
    // peer at -1 and skips it.
    for (ssize_t n; peer >= 0 && (n = read(peer, buffer, sizeof buffer)) > 0;)
      received.append(buffer, n);
    if (peer >= 0) close(peer);
  });
  const auto error = WriteOutputFile(path, "chart bytes");
  // The join must come before received is read, as the thread appends to it without a lock, and
  // before the listener is closed, as the thread may still be polling it.
  server.join();
  close(listener);
  // The streamed operand is evaluated only when the expectation fails, so *error is never taken
  // from an empty optional.
  EXPECT_FALSE(error.has_value()) << *error;
  EXPECT_EQ(received, "chart bytes");
  struct stat st {};
  // lstat shows the entry itself: still a socket, not a regular file put in its place.
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
}

TEST_F(OutputFileTest, SymlinkLoopIsAWriteError) {
  // The target is stored as written and resolved relative to the link's own folder, so loop1 leads
  // to loop2 and back.
  ASSERT_EQ(symlink("loop2", Path("loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", Path("loop2").c_str()), 0);
  EXPECT_EQ(WriteOutputFile(Path("loop1"), "x"),
            "cannot write '" + Path("loop1") + "': Too many levels of symbolic links");
  EXPECT_EQ(Entries(), (std::set<std::string>{"loop1", "loop2"}));
}

TEST_F(OutputFileTest, SameOutputTwiceNamesTheOptions) {
  // Only a exists, so the cases compare ./a with a file that is there and ./b with one that is
  // not.
  ASSERT_FALSE(WriteOutputFile(Path("a"), "a").has_value());
  const struct {
    const char* name;
    std::vector<OutputName> outputs;
    std::optional<std::string> reason;
  } cases[] = {
      {"different files", {{"--png", Path("a")}, {"--svg", Path("b")}, {"--json", "-"}}, {}},
      {"the third repeats the first",
       {{"--png", Path("b")}, {"--svg", Path("a")}, {"--ics", Path("./b")}},
       "--png and --ics name the same file"},
      {"standard output twice",
       {{"--png", "-"}, {"--svg", Path("a")}, {"--json", "-"}},
       "--png and --json both write to standard output"},
      {"one option twice",
       {{"--pdf", Path("a")}, {"--pdf", Path("./a")}},
       "two outputs of --pdf name the same file"},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameOutputTwice(c.outputs), c.reason);
  }
}

// A document made while it is written replaces the file only when complete.
TEST_F(OutputFileTest, AStreamedDocumentReplacesTheFileOnlyWhenComplete) {
  ASSERT_TRUE(Write("doc", "old"));
  const auto chunks = [](int count, bool complete) {
    // Captured by value, since the returned producer outlives this call's parameters.
    return [count, complete](std::ostream& out) {
      for (int k = 0; k < count; ++k) out << std::string(1000, static_cast<char>('a' + k % 26));
      return complete;
    };
  };
  // The producer gives up half-way: an error, the old file, no temporary.
  const auto incomplete = WriteOutputStream(Path("doc"), chunks(300, false));
  ASSERT_TRUE(incomplete.has_value());
  // The producer's false brings no system error with it, and is reported as an input/output error.
  EXPECT_EQ(*incomplete, "cannot write '" + Path("doc") + "': Input/output error");
  EXPECT_EQ(Read("doc"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"doc"});

  EXPECT_FALSE(WriteOutputStream(Path("doc"), chunks(300, true)).has_value());
  const QByteArray written = Read("doc");
  ASSERT_EQ(written.size(), 300000);
  // The last chunk has k = 299, and 299 % 26 = 13, so it is a thousand times 'n'.
  EXPECT_EQ(written.mid(299000), QByteArray(1000, static_cast<char>('a' + 299 % 26)));
  EXPECT_EQ(Entries(), std::set<std::string>{"doc"});

  // A missing folder fails before anything is made; a device is written in
  // place, and a full one fails with its reason.
  EXPECT_EQ(*WriteOutputStream(Path("none/doc"), chunks(1, true)),
            "cannot write '" + Path("none/doc") + "': No such file or directory");
  EXPECT_FALSE(WriteOutputStream("/dev/null", chunks(300, true)).has_value());
  // The producer returns true here, so the failure can only come from writing to the device.
  const auto full = WriteOutputStream("/dev/full", chunks(300, true));
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(*full, "cannot write '/dev/full': No space left on device");
}

}  // namespace
}  // namespace oscivant::tests
