// Beast is slow to compile, so everything that uses it stands in this one file.
#include "server/http_front.h"

#include <fmt/core.h>

#include <sys/resource.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "protocol/game_server.h"
#include "protocol/json.h"
#include "protocol/rooms.h"
#include "server/call_queue.h"
#include "server/game/game_service.h"
#include "server/rooms/relay.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using protocol::Answer;
using protocol::Error;
using HttpRequest = http::request<http::string_body>;

constexpr std::chrono::seconds kIdleTimeout{120};
constexpr std::chrono::seconds kLingerTimeout{2};
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
constexpr std::size_t kDiscardChunkBytes = 16 * 1024;
constexpr int kLargeSendBufferBytes = 256 * 1024;

/// Counts what is under way by key, such as an address or a ticket.
using Counts = std::unordered_map<std::string, int>;

/// Holds one place of a key's count for as long as it lives.
class Place {
 public:
  Place(Counts& counts, std::string key) : counts(counts), key(std::move(key)) { ++this->counts[this->key]; }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    const auto found = counts.find(key);
    if (--found->second == 0) counts.erase(found);
  }

 private:
  Counts& counts;
  std::string key;
};

int CountOf(const Counts& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

/// The most connections that one address may hold: the option, within a quarter of the file descriptors.
int ConnectionsPerAddress(const FrontOptions& options) {
  constexpr rlim_t kShareOfDescriptors = 4;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
    return options.maxConnectionsPerAddress;
  }
  const auto share = static_cast<int>(std::min<rlim_t>(files.rlim_cur / kShareOfDescriptors, INT_MAX));
  return std::max(1, std::min(options.maxConnectionsPerAddress, share));
}

/// What the connections share. All of them run on the one thread that runs `io`.
struct Shared {
  Shared(CallQueue& queue, const FrontOptions& options)
      : queue(queue),
        keepAlive(options.keepAliveMs),
        connectionsPerAddress(ConnectionsPerAddress(options)),
        largePerTicket(options.maxLargeCallsPerTicket),
        largePerAddress(options.maxLargeCallsPerAddress),
        game(options.game, [] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
        }) {}

  /// Runs the game server's matchmaker and rounds when they are next due.
  void TickGame() {
    const std::optional<Time> next = game.Tick();
    gameTimer.cancel();
    if (!next) return;
    gameTimer.expires_at(std::chrono::steady_clock::time_point(std::chrono::milliseconds(*next)));
    gameTimer.async_wait([this](error_code error) {
      if (!error) TickGame();
    });
  }

  CallQueue& queue;
  std::chrono::milliseconds keepAlive;
  const int connectionsPerAddress;
  const int largePerTicket;
  const int largePerAddress;
  /// Open connections by address, and large calls under way by ticket and by address.
  Counts connections;
  Counts largeByTicket;
  Counts largeByAddress;
  bool stopping = false;
  Relay relay;
  GameService game;
  // Last, since destroying it destroys the connections and the timer.
  asio::io_context io{1};
  asio::steady_timer gameTimer{io};
};

/// A client's WebSocket: it reads one message at a time, and keeps a bounded backlog of messages to write. A
/// read is pending for as long as the socket is open, and keeps the connection alive.
class SocketConnection : public std::enable_shared_from_this<SocketConnection> {
 public:
  struct Bounds {
    /// The longest message that is read.
    std::size_t message = 0;
    /// A client that lets more than this wait to be written is dropped.
    std::size_t backlog = 0;
  };

  SocketConnection(Shared& shared, tcp::socket socket, std::unique_ptr<Place> seat, Bounds bounds)
      : shared(shared), seat(std::move(seat)), stream(std::move(socket)), bounds(bounds) {}
  virtual ~SocketConnection() = default;

  void Start(const HttpRequest& upgrade) {
    stream.set_option(websocket::stream_base::timeout{
        .handshake_timeout = shared.keepAlive, .idle_timeout = shared.keepAlive, .keep_alive_pings = true});
    stream.read_message_max(bounds.message);
    stream.auto_fragment(false);
    stream.async_accept(upgrade,
                        beast::bind_front_handler(&SocketConnection::OnAccepted, shared_from_this()));
  }

 protected:
  virtual void Opened() = 0;
  virtual void Received(std::string_view message) = 0;
  virtual void Closed() = 0;

  void Send(const std::string& message) {
    if (!stream.next_layer().is_open()) return;
    if (backlogBytes + message.size() > bounds.backlog) return Drop();
    backlogBytes += message.size();
    backlog.push_back(message);
    if (backlog.size() == 1) Write();
  }

  Shared& shared;

 private:
  void OnAccepted(error_code error) {
    if (error) return;
    Opened();
    Read();
  }

  void Read() {
    stream.async_read(buffer, beast::bind_front_handler(&SocketConnection::OnRead, shared_from_this()));
  }

  void OnRead(error_code error, std::size_t /*bytes*/) {
    if (error) {
      Closed();
      Drop();
      return;
    }
    Received({static_cast<const char*>(buffer.data().data()), buffer.size()});
    buffer.clear();
    Read();
  }

  void Write() {
    stream.async_write(asio::buffer(backlog.front()),
                       beast::bind_front_handler(&SocketConnection::OnWritten, shared_from_this()));
  }

  void OnWritten(error_code error, std::size_t /*bytes*/) {
    if (error) return Drop();
    backlogBytes -= backlog.front().size();
    backlog.pop_front();
    if (!backlog.empty()) Write();
  }

  /// Makes the pending read fail, which closes the connection.
  void Drop() {
    error_code ignored;
    std::ignore = stream.next_layer().close(ignored);
  }

  /// The address's place among the open connections.
  std::unique_ptr<Place> seat;
  websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
  Bounds bounds;
  beast::flat_buffer buffer;
  std::deque<std::string> backlog;
  std::size_t backlogBytes = 0;
};

/// One client of the realtime rooms.
class RoomsConnection final : public SocketConnection {
 public:
  RoomsConnection(Shared& shared, tcp::socket socket, std::unique_ptr<Place> seat)
      : SocketConnection(
            shared, std::move(socket), std::move(seat),
            {.message = protocol::rooms::kMaxMessageBytes, .backlog = protocol::rooms::kMaxBacklogBytes}) {}

 private:
  void Opened() override {
    client = shared.relay.Connect([this](const std::string& message) { Send(message); });
  }
  void Received(std::string_view message) override { shared.relay.Receive(client, message); }
  void Closed() override { shared.relay.Disconnect(client); }

  Relay::ClientId client = 0;
};

/// One client of the game server's socket.
class GameConnection final : public SocketConnection {
 public:
  GameConnection(Shared& shared, tcp::socket socket, std::unique_ptr<Place> seat, std::string userId,
                 std::string username)
      // A longer message is read, so that it can be refused with a clear error, up to a bound.
      : SocketConnection(shared, std::move(socket), std::move(seat),
                         {.message = protocol::gameserver::kMaxFrameBytes,
                          .backlog = protocol::gameserver::kMaxBacklogBytes}),
        userId(std::move(userId)),
        username(std::move(username)) {}

 private:
  void Opened() override {
    client = shared.game.Connect(userId, username, [this](const std::string& message) { Send(message); });
    shared.TickGame();
  }
  void Received(std::string_view message) override {
    shared.game.Receive(client, message);
    shared.TickGame();
  }
  void Closed() override {
    shared.game.Disconnect(client);
    shared.TickGame();
  }

  std::string userId;
  std::string username;
  GameService::ClientId client = 0;
};

/// Empty when the peer has already gone.
std::string AddressOf(const tcp::socket& socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  return error ? std::string() : peer.address().to_string();
}

std::string TicketOf(const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view header = request[http::field::authorization];
  return std::string(header.starts_with(kScheme) ? header.substr(kScheme.size()) : "");
}

/// One HTTP connection. It takes its next request once the last is answered, which keeps its calls in order.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Shared& shared, tcp::socket socket, std::string address)
      : shared(shared),
        address(std::move(address)),
        seat(std::make_unique<Place>(shared.connections, this->address)),
        stream(std::move(socket)) {}

  void Read() {
    parser.emplace().body_limit(protocol::kMaxBodyBytes);
    stream.expires_after(kIdleTimeout);
    http::async_read(stream, buffer, *parser,
                     beast::bind_front_handler(&HttpConnection::OnRead, shared_from_this()));
  }

 private:
  void OnRead(error_code error, std::size_t /*bytes*/) {
    if (shared.stopping || error == http::error::end_of_stream) return;
    keepAlive = !error && parser->get().keep_alive();
    if (error == http::error::body_limit || error == http::error::header_limit) {
      return Reply({Error::TooLarge, "The request is too large."});
    }
    if (error) return Reply({Error::BadRequest, "The request is not well-formed HTTP."});
    Route(parser->get());
  }

  void Route(HttpRequest& request) {
    const std::string_view path = request.target();
    if (path == protocol::rooms::kPath && websocket::is_upgrade(request)) {
      Post({.call = "CheckTicket", .ticket = TicketOf(request)}, &HttpConnection::Upgrade);
    } else if (path == protocol::gameserver::kPath && websocket::is_upgrade(request)) {
      const protocol::Json token = {{"token", TicketOf(request)}};
      Post({.call = std::string(protocol::gameserver::kCheckToken), .body = protocol::WriteJson(token)},
           &HttpConnection::UpgradeToGame);
    } else if (path.starts_with(protocol::kCallPath) && request.method() == http::verb::post) {
      std::string call(path.substr(protocol::kCallPath.size()));
      std::string ticket = TicketOf(request);
      if (shared.queue.IsLarge(call) && !TakeLargePlaces(ticket)) {
        return Reply({Error::TooManyAttempts, "Too many downloads at once. Try again in a few seconds."});
      }
      Post({std::move(call), std::move(ticket), std::move(request.body()),
            std::string(request[protocol::kCallIdHeader])},
           &HttpConnection::Reply);
    } else {
      Reply({Error::UnknownCall, "A call is a POST to /api/NAME."});
    }
  }

  /// Counts a large call against its ticket and address until its answer is written, unless either has
  /// its fill under way already.
  bool TakeLargePlaces(const std::string& ticket) {
    if (CountOf(shared.largeByTicket, ticket) >= shared.largePerTicket ||
        CountOf(shared.largeByAddress, address) >= shared.largePerAddress) {
      return false;
    }
    largePlaces = {std::make_unique<Place>(shared.largeByTicket, ticket),
                   std::make_unique<Place>(shared.largeByAddress, address)};
    return true;
  }

  void Post(protocol::Request request, void (HttpConnection::*next)(const Answer&)) {
    shared.queue.Post(
        std::move(request),
        [self = shared_from_this(), next](Answer answer) mutable {
          // Moved, so that the connection never ends on the worker's thread.
          asio::io_context& io = self->shared.io;
          asio::post(io,
                     [self = std::move(self), next, answer = std::move(answer)] { (*self.*next)(answer); });
        },
        address, /*sharesBodies=*/true);
  }

  void Upgrade(const Answer& ticketCheck) {
    if (!ticketCheck.Ok()) return Reply(ticketCheck);
    std::make_shared<RoomsConnection>(shared, stream.release_socket(), std::move(seat))->Start(parser->get());
  }

  void UpgradeToGame(const Answer& tokenCheck) {
    if (!tokenCheck.Ok()) return Reply(tokenCheck);
    const protocol::Json player = protocol::ParseJson(tokenCheck.body);
    std::make_shared<GameConnection>(shared, stream.release_socket(), std::move(seat),
                                     player.value("userId", ""), player.value("username", ""))
        ->Start(parser->get());
  }

  void Reply(const Answer& answer) {
    protocol::HttpAnswer wire = protocol::ToHttp(answer);
    // A shared body is written from the one copy that every answer holds.
    sharedBody = answer.Ok() ? answer.sharedBody : nullptr;
    ownBody = std::move(wire.body);
    const std::string& body = sharedBody ? *sharedBody : ownBody;
    if (sharedBody) {
      // A bounded buffer keeps the download under way, and counted, until the client has taken most of it.
      error_code ignored;
      std::ignore =
          stream.socket().set_option(asio::socket_base::send_buffer_size(kLargeSendBufferBytes), ignored);
    }
    response = {};
    response.result(static_cast<unsigned>(wire.status));
    response.set(http::field::content_type, "application/json");
    response.keep_alive(keepAlive);
    response.body() = {body.data(), body.size()};
    response.prepare_payload();
    stream.expires_after(kIdleTimeout);
    http::async_write(stream, response,
                      beast::bind_front_handler(&HttpConnection::OnWritten, shared_from_this()));
  }

  void OnWritten(error_code error, std::size_t /*bytes*/) {
    largePlaces = {};
    sharedBody.reset();
    if (error) return;
    if (keepAlive) return Read();
    std::ignore = stream.socket().shutdown(tcp::socket::shutdown_send, error);
    stream.expires_after(kLingerTimeout);
    Discard({}, 0);
  }

  /// Closing with unread input would reset the connection before the client has read its answer.
  void Discard(error_code error, std::size_t /*bytes*/) {
    if (error) return;
    stream.async_read_some(buffer.prepare(kDiscardChunkBytes),
                           beast::bind_front_handler(&HttpConnection::Discard, shared_from_this()));
  }

  Shared& shared;
  /// Whom failed sign-ins are counted against. Behind a proxy, all of its players share one.
  const std::string address;
  /// The address's place among the open connections, handed on to a WebSocket.
  std::unique_ptr<Place> seat;
  /// The places of a large call under way, by ticket and by address.
  std::array<std::unique_ptr<Place>, 2> largePlaces;
  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  std::string ownBody;
  std::shared_ptr<const std::string> sharedBody;
  http::response<http::span_body<const char>> response;
  bool keepAlive = false;
};

tcp::endpoint Resolve(asio::io_context& io, std::string_view address) {
  const std::size_t colon = address.rfind(':');
  std::string_view host = address.substr(0, colon);
  const std::string_view digits = colon == std::string_view::npos ? "" : address.substr(colon + 1);
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (host.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::runtime_error(fmt::format("Cannot listen on {}: the address must be HOST:PORT", address));
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return *tcp::resolver(io).resolve(host, std::to_string(port)).begin();
}

}  // namespace

class HttpFront::Listener {
 public:
  Listener(CallQueue& queue, const FrontOptions& options) : shared(queue, options) {
    try {
      acceptor = tcp::acceptor(shared.io, Resolve(shared.io, options.listen));
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(
          fmt::format("Cannot listen on {}: {}", options.listen, error.code().message()));
    }
    endpoint = acceptor.local_endpoint();
    Accept();
  }

  std::string Url() const {
    const std::string host = endpoint.address().to_string();
    return fmt::format("http://{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
  }

  void StopOnSignals() {
    signals.add(SIGTERM);
    signals.add(SIGINT);
    signals.async_wait([this](error_code /*error*/, int /*signal*/) { Stop(); });
  }

  void Run() {
    shared.io.run();
    shared.stopping = true;
    shared.queue.WaitUntilIdle();
    shared.io.restart();
    shared.io.run_for(kFlushTime);
  }

  void Stop() { shared.io.stop(); }

 private:
  static constexpr std::chrono::milliseconds kFlushTime{50};

  void Accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error) {
        // Most likely out of file descriptors, which trying again at once would not mend.
        retry.expires_after(kAcceptRetryDelay);
        retry.async_wait([this](error_code /*error*/) { Accept(); });
        return;
      }
      std::string address = AddressOf(socket);
      if (CountOf(shared.connections, address) >= shared.connectionsPerAddress) {
        // Closed at once, so that one address cannot take every descriptor.
        std::ignore = socket.close(error);
        return Accept();
      }
      std::ignore = socket.set_option(tcp::no_delay(true), error);
      std::make_shared<HttpConnection>(shared, std::move(socket), std::move(address))->Read();
      Accept();
    });
  }

  Shared shared;
  tcp::acceptor acceptor{shared.io};
  tcp::endpoint endpoint;
  asio::steady_timer retry{shared.io};
  asio::signal_set signals{shared.io};
};

HttpFront::HttpFront(CallQueue& queue, const FrontOptions& options)
    : listener(std::make_unique<Listener>(queue, options)) {}

HttpFront::~HttpFront() = default;

std::string HttpFront::Url() const { return listener->Url(); }

void HttpFront::StopOnSignals() { listener->StopOnSignals(); }

void HttpFront::Run() { listener->Run(); }

void HttpFront::Stop() { listener->Stop(); }

}  // namespace server
