#pragma once
// Why a design description was refused, and the line of the description it concerns.

#include <stdexcept>
#include <string>

class DesignError : public std::runtime_error {
 public:
  DesignError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int line() const { return line_; }
  std::string reason() const { return what(); }

 private:
  int line_;
};
