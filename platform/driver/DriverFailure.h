#pragma once
// What the driver throws when the designers did something the script did not expect: an unexpected
// message box, a modal window nobody scripted, input to a control that takes none. It is not a
// platform exception, so no event dispatch swallows it.

#include <stdexcept>
#include <string>

class DriverFailure : public std::logic_error {
 public:
  explicit DriverFailure(const std::string& what) : std::logic_error(what) {}
};
