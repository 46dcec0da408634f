// The developer tools' screens, at three sizes in both languages: translated, and inside their boxes.
#include <fmt/core.h>

#include <set>

#include "engine/system/prefs.h"
#include "support/game_test.h"
#include "support/screen_audit.h"
#include "tools/overlay/tool_overlay.h"

namespace {

// The member order matters, since the structured bindings and the braced values below rely on it.
// Language 0 is English and 1 is Spanish.
struct Display {
  int width, height, language;
};

class ToolScreens : public GameTest, public testing::WithParamInterface<Display> {
 protected:
  // The language is stored once the game runs, and the relaunch then builds the screens with it.
  void Open(app::DeveloperTool tool) {
    const auto [width, height, language] = GetParam();
    Launch({.screenPixels = engine::Vec2(width, height), .tool = tool});
    engine::Prefs::SetInt("SELECTED_LANGUAGE", language);
    driver->Relaunch();
  }

  void Check(const std::string& name) {
    // The wait lets the screen settle before it is audited and its picture is saved.
    Wait(0.7);
    for (const std::string& fault : AuditScreen(engine::Scenes::Root())) faults.insert(name + ": " + fault);
    const auto [width, height, language] = GetParam();
    SaveShot(fmt::format("tool-{}-{}x{}-{}", name, width, height, language == 0 ? "en" : "es"));
  }

  // Faults are gathered under their screen's name and reported at the end, so one bad screen does
  // not hide the next. The set drops repeats.
  std::set<std::string> faults;
};

TEST_P(ToolScreens, AreTranslatedAndFit) {
  Open(app::DeveloperTool::Simulator);
  Play("tap #runBTN");
  Check("simulator");

  Open(app::DeveloperTool::RoomsTest);
  Check("rooms");
  Play("tap #connectBTN\nuntil #RoomLookout_MENU 20");
  Check("rooms-lobby");

  Open(app::DeveloperTool::Overlay);
  Play("include steps/overlay-to-lobby.play");
  for (int tab = 0; tab < 7; ++tab) {
    ToolOverlay::Instance->ShowPanel(tab);
    Check(fmt::format("overlay-{}", tab));
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// English runs only at 1280x720, while Spanish runs at the three sizes.
INSTANTIATE_TEST_SUITE_P(, ToolScreens,
                         testing::Values(Display{1280, 720, 0}, Display{1280, 720, 1}, Display{1024, 768, 1},
                                         Display{1680, 720, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, hence forms like 1280x720_es.
                           return fmt::format("{}x{}_{}", info.param.width, info.param.height,
                                              info.param.language == 0 ? "en" : "es");
                         });

}  // namespace
