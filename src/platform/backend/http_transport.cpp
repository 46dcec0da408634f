/*
 * Carries one protocol request over HTTP and always returns a protocol answer for a refused name,
 * an oversized body or a failed connection. The constructor settles the address once, and Exchange
 * appends the call path and name to it.
 */
#include "platform/backend/http_transport.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kMaxAnswerBytes = 8 * 1024 * 1024;

/// The name becomes part of a path, so it may hold nothing that a path gives meaning to.
bool IsCallName(const std::string& name) {
  // Takes unsigned char because isalnum is undefined for negative values, which bytes above 127
  // can be in a plain char.
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<std::string> CallIdHeader(const std::string& id) {
  if (id.empty()) return {};
  return {std::string(protocol::kCallIdHeader) + ": " + id};
}

}  // namespace

HttpTransport::HttpTransport(std::string url, int timeoutSeconds)
    : serverUrl(std::move(url)), timeoutSeconds(timeoutSeconds) {
  if (!serverUrl.starts_with("http://") && !serverUrl.starts_with("https://")) {
    throw std::invalid_argument("The server's address must begin with http:// or https://");
  }
  if (serverUrl.ends_with('/')) serverUrl.pop_back();
}

protocol::Answer HttpTransport::Exchange(const protocol::Request& request) {
  // Both checks come before any traffic, so a refused request never reaches the server.
  if (!IsCallName(request.call)) return {protocol::Error::UnknownCall, "No call has that name."};
  if (request.body.size() > protocol::kMaxBodyBytes)
    return {protocol::Error::TooLarge, "The request is too large."};
  HttpResponse response = client.Perform({.url = serverUrl + std::string(protocol::kCallPath) + request.call,
                                          .body = request.body,
                                          .bearerToken = request.ticket,
                                          .headers = CallIdHeader(request.id),
                                          .timeoutSeconds = timeoutSeconds,
                                          .maxAnswerBytes = kMaxAnswerBytes});
  // An error here means that no usable HTTP response came; otherwise the status and body decide
  // the answer.
  if (!response.error.empty()) return {protocol::Error::Unreachable, std::move(response.error)};
  return protocol::FromHttp({response.status, std::move(response.body)});
}

}  // namespace platform
