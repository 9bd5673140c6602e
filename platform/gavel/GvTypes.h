#pragma once
// Small types of the class library.

using GvBoolean = bool;

// A handle of one of the system's pointers (the icons a row or a frame can show).
class GvSystemPointerHandle {
 public:
  explicit GvSystemPointerHandle(unsigned long handle = 0) : handle_(handle) {}
  unsigned long asUnsigned() const { return handle_; }

 private:
  unsigned long handle_;
};

// The identifier of a resource of the user resource library: a text, an icon.
class GvResourceId {
 public:
  explicit GvResourceId(unsigned long id) : id_(id) {}
  unsigned long id() const { return id_; }

 private:
  unsigned long id_;
};
