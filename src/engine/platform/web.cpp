/*
 * Runs web requests on libcurl's multi interface from the frame loop. WebGet queues a Request and
 * hands its transfer to curl; BeginFrame moves the transfers on, marks those that ended, then
 * calls back and drops the finished ones. A request that fails at once goes the same way, so its
 * callback also waits for BeginFrame. curl holds pointers to the Requests, which is why they live
 * in a list, where adding or erasing others does not move them.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>

#include <list>

#include "engine/platform/device.h"

namespace sf {
namespace {

constexpr long kMaxRedirects = 5;

struct Request {
  std::function<void(const WebResponse&)> done;
  size_t maxBytes = 0;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
  WebResponse response;
  bool finished = false;

  void Fail(std::string error) {
    // Replaces the whole response, so a body received in part is dropped.
    response = {.error = std::move(error)};
    finished = true;
  }
};

/// Taking fewer bytes than were offered ends the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* receiver) {
  Request& request = *static_cast<Request*>(receiver);
  // A body of exactly maxBytes passes. One byte more makes curl end with CURLE_WRITE_ERROR, which
  // Finish reports as too large.
  if (request.response.body.size() + count > request.maxBytes) return 0;
  request.response.body.append(bytes, count);
  return count;
}

/// Moves all transfers on a little in each frame, without ever waiting for one.
class WebClient final : public System {
 public:
  ~WebClient() override {
    // curl wants the easy handles taken out of the multi handle before either is freed.
    for (const Request& request : requests_) curl_multi_remove_handle(transfers_.get(), request.transfer.get());
  }

  void Get(const std::string& url, std::function<void(const WebResponse&)> done, WebLimits limits) {
    Request& request = requests_.emplace_back(std::move(done), limits.bytes);
    if (!Service<Device>().online) return request.Fail("No connection");
    CURL* transfer = request.transfer.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Statuses from 400 up count as failures, rather than giving their error page as the body.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // To curl a timeout of 0 means none at all, so 0.0002 seconds, which rounds to 0, becomes 1
    // millisecond.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(std::lround(limits.seconds * 1000), 1L));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, &request);
    if (const CURLMcode error = curl_multi_add_handle(transfers_.get(), transfer)) {
      request.Fail(curl_multi_strerror(error));
    }
  }

 private:
  void BeginFrame() override {
    if (requests_.empty()) return;
    int count = 0;
    curl_multi_perform(transfers_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_.get(), &count)) {
      // Both are passed by value, since removing the handle in Finish makes the message invalid.
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }

    // A callback may make new requests; they wait for a later frame.
    auto request = requests_.begin();
    // The count is taken before any callback runs, and `request` has moved past `current` before
    // that is erased.
    for (size_t left = requests_.size(); left > 0; --left) {
      const auto current = request++;
      if (!current->finished) continue;
      if (current->done) current->done(current->response);
      requests_.erase(current);
    }
  }

  void Finish(CURL* transfer, CURLcode result) {
    Request* request = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &request);
    curl_multi_remove_handle(transfers_.get(), transfer);
    request->finished = true;
    if (result != CURLE_OK) request->Fail(result == CURLE_WRITE_ERROR ? "Too large" : curl_easy_strerror(result));
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers_{curl_multi_init(), curl_multi_cleanup};
  std::list<Request> requests_;
};

}  // namespace

void WebGet(std::string url, std::function<void(const WebResponse&)> done, WebLimits limits) {
  Service<WebClient>().Get(url, std::move(done), limits);
}

}  // namespace sf
