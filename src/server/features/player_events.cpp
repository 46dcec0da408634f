#include "server/features/features.h"

namespace server {
namespace {

constexpr int kEventsKeptPerPlayer = 200;

Json Record(Call& call, std::string_view name, const Json& body) {
  call.db.Run("INSERT INTO events (player, time, name, json) VALUES (?, ?, ?, ?)",
              {call.player, call.now, name, protocol::WriteJson(body)});
  call.db.Run(
      "DELETE FROM events WHERE player = ?1 AND id <= "
      "(SELECT id FROM events WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
      {call.player, kEventsKeptPerPlayer});
  return {};
}

Json WritePlayerEvent(Call& call) {
  const Fields& params = call.params;
  return Record(call, params.Name("EventName"), params.Has("Body") ? params.Object("Body") : Json::object());
}

Json ExceptionHandler(Call& call) {
  return Record(call, "exception", {{"text", call.params.Text("Data", protocol::kMaxBodyBytes)}});
}

Json AddTags(Call& call) { return Record(call, "tag_added", {{"tag", call.params.Name("tag")}}); }

}  // namespace

void AddPlayerEvents(FunctionTable& table) {
  table.functions["WritePlayerEvent"] = {WritePlayerEvent};
  table.functions["ExceptionHandler"] = {ExceptionHandler};
  table.functions["AddTags"] = {AddTags};
}

}  // namespace server
