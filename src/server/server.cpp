#include "server/server.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "server/core/files.h"
#include "server/core/function_table.h"
#include "server/core/secrets.h"
#include "server/core/tickets.h"
#include "server/features/events.h"
#include "server/features/features.h"
#include "server/features/inbox.h"

namespace server {
namespace {

using protocol::Answer;
using protocol::Error;

Time SystemTime() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

/// Fills in the defaults, and makes ready what the rest of the server stands on.
Options MakeReady(Options options) {
  if (!options.clock) options.clock = SystemTime;
  if (!options.log) options.log = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };
  InitializeSecrets();
  CreatePrivateFolder(options.dataDir);
  return options;
}

/// Moves a damaged database, with its journal, out of the way; the message says where to. Only where
/// `setAsideDamaged` allows it: elsewhere a damaged or empty one stops the server, since a shared server's
/// store holds every player's account, and only a folder without one begins a new store.
std::optional<std::string> SetAsideDamagedStore(const Options& options) {
  const std::string path = options.dataDir + "/server.db";
  const std::optional<std::string> damage = Database::Damage(path);
  if (!damage) return std::nullopt;
  if (!options.setAsideDamaged) {
    throw std::runtime_error(fmt::format(
        "Cannot open {}: {}. Put back a good copy, or move it away to begin a new store.", path, *damage));
  }
  const auto seconds = static_cast<std::time_t>(options.clock() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::string aside = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path, utc.tm_year + 1900,
                                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  for (int another = 2; std::filesystem::exists(aside); ++another) aside += fmt::format("-{}", another);
  std::filesystem::rename(path, aside);
  for (const char* journal : {"-wal", "-shm"}) {
    std::error_code missing;
    std::filesystem::rename(path + journal, aside + journal, missing);
  }
  std::string notice = fmt::format("{} could not be read ({}). It was kept as {}, and a new one was started.",
                                   path, *damage, aside);
  options.log(notice);
  return notice;
}

Answer InternalError() { return {Error::Internal, "The server could not complete the call."}; }

/// How long, and for how many of a player's latest calls, the server can still tell a call sent again.
constexpr Time kKeepCallAnswers = kDay * 60;
constexpr int kCallAnswersPerPlayer = 500;

/// What became of one call.
struct Outcome {
  Answer answer;
  /// The ticket's player, once known.
  std::string player;
  /// True when the call had come before, and this is its first answer again.
  bool repeated = false;
};

}  // namespace

class Server::Core {
 public:
  explicit Core(Options given)
      : options(MakeReady(std::move(given))),
        notice(SetAsideDamagedStore(options)),
        settings(options.defaultsDir, options.dataDir, options.log),
        db(options.dataDir + "/server.db", options.durable),
        chance(options.seed) {
    // A shared server names a damaged content as it starts. The one inside a game checks its contents when
    // they are first asked for, so that the game's first frame does not wait for them; a damaged one is never
    // served.
    if (!options.setAsideDamaged) CheckEventContents(settings);
  }

  Time Now() const { return options.clock(); }
  const std::optional<std::string>& Notice() const { return notice; }

  std::vector<Answer> HandleAll(std::span<const TimedRequest> requests) {
    const std::scoped_lock lock(mutex);
    settings.Refresh();
    try {
      std::vector<Answer> answers = Transact(requests);
      for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i].sharedBody || requests[i].sharesBodies) continue;
        answers[i].body = *answers[i].sharedBody;
        answers[i].sharedBody.reset();
      }
      return answers;
    } catch (const std::exception& error) {
      options.log(fmt::format("The database failed: {}", error.what()));
      return std::vector<Answer>(requests.size(), InternalError());
    }
  }

  void SetSetting(std::string_view pointer, std::string_view value) {
    const std::scoped_lock lock(mutex);
    settings.Set(pointer, value);
  }

  int SendMessage(std::string_view player, std::string_view text) {
    Letter letter;
    try {
      letter = ReadLetter(protocol::ParseJson(text));
    } catch (const Failure& failure) {
      throw std::runtime_error(failure.what());
    }
    const std::scoped_lock lock(mutex);
    db.Run("BEGIN IMMEDIATE");
    try {
      int sent = 1;
      if (player.empty()) {
        sent = SendLetterToAll(db, Now(), letter);
      } else if (db.QueryOne("SELECT 1 FROM players WHERE id = ?", {player})) {
        SendLetter(db, Now(), std::string(player), letter);
      } else {
        throw std::runtime_error(fmt::format("No account has the id {}.", player));
      }
      db.Run("COMMIT");
      return sent;
    } catch (...) {
      if (db.InTransaction()) db.Run("ROLLBACK");
      throw;
    }
  }

  bool NeedsPreparing(std::string_view call) const {
    const auto found = table.functions.find(call);
    return found != table.functions.end() && found->second.prepare;
  }

  bool IsLarge(std::string_view call) const {
    const auto found = table.functions.find(call);
    return found != table.functions.end() && found->second.large;
  }

  std::optional<Answer> PrepareCall(TimedRequest& timed) {
    const auto found = table.functions.find(timed.request.call);
    if (found == table.functions.end() || !found->second.prepare) return std::nullopt;
    try {
      const protocol::Request& request = timed.request;
      if (request.body.size() > protocol::kMaxBodyBytes) return std::nullopt;
      const Json body = request.body.empty() ? Json::object() : protocol::ParseJson(request.body);
      const Fields params(body);
      Preparation preparation{params, timed.address, timed.time,
                              [this](const std::function<void(Database&)>& read) {
                                const std::scoped_lock lock(mutex);
                                read(db);
                              },
                              timed.prepared};
      return found->second.prepare(preparation);
    } catch (const std::exception&) {
      // The handler meets the same trouble again, and answers for it.
      timed.prepared.clear();
      return std::nullopt;
    }
  }

 private:
  std::vector<Answer> Transact(std::span<const TimedRequest> requests) {
    db.Run("BEGIN IMMEDIATE");
    try {
      std::vector<Answer> answers;
      answers.reserve(requests.size());
      for (const TimedRequest& timed : requests) {
        db.Run("SAVEPOINT call");
        Outcome outcome = Apply(timed);
        // Should SQLite have given up the whole transaction, this throws, and every call in it fails.
        if (!outcome.answer.Ok()) db.Run("ROLLBACK TO call");
        // In the same transaction as the call's effect: a kill keeps both or neither.
        if (!outcome.repeated) KeepAnswer(timed, outcome);
        db.Run("RELEASE call");
        answers.push_back(std::move(outcome.answer));
      }
      db.Run("COMMIT");
      return answers;
    } catch (...) {
      if (db.InTransaction()) db.Run("ROLLBACK");
      throw;
    }
  }

  Outcome Apply(const TimedRequest& timed) {
    const protocol::Request& request = timed.request;
    const auto found = table.functions.find(request.call);
    if (found == table.functions.end()) return {{Error::UnknownCall, "The server has no call of that name."}};
    Outcome outcome;
    try {
      if (request.body.size() > protocol::kMaxBodyBytes)
        throw Failure(Error::TooLarge, "The request is too large.");
      if (request.id.size() > protocol::kMaxCallIdBytes)
        throw Failure(Error::BadRequest, "The call id is too long.");
      const Function& function = found->second;
      outcome.player =
          function.access == Access::Anyone ? "" : PlayerOfTicket(db, request.ticket, timed.time);
      if (std::optional<Answer> first = AnswerGiven(request, outcome.player)) {
        outcome.answer = std::move(*first);
        outcome.repeated = true;
        return outcome;
      }
      std::shared_ptr<const std::string> shared;
      const Json result = Run(function, request, outcome.player, timed.time, timed.prepared, shared);
      if (shared) {
        outcome.answer = {.sharedBody = std::move(shared)};
      } else {
        outcome.answer = {.body = result.is_null() ? "{}" : protocol::WriteJson(result)};
      }
    } catch (const Failure& failure) {
      outcome.answer = {failure.error, failure.what()};
    } catch (const std::exception& error) {
      options.log(fmt::format("{} failed: {}", found->first, error.what()));
      outcome.answer = InternalError();
    }
    return outcome;
  }

  Json Run(const Function& function, const protocol::Request& request, std::string player, Time now,
           const std::string& prepared, std::shared_ptr<const std::string>& shared) {
    if (player.empty() && function.access == Access::Player) {
      throw Failure(Error::AccountNotFound, "The account has been deleted.");
    }
    const Json body = request.body.empty() ? Json::object() : protocol::ParseJson(request.body);
    Call call{Fields(body), std::move(player), now, db, settings, chance, table, prepared};
    call.RequireSelf(call.params, "PlayFabId");
    Json result = function.handler(call);
    shared = std::move(call.sharedAnswer);
    return result;
  }

  /// The first answer to this player's call of that id, if it has come before.
  std::optional<Answer> AnswerGiven(const protocol::Request& request, const std::string& player) {
    if (request.id.empty() || player.empty()) return std::nullopt;
    const auto row = db.QueryOne("SELECT call, status, answer FROM call_answers WHERE player = ? AND id = ?",
                                 {player, request.id});
    if (!row) return std::nullopt;
    if (row->Text(0) != request.call)
      throw Failure(Error::BadRequest, "The call id belongs to another call.");
    return protocol::FromHttp({row->Int(1), row->Text(2)});
  }

  /// Remembers the answer of a call with an id, unless the store failed: then the call may be sent again. An
  /// answer that its function wrote as text, which only calls that change nothing give, is not kept: it can
  /// be large, and a repeat is safe.
  void KeepAnswer(const TimedRequest& timed, const Outcome& outcome) {
    const protocol::Request& request = timed.request;
    if (request.id.empty() || outcome.player.empty() || outcome.answer.error == Error::Internal ||
        outcome.answer.sharedBody) {
      return;
    }
    const protocol::HttpAnswer http = protocol::ToHttp(outcome.answer);
    // A call that erased its own account leaves nothing to remember it by.
    db.Run(
        "INSERT OR IGNORE INTO call_answers SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE EXISTS (SELECT 1 FROM "
        "players WHERE id = ?1)",
        {outcome.player, request.id, request.call, timed.time, std::int64_t{http.status}, http.body});
    db.Run("DELETE FROM call_answers WHERE time < ?", {timed.time - kKeepCallAnswers});
    db.Run(
        "DELETE FROM call_answers WHERE player = ?1 AND time < (SELECT time FROM call_answers WHERE player = "
        "?1 "
        "ORDER BY time DESC LIMIT 1 OFFSET ?2)",
        {outcome.player, std::int64_t{kCallAnswersPerPlayer}});
  }

  const Options options;
  const std::optional<std::string> notice;
  const FunctionTable table = AllFeatures(options.limits);
  std::mutex mutex;
  Settings settings;
  Database db;
  Chance chance;
};

Server::Server(Options options) : core(std::make_unique<Core>(std::move(options))) {}

Server::~Server() = default;

Answer Server::Handle(const protocol::Request& request) {
  TimedRequest timed{request, Now()};
  if (std::optional<Answer> settled = Prepare(timed)) return std::move(*settled);
  return std::move(HandleAll({&timed, 1}).front());
}

std::vector<Answer> Server::HandleAll(std::span<const TimedRequest> requests) {
  return core->HandleAll(requests);
}

bool Server::NeedsPreparing(std::string_view call) const { return core->NeedsPreparing(call); }

std::optional<Answer> Server::Prepare(TimedRequest& request) { return core->PrepareCall(request); }

bool Server::IsLarge(std::string_view call) const { return core->IsLarge(call); }

void Server::SetSetting(std::string_view pointer, std::string_view value) {
  core->SetSetting(pointer, value);
}

int Server::SendMessage(std::string_view player, std::string_view message) {
  return core->SendMessage(player, message);
}

Time Server::Now() const { return core->Now(); }

const std::optional<std::string>& Server::Notice() const { return core->Notice(); }

}  // namespace server
