#pragma once
// The state that the platform's stand-ins keep between calls (journals of boxes, help, searches and
// stores, scripted answers, caches) and that must not pass from one test to the next. Each stand-in
// registers how to put its state back as the process starts, with a static Registration next to that
// state; the driver runs every registered reset between tests, so no stand-in depends on a list kept
// by hand.

class GvReset {
 public:
  using Function = void (*)();

  class Registration {
   public:
    explicit Registration(Function reset);
    // Taken off again: a library that unloads, a test's own stand-in.
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    void run() const { reset_(); }

   private:
    Function reset_;
  };

  // Runs every registered reset, the last registered first: the statics of a layer are built before
  // those of the layers above it, whose state may hold on to theirs.
  static void runAll();
};
