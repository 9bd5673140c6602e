/*
 * Gives a test a file path of its own, built from the process id and a counter, and reads or
 * writes the whole file there as raw bytes.
 */
#pragma once
// A path in the temporary directory that is removed again when the test ends.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFile {
 public:
  TempFile() {
    static int counter = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("qdrum-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".db"))
                .string();
    std::filesystem::remove(path_);
  }
  ~TempFile() {
    std::error_code ignored;
    // SQLite can leave these side files next to the database; a missing one or a failed removal is
    // ignored instead of throwing.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
      std::filesystem::remove(path_ + suffix, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }
  std::string contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

 private:
  std::string path_;
};
