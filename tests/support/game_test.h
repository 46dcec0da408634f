#pragma once

#include <gtest/gtest.h>

#include "app/play/driver.h"
#include "engine/loading/scenes.h"

/// The folder of the play scripts.
std::string PlayFolder();

/// A test that runs the real engine and services without a window, in a data folder of its own. A failed
/// script line or a logged exception fails it.
class GameTest : public testing::Test {
 protected:
  /// Starts the whole game from its first scene.
  void Launch(app::Driver::Options options = {}) { driver.emplace(std::move(options)); }
  /// Starts, or goes on, with a scene made of these elements in place of the game's.
  void LoadScene(const std::string& elements);
  /// Plays script lines; `include steps/to-lobby.play` reaches the shared steps.
  void Play(std::string_view script);
  void Wait(double seconds) { driver->Wait(seconds); }
  void Step() { driver->Step(); }

  /// The node with that id; throws when there is none.
  static engine::Node& NodeWithId(std::string_view id);
  template <class T>
  static T& Get(std::string_view id) {
    return *engine::Ref<T>(NodeWithId(id).Get<T>());
  }
  /// Saves a picture of the screen when PLUMVALE_SHOTS names a folder.
  static void SaveShot(const std::string& name);

  std::optional<app::Driver> driver;
};
