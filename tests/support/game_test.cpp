/*
 * Drives the game for tests, starting it on first use when a scene or script is asked for. Later
 * calls go on with the same driver.
 */
#include "support/game_test.h"

#include <filesystem>

#include "engine/graphics/offscreen.h"
#include "engine/system/files.h"

// An empty first scene keeps the game's own from loading. The same file is overwritten on each
// call, and one step runs before returning.
void GameTest::LoadScene(const std::string& elements) {
  if (!driver) Launch({.firstScene = ""});
  const std::string path = engine::Files::Data("test.xml");
  engine::Files::Write(path, "<Scene>" + elements + "</Scene>");
  engine::Scenes::Load(path);
  Step();
}

void GameTest::Play(std::string_view script) {
  if (!driver) Launch();
  driver->Play(script, "test", PlayFolder());
}

engine::Node& GameTest::NodeWithId(std::string_view id) {
  if (engine::Node* node = engine::Scenes::Root().Find(id)) return *node;
  throw std::invalid_argument("no node has the id " + std::string(id));
}

void GameTest::SaveShot(const std::string& name) {
  const char* folder = std::getenv("PLUMVALE_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  engine::Offscreen().Save(std::string(folder) + "/" + name + ".png");
}

std::string PlayFolder() { return PLUMVALE_PLAY_FOLDER; }
