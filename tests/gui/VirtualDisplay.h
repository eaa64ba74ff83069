#pragma once
// A real X server of the test program's own (Xvfb) and, where a test asks for one, a window
// manager on it (openbox), each ending with the test program. The platform is chosen once per
// process, so a program that uses them uses them for all its tests.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace qev::test {

namespace detail {

// Runs argv[0] as a child that ends when the test program does; its output is dropped. The
// environment is the program's, with the pairs of env put in. -1 when it could not be started.
inline pid_t spawnQuiet(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Built before the fork: the child only calls what is safe there.
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) {
    const std::string name(*e, std::string(*e).find('=') + 1);
    bool replaced = false;
    for (const std::string& n : env) replaced = replaced || n.rfind(name, 0) == 0;
    if (!replaced) envp.push_back(*e);
  }
  envp.push_back(nullptr);
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (quiet >= 0) close(quiet);
  return pid;
}

}  // namespace detail

// Starts Xvfb with one screen of the given size ("1920x1080x24") on a display number it picks
// itself and answers ":N"; empty when it did not start.
inline std::string startVirtualDisplay(const std::string& screen = "1920x1080x24") {
  int ready[2];
  if (pipe(ready) != 0) return {};
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  const pid_t pid = detail::spawnQuiet(
      {"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"});
  close(ready[1]);
  // The server writes its display number once it takes connections.
  std::string number;
  pollfd p{ready[0], POLLIN, 0};
  char c = 0;
  while (pid > 0 && poll(&p, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  return number.empty() ? std::string() : ":" + number;
}

// Starts openbox on display and waits until it manages the screen (it runs its start-up
// command then); false when it is not installed or did not come up within ten seconds. It keeps
// the given rows of pixels at the top and at the bottom of the screen for itself, as a panel
// does, so that the work area is smaller than the screen. Its settings are its defaults and its
// files go to a folder of its own, never the user's.
inline bool startWindowManager(const std::string& display, int top = 0, int bottom = 0) {
  const std::string wm = "/usr/bin/openbox";
  if (access(wm.c_str(), X_OK) != 0) return false;
  char dir[] = "/tmp/qev-wm-XXXXXX";
  if (!mkdtemp(dir)) return false;
  const std::string home = dir, flag = home + "/managing", rc = home + "/rc.xml";
  {
    std::ofstream out(rc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
        << "  <margins><top>" << top << "</top><bottom>" << bottom << "</bottom><left>0</left><right>0</right>"
        << "</margins>\n</openbox_config>\n";
    if (!out) return false;
  }
  const pid_t pid = detail::spawnQuiet({wm, "--sm-disable", "--config-file", rc, "--startup", "/usr/bin/touch " + flag},
                                       {"DISPLAY=" + display, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                        "XDG_CACHE_HOME=" + home + "/cache", "XDG_DATA_HOME=" + home + "/data"});
  if (pid <= 0) return false;
  struct stat st {};
  for (int i = 0; i < 1000; ++i) {
    if (stat(flag.c_str(), &st) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace qev::test
