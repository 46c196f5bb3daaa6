// Writing the outputs without harming what they are pointed at.
//
// A name is bytes, exactly as given on the command line (it need not be
// UTF-8). "-" is standard output. A symlink is followed; what it ends at is
// treated by these rules:
//  - a regular file, or a name that does not exist yet, is written whole or
//    not at all: into a temporary file beside it, renamed over it at the end;
//    an existing file keeps its permissions (and owner, where allowed);
//  - a character or block device, a FIFO or a socket is written in place and
//    never replaced or removed;
//  - a directory is refused.
// Temporary files are removed on any failure, and also when SIGINT, SIGTERM,
// SIGHUP or SIGQUIT ends the run while they exist.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_name.h"
#include "output/write_failure.h"

namespace oscivant::output {

struct OutputData {
  std::string name;  // file name bytes, or "-"
  std::string data;
};

// Writes every output, in order. Regular files are all written to their
// temporary files first, so a failure leaves every one of them as it was;
// they are renamed into place only after the in-place outputs (devices,
// standard output) succeeded. Returns the one-line reason of the first
// failure, naming the file and the system's reason, e.g.
// "cannot write 'out/chart.png': No such file or directory".
WriteFailureIfAny WriteOutputFiles(const std::vector<OutputData>& outputs);

// Writes the outputs and a report beside them. Standard output holds one
// thing only: with a file bound for it, the text report goes to err instead
// and a machine report (JSON, CSV) must not be given (a usage error the
// caller checks first, see SameOutputTwice). Returns the reason of the
// first failure.
WriteFailureIfAny WriteOutputsAndReport(std::vector<OutputData> outputs,
                                        const std::optional<std::string>& machineReport,
                                        const std::string& textReport, std::ostream& err);

// One output alone, by the same rules.
WriteFailureIfAny WriteOutputFile(const std::string& name, const std::string& data);

// One output made as it is written, too large to hold whole: produce writes
// it to the stream and returns whether it is complete. A regular file gets
// it through a temporary file beside it, renamed into place only when it is
// complete and on the disk, so that a failure or a killed run leaves the
// old file or none; a device, FIFO or standard output gets it as it comes.
WriteFailureIfAny WriteOutputStream(const std::string& name,
                                    const std::function<bool(std::ostream&)>& produce);

// Names one file under two names: standard output twice (see
// WritesToStandardOutput), or two names of one file (the
// device and inode of an existing file, the canonical path of a new one, so
// "a.png", "./a.png", a symlink and a hard link all count). Returns the
// usage-error reason for the first such pair, e.g.
// "--png and --svg name the same file".
std::optional<std::string> SameOutputTwice(const std::vector<OutputName>& outputs);

// "-", or a name of the file standard output already is (/dev/stdout, or
// the file the shell redirected it to): nothing else may go there.
bool WritesToStandardOutput(const std::string& name);

// A program started with standard input, output or error closed would hand
// that descriptor to the next file it opens, and an output could land on it.
// Occupies each closed one with a read-only /dev/null, so that writing to a
// closed standard output fails instead. Call first thing in main.
void OccupyClosedStandardStreams();

}  // namespace oscivant::output
