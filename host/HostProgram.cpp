#include "host/HostProgram.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "driver/UserDriver.h"
#include "gavel/GvException.h"
#include "host/CommandInput.h"
#include "host/DesignError.h"
#include "host/DesignImport.h"
#include "host/DesignerLibrary.h"
#include "host/HostArguments.h"
#include "host/HostSession.h"
#include "host/LiveDatabaseFile.h"
#include "repository/RKException.h"
#include "repository/YvRepository.h"

extern const char* const qdrhostSampleDesign;

namespace {
// Start-up failed; the text says why.
class StartFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw StartFailure("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

DesignImport parseDesign(const std::string& name, const std::string& text) {
  try {
    return DesignImport(text);
  } catch (const DesignError& refused) {
    throw StartFailure(name + ":" + std::to_string(refused.line()) + ": " + refused.reason());
  }
}

void importDesign(const std::string& name, const DesignImport& design) {
  try {
    design.intoCurrentRepository();
  } catch (const DesignError& refused) {
    throw StartFailure(name + ":" + std::to_string(refused.line()) + ": " + refused.reason());
  } catch (RKException* failure) {
    std::string text = failure->getText().str();
    delete failure;
    throw StartFailure(name + ": the repository refused the design: " + text);
  }
}

void loadLiveDatabases(const std::string& name, const std::string& text) {
  try {
    LiveDatabaseFile::load(text);
  } catch (const DesignError& refused) {
    throw StartFailure(name + ":" + std::to_string(refused.line()) + ": " + refused.reason());
  }
}

std::unique_ptr<YvRepository> openRepository(const std::string& path) {
  try {
    return YvRepository::openFile(path);
  } catch (RKException* failure) {
    std::string text = failure->getText().str();
    delete failure;
    throw StartFailure("cannot open the repository " + path + ": " + text);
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
    errors << "qdrhost: " << refused.what() << "\n" << HostArguments::usage();
    return badStart;
  }
  if (arguments.help) {
    out << HostArguments::usage();
    return 0;
  }

  try {
    // Everything that can refuse the start is checked before the repository is touched.
    std::optional<DesignImport> design;
    if (!arguments.design.empty()) design.emplace(parseDesign(arguments.design, readFile(arguments.design)));
    std::string liveDatabases =
        arguments.liveDatabases.empty() ? std::string() : readFile(arguments.liveDatabases);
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
    if (!liveDatabases.empty()) loadLiveDatabases(arguments.liveDatabases, liveDatabases);
    DesignerLibrary library(DesignerLibrary::defaultPath());
    YvRepository::setCurrent(openRepository(path));
    if (GvString note = YvRepository::current().openingNote(); !note.isEmpty())
      out << "qdrhost: " << note << "\n";
    if (sample && fresh) {
      try {
        importDesign("the sample design", parseDesign("the sample design", qdrhostSampleDesign));
      } catch (const StartFailure&) {
        // A sample repository that could not be made whole is not left behind.
        YvRepository::resetCurrent();
        std::filesystem::remove(path);
        throw;
      }
    }
    if (design) importDesign(arguments.design, *design);

    if (input->isInteractive()) out << "qdrhost: repository " << path << "; help lists the commands\n";
    int status = 0;
    {
      HostSession session(*input, out, driver, library, path);
      status = session.run();
    }
    out.flush();
    library.close();
    YvRepository::resetCurrent();
    return status;
  } catch (const StartFailure& failure) {
    errors << "qdrhost: " << failure.what() << "\n";
  } catch (const GvException& failure) {
    errors << "qdrhost: " << failure.what() << "\n";
  } catch (const std::runtime_error& failure) {
    errors << "qdrhost: " << failure.what() << "\n";
  }
  return badStart;
}
