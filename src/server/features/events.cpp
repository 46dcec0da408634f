#include "server/features/events.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "protocol/content_file.h"
#include "protocol/event_content_pack.h"
#include "server/features/features.h"

namespace server {
namespace {

/// The lobby has a button for each of them.
constexpr std::size_t kLobbyButtons = 2;
/// Saves of an event are taken this long after its end, for a player who was still in its scene.
constexpr Time kSaveGrace = kDay;
constexpr int kRunDigits = 6;
constexpr int kLastRun = 999999;
constexpr std::size_t kMaxEventIdBytes = 64;

enum class State { Waiting = 0, Playing = 1, Ended = 2 };

struct Kind {
  const char* name;
  const char* type;
};
constexpr std::array kKinds = {Kind{kClickerEvent, "ClickerGame"}, Kind{kCocktailEvent, "CocktailGame"}};

const Kind* KindNamed(std::string_view name) {
  for (const Kind& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

/// One entry of "eventSchedule": an event that runs from "start" for "length" seconds, again every "every"
/// seconds, announced "announce" seconds before each run.
struct Schedule {
  const Kind* kind;
  const Json* data;
  Time start, length, every, announce;
  int startingTools;
};

/// One run of a schedule.
struct Run {
  int number;
  Time start, end;
};

/// The text under `key`, or an empty one when the operator wrote anything else.
std::string_view TextAt(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? std::string_view(found->get_ref<const std::string&>())
                                                     : std::string_view();
}

std::optional<Schedule> ReadSchedule(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const Kind* kind = KindNamed(TextAt(entry, "name"));
  const auto data = entry.find("data");
  if (!kind || data == entry.end() || !data->is_object() || TextAt(*data, "type") != kind->type) {
    return std::nullopt;
  }
  const auto seconds = [&entry](const char* key) -> std::optional<Time> {
    const auto value = entry.find(key);
    if (value == entry.end() || !value->is_number_integer() || value->get<Time>() < 0) return std::nullopt;
    return value->get<Time>() * kSecond;
  };
  const auto start = entry.find("start");
  const auto length = seconds("length"), every = seconds("every"), announce = seconds("announce");
  if (start == entry.end() || !start->is_number_integer() || !length || *length <= 0) return std::nullopt;
  const auto tools = entry.find("startingTools");
  const int startingTools = tools != entry.end() ? AsInt(*tools, 0, kMaxInt).value_or(0) : 0;
  return Schedule{kind,         &*data, start->get<Time>(), *length, every.value_or(0), announce.value_or(0),
                  startingTools};
}

/// The schedules that the operator's settings hold, one a kind, the first of each kind winning.
std::vector<Schedule> Schedules(const Settings& settings) {
  std::vector<Schedule> found;
  const Json& entries = settings.At("/eventSchedule");
  if (!entries.is_array()) return found;
  for (const Json& entry : entries) {
    const std::optional<Schedule> schedule = ReadSchedule(entry);
    if (!schedule) continue;
    if (std::ranges::any_of(found, [&](const Schedule& known) { return known.kind == schedule->kind; }))
      continue;
    found.push_back(*schedule);
  }
  return found;
}

Run RunNumbered(const Schedule& schedule, int number) {
  const Time start = schedule.start + schedule.every * number;
  return {number, start, start + schedule.length};
}

/// The run that is playing, or the next one; none once a single run is over.
std::optional<Run> CurrentRun(const Schedule& schedule, Time now) {
  if (now < schedule.start + schedule.length) return RunNumbered(schedule, 0);
  if (schedule.every <= 0) return std::nullopt;
  // The first run whose end lies after now.
  const Time number = (now - schedule.start - schedule.length) / schedule.every + 1;
  if (number > kLastRun) return std::nullopt;
  return RunNumbered(schedule, static_cast<int>(number));
}

/// Runs are numbered with a fixed width, so that no id lies inside another.
std::string IdOf(const Schedule& schedule, int run) {
  std::string digits = std::to_string(run);
  return std::string(schedule.kind->name) + "-" + std::string(kRunDigits - digits.size(), '0') + digits;
}

std::optional<Json> RecordOf(const Schedule& schedule, Time now) {
  const std::optional<Run> run = CurrentRun(schedule, now);
  if (!run || now < run->start - schedule.announce) return std::nullopt;
  const State state = now < run->start ? State::Waiting : State::Playing;
  const Time until = state == State::Waiting ? run->start : run->end;
  return Json{{"id", IdOf(schedule, run->number)}, {"name", schedule.kind->name},
              {"endTime", run->end / kSecond},     {"remainingTime", (until - now + kSecond - 1) / kSecond},
              {"state", static_cast<int>(state)},  {"data", *schedule.data}};
}

void WriteEvents(Call& call, Json& data) {
  Json records = Json::array();
  for (const Schedule& schedule : Schedules(call.settings)) {
    if (records.size() == kLobbyButtons) break;
    if (std::optional<Json> record = RecordOf(schedule, call.now)) records.push_back(*std::move(record));
  }
  data["events"] = records;
}

/// The schedule and run of an id that has been announced, and whose saves are still taken.
std::optional<std::pair<Schedule, Run>> Scheduled(const Call& call, const std::string& id) {
  for (const Schedule& schedule : Schedules(call.settings)) {
    const std::string prefix = std::string(schedule.kind->name) + "-";
    if (!id.starts_with(prefix) || id.size() != prefix.size() + kRunDigits) continue;
    const std::string digits = id.substr(prefix.size());
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
    const int number = std::stoi(digits);
    if (number > 0 && schedule.every <= 0) continue;
    const Run run = RunNumbered(schedule, number);
    if (call.now < run.start - schedule.announce || call.now >= run.end + kSaveGrace) continue;
    return std::pair{schedule, run};
  }
  return std::nullopt;
}

std::pair<Schedule, Run> RequireScheduled(const Call& call, const std::string& id) {
  std::optional<std::pair<Schedule, Run>> found = Scheduled(call, id);
  if (!found) throw Failure(protocol::Error::Refused, "No such event is running.");
  return *std::move(found);
}

std::string DocumentOf(const std::string& id) { return "event:" + id; }

/// The bought tools of an event's progress, `[{order, tools}]`, oldest first; kept apart from the progress,
/// which the game writes whole.
std::string BoughtToolsOf(const std::string& id) { return "eventTools:" + id; }
/// A progress names at most this many purchases; older ones were saved over long ago.
constexpr std::size_t kKeptOrders = 16;

bool IsClicker(const Schedule& schedule) { return schedule.kind->name == std::string_view(kClickerEvent); }

/// The id of the paw hunt's run that is playing now.
std::optional<std::string> PlayingClickerId(const Call& call) {
  for (const Schedule& schedule : Schedules(call.settings)) {
    if (!IsClicker(schedule)) continue;
    const std::optional<Run> run = CurrentRun(schedule, call.now);
    if (run && call.now >= run->start && call.now < run->end) return IdOf(schedule, run->number);
  }
  return std::nullopt;
}

bool Names(const Json& orders, const std::string& order) {
  return orders.is_array() && std::ranges::find(orders, Json(order)) != orders.end();
}

void AddTools(Json& progress, int tools) {
  const Json& held = progress.is_object() && progress.contains("tool") ? progress["tool"] : Json();
  const std::int64_t before = held.is_number_integer() ? held.get<std::int64_t>() : 0;
  progress["tool"] = Saturated(before + tools);
}

/// A save that lacks a purchase's order was made from a copy older than that purchase: its tools go back in.
void KeepBoughtTools(const Call& call, const std::string& id, Json& progress) {
  const Json bought = call.Load(BoughtToolsOf(id));
  if (!bought.is_array() || !progress.is_object()) return;
  if (!progress["orders"].is_array()) progress["orders"] = Json::array();
  for (const Json& purchase : bought) {
    const std::string order = purchase.value("order", "");
    if (order.empty() || Names(progress["orders"], order)) continue;
    AddTools(progress, purchase.value("tools", 0));
    progress["orders"].push_back(order);
  }
}

Json FreshProgress(const Schedule& schedule) {
  if (schedule.kind->name == std::string_view(kClickerEvent)) {
    return {{"tool", schedule.startingTools},
            {"round", 0},
            {"tiles", Json::array()},
            {"rewards", Json::array()},
            {"isCompleted", false}};
  }
  return {{"tool", schedule.startingTools}, {"round", 0},
          {"currentCocktail", 0},           {"cocktailProgress", {0, 0, 0}},
          {"cocktailFill", {0, 0, 0}},      {"isCompleted", false}};
}

Json GetEventData(Call& call) {
  const std::string& id = call.params.Name("id", kMaxEventIdBytes);
  const auto [schedule, run] = RequireScheduled(call, id);
  Json document = call.Load(DocumentOf(id));
  const bool fresh = document.empty();
  if (fresh) document = FreshProgress(schedule);
  if (schedule.kind->name == std::string_view(kCocktailEvent)) {
    const Json before = document;
    TopUpCocktailTools(call, id, document, fresh);
    // A fresh document is kept too, so that the day of its stock counts and the next day tops it up.
    if (fresh || document != before) call.Save(DocumentOf(id), document);
  }
  return document;
}

Json SaveEventData(Call& call) {
  const std::string& id = call.params.Name("id", kMaxEventIdBytes);
  const auto [schedule, run] = RequireScheduled(call, id);
  Json progress = call.params.EmbeddedObject("data");
  if (IsClicker(schedule)) KeepBoughtTools(call, id, progress);
  call.Save(DocumentOf(id), progress);
  return {};
}

Json RemoveEvent(Call& call) {
  const std::string& id = call.params.Name("id", kMaxEventIdBytes);
  for (const std::string& name : {DocumentOf(id), BoughtToolsOf(id)})
    call.db.Run("DELETE FROM documents WHERE player = ? AND name = ?", {call.player, name});
  return {};
}

/// A content file's size and digest, read again only when the file changes, and the whole answer that sends
/// it, encoded once and shared by every answer that sends it. A damaged one keeps none of them.
struct ContentFile {
  std::filesystem::file_time_type stamp;
  std::string digest;
  /// The file's size; its bytes are kept only inside the whole answer.
  std::int64_t size = 0;
  std::shared_ptr<const std::string> whole;
  bool damaged = false;
};

/// The shipped content lies beside the default documents. The folder of those may be a link, so its
/// parent is taken from the path as written.
std::filesystem::path ShippedContentDir(const Settings& settings) {
  std::filesystem::path defaults = std::filesystem::path(settings.DefaultsDir()).lexically_normal();
  if (!defaults.has_filename()) defaults = defaults.parent_path();
  return defaults.parent_path() / "events";
}

/// The answer that sends a content file, with its bytes in base64.
std::shared_ptr<const std::string> WholeAnswer(const std::string& name, const std::string& digest,
                                               const std::string& bytes) {
  const Json answer = {{"name", name},
                       {"digest", digest},
                       {"size", static_cast<std::int64_t>(bytes.size())},
                       {"content", protocol::Base64Encode(bytes)}};
  return std::make_shared<const std::string>(protocol::WriteJson(answer));
}

/// The content of an event kind that the games can use, read again when its file changes. The operator's
/// folder comes first, so that a newer content can be served without a new build; a damaged file there is
/// named in the log, once, and passed over, since every game would refuse it and keep the one it had.
std::shared_ptr<const ContentFile> ReadContent(const Settings& settings, const Kind& kind) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const ContentFile>> cache;
  const std::string name = kind.name;
  for (const std::filesystem::path& path :
       {std::filesystem::path(settings.DataDir()) / "events" / (name + ".content"),
        ShippedContentDir(settings) / (name + ".content")}) {
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(path, error);
    if (error) continue;
    const std::scoped_lock lock(mutex);
    auto found = cache.find(path.string());
    if (found == cache.end() || found->second->stamp != stamp) {
      std::ifstream file(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      if (!file) continue;
      const std::string read = bytes.str();
      ContentFile content{.stamp = stamp};
      if (const auto damage = protocol::EventContentDamage(read, kind.name, kind.type)) {
        settings.Warn(fmt::format("{} {}, so it is not served.", path.string(), *damage));
        content.damaged = true;
      } else {
        content.digest = protocol::Sha256Hex(read);
        content.size = static_cast<std::int64_t>(read.size());
        content.whole = WholeAnswer(name, content.digest, read);
      }
      found = cache.insert_or_assign(path.string(), std::make_shared<const ContentFile>(std::move(content)))
                  .first;
    }
    if (found->second->damaged) continue;
    return found->second;
  }
  return nullptr;
}

/// Sends the content file of an event kind, unless the client's digest is that of the newest.
Json GetEventContent(Call& call) {
  const Kind* kind = KindNamed(call.params.Name("name"));
  // The name is a key among the kinds, never part of a path that the client chooses.
  if (!kind) throw Failure(protocol::Error::ItemNotFound, "No event has that content.");
  const std::shared_ptr<const ContentFile> content = ReadContent(call.settings, *kind);
  if (!content) throw Failure(protocol::Error::ItemNotFound, "The event's content is missing on the server.");
  const std::string held = call.params.Has("digest") ? call.params.Text("digest", kMaxNameBytes) : "";
  if (held != content->digest) {
    call.sharedAnswer = content->whole;
    return {};
  }
  return {{"name", kind->name}, {"digest", content->digest}, {"size", content->size}};
}

}  // namespace

void CheckEventContents(const Settings& settings) {
  for (const Kind& kind : kKinds) {
    if (!ReadContent(settings, kind))
      settings.Warn(fmt::format("No content of {} can be served.", kind.name));
  }
}

bool ClickerIsPlaying(const Call& call) { return PlayingClickerId(call).has_value(); }

bool GrantClickerTools(Call& call, const std::string& order, int tools) {
  const std::optional<std::string> id = PlayingClickerId(call);
  if (!id || tools <= 0) return false;
  const auto [schedule, run] = RequireScheduled(call, *id);
  Json progress = call.Load(DocumentOf(*id));
  if (progress.empty()) progress = FreshProgress(schedule);
  Json bought = call.Load(BoughtToolsOf(*id));
  if (!bought.is_array()) bought = Json::array();
  bought.push_back({{"order", order}, {"tools", tools}});
  if (!progress["orders"].is_array()) progress["orders"] = Json::array();
  progress["orders"].push_back(order);
  AddTools(progress, tools);
  while (bought.size() > kKeptOrders) {
    const Json oldest = bought.front()["order"];
    bought.erase(bought.begin());
    Json& orders = progress["orders"];
    if (const auto named = std::ranges::find(orders, oldest); named != orders.end()) orders.erase(named);
  }
  call.Save(DocumentOf(*id), progress);
  call.Save(BoughtToolsOf(*id), bought);
  return true;
}

void AddEvents(FunctionTable& table) {
  table.functions["GetEventData"] = {GetEventData};
  table.functions["SaveEventData"] = {SaveEventData};
  table.functions["RemoveEvent"] = {RemoveEvent};
  table.functions["GetEventContent"] = {.handler = GetEventContent, .large = true};
  table.accountSections.emplace_back(WriteEvents);
}

}  // namespace server
