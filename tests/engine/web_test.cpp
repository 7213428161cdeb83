/*
 * Sends web requests to a listening socket in the same process and checks what the callback
 * receives. Get starts a request, then alternates engine steps with non-blocking socket calls
 * until the response arrives, so client and server share one thread here. The tests differ in the
 * raw reply they hand over and in the limits they set.
 */
#include "engine/platform/web.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/device.h"
#include "support/engine_test.h"

namespace sf {
namespace {

/// Has a web server on this machine, which is served between the frames.
class WebTest : public EngineTest {
 protected:
  // The port is left at 0, so the system picks a free one and getsockname reads it back for the
  // url. The no_proxy setting keeps a proxy of the machine out of the way.
  WebTest() {
    setenv("no_proxy", "*", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  ~WebTest() override { close(listener); }

  /// With no reply, the server takes the call and says nothing.
  WebResponse Get(const std::string& address, std::string_view reply, WebLimits limits = {}) {
    std::optional<WebResponse> response;
    WebGet(
        address, [&](const WebResponse& given) { response = given; }, limits);
    // The callback must not run inside WebGet itself.
    EXPECT_FALSE(response);
    int caller = -1;
    for (char request[4096]; !response; Step()) {
      if (caller < 0) caller = accept(listener, nullptr, nullptr);
      if (!reply.empty() && recv(caller, request, sizeof request, MSG_DONTWAIT) > 0) {
        send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        // A reply without a Content-Length ends where the connection does, so the sending side is
        // closed at once.
        shutdown(caller, SHUT_WR);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(caller);
    return *response;
  }

  // Non-blocking, so that accept returns at once when nobody has called and the loop can go on
  // stepping the engine.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::string url;
};

constexpr std::string_view kHello = "HTTP/1.0 200 OK\r\n\r\nhello";

TEST_F(WebTest, DeliversABodyWithinTheLimits) {
  // The body has exactly 5 bytes, so the limit itself is still allowed; the next test sets 4 and
  // expects a failure.
  const WebResponse response = Get(url, kHello, {.bytes = 5});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "hello");
  // Still under way when the test ends, so the engine goes down with a request open and must drop
  // its callback.
  WebGet(url, [](const WebResponse&) { ADD_FAILURE() << "Called after the game's end"; });
}

TEST_F(WebTest, EveryFailureGivesAnErrorAndNoBody) {
  std::map<std::string, WebResponse> failures{
      {"too large", Get(url, kHello, {.bytes = 4})},
      {"not found", Get(url, "HTTP/1.0 404 Not Found\r\n\r\nsorry")},
      {"cut short", Get(url, "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhello")},
      {"a file", Get("file:///etc/passwd", "")},
      {"sent on to a file", Get(url, "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n")},
      {"too slow", Get(url, "", {.seconds = 0.05f})},
  };
  // Set after the other requests, which need the device to be online to fail for their own
  // reasons.
  Service<Device>().online = false;
  failures["offline"] = Get(url, kHello);
  for (const auto& [name, response] : failures) {
    EXPECT_NE(response.error, "") << name;
    EXPECT_EQ(response.body, "") << name;
  }
}

}  // namespace
}  // namespace sf
