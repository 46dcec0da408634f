#include "server/features/events.h"

namespace server {
namespace {

/// The UTC day on which each cocktail event last topped the player's tools up, by event id.
constexpr const char* kCocktailTopUps = "cocktailToolTopUps";
constexpr int kDailyTools = 20;

/// The tools that a cocktail event adds once a day: its schedule entry's "dailyTools".
int DailyTools(const Settings& settings) {
  const Json& schedules = settings.At("/eventSchedule");
  if (!schedules.is_array()) return kDailyTools;
  for (const Json& entry : schedules) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (!entry.is_object() || name == entry.end() || *name != kCocktailEvent) continue;
    const auto daily = entry.find("dailyTools");
    return daily != entry.end() && daily->is_number_integer() && *daily >= 0
               ? Saturated(daily->get<std::int64_t>())
               : kDailyTools;
  }
  return kDailyTools;
}

}  // namespace

// A never-saved event starts with its schedule's stock, which counts as the day's tools; every later UTC day
// the first fetch adds the day's tools. The game grants none of its own.
void TopUpCocktailTools(Call& call, const std::string& id, Json& document, bool fresh) {
  const std::int64_t today = call.now / kDay;
  Json days = call.Load(kCocktailTopUps);
  const auto last = days.find(id);
  const bool toppedUpToday =
      last != days.end() && last->is_number_integer() && last->get<std::int64_t>() >= today;
  if (!fresh && toppedUpToday) return;
  if (!fresh) {
    const auto tool = document.find("tool");
    const std::int64_t held =
        tool != document.end() && tool->is_number_integer() ? tool->get<std::int64_t>() : 0;
    document["tool"] = Saturated(held + DailyTools(call.settings));
  }
  days[id] = today;
  call.Save(kCocktailTopUps, days);
}

}  // namespace server
