#pragma once
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ot::test {

// A throwaway PostgreSQL cluster in a temporary folder, started with initdb and pg_ctl and
// removed again when it goes. PostgreSQL refuses to run as root, so as root it runs as the
// postgres user, who owns the folder. `address` is empty when no cluster could start.
class PostgresCluster {
 public:
  PostgresCluster() {
    const std::string bin = "/usr/lib/postgresql/15/bin/";
    if (!std::filesystem::exists(bin + "initdb")) return;
    char pattern[] = "/tmp/overtake-pg-XXXXXX";
    if (!mkdtemp(pattern)) return;
    dir_ = pattern;
    std::string as;
    if (geteuid() == 0) {
      const passwd* user = getpwnam("postgres");
      if (!user || chown(dir_.c_str(), user->pw_uid, user->pw_gid) != 0) return;
      as = "runuser -u postgres -- ";
    }
    int port = freePort();
    ctl_ = as + bin + "pg_ctl -D " + dir_ + "/data -s ";
    std::string init = as + bin + "initdb -D " + dir_ + "/data -A trust -U overtake >/dev/null 2>&1";
    std::string start = ctl_ + "-w -t 60 -l " + dir_ + "/log -o \"-k " + dir_ + " -p " + std::to_string(port) +
                        " -c listen_addresses=127.0.0.1 -c fsync=off\" start >/dev/null 2>&1";
    if (std::system(init.c_str()) != 0 || std::system(start.c_str()) != 0) return;
    started_ = true;
    address = "postgresql://overtake@127.0.0.1:" + std::to_string(port) + "/postgres";
  }
  ~PostgresCluster() {
    if (started_) (void)std::system((ctl_ + "-m immediate stop >/dev/null 2>&1").c_str());
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  std::string address;

 private:
  static int freePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&at), size) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&at), &size) == 0)
      port = ntohs(at.sin_port);
    close(s);
    return port;
  }

  std::string dir_, ctl_;
  bool started_ = false;
};

}  // namespace ot::test
