#include "output/output_file.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

#include "i18n/translation.h"
#include "output/descriptor_stream.h"
#include "output/messages.h"

namespace oscivant::output {

namespace {

// What a name ends at once its symlinks are followed.
struct Target {
  std::string path;  // the final name; a symlink only when it leads to no regular file or folder
  bool exists = false;
  struct stat st {};
};

std::string DirName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the symlinks at the end of name (those inside it the system
// follows anyway), so that a symlink is never replaced, only what it points
// at. Returns 0 or an errno value.
int Resolve(const std::string& name, Target& target) {
  std::string path = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      target = Target{path, false, {}};
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = Target{path, true, st};
      return 0;
    }
    // The links of /dev/fd and /proc/PID/fd name a pipe or socket by a text
    // that is no path ("pipe:[1234]"); the system follows them on open.
    struct stat followed {};
    if (::stat(path.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode) &&
        !S_ISDIR(followed.st_mode)) {
      target = Target{path, true, followed};
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : DirName(path) + "/" + link;
  }
  return ELOOP;
}

WriteFailure Failure(const std::string& name, int error) {
  if (name == kStandardOutput)
    // Translators: %1 is the system's reason.
    return {FillPattern(Tr("oscivant-chart message", "cannot write standard output: %1"),
                        {std::strerror(error)}),
            error};
  // Translators: %1 is the file's name, in the language's quotes, %2 the
  // system's reason.
  return {FillPattern(Tr("oscivant-chart message", "cannot write '%1': %2"),
                      {ValueForMessage(name, PATH_MAX), std::strerror(error)}),
          error};
}

// Returns 0 or an errno value.
int WriteAll(int fd, const std::string& data) {
  return WriteToDescriptor(fd, data.data(), data.size());
}

int CloseChecked(int fd) {
  // Linux releases the descriptor even when close reports an error.
  return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The temporary files not yet renamed into place, for a signal that ends the
// run meanwhile (Ctrl-C while a FIFO waits for its reader, say): the handler
// removes them, then dies of the signal as it would have. A list the handler
// can walk at any moment: it changes only while the signals are blocked.
struct TemporaryNode {
  std::unique_ptr<char[]> path;
  TemporaryNode* next = nullptr;
};
TemporaryNode* volatile gTemporaries = nullptr;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RemoveTemporariesAndEnd(int signal) {
  for (TemporaryNode* node = gTemporaries; node; node = node->next) ::unlink(node->path.get());
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

class Temporaries {
 public:
  Temporaries() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      ::sigaction(kEndingSignals[i], &action, &previous_[i]);
      // A signal the caller ignores (nohup) stays ignored.
      if (previous_[i].sa_handler == SIG_IGN)
        ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  ~Temporaries() {
    RemoveAll();
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;

  // mkostemp on the template, the new file listed before a signal can come.
  int Create(std::string& templ) {
    const Blocked blocked;
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);  // created with mode 0600
    if (fd >= 0) {
      auto* node = new TemporaryNode{std::make_unique<char[]>(templ.size() + 1), gTemporaries};
      std::memcpy(node->path.get(), templ.c_str(), templ.size() + 1);
      gTemporaries = node;
    }
    return fd;
  }
  // Unlinks the file unless it was renamed, and drops it from the list.
  void Remove(const std::string& path, bool renamed) {
    const Blocked blocked;
    for (TemporaryNode* volatile* link = &gTemporaries; *link; link = &(*link)->next) {
      TemporaryNode* node = *link;
      if (path == node->path.get()) {
        if (!renamed) ::unlink(node->path.get());
        *link = node->next;
        delete node;
        return;
      }
    }
  }
  void RemoveAll() {
    const Blocked blocked;
    while (TemporaryNode* node = gTemporaries) {
      ::unlink(node->path.get());
      gTemporaries = node->next;
      delete node;
    }
  }

 private:
  struct Blocked {
    Blocked() {
      sigset_t set;
      sigemptyset(&set);
      for (int signal : kEndingSignals) sigaddset(&set, signal);
      ::sigprocmask(SIG_BLOCK, &set, &old);
    }
    ~Blocked() { ::sigprocmask(SIG_SETMASK, &old, nullptr); }
    sigset_t old;
  };
  struct sigaction previous_[std::size(kEndingSignals)]{};
};

// A regular file's contents, complete in a temporary file beside it.
struct Pending {
  std::string name;  // as given, for messages
  std::string temp;
  std::string final;
};

// Writes the data of an output to an open descriptor; 0 or an errno value.
using DataWriter = std::function<int(int fd)>;

// Writes data to a new temporary file in the final name's directory, with
// the permissions the final file is to have. Returns 0 or an errno value.
int WriteTemporary(Temporaries& temporaries, const Target& target, const DataWriter& data,
                   Pending& pending) {
  // The temporary name must stay within the system's limit for one name.
  std::string base = BaseName(target.path).substr(0, 200);
  std::string temp = DirName(target.path) + "/." + base + ".XXXXXX";
  const int fd = temporaries.Create(temp);
  if (fd < 0) return errno;
  int error = data(fd);
  if (error == 0 && target.exists) {
    // Owner first: changing it clears set-id bits that the mode then restores.
    // Only root may give a file away; otherwise the new file is the caller's.
    if (::fchown(fd, target.st.st_uid, target.st.st_gid) != 0) {
      // Best effort; a (void) cast does not quiet the fortified declaration.
      [[maybe_unused]] const int group_result =
          ::fchown(fd, static_cast<uid_t>(-1), target.st.st_gid);
    }
  }
  if (error == 0) {
    const mode_t mode = target.exists ? (target.st.st_mode & 07777) : NewFileMode();
    if (::fchmod(fd, mode) != 0) error = errno;
  }
  // A full disk may show only here, when the data reaches it.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  const int closed = CloseChecked(fd);
  if (error == 0) error = closed;
  if (error != 0) {
    temporaries.Remove(temp, false);
    return error;
  }
  pending.temp = std::move(temp);
  pending.final = target.path;
  return 0;
}

// A Unix socket is written to by connecting to it.
int WriteSocket(const std::string& path, const DataWriter& data) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return ENAMETOOLONG;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return errno;
  int error = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                  ? data(fd)
                  : errno;
  const int closed = CloseChecked(fd);
  return error != 0 ? error : closed;
}

// Devices and FIFOs: opened as they are, never truncated or replaced.
int WriteInPlace(const std::string& path, const DataWriter& data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int error = ::fstat(fd, &st) != 0 ? errno : 0;
  // Replaced by a regular file since it was looked at: writing into it in
  // place would leave it half old, half new.
  if (error == 0 && S_ISREG(st.st_mode)) error = EAGAIN;
  if (error == 0) error = data(fd);
  const int closed = CloseChecked(fd);
  return error != 0 ? error : closed;
}

// An output as its name and the writer of its data.
struct Source {
  const std::string& name;
  DataWriter write;
};

WriteFailureIfAny WriteSources(const std::vector<Source>& outputs) {
  enum class Kind { StandardOutput, Regular, Socket, InPlace };
  struct Planned {
    const Source* output;
    Kind kind;
    Target target;
  };
  std::vector<Planned> plan;
  for (const Source& out : outputs) {
    if (out.name == kStandardOutput) {
      plan.push_back({&out, Kind::StandardOutput, {}});
      continue;
    }
    Target target;
    if (const int error = Resolve(out.name, target)) return Failure(out.name, error);
    Kind kind = Kind::Regular;
    if (target.exists && !S_ISREG(target.st.st_mode)) {
      if (S_ISDIR(target.st.st_mode)) return Failure(out.name, EISDIR);
      kind = S_ISSOCK(target.st.st_mode) ? Kind::Socket : Kind::InPlace;
    }
    // Renaming over a file that its permissions keep from us would overrule
    // them; only a file we may write is replaced.
    if (kind == Kind::Regular && target.exists &&
        ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
      return Failure(out.name, errno);
    }
    plan.push_back({&out, kind, target});
  }

  // Whatever is left in it on the way out, by failure or signal, is removed.
  Temporaries temporaries;
  std::vector<Pending> pending;
  for (const Planned& p : plan) {
    if (p.kind != Kind::Regular) continue;
    Pending written{p.output->name, {}, {}};
    if (const int error = WriteTemporary(temporaries, p.target, p.output->write, written)) {
      return Failure(p.output->name, error);
    }
    pending.push_back(std::move(written));
  }

  for (const Planned& p : plan) {
    int error = 0;
    if (p.kind == Kind::StandardOutput) error = p.output->write(STDOUT_FILENO);
    if (p.kind == Kind::Socket) error = WriteSocket(p.target.path, p.output->write);
    if (p.kind == Kind::InPlace) error = WriteInPlace(p.target.path, p.output->write);
    if (error != 0) return Failure(p.output->name, error);
  }

  for (const Pending& p : pending) {
    if (::rename(p.temp.c_str(), p.final.c_str()) != 0) return Failure(p.name, errno);
    temporaries.Remove(p.temp, true);
  }
  return std::nullopt;
}

}  // namespace

WriteFailureIfAny WriteOutputFiles(const std::vector<OutputData>& outputs) {
  std::vector<Source> sources;
  sources.reserve(outputs.size());
  for (const OutputData& out : outputs)
    sources.push_back({out.name, [&out](int fd) { return WriteAll(fd, out.data); }});
  return WriteSources(sources);
}

WriteFailureIfAny WriteOutputFile(const std::string& name, const std::string& data) {
  return WriteOutputFiles({OutputData{name, data}});
}

WriteFailureIfAny WriteOutputStream(const std::string& name,
                                    const std::function<bool(std::ostream&)>& produce) {
  return WriteSources({{name, [&produce](int fd) {
                          DescriptorBuffer buffer(fd);
                          std::ostream out(&buffer);
                          const bool complete = produce(out);
                          out.flush();
                          if (buffer.Error() != 0) return buffer.Error();
                          return complete ? 0 : EIO;
                        }}});
}

namespace {

// What a name is, for telling two names of one file apart from two files.
struct Identity {
  bool standardOutput = false;  // "-", or the very file standard output is
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;  // canonical, for a name that does not exist yet

  bool operator==(const Identity& o) const {
    if (standardOutput && o.standardOutput) return true;
    if (exists != o.exists) return false;
    return exists ? device == o.device && inode == o.inode : path == o.path;
  }
};

Identity IdentityOf(const std::string& name) {
  Identity id;
  struct stat out {};
  const bool outOpen = ::fstat(STDOUT_FILENO, &out) == 0;
  if (name == kStandardOutput) {
    id.standardOutput = true;
    return id;
  }
  Target target;
  if (Resolve(name, target) == 0 && target.exists) {
    id.exists = true;
    id.device = target.st.st_dev;
    id.inode = target.st.st_ino;
    id.standardOutput = outOpen && out.st_dev == id.device && out.st_ino == id.inode;
    return id;
  }
  // A new file: its folder's canonical path and its own name. A folder that
  // cannot be resolved fails the write later; its spelling stands.
  const std::string path = target.path.empty() ? name : target.path;
  char* folder = ::realpath(DirName(path).c_str(), nullptr);
  id.path = (folder ? std::string(folder) : DirName(path)) + "/" + BaseName(path);
  std::free(folder);
  return id;
}

}  // namespace

bool WritesToStandardOutput(const std::string& name) { return IdentityOf(name).standardOutput; }

std::optional<std::string> SameOutputTwice(const std::vector<OutputName>& outputs) {
  std::vector<Identity> seen;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Identity id = IdentityOf(outputs[i].name);
    for (std::size_t j = 0; j < seen.size(); ++j) {
      if (seen[j] == id) {
        const std::string& a = outputs[j].option;
        const std::string& b = outputs[i].option;
        // Translators: %1 and %2 are options' names (--png, --svg).
        if (a == b)
          return FillPattern(
              id.standardOutput
                  ? Tr("oscivant-chart message", "two outputs of %1 both write to standard output")
                  : Tr("oscivant-chart message", "two outputs of %1 name the same file"),
              {a});
        return FillPattern(
            id.standardOutput
                ? Tr("oscivant-chart message", "%1 and %2 both write to standard output")
                : Tr("oscivant-chart message", "%1 and %2 name the same file"),
            {a, b});
      }
    }
    seen.push_back(id);
  }
  return std::nullopt;
}

WriteFailureIfAny WriteOutputsAndReport(std::vector<OutputData> outputs,
                                        const std::optional<std::string>& machineReport,
                                        const std::string& textReport, std::ostream& err) {
  const bool fileOnStandardOutput =
      std::any_of(outputs.begin(), outputs.end(),
                  [](const OutputData& o) { return WritesToStandardOutput(o.name); });
  if (machineReport) {
    outputs.push_back({kStandardOutput, *machineReport});
  } else if (!fileOnStandardOutput) {
    outputs.push_back({kStandardOutput, textReport});
  }
  if (auto error = WriteOutputFiles(outputs)) return error;
  if (fileOnStandardOutput && !machineReport) err << textReport << std::flush;
  return std::nullopt;
}

void OccupyClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open() takes the lowest free descriptor, which is this one.
      (void)::open("/dev/null", O_RDONLY);
    }
  }
}

}  // namespace oscivant::output
