#include "platform/backend/server_connection.h"

#include <chrono>
#include <deque>

#include "engine/system/main_queue.h"
#include "engine/system/time.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a call may queue behind others that find the server unreachable.
constexpr std::chrono::seconds kPatience(15);

protocol::Answer NoAnswer() { return {protocol::Error::Unreachable, "The server did not answer."}; }

}  // namespace

/// The worker's side: the transport, and what it has learnt of the server.
class ServerConnection::Line final : public Transport {
 public:
  explicit Line(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}

  protocol::Answer Carry(const std::function<protocol::Answer(Transport&)>& exchange, Fault fault,
                         Clock::time_point made) {
    // Without this a silent server would cost one whole time-out for every waiting call, also at exit.
    if (unreachable && Clock::now() - made > kPatience) return NoAnswer();
    if (fault.kind == Fault::Kind::LoseCall) return NoAnswer();
    loseAnswer = fault.kind == Fault::Kind::LoseAnswer;
    return exchange(*this);
  }

 private:
  protocol::Answer Exchange(const protocol::Request& request) override {
    protocol::Answer answer = transport->Exchange(request);
    unreachable = answer.error == protocol::Error::Unreachable;
    return loseAnswer ? NoAnswer() : answer;
  }

  std::unique_ptr<Transport> transport;
  bool unreachable = false;
  bool loseAnswer = false;
};

/// The main thread's side: who waits for an answer, and the answers that have come, both in call order.
class ServerConnection::Inbox : public std::enable_shared_from_this<Inbox> {
 public:
  void Expect(Done done, float delay) { waiting.push_back({std::move(done), engine::Time::Now() + delay}); }

  void Receive(protocol::Answer answer) {
    answers.push_back(std::move(answer));
    DeliverOne();
  }

 private:
  struct Caller {
    Done done;
    double due = 0;
  };

  /// Hands over the oldest answer, or tries again next frame while a fault holds it back.
  void DeliverOne() {
    if (engine::Time::Now() < waiting.front().due) {
      engine::MainQueue::Post([weak = weak_from_this()] {
        if (const auto inbox = weak.lock()) inbox->DeliverOne();
      });
      return;
    }
    const Done done = std::move(waiting.front().done);
    const protocol::Answer answer = std::move(answers.front());
    waiting.pop_front();
    answers.pop_front();
    if (done) done(answer);
  }

  std::deque<Caller> waiting;
  std::deque<protocol::Answer> answers;
};

ServerConnection::ServerConnection(std::unique_ptr<Transport> transport, FaultSource faults)
    : faults(std::move(faults)),
      inbox(std::make_shared<Inbox>()),
      line(std::make_unique<Line>(std::move(transport))) {}

ServerConnection::~ServerConnection() = default;

void ServerConnection::Login(std::shared_ptr<Session> session, const Credential& credential,
                             bool createAccount, Done done) {
  const auto exchange = [=](Transport& transport) {
    return session->Login(transport, credential, createAccount);
  };
  Send(credential.LoginCall(), exchange, std::move(done));
}

void ServerConnection::Call(std::shared_ptr<Session> session, const std::string& call, std::string body,
                            Done done) {
  const auto exchange = [=](Transport& transport) { return session->Call(transport, call, body); };
  Send(call, exchange, std::move(done));
}

void ServerConnection::Send(const std::string& call, std::function<protocol::Answer(Transport&)> exchange,
                            Done done) {
  const Fault fault = faults ? faults(call) : Fault();
  inbox->Expect(std::move(done), fault.delay);
  worker.Post(
      [this, exchange = std::move(exchange), fault, made = Clock::now(), weak = std::weak_ptr(inbox)] {
        engine::MainQueue::Post([weak, answer = line->Carry(exchange, fault, made)] {
          if (const auto receiver = weak.lock()) receiver->Receive(answer);
        });
      });
}

}  // namespace platform
