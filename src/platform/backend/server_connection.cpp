#include "platform/backend/server_connection.h"

#include <chrono>
#include <deque>
#include <map>

#include "engine/system/main_queue.h"
#include "engine/system/time.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a call may queue behind others that find the server unreachable.
constexpr std::chrono::seconds kPatience(15);

protocol::Answer NoAnswer() { return {protocol::Error::Unreachable, "The server did not answer."}; }

}  // namespace

/// The faults of one call, and those of the waiting calls that may be sent again ahead of it, by name.
struct ServerConnection::Faults {
  Fault own;
  std::map<std::string, Fault, std::less<>> again;

  Fault Again(const std::string& call) const {
    const auto found = again.find(call);
    return found == again.end() ? Fault() : found->second;
  }
};

/// The worker's side: the transport, what it has learnt of the server, and the owed calls that wait to be
/// sent again.
class ServerConnection::Line final : public Transport {
 public:
  Line(std::unique_ptr<Transport> transport, Outbox& outbox)
      : transport(std::move(transport)),
        outbox(outbox),
        waiting(outbox.Left().begin(), outbox.Left().end()) {}

  /// A login, then the calls that its player left waiting.
  protocol::Answer LogIn(Session& session, const Credential& credential, bool createAccount,
                         const Faults& faults, Clock::time_point made) {
    if (GivesUp(faults.own, made)) return NoAnswer();
    protocol::Answer answer =
        WithFault(faults.own, [&] { return session.Login(*this, credential, createAccount); });
    if (answer.Ok()) SendWaiting(session, faults);
    return answer;
  }

  /// A call, after those that its player left waiting; an owed call that gets no answer waits too.
  protocol::Answer Carry(Session& session, const protocol::Request& request, const std::string& player,
                         const Faults& faults, Clock::time_point made) {
    const bool owed = !request.id.empty();
    protocol::Answer answer = GivesUp(faults.own, made) || !SendWaiting(session, faults)
                                  ? NoAnswer()
                                  : WithFault(faults.own, [&] { return session.Call(*this, request); });
    if (!owed) return answer;
    if (answer.error == protocol::Error::Unreachable) {
      Parcel parcel{request.id, request.call, request.body, player};
      if (parcel.player.empty()) {
        parcel.player = session.PlayerId();
        if (!parcel.player.empty()) outbox.MarkPlayer(parcel.id, parcel.player);
      }
      waiting.push_back(std::move(parcel));
      answer.message = "The server did not answer. The call waits, and will be sent again.";
    } else {
      outbox.MarkAnswered(request.id);
    }
    return answer;
  }

 private:
  protocol::Answer Exchange(const protocol::Request& request) override {
    protocol::Answer answer = transport->Exchange(request);
    unreachable = answer.error == protocol::Error::Unreachable;
    return loseAnswer ? NoAnswer() : answer;
  }

  /// Without this a silent server would cost one whole time-out for every waiting call, also at exit.
  bool GivesUp(Fault fault, Clock::time_point made) const {
    return fault.kind == Fault::Kind::LoseCall || (unreachable && Clock::now() - made > kPatience);
  }

  template <class Exchanges>
  protocol::Answer WithFault(Fault fault, const Exchanges& exchanges) {
    loseAnswer = fault.kind == Fault::Kind::LoseAnswer;
    protocol::Answer answer = exchanges();
    loseAnswer = false;
    return answer;
  }

  /// Sends the session's player's waiting calls in order, and tells whether the server was in reach for all.
  /// A fault made on purpose loses one call; the server's being out of reach holds up the later calls too,
  /// which keeps them in order.
  bool SendWaiting(Session& session, const Faults& faults) {
    const std::string player = session.PlayerId();
    if (player.empty()) return true;
    for (auto parcel = waiting.begin(); parcel != waiting.end();) {
      const Fault fault = faults.Again(parcel->call);
      bool answered = false;
      if ((parcel->player.empty() || parcel->player == player) && fault.kind != Fault::Kind::LoseCall) {
        const protocol::Request request{parcel->call, "", parcel->body, parcel->id};
        const protocol::Answer answer = WithFault(fault, [&] { return session.Call(*this, request); });
        answered = answer.error != protocol::Error::Unreachable;
        if (!answered && fault.kind == Fault::Kind::None) return false;
      }
      if (!answered) {
        ++parcel;
        continue;
      }
      outbox.MarkAnswered(parcel->id);
      parcel = waiting.erase(parcel);
    }
    return true;
  }

  std::unique_ptr<Transport> transport;
  Outbox& outbox;
  std::deque<Parcel> waiting;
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
      outbox(std::make_shared<Outbox>()),
      inbox(std::make_shared<Inbox>()),
      line(std::make_unique<Line>(std::move(transport), *outbox)) {
  worker.emplace();
}

ServerConnection::~ServerConnection() {
  worker.reset();
  outbox->Clear();
}

void ServerConnection::Login(std::shared_ptr<Session> session, const Credential& credential,
                             bool createAccount, Done done) {
  const auto exchange = [=, made = Clock::now()](Line& line, const Faults& faults) {
    return line.LogIn(*session, credential, createAccount, faults, made);
  };
  Send(credential.LoginCall(), exchange, std::move(done));
}

void ServerConnection::Call(std::shared_ptr<Session> session, const std::string& call, std::string body,
                            Done done) {
  protocol::Request request{.call = call, .body = std::move(body)};
  const std::string player = session->PlayerId();
  if (IsOwed(call)) {
    request.id = NewCallId();
    outbox->Add({request.id, call, request.body, player});
  }
  const auto exchange = [=, made = Clock::now()](Line& line, const Faults& faults) {
    return line.Carry(*session, request, player, faults, made);
  };
  Send(call, exchange, std::move(done));
}

void ServerConnection::Send(const std::string& call,
                            std::function<protocol::Answer(Line&, const Faults&)> exchange, Done done) {
  Faults chosen;
  if (faults) {
    chosen.own = faults(call);
    for (const std::string& waiting : outbox->CallsUnanswered()) chosen.again[waiting] = faults(waiting);
  }
  inbox->Expect(std::move(done), chosen.own.delay);
  worker->PostAfterSave([this, exchange = std::move(exchange), chosen = std::move(chosen),
                         weak = std::weak_ptr(inbox), outboxWeak = std::weak_ptr(outbox)] {
    engine::MainQueue::Post([weak, outboxWeak, answer = exchange(*line, chosen)] {
      if (const auto kept = outboxWeak.lock()) kept->Clear();
      if (const auto receiver = weak.lock()) receiver->Receive(answer);
    });
  });
}

}  // namespace platform
