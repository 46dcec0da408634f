/*
 * Performs one blocking request on a libcurl handle that lives as long as the client, so that
 * later requests can use its connection again. Perform clears and sets the options anew each time,
 * and the callbacks reach the request's limits, its cancel flag and the growing body through one
 * Transfer on the stack. Failures are returned as an error text; an HTTP error status counts as an
 * answer.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/system/log.h"
#include "platform/http/curl_library.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopbackHosts = "localhost,127.0.0.1,::1";
constexpr long kConnectSeconds = 5;
constexpr long kMaxRedirects = 5;
/// A connection that has rested longer is not used again: a router or a proxy may have dropped it in silence.
constexpr long kMaxRestSeconds = 25;

struct Transfer {
  const HttpRequest& request;
  std::string body;
  bool sent = false;
};

std::size_t OnData(char* data, std::size_t, std::size_t size, Transfer* transfer) {
  // Taking fewer bytes than offered makes the library stop with CURLE_WRITE_ERROR, which Perform
  // reports as too large. With a limit of 100 and 90 bytes held, a piece of 10 fits and one of 11
  // does not; a limit of 0 refuses any content.
  if (transfer->body.size() + size > transfer->request.maxAnswerBytes) return 0;
  transfer->body.append(data, size);
  return size;
}

int OnProgress(Transfer* transfer, curl_off_t expected, curl_off_t got, curl_off_t, curl_off_t) {
  // The expected size is 0 while the server has not stated it; 512 of 2048 bytes store 0.25.
  if (transfer->request.received && expected > 0)
    transfer->request.received->store(std::min(1.0F, static_cast<float>(got) / static_cast<float>(expected)));
  return transfer->request.cancelled && *transfer->request.cancelled;
}

/// The library sends a request again when a kept connection breaks before the answer. The server may have
/// acted on it by then, so a POST must not go twice.
int SendOnlyOnce(Transfer* transfer, char*, char*, int, int) {
  return std::exchange(transfer->sent, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Headers PostHeaders(const CurlLibrary& library, const HttpRequest& request) {
  const auto append = library.slistAppend;
  // An empty "Expect" saves large bodies a round trip.
  curl_slist* list = append(append(nullptr, "Content-Type: application/json"), "Expect:");
  // A line break in the token would start a header of its own, so such a token is left out.
  const bool fitsOneLine = request.bearerToken.find_first_of("\r\n") == std::string::npos;
  if (!request.bearerToken.empty() && fitsOneLine) {
    list = append(list, ("Authorization: Bearer " + request.bearerToken).c_str());
  }
  for (const std::string& line : request.headers) {
    if (line.find_first_of("\r\n") == std::string::npos) list = append(list, line.c_str());
  }
  return {list, library.slistFreeAll};
}

}  // namespace

// The handle is made in Perform, so a client that never sends anything does not open the library,
// not even when it is destroyed.
HttpClient::HttpClient() : handle(nullptr, [](void* curl) { CurlLibrary::Get().easyCleanup(curl); }) {}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  const CurlLibrary* library = nullptr;
  try {
    library = &CurlLibrary::Get();
  } catch (const std::exception& failure) {
    engine::Log::Warning(failure.what());
    return {.error = "The HTTP library could not start."};
  }
  const auto setOption = library->easySetopt;
  if (!handle) handle.reset(library->easyInit());
  CURL* curl = handle.get();
  if (!curl) return {.error = "The HTTP library could not start."};

  Transfer transfer{request};
  const Headers headers = PostHeaders(*library, request);
  // The reset drops the last request's options, with their pointers to its Transfer, but keeps the
  // open connections.
  library->easyReset(curl);
  setOption(curl, CURLOPT_URL, request.url.c_str());
  setOption(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  setOption(curl, CURLOPT_NOPROXY, kLoopbackHosts);
  // Without this, time-outs may use signals, which do not suit a program with several threads.
  setOption(curl, CURLOPT_NOSIGNAL, 1L);
  setOption(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // The library reads a long here, so the int must be converted; 0 would mean no time limit.
  setOption(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  setOption(curl, CURLOPT_WRITEFUNCTION, OnData);
  setOption(curl, CURLOPT_WRITEDATA, &transfer);
  setOption(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  setOption(curl, CURLOPT_XFERINFODATA, &transfer);
  setOption(curl, CURLOPT_NOPROGRESS, 0L);
  setOption(curl, CURLOPT_MAXAGE_CONN, kMaxRestSeconds);
  // The rooms' WebSocket heeds this by itself, and both must trust the same servers.
  if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
    setOption(curl, CURLOPT_CAINFO, trusted);
  if (request.body) {
    setOption(curl, CURLOPT_PREREQFUNCTION, SendOnlyOnce);
    setOption(curl, CURLOPT_PREREQDATA, &transfer);
    // The library copies neither this list nor the body, so both must live until easyPerform
    // returns.
    setOption(curl, CURLOPT_HTTPHEADER, headers.get());
    setOption(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    setOption(curl, CURLOPT_POSTFIELDS, request.body->data());
  } else {
    setOption(curl, CURLOPT_FOLLOWLOCATION, 1L);
    setOption(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  }

  const CURLcode outcome = library->easyPerform(curl);
  if (outcome == CURLE_WRITE_ERROR) return {.error = "The answer is too large."};
  if (outcome == CURLE_ABORTED_BY_CALLBACK) return {.error = "The request was broken off."};
  if (outcome != CURLE_OK) return {.error = library->easyStrerror(outcome)};
  long status = 0;
  library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(transfer.body)};
}

}  // namespace platform
