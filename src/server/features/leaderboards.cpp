#include "server/features/leaderboards.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/features/features.h"
#include "server/features/identities.h"
#include "server/features/inbox.h"

namespace server {
namespace {

constexpr int kBoardRows = 25;
constexpr std::size_t kMaxUrlBytes = 2048;
/// Rivals' pictures are built-in avatars from 0 to this.
constexpr int kRivalAvatars = 12;
/// A rival's day ends with a score between these, and takes about this much a round.
constexpr std::int64_t kRivalLeast = 400;
constexpr std::int64_t kRivalSpread = 9000;
constexpr std::int64_t kPointsPerRivalRound = 320;
constexpr int kDefaultRivals = 40;
/// A prize that is still unclaimed after this many days is forfeit.
constexpr std::int64_t kKeptDays = 30;

using Day = std::int64_t;

constexpr const char* kPrizeTitle = "Daily Leaderboard prize";
constexpr const char* kPrizeText = "Well played! Here is the prize for your place on the daily leaderboard.";

Day DayOf(Time time) { return time / kDay; }

/// One entry of a day's board.
struct Entry {
  std::string id;
  std::string name;
  std::int64_t score = 0;
  std::int64_t rounds = 0;
  int avatar = 0;
  int frame = 0;
  std::string url;
};

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}

std::vector<std::string> RivalNames(const Settings& settings) {
  std::vector<std::string> names;
  for (const char* list : {"/playerNames/femaleNames", "/playerNames/maleNames"}) {
    const Json& entries = settings.At(list);
    if (!entries.is_array()) continue;
    for (const Json& name : entries)
      if (name.is_string() && !name.get<std::string>().empty()) names.push_back(name.get<std::string>());
  }
  if (names.empty()) names.emplace_back("Rival");
  return names;
}

/// The random draw behind one rival of a day.
std::uint64_t RivalDraw(Day day, int rival) {
  return Mix((static_cast<std::uint64_t>(day) << 16U) ^ static_cast<std::uint64_t>(rival));
}

/// A rival's score at `at`. Each one's score grows evenly through the day towards a total that the day picks.
std::int64_t RivalScore(Day day, int rival, Time at) {
  const Time elapsed = std::clamp<Time>(at - day * kDay, 0, kDay);
  // Squaring the spread keeps most rivals low and a few far ahead.
  const double share = static_cast<double>(RivalDraw(day, rival) % 1000) / 1000.0;
  const auto total = kRivalLeast + static_cast<std::int64_t>(share * share * kRivalSpread);
  return total * elapsed / kDay;
}

int RivalCount(const Call& call) { return call.settings.Count("/dailyLeaderboardRivals", kDefaultRivals); }

/// The simulated players of a day, so that the board moves while it is watched and a lone player is never
/// alone on it.
std::vector<Entry> Rivals(const Call& call, Day day, Time at) {
  const int count = RivalCount(call);
  const std::vector<std::string> names = RivalNames(call.settings);
  std::vector<Entry> rivals;
  for (int rival = 0; rival < count; ++rival) {
    const std::uint64_t draw = RivalDraw(day, rival);
    const std::int64_t score = RivalScore(day, rival, at);
    const std::string& name = names[(draw >> 20U) % names.size()];
    rivals.push_back({.id = "rival-" + std::to_string(rival),
                      .name = name + " " + static_cast<char>('A' + (draw >> 40U) % 26) + ".",
                      .score = score,
                      .rounds = (score + kPointsPerRivalRound - 1) / kPointsPerRivalRound,
                      .avatar = static_cast<int>((draw >> 8U) % kRivalAvatars)});
  }
  return rivals;
}

std::vector<Entry> Players(const Call& call, Day day) {
  std::vector<Entry> players;
  for (const Row& row :
       call.db.Query("SELECT s.player, p.display_name, s.score, s.rounds, s.avatar, s.frame, "
                     "s.avatar_url FROM daily_scores s JOIN players p ON p.id = s.player "
                     "WHERE s.day = ?",
                     {day})) {
    players.push_back({.id = row.Text(0),
                       .name = row.Text(1),
                       .score = row.Long(2),
                       .rounds = row.Long(3),
                       .avatar = row.Int(4),
                       .frame = row.Int(5),
                       .url = row.Text(6)});
  }
  return players;
}

/// Best first; ties go to fewer rounds, then to the id, so that every place is held by one entry.
bool Before(const Entry& a, const Entry& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.rounds != b.rounds) return a.rounds < b.rounds;
  return a.id < b.id;
}

void Rank(std::vector<Entry>& entries) { std::ranges::sort(entries, Before); }

/// The players of one day's board, ranked, with each one's place among them.
struct RankedPlayers {
  Day day = -1;
  std::int64_t stamp = 0;
  std::vector<Entry> ranked;
  std::unordered_map<std::string, std::size_t> places;
};

Json RowOf(const Entry& entry, std::size_t index);

/// The top of today's board as the text of its rows, with the ranked players and rivals that it was made
/// from.
struct BoardTop {
  std::shared_ptr<const RankedPlayers> players;
  std::vector<std::int64_t> rivalScores;
  std::vector<Entry> rivals;
  std::string rows;
  bool empty = true;
};

/// Today's board, made once for each change: the players are ranked again when a score or a name on the
/// board changes, and the top is written again when that or a rival's score does. Every ask for the board
/// shares what was made.
class TodaysBoard {
 public:
  std::shared_ptr<const BoardTop> Of(const Call& call, Day day) {
    const std::int64_t stamp = call.db.QueryOne("SELECT stamp FROM board_stamp")->Long(0);
    std::vector<std::int64_t> rivalScores;
    for (int rival = 0, count = RivalCount(call); rival < count; ++rival)
      rivalScores.push_back(RivalScore(day, rival, call.now));
    const std::scoped_lock lock(mutex);
    if (!players || players->day != day || players->stamp != stamp) {
      auto fresh = std::make_shared<RankedPlayers>();
      fresh->day = day;
      fresh->stamp = stamp;
      fresh->ranked = Players(call, day);
      Rank(fresh->ranked);
      for (std::size_t place = 0; place < fresh->ranked.size(); ++place)
        fresh->places.emplace(fresh->ranked[place].id, place);
      players = std::move(fresh);
    }
    if (!top || top->players != players || top->rivalScores != rivalScores)
      top = MakeTop(call, day, rivalScores);
    return top;
  }

 private:
  std::shared_ptr<const BoardTop> MakeTop(const Call& call, Day day, std::vector<std::int64_t> rivalScores) {
    auto made = std::make_shared<BoardTop>();
    made->players = players;
    made->rivalScores = std::move(rivalScores);
    for (Entry& rival : Rivals(call, day, call.now))
      if (rival.score > 0) made->rivals.push_back(std::move(rival));
    Rank(made->rivals);
    // The top of the board is the top of the two ranked lists, merged.
    Json rows = Json::array();
    auto player = players->ranked.begin();
    auto rival = made->rivals.begin();
    while (rows.size() < kBoardRows && (player != players->ranked.end() || rival != made->rivals.end())) {
      const bool takeRival =
          player == players->ranked.end() || (rival != made->rivals.end() && Before(*rival, *player));
      rows.push_back(RowOf(takeRival ? *rival++ : *player++, rows.size()));
    }
    made->empty = rows.empty();
    made->rows = protocol::WriteJson(rows);
    return made;
  }

  std::mutex mutex;
  std::shared_ptr<const RankedPlayers> players;
  std::shared_ptr<const BoardTop> top;
};

/// A day's board as it stands at `at`.
std::vector<Entry> Board(const Call& call, Day day, Time at) {
  std::vector<Entry> entries = Players(call, day);
  for (Entry& rival : Rivals(call, day, at))
    if (rival.score > 0) entries.push_back(std::move(rival));
  Rank(entries);
  return entries;
}

Json RowOf(const Entry& entry, std::size_t index) {
  return {{"userId", entry.id},
          {"userName", entry.name},
          {"LAST-avatar", entry.avatar},
          {"LAST-frame", entry.frame},
          {"LAST-customAvatarURL", entry.url},
          {"SUM-score", Saturated(entry.score)},
          {"SUM-round", Saturated(entry.rounds)},
          {"rank", static_cast<int>(index + 1)}};
}

/// The coins and flowers of a place, from the settings' reward table; nothing for an unlisted place.
Json PrizeOf(const Settings& settings, int rank) {
  static constexpr const char* kPodium[] = {"firstPlace", "secondPlace", "thirdPlace"};
  const auto amounts = [](const Json& rewards) {
    const auto amount = [&](const char* key) {
      return rewards.is_object() && rewards.contains(key) ? AsInt(rewards[key], 0, kMaxInt).value_or(0) : 0;
    };
    return Json{{"coins", amount("coins")}, {"flowers", amount("flowers")}};
  };
  const std::string table = "/dailyLeaderboardRewards/";
  if (rank >= 1 && rank <= 3) return amounts(settings.At(table + kPodium[rank - 1]));
  const Json& ranges = settings.At(table + "extraRanges");
  if (ranges.is_array()) {
    for (const Json& range : ranges) {
      if (!range.is_object() || !range.contains("range") || !range["range"].is_object()) continue;
      const auto least = AsInt(range["range"].value("minPlace", Json()), 1, kMaxInt);
      const auto most = AsInt(range["range"].value("maxPlace", Json()), 1, kMaxInt);
      if (least && most && rank >= *least && rank <= *most) return amounts(range.value("rewards", Json()));
    }
  }
  return amounts(Json());
}

std::string ShortCode(Day day) { return "DAILY-" + std::to_string(day); }

Json SubmitToDailyLeaderboard(Call& call) {
  const int score = call.params.Int("Score");
  const int avatar = call.params.Int("Avatar");
  const int frame = call.params.Has("Frame") ? call.params.Int("Frame") : 0;
  const std::string url =
      call.params.Has("CustomAvatarURL") ? call.params.Text("CustomAvatarURL", kMaxUrlBytes) : "";
  call.db.Run(
      "INSERT INTO daily_scores (day, player, score, rounds, avatar, frame, avatar_url) "
      "VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6) "
      "ON CONFLICT (day, player) DO UPDATE SET score = min(score + ?3, 2147483647), "
      "rounds = min(rounds + 1, 2147483647), avatar = ?4, frame = ?5, avatar_url = ?6",
      {DayOf(call.now), call.player, score, avatar, frame, url});
  return {};
}

/// Written as text around the shared top rows, which are not copied for each answer.
Json GetTodayLeaderboard(Call& call, TodaysBoard& todays) {
  const Day today = DayOf(call.now);
  const std::shared_ptr<const BoardTop> top = todays.Of(call, today);
  std::string text =
      "{\"time\":" + std::to_string(call.now) +
      ",\"leaderboardDataResponse\":{\"leaderboardShortCode\":" + protocol::WriteJson(ShortCode(today)) +
      ",\"data\":" + top->rows;
  if (top->empty) {
    text += ",\"error\":" + protocol::WriteJson({{"NO_ENTRIES", "Nobody is on today's board yet."}});
  }
  text += "}";
  const RankedPlayers& players = *top->players;
  const auto own = players.places.find(call.player);
  if (own != players.places.end()) {
    const Entry& entry = players.ranked[own->second];
    const auto ahead =
        std::ranges::count_if(top->rivals, [&](const Entry& other) { return Before(other, entry); });
    const Json row = RowOf(entry, own->second + static_cast<std::size_t>(ahead));
    text += ",\"playerData\":" + protocol::WriteJson(row) +
            ",\"playerRewards\":" + protocol::WriteJson(PrizeOf(call.settings, row["rank"].get<int>()));
  }
  text += "}";
  call.sharedAnswer = std::make_shared<const std::string>(std::move(text));
  return {};
}

/// Today's rows of the player and of everybody who shares a social sign-in with them, ranked among them
/// alone. Any code is taken: the board is always today's.
Json GetSocialLeaderboard(Call& call) {
  if (call.params.Has("Code")) call.params.Text("Code", kMaxNameBytes);
  const auto rows = call.db.Query(
      "SELECT s.player, p.display_name, s.score, s.rounds, s.avatar, s.frame, s.avatar_url "
      "FROM daily_scores s JOIN players p ON p.id = s.player WHERE s.day = ?1 AND (s.player = ?2 OR ("
      "EXISTS (SELECT 1 FROM links WHERE player = ?2 AND provider != ?3) "
      "AND s.player IN (SELECT player FROM links WHERE provider != ?3)))",
      {DayOf(call.now), call.player, kDeviceProvider});
  std::vector<Entry> entries;
  for (const Row& row : rows) {
    entries.push_back({.id = row.Text(0),
                       .name = row.Text(1),
                       .score = row.Long(2),
                       .rounds = row.Long(3),
                       .avatar = row.Int(4),
                       .frame = row.Int(5),
                       .url = row.Text(6)});
  }
  Rank(entries);
  Json leaderboards = Json::array();
  for (std::size_t index = 0; index < entries.size() && index < kBoardRows; ++index)
    leaderboards.push_back(RowOf(entries[index], index));
  return {{"leaderboards", leaderboards}};
}

Json ClaimDailyLeaderboardPrizes(Call& call) { return {{"prizes", DeliverDailyPrizes(call)}}; }

}  // namespace

/// Sends, once, the prizes of the days that have ended since the player last asked to the inbox: the place
/// is the one the player held when the day ended.
Json DeliverDailyPrizes(Call& call) {
  const Day today = DayOf(call.now);
  Json prizes = Json::array();
  for (const Row& row :
       call.db.Query("SELECT day FROM daily_scores WHERE player = ? AND paid = 0 AND day < ? "
                     "ORDER BY day",
                     {call.player, today})) {
    const Day day = row.Long(0);
    const std::vector<Entry> board = Board(call, day, (day + 1) * kDay);
    const auto own = std::ranges::find(board, call.player, &Entry::id);
    const int rank = static_cast<int>(own - board.begin()) + 1;
    Json prize = PrizeOf(call.settings, rank);
    const int coins = prize["coins"];
    const int flowers = prize["flowers"];
    call.db.Run("UPDATE daily_scores SET paid = 1 WHERE day = ? AND player = ?", {day, call.player});
    if (coins > 0 || flowers > 0) {
      SendLetter(call.db, call.now, call.player,
                 {.title = kPrizeTitle,
                  .description = kPrizeText,
                  .coins = std::max(coins, 0),
                  .flowers = std::max(flowers, 0),
                  .lifetime = kKeptDays * kDay});
      prize["rank"] = rank;
      prize["day"] = day * kDay;
      prizes.push_back(prize);
    }
  }
  // Everybody's score of a day stays until its board can no longer be asked for, since it sets the places.
  call.db.Run("DELETE FROM daily_scores WHERE day < ?", {today - kKeptDays});
  return prizes;
}

void AddLeaderboards(FunctionTable& table) {
  table.functions["SubmitToDailyLeaderboard"] = {SubmitToDailyLeaderboard};
  table.functions["GetTodayLeaderboard"] = {
      [todays = std::make_shared<TodaysBoard>()](Call& call) { return GetTodayLeaderboard(call, *todays); }};
  table.functions["GetSocialLeaderboard"] = {GetSocialLeaderboard};
  table.functions["ClaimDailyLeaderboardPrizes"] = {ClaimDailyLeaderboardPrizes};
}

}  // namespace server
