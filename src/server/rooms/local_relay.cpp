/*
 * Keeps one relay behind a mutex and admits a client to it only after the ticket check. `Connect`
 * posts the check and returns the connection at once; the completion later registers the client
 * and stores the id that `Send` and the destructor need. The mutex guards the relay and the
 * `Client` records, and stays held while the sinks and `onRefused` run.
 */
#include "server/rooms/local_relay.h"

#include <mutex>
#include <optional>

#include "server/call_queue.h"

namespace server {

struct LocalRelay::Shared {
  explicit Shared(Relay::Clock clock) : relay(std::move(clock)) {}

  // Not recursive: a sink that called `Send`, or destroyed a link of this relay, would lock it a
  // second time on the same thread.
  std::mutex mutex;
  Relay relay;
};

class LocalRelay::Connection final : public Link {
 public:
  explicit Connection(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

  ~Connection() override {
    const std::scoped_lock lock(shared->mutex);
    client->closed = true;
    if (client->id) shared->relay.Disconnect(*client->id);
  }

  void Send(std::string_view message) override {
    const std::scoped_lock lock(shared->mutex);
    if (client->id) shared->relay.Receive(*client->id, message);
  }

  /// What takes the answer of the ticket check, which may come after this connection has ended.
  CallQueue::Completion Admission(Relay::Sink onMessage, OnRefused onRefused) const {
    return [shared = shared, client = client, onMessage = std::move(onMessage),
            onRefused = std::move(onRefused)](const protocol::Answer& answer) {
      const std::scoped_lock lock(shared->mutex);
      // A connection that ended before its check was answered must not enter the relay, for
      // nothing would disconnect it again.
      if (client->closed) return;
      if (answer.Ok()) {
        client->id = shared->relay.Connect(onMessage);
      } else {
        onRefused(answer);
      }
    };
  }

 private:
  // Shared with the completion, which may still read it when the connection is gone.
  struct Client {
    std::optional<Relay::ClientId> id;
    bool closed = false;
  };

  std::shared_ptr<Shared> shared;
  std::shared_ptr<Client> client = std::make_shared<Client>();
};

LocalRelay::LocalRelay(CallQueue& queue, Relay::Clock clock)
    : queue(queue), shared(std::make_shared<Shared>(std::move(clock))) {}

std::unique_ptr<LocalRelay::Link> LocalRelay::Connect(std::string ticket, Relay::Sink onMessage,
                                                      OnRefused onRefused) {
  auto connection = std::make_unique<Connection>(shared);
  queue.Post({.call = "CheckTicket", .ticket = std::move(ticket)},
             connection->Admission(std::move(onMessage), std::move(onRefused)));
  return connection;
}

}  // namespace server
