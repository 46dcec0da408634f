#pragma once

#include <optional>
#include <string>

#include "engine/menus/ui_element.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/text_numbers.h"

namespace tools {

/// The amount that a cheat's field grants: a whole number above 0. The wallet and the server take no
/// negative grants, so those grant nothing too.
std::optional<int> Grant(std::string_view text);
/// Hidden objects that a cheat adds to a room: what is missing, at most 99.
int MissingHiddenObjects(int objectsInRoom, int collected);

}  // namespace tools

/// Developers' cheats through the real wallet, power-ups and profile, and switches of the round's difficulty.
class DebuggingManager final : public engine::Component {
 public:
  void ToggleUI();
  void ToggleEasy();
  void ToggleHard();
  void AddCoins();
  void AddFlowers();
  void AddPowerups();
  void LevelUp();
  void UnlockAll();
  void GetAllHOG();

  bool UIOn = true, easyOn = false, hardOn = false;

 private:
  void Start() override;
  void ShowDifficulty();

  Field<ui::InputField> FlowersToAdd{this, "FlowersToAdd"};
  Field<ui::InputField> CoinsToAdd{this, "CoinsToAdd"};
  Field<ui::InputField> PowerupsToAdd{this, "PowerupsToAdd"};
  /// What the panel shows and hides together.
  Fields<ui::Element> UIList{this, "UIList"};
  Field<ui::Element> OnUIE{this, "OnUIE"}, OffUIE{this, "OffUIE"};
  Field<ui::Element> EasyOnUIE{this, "EasyOnUIE"}, EasyOffUIE{this, "EasyOffUIE"};
  Field<ui::Element> HardOnUIE{this, "HardOnUIE"}, HardOffUIE{this, "HardOffUIE"};
};

/// Admin grants of set amounts, free auto-daub rounds, and a fast game clock.
class AdminController final : public engine::Component {
 public:
  void AddValues();
  void AddEXP();
  void AddFreeAutoDaubs();
  void ChangeGameSpeed();

  bool normalSpeed = true;

 private:
  void Start() override;

  /// What the fields hold when the panel starts.
  Setting<int> startCoins{this, "startCoins", 1000};
  Setting<int> startFlowers{this, "startFlowers", 100};
  Setting<int> startEXP{this, "startEXP", 500};
  Setting<int> startFreeAutoDaubs{this, "startFreeAutoDaubs", 3};
  Field<ui::InputField> Coins{this, "Coins"};
  Field<ui::InputField> Flowers{this, "Flowers"};
  Field<ui::InputField> EXP{this, "EXP"};
  Field<ui::InputField> FreeAutoDaub{this, "FreeAutoDaub"};
  Field<ui::Image> SpeedBTNImg{this, "SpeedBTNImg"};
};

/// An on-screen log: the game's newest log lines, and whatever a developer sends it.
class MyDebugger final : public engine::Component {
 public:
  static inline Ref<MyDebugger> Instance;
  static constexpr int kLinesKept = 40;

  void Open();
  void Close();
  void Clear();
  void Debug(const std::string& text);

 private:
  void Awake() override;

  Field<ui::Element> DebuggerGO{this, "DebuggerGO"};
  Field<ui::Text> DebugTXT{this, "DebugTXT"};
  std::string lines;
};

/// Plays and stops a designer's animation, and runs the game clock fast.
class MenuAnimationTest final : public engine::Component {
 public:
  void PlayIt();
  void HideIt();
  void increaseSpeed(int Val);
  void setRoomCardCost() {}

 private:
  Field<ui::Element> AnimElement{this, "AnimElement"};
};

/// A place for A/B tests; none runs.
class ABTestManager final : public engine::Component {};
