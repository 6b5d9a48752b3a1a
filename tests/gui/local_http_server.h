// A web server on 127.0.0.1 for the end-to-end tests: it answers every
// request with one fixed status and page, and counts the requests.
#ifndef PELLMARK_TESTS_GUI_LOCAL_HTTP_SERVER_H_
#define PELLMARK_TESTS_GUI_LOCAL_HTTP_SERVER_H_

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace pellmark_gui {

class LocalHttpServer {
 public:
  // `status` is the status line's code and text, e.g. "404 Not Found".
  LocalHttpServer(std::string status, std::string page)
      : status_(std::move(status)), page_(std::move(page)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // 0 when the server could not start.
  int port() const { return port_; }
  int requests() const { return requests_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      // The request ends with an empty line; its content does not matter.
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd reading{client, POLLIN, 0};
        if (poll(&reading, 1, 2000) <= 0) break;
        ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
      }
      ++requests_;
      std::string answer = "HTTP/1.1 " + status_ +
                           "\r\nContent-Type: text/html\r\nConnection: close\r\n"
                           "Content-Length: " +
                           std::to_string(page_.size()) + "\r\n\r\n" + page_;
      for (size_t sent = 0; sent < answer.size();) {
        ssize_t wrote = write(client, answer.data() + sent, answer.size() - sent);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
      }
      close(client);
    }
  }

  std::string status_;
  std::string page_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pellmark_gui

#endif  // PELLMARK_TESTS_GUI_LOCAL_HTTP_SERVER_H_
