/*
 * Carries messages over a WebSocket, plain or TLS, with the socket work on one network thread. A
 * `SocketConnection` on the game's side posts start, send and close to its `Socket`, which
 * therefore needs no lock. The socket goes through lookup, connect, TLS handshake and upgrade into
 * a read loop, each step starting the next through `Then`. Pending steps share ownership of the
 * socket, so it can outlive its connection to finish writing and closing.
 */
#include "platform/rooms/socket_transport.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>

#include "platform/rooms/relay_address.h"
#include "protocol/rooms.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Covers TCP connect and TLS handshake together, then the WebSocket handshake anew. The name
// lookup before them is not timed.
constexpr std::chrono::seconds kConnectTimeout(10);
/// A server that answers no ping for this long is gone.
constexpr std::chrono::seconds kSilenceTimeout(20);
constexpr std::chrono::seconds kFarewellTimeout(1);

/// One WebSocket, over plain TCP or TLS. Only the network thread touches it.
template <class Stream>
class Socket : public std::enable_shared_from_this<Socket<Stream>> {
 public:
  template <class... Tls>
  Socket(RelayAddress address, std::string ticket, RoomsTransport::Listener listener, asio::io_context& io,
         Tls&... tls)
      : address(std::move(address)),
        ticket(std::move(ticket)),
        listener(std::move(listener)),
        resolver(io),
        stream(io, tls...) {}

  // Kept out of the constructor because `Then` calls `shared_from_this`, which needs a shared
  // pointer to own the socket already.
  void Start() { resolver.async_resolve(address.host, address.port, Then(&Socket::Connect)); }

  void Send(std::string message) {
    // Messages are dropped, not queued, until the WebSocket handshake is done and again after
    // `End`.
    if (!open) return;
    outbox.push_back(std::move(message));
    // A WebSocket stream allows one write at a time. Size 1 means that none is under way; with A
    // being written, B just waits until `Written` removes A and starts on it.
    if (outbox.size() == 1) Write();
  }

  // With messages still waiting, `Written` does the closing once the last is out.
  void CloseAfterSending() {
    closing = true;
    if (outbox.empty()) Close();
  }

 private:
  /// A completion handler that goes on with `next`, or ends the connection at an error.
  template <class... Results>
  auto Then(void (Socket::*next)(Results...)) {
    // Holding `self` keeps the socket alive for as long as an operation is pending.
    return [self = this->shared_from_this(), next](error_code error, Results... results) {
      // A read and a write can both fail when the connection breaks. The first failure ends the
      // socket and the second stops here, so `onClosed` is called at most once.
      if (self->ended) return;
      if (error) return self->Fail(error.message());
      (self.get()->*next)(std::move(results)...);
    };
  }

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

  void Connect(tcp::resolver::results_type endpoints) {
    Tcp().expires_after(kConnectTimeout);
    Tcp().async_connect(endpoints, Then(&Socket::Secure));
  }

  void Secure(tcp::endpoint /*reached*/) {
    error_code ignored;
    // Sends small messages at once instead of gathering them. A failure here costs only speed, so
    // it is ignored.
    Tcp().socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      TlsStream& tls = stream.next_layer();
      // Names the host in the handshake, so that a server with several certificates can pick the
      // right one.
      SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      // `verify_peer` alone would accept a valid certificate issued for another host.
      tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
      tls.async_handshake(asio::ssl::stream_base::client, Then(&Socket::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // The WebSocket stream has timeouts of its own; the deadline set in `Connect` would otherwise
    // still run out and cut a working connection.
    Tcp().expires_never();
    stream.set_option(websocket::stream_base::timeout{
        .handshake_timeout = kConnectTimeout, .idle_timeout = kSilenceTimeout, .keep_alive_pings = true});
    stream.set_option(
        websocket::stream_base::decorator([bearer = "Bearer " + ticket](websocket::request_type& request) {
          request.set(beast::http::field::authorization, bearer);
        }));
    // A larger message fails the read, which ends the connection.
    stream.read_message_max(protocol::rooms::kMaxBacklogBytes);
    stream.async_handshake(address.Authority(), address.path, Then(&Socket::Read));
  }

  void Read() {
    open = true;
    stream.async_read(inbox, Then(&Socket::Deliver));
  }

  void Deliver(std::size_t bytes) {
    listener.onMessage(beast::buffers_to_string(inbox.data()));
    // `inbox` must be emptied before the next read, which would append to it and deliver the old
    // message again.
    inbox.consume(bytes);
    Read();
  }

  // The buffer only points at the front message, so that must stay in `outbox` until `Written`;
  // adding to the back of a deque does not move it.
  void Write() { stream.async_write(asio::buffer(outbox.front()), Then(&Socket::Written)); }

  void Written(std::size_t /*bytes*/) {
    outbox.pop_front();
    if (!outbox.empty()) {
      Write();
    } else if (closing) {
      Close();
    }
  }

  void Close() {
    // Before the handshake is done there is nobody to say goodbye to, so the attempt is simply cut
    // off.
    if (!open) return End();
    stream.async_close(websocket::close_code::normal, Then(&Socket::End));
  }

  void Fail(const std::string& cause) {
    // Ends first, so the socket is already shut when the listener hears of it.
    End();
    listener.onClosed(cause);
  }

  // Cancelling makes pending operations complete with an error, which `ended` keeps from being
  // reported.
  void End() {
    ended = true;
    open = false;
    resolver.cancel();
    Tcp().close();
  }

  RelayAddress address;
  std::string ticket;
  RoomsTransport::Listener listener;
  tcp::resolver resolver;
  websocket::stream<Stream, /*deflateSupported=*/false> stream;
  beast::flat_buffer inbox;
  std::deque<std::string> outbox;
  bool open = false, closing = false, ended = false;
};

/// The game's end of a socket, which hands everything to the network thread.
template <class Stream>
class SocketConnection final : public RoomsTransport::Connection {
 public:
  SocketConnection(asio::io_context& io, std::shared_ptr<Socket<Stream>> given)
      : io(io), socket(std::move(given)) {
    asio::post(io, [socket = socket] { socket->Start(); });
  }
  // NOLINTNEXTLINE(bugprone-exception-escape): posting throws only when memory runs out.
  ~SocketConnection() override {
    // Posted after every `Send`, and a single thread runs handlers in order, so earlier messages
    // reach the socket before the request to close.
    asio::post(io, [socket = std::move(socket)] { socket->CloseAfterSending(); });
  }

  void Send(std::string message) override {
    asio::post(io, [socket = socket, message = std::move(message)] { socket->Send(message); });
  }

 private:
  // Belongs to the transport's `Network`, so a connection must be destroyed before its transport.
  asio::io_context& io;
  std::shared_ptr<Socket<Stream>> socket;
};

asio::ssl::context TrustingTheSystem() {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  // Without root certificates `verify_peer` would refuse every server.
  tls.set_default_verify_paths();
  return tls;
}

}  // namespace

struct SocketTransport::Network {
  template <class Stream, class... Tls>
  std::unique_ptr<Connection> Open(const std::string& ticket, Listener listener, Tls&... context) {
    return std::make_unique<SocketConnection<Stream>>(
        io, std::make_shared<Socket<Stream>>(*address, ticket, std::move(listener), io, context...));
  }

  std::optional<RelayAddress> address;
  std::optional<asio::ssl::context> tls;
  asio::io_context io;
  // Keeps `run` from returning while there is no connection to serve.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
  // Declared last, so it is destroyed first: the future of `std::async` waits for the thread,
  // which still uses `io`.
  std::future<void> thread = std::async(std::launch::async, [this] { io.run(); });
};

SocketTransport::SocketTransport(const std::string& serverUrl)
    : SocketTransport(serverUrl, protocol::rooms::kPath) {}

SocketTransport::SocketTransport(const std::string& serverUrl, std::string_view path)
    : network(std::make_unique<Network>()) {
  network->address = RelayAddress::Of(serverUrl, path);
  if (network->address && network->address->secure) network->tls = TrustingTheSystem();
}

SocketTransport::~SocketTransport() {
  // Without the guard `run` returns as soon as the sockets have finished, and the wait ends early.
  // An open connection uses up the full second, and `stop` then makes the thread return
  // regardless.
  network->keepRunning.reset();
  network->thread.wait_for(kFarewellTimeout);
  network->io.stop();
}

std::unique_ptr<RoomsTransport::Connection> SocketTransport::Open(const std::string& ticket,
                                                                  Listener listener) {
  if (!network->address) return nullptr;
  // `tls` is set only for an https address, so its presence picks the stream type.
  if (network->tls) return network->Open<TlsStream>(ticket, std::move(listener), *network->tls);
  return network->Open<beast::tcp_stream>(ticket, std::move(listener));
}

}  // namespace platform
