#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A call that changes an account, kept until the server has answered it.
struct Parcel {
  /// The server applies a call of one id once, however often it comes.
  std::string id;
  std::string call;
  std::string body;
  /// Whose call it is; empty when it was made before any login.
  std::string player;
};

/// True for the calls that go through the outbox: those that change an account and may be sent again
/// without the player's knowing. Reads, logins and the calls whose failure the player is asked to act on go
/// straight.
bool IsOwed(const std::string& call);

/// A new id, unlike any other game's.
std::string NewCallId();

/// The calls that have been made and not yet answered, in the order made, kept in the preferences from the
/// frame in which each is made: a kill leaves every call of a frame in it, or none.
/// The main thread adds and clears; the thread that sends may mark calls answered.
class Outbox {
 public:
  /// Reads the calls that an earlier run left unanswered.
  Outbox();

  const std::vector<Parcel>& Left() const { return left; }
  /// The names of the calls not yet answered, each once.
  std::vector<std::string> CallsUnanswered() const;

  void Add(const Parcel& parcel);
  /// Any thread: the server has answered this call, so it need never be sent again.
  void MarkAnswered(const std::string& id);
  /// Any thread: a call made before any login is this player's, who was logged in when it was sent.
  void MarkPlayer(const std::string& id, const std::string& player);
  /// Forgets the calls marked answered, and keeps the players marked.
  void Clear();

 private:
  void WriteIndex() const;

  struct Entry {
    std::string id;
    std::string call;
  };

  std::vector<Parcel> left;
  std::vector<Entry> unanswered;
  std::mutex marksMutex;
  std::vector<std::string> answered;
  std::vector<std::pair<std::string, std::string>> players;
};

}  // namespace platform
