/*
 * Speaks HTTP and WebSocket frames by hand over one blocking TCP socket. Requests and frames are
 * built as bytes and go out through SendBytes. Replies collect in the shared buffer input, from
 * which Take cuts exact pieces, so bytes that arrive early wait there for the next reader. A
 * socket is first used for HTTP calls, and carries frames once OpenSocket has got its upgrade.
 */
#include "server_support/wire_client.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "protocol/rooms.h"

namespace server_support {
namespace {

// Limits each recv to 60 seconds, after which ReadMore throws, so a silent server fails a test
// instead of hanging it.
constexpr timeval kPatience = {.tv_sec = 60};
constexpr int kSwitchingProtocols = 101;

constexpr int kText = 0x1;
constexpr int kClose = 0x8;
constexpr int kPing = 0x9;
constexpr int kPong = 0xA;
constexpr int kOpcodeBits = 0x0F;
constexpr int kTopBit = 0x80;
// In a frame's 7-bit length field, values up to 125 are the length itself, 126 says that 2 length
// bytes follow, and 127 says 8.
constexpr std::size_t kTwoByteLength = 126;

std::size_t BigEndian(std::string_view bytes) {
  std::size_t value = 0;
  // The bytes 0x01 0x2C give 1 << 8 | 0x2C = 300. Reading them as unsigned keeps bytes from 0x80
  // up from turning negative.
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

}  // namespace

WireClient::WireClient(const std::string& url, int receiveBufferBytes, const std::string& from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  // Sends small frames at once instead of holding them back to be merged with later ones.
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  // Has to come before connect, because the TCP handshake settles the window scaling from the
  // buffer size.
  if (receiveBufferBytes > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof(int));
  if (!from.empty()) {
    // The port stays 0, so the system picks a free one on the given source address.
    sockaddr_in source = {.sin_family = AF_INET};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
      // The destructor does not run when a constructor throws, so each failure closes the socket
      // itself.
      close(socket);
      throw std::runtime_error("Cannot send from " + from);
    }
  }
  const sockaddr_in address = {.sin_family = AF_INET,
                               .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                               .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    throw std::runtime_error("Cannot connect to " + url);
  }
}

WireClient::~WireClient() { close(socket); }

protocol::Answer WireClient::Call(const protocol::Request& request) {
  SendCall(request);
  return ReceiveAnswer();
}

void WireClient::SendCall(const protocol::Request& request) {
  const std::string callId =
      request.id.empty() ? "" : fmt::format("{}: {}\r\n", protocol::kCallIdHeader, request.id);
  SendBytes(fmt::format(
      "POST {}{} HTTP/1.1\r\nHost: test\r\nAuthorization: Bearer {}\r\n{}Content-Length: {}\r\n\r\n{}",
      protocol::kCallPath, request.call, request.ticket, callId, request.body.size(), request.body));
}

protocol::Answer WireClient::ReceiveAnswer() { return protocol::FromHttp(ReceiveHttp()); }

protocol::Answer WireClient::OpenRooms(const std::string& ticket) {
  return OpenSocket(protocol::rooms::kPath, ticket);
}

protocol::Answer WireClient::OpenSocket(std::string_view path, const std::string& ticket) {
  SendBytes(
      fmt::format("GET {} HTTP/1.1\r\nHost: test\r\nAuthorization: Bearer {}\r\nConnection: "
                  "Upgrade\r\nUpgrade: websocket\r\n"
                  "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
                  path, ticket));
  const protocol::HttpAnswer answer = ReceiveHttp();
  // Status 101 counts as success and gives a default Answer; another status is converted like the
  // answer to a call.
  return answer.status == kSwitchingProtocols ? protocol::Answer() : protocol::FromHttp(answer);
}

void WireClient::SendMessage(std::string_view text) { SendFrame(kText, text); }

// Reads frames until a text frame arrives. Pings are answered with their own payload, other
// opcodes are skipped, and a close frame or the end of the stream gives nothing.
std::optional<std::string> WireClient::ReceiveMessage() {
  while (const auto head = Take(2)) {
    const int opcode = (*head)[0] & kOpcodeBits;
    // A server sends its frames unmasked, so the top bit is clear and the second byte is the bare
    // length field.
    std::size_t length = BigEndian(head->substr(1));
    if (length >= kTwoByteLength) length = BigEndian(Take(length == kTwoByteLength ? 2 : 8).value_or(""));
    std::optional<std::string> payload = Take(length);
    if (!payload || opcode == kClose) break;
    if (opcode == kText) return payload;
    if (opcode == kPing) SendFrame(kPong, *payload);
  }
  return std::nullopt;
}

void WireClient::SendBytes(std::string_view bytes) const {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test process. One send may also take just a part, hence the loop.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

bool WireClient::ReadMore() {
  std::array<char, 4096> chunk;
  const ssize_t received = recv(socket, chunk.data(), chunk.size(), 0);
  // EAGAIN on this blocking socket means that the receive timeout ran out. Other errors count as
  // the end of the connection, like an orderly close.
  if (received < 0 && errno == EAGAIN) throw std::runtime_error("The server neither answers nor hangs up.");
  if (received > 0) input.append(chunk.data(), received);
  return received > 0;
}

// Blocks until enough bytes are buffered. If the connection ends first, it returns nothing and
// leaves the partial data in input.
std::optional<std::string> WireClient::Take(std::size_t bytes) {
  while (input.size() < bytes) {
    if (!ReadMore()) return std::nullopt;
  }
  std::string taken = input.substr(0, bytes);
  input.erase(0, bytes);
  return taken;
}

protocol::HttpAnswer WireClient::ReceiveHttp() {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length:";
  while (input.find(kEndOfHead) == std::string::npos) {
    if (!ReadMore()) return {};
  }
  // Take cannot come back empty here, since the loop has already buffered the whole head. Bytes
  // behind the body stay in input, so a frame sent right after an upgrade is not lost.
  const std::string head = *Take(input.find(kEndOfHead) + kEndOfHead.size());
  const std::size_t length = head.find(kLength);
  const auto body = Take(length == std::string::npos ? 0 : std::stoul(head.substr(length + kLength.size())));
  if (!body) return {};
  // For "HTTP/1.1 200 OK" the text from the first space is " 200 OK", and stoi skips the space and
  // stops after 200.
  return {std::stoi(head.substr(head.find(' '))), *body};
}

void WireClient::SendFrame(int opcode, std::string_view payload) {
  std::string frame(1, static_cast<char>(kTopBit | opcode));
  // Clients must mask their frames, so the top bit is set here too. A payload of 5 bytes gives
  // 0x85, and one of 300 gives 0xFE followed by 0x01 0x2C. Two length bytes are the longest form
  // written, so a payload must stay below 65536 bytes.
  frame += static_cast<char>(kTopBit | std::min(payload.size(), kTwoByteLength));
  if (payload.size() >= kTwoByteLength) {
    frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  }
  // A mask of zeros leaves the payload as it is.
  SendBytes(frame.append(4, '\0').append(payload));
}

}  // namespace server_support
