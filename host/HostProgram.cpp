#include "host/HostProgram.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/CommandInput.h"
#include "host/DesignerLibrary.h"
#include "host/HostArguments.h"
#include "host/HostSession.h"
#include "host/LiveDatabaseFile.h"
#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImport.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/driver/UserDriver.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/version.h"

extern const char* const qdrhostSampleDesign;

namespace {
// How much of a file is read at a time.
constexpr std::size_t readChunk = 64 * 1024;

// Start-up failed; the text says why.
class StartFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses a file the host is to read that is a folder or that may not be read. The permission bits
// count as well as access(), so a file nobody may read is refused for a privileged user too.
void requireReadable(const std::string& path, const std::string& what) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    throw StartFailure("cannot read " + what + path + ": " + std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw StartFailure("cannot read " + what + path + ": it is a folder");
  if (::access(path.c_str(), R_OK) != 0 || (status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)
    throw StartFailure("cannot read " + what + path + ": " + std::strerror(EACCES));
}

std::string readFile(const std::string& path) {
  requireReadable(path, "");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw StartFailure("cannot read " + path);
  // Read straight into the text, sized for a file at once: a description may be large, and a copy
  // of it would double what the import holds.
  std::string text;
  std::error_code unknown;
  if (auto size = std::filesystem::file_size(path, unknown); !unknown) text.reserve(size);
  std::vector<char> chunk(readChunk);
  while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0)
    text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  if (file.bad()) throw StartFailure("cannot read " + path);
  return text;
}

// A repository is a file: a folder, a FIFO or a device named as one is refused before anything opens
// it (opening a FIFO would wait for a writer for ever).
void requireRepositoryFile(const std::string& path) {
  std::error_code failed;
  std::filesystem::file_status status = std::filesystem::status(path, failed);
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
  const char* kind = std::filesystem::is_directory(status) ? "a folder"
                     : std::filesystem::is_fifo(status)    ? "a FIFO"
                     : std::filesystem::is_block_file(status) || std::filesystem::is_character_file(status)
                         ? "a device"
                         : "no regular file";
  throw StartFailure("cannot open the repository " + path + ": it is " + kind + ", not a repository file");
}

// A repository file this run made, and its journal, when what was to go into it was refused.
void removeMadeRepository(const std::string& path) {
  YvRepository::resetCurrent();
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path + "-journal", ignored);
}

// The error line of a refused description: its name, the line and the reason, which may quote any of
// the description's texts, shown on one line.
std::string refusedLine(const std::string& name, const DesignError& refused) {
  return name + ":" + std::to_string(refused.line()) + ": " + DesignText::printable(refused.reason());
}

// "1 table", "14 tables".
std::string counted(std::size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// "2 systems, 4 tables"; the databases and table spaces where the description holds any, as it may
// add only those to a system the repository holds.
std::string importedCounts(const DesignImport& design) {
  std::string text = counted(design.systemCount(), "system") + ", ";
  if (design.databaseCount() != 0) text += counted(design.databaseCount(), "database") + ", ";
  if (design.tablespaceCount() != 0) text += counted(design.tablespaceCount(), "table space") + ", ";
  return text + counted(design.tableCount(), "table");
}

DesignImport parseDesign(const std::string& name, std::string text) {
  try {
    return DesignImport(std::move(text));
  } catch (const DesignError& refused) {
    throw StartFailure(refusedLine(name, refused));
  }
}

void importDesign(const std::string& name, const DesignImport& design) {
  try {
    design.intoCurrentRepository();
  } catch (const DesignError& refused) {
    throw StartFailure(refusedLine(name, refused));
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    throw StartFailure(name + ": the repository refused the design: " + owned->getText().str());
  }
}

void loadLiveDatabases(const std::string& name, const std::string& text) {
  try {
    LiveDatabaseFile::load(text);
  } catch (const DesignError& refused) {
    throw StartFailure(refusedLine(name, refused));
  }
}

std::unique_ptr<YvRepository> openRepository(const std::string& path) {
  try {
    return YvRepository::openFile(path);
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    throw StartFailure("cannot open the repository " + path + ": " + owned->getText().str());
  }
}
}  // namespace

std::string HostProgram::sampleRepositoryPath() {
  std::filesystem::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute()) {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::string();
  }
  return (base / "qdrhost" / "sample-repository.qdr").string();
}

int HostProgram::main(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
  HostArguments arguments;
  try {
    arguments = HostArguments::parse(argc, argv);
  } catch (const HostArguments::Refused& refused) {
    errors << "qdrhost: " << DesignText::printable(refused.what()) << "\n" << HostArguments::usage();
    return badStart;
  }
  if (arguments.help) {
    out << HostArguments::usage();
    return 0;
  }
  if (arguments.version) {
    out << "qdrhost " << QDRUM_VERSION << "\n";
    return 0;
  }

  try {
    // Everything that can refuse the start is checked before the repository is touched, but for the
    // tables of a description, which are checked as they are imported.
    if (!arguments.repository.empty()) requireRepositoryFile(arguments.repository);
    std::optional<DesignImport> design;
    if (!arguments.design.empty()) design.emplace(parseDesign(arguments.design, readFile(arguments.design)));
    std::optional<std::string> liveDatabases;
    if (!arguments.liveDatabases.empty()) liveDatabases = readFile(arguments.liveDatabases);
    if (!arguments.script.empty()) requireReadable(arguments.script, "the script ");
    std::unique_ptr<CommandInput> input = arguments.script.empty() ? CommandInput::fromStandardInput()
                                                                   : CommandInput::fromFile(arguments.script);

    std::string path = arguments.repository;
    bool sample = path.empty();
    if (sample) {
      path = sampleRepositoryPath();
      if (path.empty())
        throw StartFailure("no data directory: set HOME or XDG_DATA_HOME, or name a --repository");
      std::error_code failed;
      std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
      if (failed) throw StartFailure("cannot make the data directory for " + path + ": " + failed.message());
    }
    bool fresh = !std::filesystem::exists(path);

    UserDriver driver;
    // Catalogued once the driver has put the platform back as it starts.
    if (liveDatabases) loadLiveDatabases(arguments.liveDatabases, *liveDatabases);
    DesignerLibrary library(DesignerLibrary::defaultPath());
    YvRepository::setCurrent(openRepository(path));
    if (GvString note = YvRepository::current().openingNote(); !note.isEmpty())
      errors << "qdrhost: " << note << "\n";
    if (sample && fresh) {
      try {
        importDesign("the sample design", parseDesign("the sample design", qdrhostSampleDesign));
      } catch (const StartFailure&) {
        // A sample repository that could not be made whole is not left behind.
        removeMadeRepository(path);
        throw;
      }
    }
    if (design) {
      try {
        importDesign(arguments.design, *design);
      } catch (const StartFailure&) {
        // Nor is a file made for a design that was refused.
        if (fresh) removeMadeRepository(path);
        throw;
      }
      // Told apart from the commands' output, which may be a description of its own.
      errors << "qdrhost: imported " << importedCounts(*design) << " from " << arguments.design << "\n";
    }

    if (input->isInteractive()) out << "qdrhost: repository " << path << "; help lists the commands\n";
    int status = 0;
    {
      HostSession session(*input, out, errors, driver, library);
      status = session.run();
    }
    out.flush();
    library.close();
    YvRepository::resetCurrent();
    return status;
  } catch (const StartFailure& failure) {
    errors << "qdrhost: " << DesignText::printable(failure.what()) << "\n";
  } catch (const GvException& failure) {
    errors << "qdrhost: " << DesignText::printable(failure.what()) << "\n";
  } catch (const std::runtime_error& failure) {
    errors << "qdrhost: " << DesignText::printable(failure.what()) << "\n";
  }
  return badStart;
}
