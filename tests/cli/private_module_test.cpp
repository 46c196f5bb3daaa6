// The one loader of the private modules against real modules of this
// build, stand-ins of another build and files that are no module at all.
#include "i18n/private_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/print/print_entry.h"
#include "cli/chart_pictures.h"
#include "i18n/program_file.h"
#include "oscivant/version.h"

namespace oscivant::tests {
namespace {

namespace fs = std::filesystem;
using Kind = ModuleRefusal::Kind;

// Gives each test its own scratch folder, made before the test body and deleted with its contents
// after it, even when an assertion ends the body early.
class PrivateModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Tests within one process reuse the name, one after the other.
    folder_ = fs::temp_directory_path() / ("oscivant-module-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the bytes are there when the loader opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // A file that cannot be opened reads as an empty string, so callers must check the size before
  // they rely on the content.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

// Everything the loader must refuse, with the kind and reason it gives.
TEST_F(PrivateModuleTest, RefusesWhatIsNoModuleOfThisBuild) {
  const std::string drawing = Read(OSCIVANT_TEST_DRAWING_MODULE);
  // An unreadable module would make size() - 1 below wrap around. Above 4096 bytes, the half cut
  // also keeps at least 2048, enough to leave the header at the front intact.
  ASSERT_GT(drawing.size(), 4096u);
  struct Case {
    const char* what;
    std::string path;
    const char* entry;
    int revision;
    Kind kind;
    std::string reason;  // empty: any
  };
  // The Write calls run while the table is built, so each damaged file exists before the loop
  // starts. The foreign rows use whole modules: the last two ask the real drawing module for a
  // revision one too high and for the print module's entry.
  const std::vector<Case> cases{
      {"missing", (folder_ / "absent.so").string(), cli::kDrawingEntryName,
       cli::kDrawingInterfaceRevision, Kind::kMissing, "No such file or directory"},
      {"empty", Write("empty.so", ""), cli::kDrawingEntryName, cli::kDrawingInterfaceRevision,
       Kind::kDamaged, "not a shared object"},
      {"text", Write("text.so", "not a module\n"), cli::kDrawingEntryName,
       cli::kDrawingInterfaceRevision, Kind::kDamaged, "not a shared object"},
      {"a folder", folder_.string(), cli::kDrawingEntryName, cli::kDrawingInterfaceRevision,
       Kind::kDamaged, "not a shared object"},
      {"cut after the headers", Write("cut.so", drawing.substr(0, drawing.size() / 2)),
       cli::kDrawingEntryName, cli::kDrawingInterfaceRevision, Kind::kDamaged,
       "the file is cut short"},
      {"cut by one byte", Write("cut1.so", drawing.substr(0, drawing.size() - 1)),
       cli::kDrawingEntryName, cli::kDrawingInterfaceRevision, Kind::kDamaged,
       "the file is cut short"},
      {"another release", OSCIVANT_TEST_FOREIGN_MODULE, cli::kDrawingEntryName,
       cli::kDrawingInterfaceRevision, Kind::kForeign, ""},
      {"no entry at all", OSCIVANT_TEST_UNRELATED_MODULE, cli::kDrawingEntryName,
       cli::kDrawingInterfaceRevision, Kind::kForeign, ""},
      {"another interface revision", OSCIVANT_TEST_DRAWING_MODULE, cli::kDrawingEntryName,
       cli::kDrawingInterfaceRevision + 1, Kind::kForeign, ""},
      {"the other module's entry", OSCIVANT_TEST_DRAWING_MODULE, kPrintEntryName,
       kPrintInterfaceRevision, Kind::kForeign, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto loaded = LoadModuleEntry(c.path, c.entry, c.revision);
    // The pointer is null when the module loaded, and otherwise points into `loaded`. The ASSERT
    // stops the test before a null one is used, which also skips the remaining cases.
    const auto* refusal = std::get_if<ModuleRefusal>(&loaded);
    ASSERT_NE(refusal, nullptr) << "loaded";
    EXPECT_EQ(refusal->kind, c.kind);
    EXPECT_EQ(refusal->path, c.path);
    if (!c.reason.empty()) EXPECT_EQ(refusal->reason, c.reason);
    EXPECT_EQ(refusal->Detail(), c.path + ": " + refusal->reason);
    EXPECT_FALSE(refusal->reason.empty());
  }
}

// Both real modules load through the one rule and carry this build's stamp.
TEST_F(PrivateModuleTest, LoadsBothModulesOfThisBuild) {
  struct Case {
    const char* path;
    const char* entry;
    int revision;
  };
  for (const Case& c :
       {Case{OSCIVANT_TEST_DRAWING_MODULE, cli::kDrawingEntryName, cli::kDrawingInterfaceRevision},
        Case{OSCIVANT_TEST_PRINT_MODULE, kPrintEntryName, kPrintInterfaceRevision}}) {
    SCOPED_TRACE(c.path);
    const auto loaded = LoadModuleEntry(c.path, c.entry, c.revision);
    // The streamed message is evaluated only on failure, when the variant holds the refusal; on
    // success std::get would throw.
    ASSERT_TRUE(std::holds_alternative<const void*>(loaded))
        << std::get<ModuleRefusal>(loaded).Detail();
    // The entry comes back untyped. This cast relies on each module's entry starting with its
    // ModuleStamp, whatever follows it.
    const auto* stamp = static_cast<const ModuleStamp*>(std::get<const void*>(loaded));
    EXPECT_EQ(stamp->interfaceRevision, c.revision);
    EXPECT_STREQ(stamp->version, OSCIVANT_VERSION);
  }
}

// The place is the program's own folder and the one relative path the
// installation has, whatever the current folder.
TEST_F(PrivateModuleTest, ThePlaceIsFromTheProgramsOwnFolder) {
  // The current folder belongs to the whole process, so it is restored before the first assertion
  // that could return, and before TearDown deletes the folder the process would be standing in.
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  const auto path = PrivateModulePath("oscivant-print.so");
  fs::current_path(before);
  ASSERT_TRUE(std::holds_alternative<std::string>(path));
  // Normalising works on the text alone, resolving any ".." without the disk, so the module need
  // not exist at that place.
  const fs::path expected =
      (fs::path(*ProgramFile()).parent_path() / OSCIVANT_TEST_MODULE_FOLDER / "oscivant-print.so")
          .lexically_normal();
  EXPECT_EQ(std::get<std::string>(path), expected.string());
  EXPECT_TRUE(fs::path(std::get<std::string>(path)).is_absolute());
}

}  // namespace
}  // namespace oscivant::tests
