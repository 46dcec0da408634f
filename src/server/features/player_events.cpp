#include <string>

#include "server/features/features.h"

namespace server {
namespace {

constexpr int kEventsKeptPerPlayer = 200;
/// An exception's report keeps this much of its text: the message and the top of its trace.
constexpr std::size_t kKeptExceptionBytes = 4 * 1024;

/// The first `most` bytes of a UTF-8 text, cut before a character that would not fit whole.
std::string Head(const std::string& text, std::size_t most) {
  if (text.size() <= most) return text;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  return text.substr(0, end);
}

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
  const std::string& text = call.params.Text("Data", protocol::kMaxBodyBytes);
  return Record(call, "exception", {{"text", Head(text, kKeptExceptionBytes)}});
}

Json AddTags(Call& call) { return Record(call, "tag_added", {{"tag", call.params.Name("tag")}}); }

}  // namespace

void AddPlayerEvents(FunctionTable& table) {
  table.functions["WritePlayerEvent"] = {WritePlayerEvent};
  table.functions["ExceptionHandler"] = {ExceptionHandler};
  table.functions["AddTags"] = {AddTags};
}

}  // namespace server
