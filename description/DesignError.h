#pragma once
// Why a design description was refused, and the line of the description it concerns.

#include <stdexcept>
#include <string>

class DesignError : public std::runtime_error {
 public:
  DesignError(int line, const std::string& reason)
      : std::runtime_error(reason), line_(line), reason_(reason) {}
  int line() const { return line_; }
  // The whole reason: it may quote the description's texts, NULs among them, where what() would end.
  const std::string& reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};
