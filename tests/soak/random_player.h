#pragma once

#include <map>
#include <set>

#include "app/play/driver.h"
#include "engine/scene/node.h"
#include "engine/system/random.h"

/// Someone who taps, drags, types, goes back, minimises and relaunches at random, but prefers what they have
/// not tried yet and now and then settles down to a whole round.
class RandomPlayer {
 public:
  RandomPlayer(app::Driver& driver, std::uint64_t seed);

  void Act();
  /// Tries, without relaunching, to get to a lobby with nothing over it. Tells whether that worked.
  bool ReturnToLobby();
  /// The last things done, oldest first.
  std::string RecentActions() const;

  /// How often each menu, popup and panel came on screen.
  std::map<std::string, int> screensSeen;
  int relaunches = 0;

 private:
  bool Chance(float share) { return random.Value() < share; }
  void Note(std::string action);
  void WatchScreens();
  void TapSomething();
  /// Taps the first of these targets that is within reach.
  bool TapAny(std::initializer_list<const char*> targets);
  void HeadForARound();
  void Disturb();
  engine::Vec2 AnyPoint();

  app::Driver& driver;
  engine::Random random;
  std::map<std::string, int> taps;
  std::vector<std::string> actions;
  engine::Ref<engine::Object> watchedScene;
};
