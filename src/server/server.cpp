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
#include "server/features/features.h"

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

/// Moves a damaged database, with its journal, out of the way; the message says where to.
std::optional<std::string> SetAsideDamagedStore(const Options& options) {
  const std::string path = options.dataDir + "/server.db";
  if (!options.setAsideDamaged) return std::nullopt;
  const std::optional<std::string> damage = Database::Damage(path);
  if (!damage) return std::nullopt;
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

}  // namespace

class Server::Core {
 public:
  explicit Core(Options given)
      : options(MakeReady(std::move(given))),
        notice(SetAsideDamagedStore(options)),
        settings(options.defaultsDir, options.dataDir, options.log),
        db(options.dataDir + "/server.db", options.durable),
        chance(options.seed) {}

  Time Now() const { return options.clock(); }
  const std::optional<std::string>& Notice() const { return notice; }

  std::vector<Answer> HandleAll(std::span<const TimedRequest> requests) {
    const std::scoped_lock lock(mutex);
    settings.Refresh();
    try {
      return Transact(requests);
    } catch (const std::exception& error) {
      options.log(fmt::format("The database failed: {}", error.what()));
      return std::vector<Answer>(requests.size(), InternalError());
    }
  }

  void SetSetting(std::string_view pointer, std::string_view value) {
    const std::scoped_lock lock(mutex);
    settings.Set(pointer, value);
  }

  bool NeedsPreparing(std::string_view call) const {
    const auto found = table.functions.find(call);
    return found != table.functions.end() && found->second.prepare;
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
        answers.push_back(Apply(timed));
        // Should SQLite have given up the whole transaction, this throws, and every call in it fails.
        if (!answers.back().Ok()) db.Run("ROLLBACK TO call");
        db.Run("RELEASE call");
      }
      db.Run("COMMIT");
      return answers;
    } catch (...) {
      if (db.InTransaction()) db.Run("ROLLBACK");
      throw;
    }
  }

  Answer Apply(const TimedRequest& timed) {
    const auto found = table.functions.find(timed.request.call);
    if (found == table.functions.end()) return {Error::UnknownCall, "The server has no call of that name."};
    try {
      const Json result = Run(found->second, timed.request, timed.time, timed.prepared);
      return {.body = result.is_null() ? "{}" : protocol::WriteJson(result)};
    } catch (const Failure& failure) {
      return {failure.error, failure.what()};
    } catch (const std::exception& error) {
      options.log(fmt::format("{} failed: {}", found->first, error.what()));
      return InternalError();
    }
  }

  Json Run(const Function& function, const protocol::Request& request, Time now,
           const std::string& prepared) {
    if (request.body.size() > protocol::kMaxBodyBytes)
      throw Failure(Error::TooLarge, "The request is too large.");
    std::string player = function.access == Access::Anyone ? "" : PlayerOfTicket(db, request.ticket, now);
    if (player.empty() && function.access == Access::Player) {
      throw Failure(Error::AccountNotFound, "The account has been deleted.");
    }
    const Json body = request.body.empty() ? Json::object() : protocol::ParseJson(request.body);
    Call call{Fields(body), std::move(player), now, db, settings, chance, table, prepared};
    call.RequireSelf(call.params, "PlayFabId");
    return function.handler(call);
  }

  const Options options;
  const std::optional<std::string> notice;
  const FunctionTable table = AllFeatures();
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

void Server::SetSetting(std::string_view pointer, std::string_view value) {
  core->SetSetting(pointer, value);
}

Time Server::Now() const { return core->Now(); }

const std::optional<std::string>& Server::Notice() const { return core->Notice(); }

}  // namespace server
