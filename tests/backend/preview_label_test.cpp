/*
 * Loads the label's scene twice, before and after the config turns preview on.
 */
#include "engine/system/files.h"
#include "support/game_test.h"

namespace {

using PreviewLabel = GameTest;

TEST_F(PreviewLabel, ShowsOnlyInAPreviewBuild) {
  const std::string scene = R"(<Include file="backend/preview_label.xml"/>)";
  LoadScene(scene);
  Play("absent #previewLabel");

  engine::Files::Write(engine::Files::Data("config.json"), R"({"backend": {"preview": true}})");
  // The setting needs a relaunch to take effect, and the scene must then be loaded again.
  Play("relaunch");
  LoadScene(scene);
  Play(R"(expect #previewLabel "Backend preview mode")");
}

}  // namespace
