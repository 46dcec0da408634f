#pragma once

#include <deque>
#include <map>
#include <set>

#include "app/play/driver.h"

/// What happened in a run: the screens that came up, the rounds, and the last things that the player did.
class PlayRecord : public engine::Object {
 public:
  explicit PlayRecord(app::Driver& driver);

  void Note(const std::string& action);
  /// Oldest first, one a line.
  std::string RecentActions() const;
  bool Saw(const std::string& screen) const { return screens.contains(screen) && screens.at(screen) > 0; }
  /// The figures, the screens with how often each came up, the screens that never did, and the texts that had
  /// no translation.
  std::string Summary() const;

  double secondsPlayed = 0;

 private:
  void WatchScene();

  std::map<std::string, int> screens;
  std::deque<std::string> actions;
  std::set<std::string> untranslated;
  int roundsStarted = 0, roundsFinished = 0, relaunches = 0;
  engine::Ref<engine::Object> watchedScene;
};
