#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The two kinds of limited-time event. An event's kind is told by its fixed name and by its type text; the
/// type text is also the key of its content asset and of its scene, never a path.
enum class EventKind { Clicker, Cocktail };

struct EventKindInfo {
  EventKind kind;
  /// The fixed event name that the server sends as the record's "name".
  std::string_view fixedName;
  /// The type text: the record's "data"."type", the content asset's `eventType`.
  std::string_view typeText;
  /// The scene file under assets/scenes that plays it.
  std::string_view scene;
};

inline constexpr EventKindInfo kClickerKind{EventKind::Clicker, "DevazerivEvuve", "ClickerGame",
                                            "events/clicker_game"};
inline constexpr EventKindInfo kCocktailKind{EventKind::Cocktail, "DiradUzar", "CocktailGame",
                                             "events/cocktail_game"};

/// The kind whose fixed name is `name`, if any.
std::optional<EventKindInfo> KindByName(std::string_view name);
/// The kind whose type text is exactly `typeText`, if any.
std::optional<EventKindInfo> KindByType(std::string_view typeText);
