#pragma once
// The text and message catalogues: one "KEY = TEXT" a line, '#' starts a comment line, "\n" in a text is
// a newline. A text's id may be followed by the name the code knows it by ("42669 newName = NEWTABLE"),
// which the look-up passes over. Each library compiles its catalogue files in and makes them known here;
// the look-ups read every catalogue known at the time, the platform's own first.

#include <string>

#include "qdrum/gavel/GvString.h"

class GvCatalogue {
 public:
  enum class Kind { texts, messages };
  // One catalogue file compiled into a library. A library's files form an array ended by an entry
  // whose content is null.
  struct Source {
    Kind kind;
    const char* content;
  };

  // Keeps a library's catalogues known while the object lives: a static object of the library, so
  // they are known from its load to its unload.
  class Registration {
   public:
    explicit Registration(const Source* sources);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    const Source* sources_;
  };

  // The entry for `key` in the first known catalogue of that kind that has one; null when none has.
  static const GvString* find(Kind kind, const std::string& key);
};
