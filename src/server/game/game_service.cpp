/*
 * Keeps the connected players, the tickets with which they wait and the matches made of them, all
 * in memory inside State, to which GameService forwards. A message enters through Receive, which
 * picks a handler; a handler checks everything before it changes anything, and throws a Refusal
 * that Receive turns into an error answer. A ticket waits in a pool until MakeMatch turns a group
 * of them into a match, whose players join with its token and get the round data from StartRound.
 * Nothing here runs on its own: waits and deadlines take effect when Tick is called, and for a
 * pool also when a ticket is added to it.
 */
#include "server/game/game_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "protocol/game_server.h"
#include "protocol/json.h"

namespace server {
namespace {

namespace gs = protocol::gameserver;
using protocol::Json;

constexpr int kBallCount = 75;
// Sent to the players with the calls; the service itself counts no bingos.
constexpr int kNeededBingos = 4;
constexpr std::size_t kMaxPropertyBytes = 128;
constexpr std::size_t kMaxProperties = 16;
constexpr std::size_t kMaxIdBytes = 128;

struct Presence {
  std::string userId;
  std::string sessionId;
  std::string username;
};

Json ToJson(const Presence& presence) {
  return {{"userId", presence.userId}, {"sessionId", presence.sessionId}, {"username", presence.username}};
}

/// Refuses a message; the text goes back to the client.
struct Refusal {
  std::string message;
};

// The result refers into the message, so it is valid only as long as the message is. The limit
// counts bytes, not characters: 100 letters of two bytes each make 200 and exceed the default of
// 128.
const std::string& TextOf(const Json& message, std::string_view key, std::size_t maxBytes = kMaxIdBytes) {
  const auto found = message.find(key);
  if (found == message.end() || !found->is_string() ||
      found->get_ref<const std::string&>().size() > maxBytes) {
    throw Refusal{fmt::format("\"{}\" must be a text of at most {} bytes.", key, maxBytes)};
  }
  return found->get_ref<const std::string&>();
}

// A value that the JSON library holds as floating point, such as 2.0, is refused even though it is
// whole.
std::int64_t IntOf(const Json& message, std::string_view key) {
  const auto found = message.find(key);
  if (found == message.end() || !found->is_number_integer()) {
    throw Refusal{fmt::format("\"{}\" must be a whole number.", key)};
  }
  return found->get<std::int64_t>();
}

}  // namespace

class GameService::State {
 public:
  State(GameServiceOptions options, std::function<Time()> clock)
      : options(options),
        clock(std::move(clock)),
        random(options.seed ? *options.seed : std::random_device{}()) {}

  // The sink runs inside this call, so "connected" reaches it before the caller has the id. Each
  // connection gets a session id of its own, also when the same user connects twice.
  ClientId Connect(const std::string& userId, const std::string& username, Sink sink) {
    const ClientId id = ++lastClient;
    Client& client = clients[id];
    client.presence = {userId, NewId(), username};
    client.sink = std::move(sink);
    Send(client, {{"type", gs::kConnected}, {"self", ToJson(client.presence)}});
    return id;
  }

  void Receive(ClientId id, std::string_view text) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    Client& client = found->second;
    std::int64_t cid = 0;
    try {
      // An over-long message is still read, up to what a connection carries, so that its refusal can name
      // the request that it answers.
      const Json message = text.size() <= gs::kMaxFrameBytes ? protocol::ParseJson(text) : Json();
      // The request's number is first read leniently, so that the refusals below can carry it. If
      // it is missing or not a whole number, IntOf refuses the message further down and the error
      // goes out with cid 0.
      if (const auto given = message.is_object() ? message.find("cid") : message.end();
          given != message.end() && given->is_number_integer()) {
        cid = given->get<std::int64_t>();
      }
      if (text.size() > gs::kMaxMessageBytes) {
        throw Refusal{fmt::format("A message may be at most {} bytes.", gs::kMaxMessageBytes)};
      }
      if (!message.is_object()) throw Refusal{"A message must be a JSON object."};
      cid = IntOf(message, "cid");
      const std::string& type = TextOf(message, "type");
      if (type == gs::kMatchmakerAdd) return AddTicket(id, client, cid, message);
      if (type == gs::kMatchmakerRemove) return RemoveTicket(client, cid, message);
      if (type == gs::kMatchJoin) return Join(id, client, cid, message);
      if (type == gs::kMatchLeave) return Leave(id, client, cid, message);
      if (type == gs::kMatchSend) return Relay(id, client, cid, message);
      throw Refusal{"The server knows no message of that type."};
    } catch (const Refusal& refusal) {
      Send(client, {{"type", gs::kError}, {"cid", cid}, {"message", refusal.message}});
    }
  }

  void Disconnect(ClientId id) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    // The client itself is erased last, because DropTicket and LeaveMatch still look it up by its
    // id.
    if (found->second.ticket) DropTicket(*found->second.ticket);
    for (auto& [matchId, match] : matches) LeaveMatch(id, match);
    clients.erase(found);
    // An empty match that has not started stays, since its matched players may still join before
    // the deadline.
    std::erase_if(matches,
                  [](const auto& entry) { return entry.second.joined.empty() && entry.second.started; });
  }

  // What is due is done first and the next time is worked out from what remains, so it lies after
  // `now`. It is empty when no match awaits its start and no pool has its minimum. Any message or
  // disconnection can change it, so the caller has to ask again after those.
  std::optional<Time> Tick() {
    const Time now = clock();
    for (auto& [key, pool] : pools) MakeMatches(pool, now);
    std::erase_if(pools, [](const auto& entry) { return entry.second.tickets.empty(); });
    for (auto& [matchId, match] : matches) {
      // A match that nobody has joined is started as well, which lets the removal below take it.
      if (!match.started && now >= match.createdAt + options.joinDeadlineMs) StartRound(match);
    }
    std::erase_if(matches,
                  [](const auto& entry) { return entry.second.joined.empty() && entry.second.started; });

    std::optional<Time> next;
    const auto sooner = [&next](Time when) { next = next ? std::min(*next, when) : when; };
    for (const auto& [key, pool] : pools) {
      if (pool.tickets.size() >= static_cast<std::size_t>(pool.minCount)) {
        // The oldest ticket sets the time: if it was added at 10000 and gatherMs is 2000, the pool
        // is due at 12000, however late the others came.
        sooner(tickets.at(pool.tickets.front()).addedAt + options.gatherMs);
      }
    }
    for (const auto& [matchId, match] : matches) {
      if (!match.started) sooner(match.createdAt + options.joinDeadlineMs);
    }
    return next;
  }

 private:
  struct Client {
    Presence presence;
    Sink sink;
    // Set exactly while the client's ticket is in `tickets`. AddTicket, DropTicket and MakeMatch
    // must change both together.
    std::optional<std::string> ticket;
  };
  struct Ticket {
    ClientId client = 0;
    // The key of the ticket's pool in `pools`.
    std::string pool;
    Time addedAt = 0;
    // Passed on to the matched players, whereas the numeric properties serve only to choose the
    // pool.
    Json stringProperties;
  };
  /// Tickets that may be matched together, oldest first.
  struct Pool {
    // Both counts are part of the pool's key, so all tickets in a pool agree on them.
    int minCount = 0;
    int maxCount = 0;
    std::vector<std::string> tickets;
  };
  struct Match {
    std::string id;
    // Sent to the matched players with the match id; Join demands it back.
    std::string token;
    Time createdAt = 0;
    /// The matched presences, by session id.
    std::map<std::string, Presence> matched;
    // Holds matched connections only, as Join lets no other in, so equal sizes of this and
    // `matched` mean that everyone is here.
    std::set<ClientId> joined;
    bool started = false;
    std::string roundData;
    /// The sessions that have had the round data.
    std::set<std::string> dealt;
  };

  // Two 64-bit draws, each padded to 16 hex digits, give 32 characters.
  std::string NewId() {
    std::uniform_int_distribution<std::uint64_t> any;
    return fmt::format("{:016x}{:016x}", any(random), any(random));
  }

  static void Send(const Client& client, const Json& message) { client.sink(protocol::WriteJson(message)); }

  // Echoes the request's number, by which the client can tell an answer from a message that it did
  // not ask for.
  void Answer(const Client& client, std::int64_t cid, Json message) {
    message["cid"] = cid;
    Send(client, message);
  }

  void AddTicket(ClientId id, Client& client, std::int64_t cid, const Json& message) {
    // The search covers all connections of the user, so a player with two of them still holds one
    // ticket and cannot be matched with themselves.
    for (const auto& [other, known] : clients) {
      if (known.presence.userId == client.presence.userId && known.ticket) {
        throw Refusal{"The player holds a ticket already; remove it or wait for its match."};
      }
    }
    const std::int64_t minCount = IntOf(message, "minCount");
    const std::int64_t maxCount = IntOf(message, "maxCount");
    // The comparison is made on the 64-bit values, so the casts to int below lose nothing. A
    // minimum of at least 1 also means that an empty pool never counts as ready, and a maximum of
    // at least 1 that the loop in MakeMatches ends.
    if (minCount < 1 || maxCount < minCount || maxCount > options.maxMatchPlayers) {
      throw Refusal{
          fmt::format("The counts must be 1 <= minCount <= maxCount <= {}.", options.maxMatchPlayers)};
    }
    const std::string& query = message.contains("query") ? TextOf(message, "query") : "*";
    const Json properties = Properties(message, "stringProperties", &Json::is_string);
    const Json numbers = Properties(message, "numericProperties", &Json::is_number);
    // The pool's key is the text of everything that must agree, so only tickets with equal values
    // meet. The query is compared as text and not evaluated.
    const std::string pool =
        protocol::WriteJson(Json::array({query, minCount, maxCount, properties, numbers}));

    const std::string ticket = NewId();
    tickets[ticket] = {id, pool, clock(), properties};
    Pool& waiting = pools[pool];
    waiting.minCount = static_cast<int>(minCount);
    waiting.maxCount = static_cast<int>(maxCount);
    waiting.tickets.push_back(ticket);
    client.ticket = ticket;
    // The answer goes out before matches are made, since this very ticket may complete one and the
    // client must know its ticket before "matched" names it.
    Answer(client, cid, {{"type", gs::kTicket}, {"ticket", ticket}});
    MakeMatches(waiting, clock());
  }

  // A missing or null entry counts as an empty object. The length limit applies to names and to
  // text values alike.
  static Json Properties(const Json& message, std::string_view key, bool (Json::*isKind)() const noexcept) {
    const auto found = message.find(key);
    if (found == message.end() || found->is_null()) return Json::object();
    if (!found->is_object() || found->size() > kMaxProperties) {
      throw Refusal{fmt::format("\"{}\" must be an object of at most {} entries.", key, kMaxProperties)};
    }
    Json sorted = Json::object();
    // Going through a sorted map makes the order of entries irrelevant to the pool's key:
    // {"b":"2","a":"1"} and {"a":"1","b":"2"} lead to the same pool.
    std::map<std::string, Json> byKey;
    for (const auto& [name, value] : found->items()) {
      if (name.size() > kMaxPropertyBytes || !(value.*isKind)() ||
          (value.is_string() && value.get_ref<const std::string&>().size() > kMaxPropertyBytes)) {
        throw Refusal{fmt::format("An entry of \"{}\" is too long or of the wrong kind.", key)};
      }
      byKey[name] = value;
    }
    for (const auto& [name, value] : byKey) sorted[name] = value;
    return sorted;
  }

  void RemoveTicket(Client& client, std::int64_t cid, const Json& message) {
    const std::string& ticket = TextOf(message, "ticket");
    // A ticket that was just matched is refused here too, because MakeMatch has cleared it from
    // the client.
    if (!client.ticket || *client.ticket != ticket) {
      throw Refusal{"This connection holds no such ticket; it may have been matched."};
    }
    DropTicket(ticket);
    Answer(client, cid, {{"type", gs::kDone}});
  }

  void DropTicket(const std::string& ticket) {
    const auto found = tickets.find(ticket);
    if (found == tickets.end()) return;
    std::erase(pools[found->second.pool].tickets, ticket);
    // In a call from Disconnect, `ticket` refers to the very text that this reset destroys, so it
    // must not be used from here on; the iterator still is valid.
    clients.at(found->second.client).ticket.reset();
    tickets.erase(found);
  }

  // A full group is matched at once, a smaller one when its oldest ticket has waited for gatherMs.
  // With counts of 2 to 4, a fourth ticket makes a match immediately, three are matched together
  // once the wait is over, and one alone stays.
  void MakeMatches(Pool& pool, Time now) {
    while (pool.tickets.size() >= static_cast<std::size_t>(pool.maxCount)) {
      MakeMatch(pool, static_cast<std::size_t>(pool.maxCount), now);
    }
    if (pool.tickets.size() >= static_cast<std::size_t>(pool.minCount) && !pool.tickets.empty() &&
        now >= tickets.at(pool.tickets.front()).addedAt + options.gatherMs) {
      MakeMatch(pool, pool.tickets.size(), now);
    }
  }

  void MakeMatch(Pool& pool, std::size_t count, Time now) {
    const std::vector<std::string> chosen(pool.tickets.begin(),
                                          pool.tickets.begin() + static_cast<long>(count));
    pool.tickets.erase(pool.tickets.begin(), pool.tickets.begin() + static_cast<long>(count));
    const std::string matchId = NewId();
    Match& match = matches[matchId];
    match.id = matchId;
    match.token = NewId();
    match.createdAt = now;
    Json users = Json::array();
    // The first pass only gathers, because every player is sent the complete list of users.
    for (const std::string& ticket : chosen) {
      const Ticket& held = tickets.at(ticket);
      const Presence& presence = clients.at(held.client).presence;
      match.matched[presence.sessionId] = presence;
      users.push_back({{"presence", ToJson(presence)}, {"stringProperties", held.stringProperties}});
    }
    for (const std::string& ticket : chosen) {
      // A copy, since the next line destroys the original.
      const Ticket held = tickets.at(ticket);
      tickets.erase(ticket);
      Client& client = clients.at(held.client);
      client.ticket.reset();
      Send(client, {{"type", gs::kMatched},
                    {"ticket", ticket},
                    {"matchId", matchId},
                    {"token", match.token},
                    {"users", users},
                    {"self", ToJson(client.presence)}});
    }
  }

  Match& JoinedMatch(ClientId id, const Json& message) {
    const auto found = matches.find(TextOf(message, "matchId"));
    if (found == matches.end() || !found->second.joined.contains(id)) {
      throw Refusal{"This connection is in no match of that id."};
    }
    return found->second;
  }

  void Join(ClientId id, Client& client, std::int64_t cid, const Json& message) {
    const std::string& matchId = TextOf(message, "matchId");
    const auto found = matches.find(matchId);
    // A player who has reconnected has a new session id and so cannot enter a match made for the
    // old one. One refusal covers all three cases.
    if (found == matches.end() || found->second.token != TextOf(message, "token") ||
        !found->second.matched.contains(client.presence.sessionId)) {
      throw Refusal{"No match of that id and token was made for this connection."};
    }
    Match& match = found->second;
    // False for a connection that is already in: it gets the answer again, but the others are not
    // told twice. One that left counts as arriving anew.
    const bool arriving = match.joined.insert(id).second;
    Json presences = Json::array();
    for (const ClientId member : match.joined) presences.push_back(ToJson(clients.at(member).presence));
    Answer(client, cid,
           {{"type", gs::kMatch},
            {"matchId", matchId},
            {"presences", presences},
            {"self", ToJson(client.presence)}});
    if (!arriving) return;
    for (const ClientId member : match.joined) {
      if (member == id) continue;
      Send(clients.at(member), {{"type", gs::kMatchPresence},
                                {"matchId", matchId},
                                {"joins", Json::array({ToJson(client.presence)})},
                                {"leaves", Json::array()}});
    }
    // The joining player has had the answer by now, so the round data never comes before it. If a
    // matched player stays away, the sizes never agree and Tick starts the round at the deadline.
    if (match.started) {
      SendRound(client, match);
    } else if (match.joined.size() == match.matched.size()) {
      StartRound(match);
    }
  }

  /// Sends the round data once to every player present; later arrivals get it as they join.
  void StartRound(Match& match) {
    match.started = true;
    std::vector<int> calls(kBallCount);
    // The numbers 1 to 75, each once, which the shuffle then puts in the order of the calls.
    std::iota(calls.begin(), calls.end(), 1);
    std::ranges::shuffle(calls, random);
    // Kept as text, so that a later arrival gets the same order as the others.
    match.roundData = protocol::WriteJson({{"calls", calls}, {"neededBingos", kNeededBingos}});
    for (const ClientId member : match.joined) SendRound(clients.at(member), match);
  }

  /// Once a connection: one who leaves and joins again has had the round already.
  static void SendRound(const Client& client, Match& match) {
    if (!match.dealt.insert(client.presence.sessionId).second) return;
    Send(client, {{"type", gs::kMatchData},
                  {"matchId", match.id},
                  {"opCode", gs::kRoundDataOpCode},
                  {"data", match.roundData}});
  }

  void Leave(ClientId id, Client& client, std::int64_t cid, const Json& message) {
    const auto found = matches.find(TextOf(message, "matchId"));
    // Leaving an unknown match, or one that the client is not in, is answered as done, so the
    // request can be repeated.
    if (found != matches.end()) {
      LeaveMatch(id, found->second);
      if (found->second.joined.empty() && found->second.started) matches.erase(found);
    }
    Answer(client, cid, {{"type", gs::kDone}});
  }

  void LeaveMatch(ClientId id, Match& match) {
    // Returns quietly for a client that is not in the match, which lets Disconnect try every
    // match. The client must still be in `clients`, as its presence is read next.
    if (match.joined.erase(id) == 0) return;
    const Json leaves = Json::array({ToJson(clients.at(id).presence)});
    const std::string& matchId = match.id;
    for (const ClientId member : match.joined) {
      Send(
          clients.at(member),
          {{"type", gs::kMatchPresence}, {"matchId", matchId}, {"joins", Json::array()}, {"leaves", leaves}});
    }
  }

  void Relay(ClientId id, Client& client, std::int64_t cid, const Json& message) {
    Match& match = JoinedMatch(id, message);
    const std::int64_t opCode = IntOf(message, "opCode");
    // Keeps players from passing off a message of their own as the round.
    if (opCode == gs::kRoundDataOpCode) throw Refusal{"Only the server sends the round data."};
    const std::string& data = TextOf(message, "data", gs::kMaxMessageBytes);
    const Json relayed = {{"type", gs::kMatchData},
                          {"matchId", match.id},
                          {"opCode", opCode},
                          {"data", data},
                          {"sender", ToJson(client.presence)}};
    for (const ClientId member : match.joined) {
      if (member != id) Send(clients.at(member), relayed);
    }
    Answer(client, cid, {{"type", gs::kDone}});
  }

  const GameServiceOptions options;
  std::function<Time()> clock;
  // Feeds ids and shuffles alike, so a fixed seed repeats them only when the same calls come in
  // the same order.
  std::mt19937_64 random;
  ClientId lastClient = 0;
  std::map<ClientId, Client> clients;
  std::map<std::string, Ticket> tickets;
  // By the text that AddTicket builds. Tick removes pools that have run empty.
  std::map<std::string, Pool> pools;
  std::map<std::string, Match> matches;
};

GameService::GameService(GameServiceOptions options, std::function<Time()> clock)
    : state(std::make_unique<State>(options, std::move(clock))) {}

// Defined here because the unique_ptr needs the complete State to destroy it.
GameService::~GameService() = default;

GameService::ClientId GameService::Connect(const std::string& userId, const std::string& username,
                                           Sink sink) {
  return state->Connect(userId, username, std::move(sink));
}

void GameService::Receive(ClientId client, std::string_view message) { state->Receive(client, message); }

void GameService::Disconnect(ClientId client) { state->Disconnect(client); }

std::optional<Time> GameService::Tick() { return state->Tick(); }

}  // namespace server
