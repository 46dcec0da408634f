#pragma once

#include <map>

#include "app/play/driver.h"
#include "engine/system/random.h"
#include "soak/play_record.h"

/// Someone who taps, drags, types, goes back, minimises and relaunches at random, but prefers what they have
/// not tried yet, and now and then sets out for a round, the hidden objects or the shop.
class RandomPlayer {
 public:
  RandomPlayer(app::Driver& driver, PlayRecord& record, std::uint64_t seed);

  void Act();
  /// True in a round that the player means to finish.
  bool IsAbsorbed() const;
  /// Goes to a lobby with nothing over it, and tells whether that worked. It takes only the plain ways out:
  /// a random tap or a relaunch might clear away a blocker that was left behind.
  bool ReturnToLobby();
  /// A lobby with no popup, overlay or tutorial over it, whose header buttons are within reach.
  static bool InClearLobby();

 private:
  bool Chance(float share) { return random.Value() < share; }
  engine::Vec2 AnyPoint();
  void Back();
  /// Taps a button; with `within`, one under the node of that id.
  void TapSomething(std::string_view within = {});
  /// Taps the first of these targets that is within reach.
  bool TapAny(std::initializer_list<const char*> targets);
  /// Taps the topmost close button in sight, whatever the case of its id (closeBTN, closeBtn, closeButton).
  bool TapAnyClose();
  void Disturb();
  void RunAnErrand();
  bool OpenARoom();
  void SearchThePicture();
  void SignIn();
  bool FollowTheHand();

  app::Driver& driver;
  PlayRecord& record;
  engine::Random random;
  /// Never pays in the store, and so runs out of flowers.
  bool thrifty;
  std::map<std::string, int> taps;
  int errands = 0;
  /// Whether the running round is played out, or fidgeted through.
  bool attentive = true;
};
