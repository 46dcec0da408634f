/*
 * Tracks which daily rewards a player has taken, how many videos were watched, the place in a
 * seven-day login calendar and the time from which flowers refill. All of it is one document per
 * player, which each handler loads through LoadState, changes and saves whole.
 * GetAvailableDailyRewards moves the state on to a new day and returns it with the calendar's
 * prizes; the other two handlers only record what the client took. No balance changes here.
 */
#include <algorithm>
#include <array>

#include "server/features/features.h"

namespace server {
namespace {

constexpr const char* kDocument = "dailyRewardData";
constexpr const char* kDayStart = "lastTimeTaken";
constexpr const char* kRefillStart = "lastTimeFlowersTaken";
constexpr const char* kCalendarDay = "rewardIndex";
constexpr const char* kCalendarClaimed = "dailyLoginRewardClaimed";
constexpr int kCalendarDays = 7;
constexpr Time kMinute = 60 * kSecond;

/// A reward that is taken once a day, and the value that its flag then has.
struct OnceADay {
  std::string_view reward;
  const char* flag;
  // The flags differ in sense: a "Claimed" flag turns true when the reward is taken, an
  // "Available" flag turns false.
  bool whenTaken;
};
constexpr std::array kOnceADay = {OnceADay{"dailyLoginReward", kCalendarClaimed, true},
                                  OnceADay{"dailyCurrency", "dailyCurrencyAvailable", false},
                                  OnceADay{"dailySpin", "dailySpinAvailable", false},
                                  OnceADay{"dailyPowerupsReward", "dailyPowerupsClaimed", true},
                                  OnceADay{"dailyFreePack", "dailyFreePackAvailable", false}};

struct Video {
  std::string_view reward;
  const char* counter;
};
constexpr std::array kVideos = {Video{"flowerVideo", "flowerVideosWatched"},
                                Video{"doublePaymentVideo", "doublePaymentVideosWatched"},
                                Video{"dailyExtraSpinVideo", "dailyExtraSpinVideosWatched"}};

void StartDay(Json& state, Time now) {
  // Rounded down to midnight UTC, so a player who first comes at 18:00 gets the next day after six
  // hours, not after 24.
  state[kDayStart] = now - now % kDay;
  for (const OnceADay& claim : kOnceADay) state[claim.flag] = !claim.whenTaken;
  for (const Video& video : kVideos) state[video.counter] = 0;
}

/// A new account starts on the calendar's first day, with one flower waiting.
Json LoadState(const Call& call) {
  Json state = call.Load(kDocument);
  if (!state.empty()) return state;
  StartDay(state, call.now);
  state[kCalendarDay] = 0;
  // Sets the refill clock back by the time of one flower: at 30 minutes a flower, an account made
  // at 12:00 starts from 11:30.
  state[kRefillStart] = call.now - kMinute * call.settings.Count("/todayRewards/minutesToFillOneFlower", 0);
  return state;
}

Json Calendar(const Settings& settings) {
  Json days;
  for (int day = 0; day < kCalendarDays; ++day) {
    const Json& prize = settings.At("/dailyLoginRewards/" + std::to_string(day));
    // Settings count the days from 0 and the client's keys from 1, so entry 0 becomes
    // "day1Reward". A prize that is not an object is sent as an empty one.
    days["day" + std::to_string(day + 1) + "Reward"] = prize.is_object() ? prize : Json::object();
  }
  return days;
}

Json GetAvailableDailyRewards(Call& call) {
  Json state = LoadState(call);
  if (call.now >= state[kDayStart].get<Time>() + kDay) {
    // Must run before StartDay, which clears the claimed flag. The calendar moves one step however
    // many days have passed, and stays where it is if its reward was not claimed; after index 6 it
    // returns to 0.
    if (state[kCalendarClaimed].get<bool>())
      state[kCalendarDay] = (state[kCalendarDay].get<int>() + 1) % kCalendarDays;
    StartDay(state, call.now);
  }
  // Saved before "collected" is added, so that key goes to the client but not into the stored
  // document.
  call.Save(kDocument, state);
  state["collected"] = state[kCalendarClaimed].get<bool>();
  return {{kDocument, state}, {"dateNow", call.now}, {"dailyLoginRewards", Calendar(call.settings)}};
}

/// Only a fetch starts a new day, so a claim counts for the day that the client was shown.
Json TakeDailyReward(Call& call) {
  const std::string_view reward = call.params.Name("Reward");
  Json state = LoadState(call);
  if (const auto* claim = std::ranges::find(kOnceADay, reward, &OnceADay::reward); claim != kOnceADay.end()) {
    state[claim->flag] = claim->whenTaken;
  } else if (const auto* video = std::ranges::find(kVideos, reward, &Video::reward); video != kVideos.end()) {
    state[video->counter] = Saturated(state[video->counter].get<std::int64_t>() + 1);
  } else {
    RejectField("Reward", "the name of a daily reward");
  }
  call.Save(kDocument, state);
  return {};
}

Json TakenFlowersReward(Call& call) {
  const int taken = call.params.Int("FlowersTaken");
  const Time minutes = Saturated(Time{taken} * call.params.Int("MinutesToFillOneFlower", 1));
  const bool wasFull = taken >= call.settings.Count("/todayRewards/flowers", 0);
  Json state = LoadState(call);
  // Taking from a full stock restarts the clock now. Otherwise it moves on only by the time of the
  // flowers taken, which keeps a partly grown one: from 10:00, two flowers at 30 minutes each
  // taken at 11:10 give 11:00, with ten minutes already counted. The minimum keeps the clock from
  // running ahead of now.
  state[kRefillStart] =
      wasFull ? call.now : std::min(state[kRefillStart].get<Time>() + minutes * kMinute, call.now);
  call.Save(kDocument, state);
  return {};
}

}  // namespace

void AddDailyRewards(FunctionTable& table) {
  table.functions["GetAvailableDailyRewards"] = {GetAvailableDailyRewards};
  table.functions["TakeDailyReward"] = {TakeDailyReward};
  table.functions["TakenFlowersReward"] = {TakenFlowersReward};
}

}  // namespace server
