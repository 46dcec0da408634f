/*
 * Runs a GameService inside the process for callers on any thread, with one mutex around every use
 * of it. Connect posts a token check to the queue, and its completion admits the client to the
 * service; from then on Send passes messages straight in. Each such call ends in Shared::Tick,
 * which wakes the ticker thread to wait for the new due time. Sinks and refusals are called with
 * the mutex held, so they must not use or destroy a Link.
 */
#include "server/game/local_game_server.h"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "protocol/game_server.h"
#include "protocol/json.h"
#include "server/call_queue.h"

namespace server {

/// The service, and a thread that runs its matchmaker and rounds when they fall due.
struct LocalGameServer::Shared {
  Shared(GameServiceOptions options, std::function<Time()> clock) : service(options, std::move(clock)) {}

  /// Call with the mutex held, after anything that may have changed what is due.
  void Tick() {
    next = service.Tick();
    wake.notify_one();
  }

  // Waiting releases the mutex, and the loop looks at everything afresh after each wake, so an
  // early one does no harm. With `next` at 12000 and the clock at 11500 it sleeps for at most 500
  // ms.
  void Run(const std::function<Time()>& clock, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      if (!next) {
        wake.wait(lock);
      } else if (const Time now = clock(); now < *next) {
        wake.wait_for(lock, std::chrono::milliseconds(*next - now));
      } else {
        next = service.Tick();
      }
    }
  }

  // Guards the service, `next` and the state of each connection.
  std::mutex mutex;
  std::condition_variable wake;
  GameService service;
  std::optional<Time> next;
};

class LocalGameServer::Connection final : public Link {
 public:
  explicit Connection(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

  ~Connection() override {
    const std::scoped_lock lock(shared->mutex);
    // Tells a token check that is still under way not to admit the client.
    client->closed = true;
    if (client->id) {
      shared->service.Disconnect(*client->id);
      shared->Tick();
    }
  }

  void Send(std::string_view message) override {
    const std::scoped_lock lock(shared->mutex);
    if (!client->id) return;
    shared->service.Receive(*client->id, message);
    shared->Tick();
  }

  /// What takes the answer of the token check, which may come after this connection has ended.
  CallQueue::Completion Admission(Sink onMessage, OnRefused onRefused) const {
    return [shared = shared, client = client, onMessage = std::move(onMessage),
            onRefused = std::move(onRefused)](const protocol::Answer& answer) {
      const std::scoped_lock lock(shared->mutex);
      if (client->closed) return;
      if (!answer.Ok()) return onRefused(answer);
      const protocol::Json player = protocol::ParseJson(answer.body);
      client->id =
          shared->service.Connect(player.value("userId", ""), player.value("username", ""), onMessage);
      shared->Tick();
    };
  }

 private:
  // Shared with the completion of the token check, which can outlive the connection.
  struct Client {
    std::optional<GameService::ClientId> id;
    bool closed = false;
  };

  std::shared_ptr<Shared> shared;
  std::shared_ptr<Client> client = std::make_shared<Client>();
};

LocalGameServer::LocalGameServer(CallQueue& queue, GameServiceOptions options, std::function<Time()> clock)
    : queue(queue), shared(std::make_shared<Shared>(options, clock)) {
  ticker = std::jthread([shared = shared, clock](const std::stop_token& stop) {
    std::stop_callback wakeUp(stop, [&shared] {
      // Without the lock, the notice could fall between Run's look at the stop token and its wait,
      // and the thread would sleep on.
      const std::scoped_lock lock(shared->mutex);
      shared->wake.notify_all();
    });
    shared->Run(clock, stop);
  });
}

// Stops and joins the ticker. Remaining links keep the service alive, but due rounds then start
// only when a link is used or ends.
LocalGameServer::~LocalGameServer() = default;

std::unique_ptr<LocalGameServer::Link> LocalGameServer::Connect(std::string token, Sink onMessage,
                                                                OnRefused onRefused) {
  auto connection = std::make_unique<Connection>(shared);
  const protocol::Json body = {{"token", std::move(token)}};
  queue.Post({.call = std::string(protocol::gameserver::kCheckToken), .body = protocol::WriteJson(body)},
             connection->Admission(std::move(onMessage), std::move(onRefused)));
  return connection;
}

}  // namespace server
