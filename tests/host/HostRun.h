#pragma once
// Runs the host program as a person at a shell does: with its arguments and a standard input, in a
// data directory of its own, reading back what it printed (each stream, and standard output followed by
// standard error) and its exit status. A run that has not ended after a time limit is killed and reported as
// hung.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFile.h"

extern char** environ;

struct HostRun {
  static constexpr int hung = -1;

  int status = hung;
  std::string out;
  std::string errors;
  std::string output;  // out, then errors

  explicit HostRun(const std::vector<std::string>& arguments, const std::string& input = "") {
    TempFile in, out, errors, dataHome;
    in.write(input);
    std::vector<std::string> words{QDRHOST_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The sample repository, should the host look for it, lies in a data directory of the run's own.
    std::string dataVariable = "XDG_DATA_HOME=" + dataHome.path();
    std::vector<char*> envp{dataVariable.data()};
    for (char** variable = environ; *variable; ++variable)
      if (std::string(*variable).rfind("XDG_DATA_HOME=", 0) != 0) envp.push_back(*variable);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, errors.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return;
    int waitStatus = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &waitStatus, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &waitStatus, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : hung;
    this->out = out.contents();
    this->errors = errors.contents();
    output = this->out + this->errors;
  }
};
