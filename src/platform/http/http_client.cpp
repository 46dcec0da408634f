#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <cstdlib>
#include <utility>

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
  if (transfer->body.size() + size > transfer->request.maxAnswerBytes) return 0;
  transfer->body.append(data, size);
  return size;
}

int OnProgress(Transfer* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return transfer->request.cancelled && *transfer->request.cancelled;
}

/// The library sends a request again when a kept connection breaks before the answer. The server may have
/// acted on it by then, so a POST must not go twice.
int SendOnlyOnce(Transfer* transfer, char*, char*, int, int) {
  return std::exchange(transfer->sent, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Headers PostHeaders(const HttpRequest& request) {
  // An empty "Expect" saves large bodies a round trip.
  curl_slist* list =
      curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:");
  const bool fitsOneLine = request.bearerToken.find_first_of("\r\n") == std::string::npos;
  if (!request.bearerToken.empty() && fitsOneLine) {
    list = curl_slist_append(list, ("Authorization: Bearer " + request.bearerToken).c_str());
  }
  for (const std::string& line : request.headers) {
    if (line.find_first_of("\r\n") == std::string::npos) list = curl_slist_append(list, line.c_str());
  }
  return {list, curl_slist_free_all};
}

}  // namespace

HttpClient::HttpClient() : handle(nullptr, curl_easy_cleanup) {}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  // The library starts on first use, which a game with the embedded server may never come to.
  if (!handle) handle.reset(curl_easy_init());
  CURL* curl = handle.get();
  if (!curl) return {.error = "The HTTP library could not start."};

  Transfer transfer{request};
  const Headers headers = PostHeaders(request);
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, kLoopbackHosts);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, kMaxRestSeconds);
  // The rooms' WebSocket heeds this by itself, and both must trust the same servers.
  if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
    curl_easy_setopt(curl, CURLOPT_CAINFO, trusted);
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, SendOnlyOnce);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
  } else {
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  }

  const CURLcode outcome = curl_easy_perform(curl);
  if (outcome == CURLE_WRITE_ERROR) return {.error = "The answer is too large."};
  if (outcome == CURLE_ABORTED_BY_CALLBACK) return {.error = "The request was broken off."};
  if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(transfer.body)};
}

}  // namespace platform
