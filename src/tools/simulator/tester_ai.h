#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/simulator/balance_simulation.h"

/// One room's row on the simulator's screen: the correct-calls share and the bonus to the win chance.
class TesterRoomIndex final : public engine::Component {
 public:
  tools::TesterRoomIndex Read() const { return {minText->GetText(), maxText->GetText()}; }
  void Show(const RoomProperties& room);

 private:
  Field<ui::Text> roomNameTXT{this, "roomNameTXT"};
  Field<ui::InputField> minText{this, "minText"};
  Field<ui::InputField> maxText{this, "maxText"};
};

/// The balance simulator's screen: its fields set up a run, the run button plays it, and the report shows
/// what came of it. It is a scene of its own, opened only by the developer option, and Escape leaves the
/// program.
class TesterAI final : public engine::Component {
 public:
  static inline Ref<TesterAI> Instance;

  void RunToSim();
  void RoomAdd();
  void RoomRemove();
  void LoadRoomData();
  void Quit();

  tools::BalanceSimulation& Simulation() { return *simulation; }
  /// Where the last report was written.
  static std::string ReportPath();

 private:
  void Awake() override;
  void Start() override;
  void ShowRoomCount();
  tools::SimulatorInputs ReadInputs() const;

  Field<ui::Text> reportTXT{this, "reportTXT"};
  Field<ui::Text> roomCountTXT{this, "roomCountTXT"};
  Field<ui::InputField> cardUseToField{this, "cardUseToField"};
  Field<ui::InputField> betLevelField{this, "betLevelField"};
  Field<ui::InputField> sessionToRun{this, "sessionToRun"};
  Field<ui::InputField> bingoNeedField{this, "bingoNeedField"};
  /// Named after the power-up ids, each with a count field "<id>Count".
  Field<ui::Toggle> singleDaub{this, "singleDaub"};
  Field<ui::Toggle> doubleDaub{this, "doubleDaub"};
  Field<ui::Toggle> tripleDaub{this, "tripleDaub"};
  Field<ui::Toggle> instantBingo{this, "instantBingo"};
  Field<ui::InputField> singleDaubCount{this, "singleDaubCount"};
  Field<ui::InputField> doubleDaubCount{this, "doubleDaubCount"};
  Field<ui::InputField> tripleDaubCount{this, "tripleDaubCount"};
  Field<ui::InputField> instantBingoCount{this, "instantBingoCount"};
  Field<ui::Toggle> aiDisableToggle{this, "aiDisableToggle"};
  Field<ui::Toggle> roomTableToggle{this, "roomTableToggle"};
  /// One for each room, by the room's index.
  Fields<TesterRoomIndex> roomsMinMax{this, "roomRow"};

  std::unique_ptr<tools::BalanceSimulation> simulation;
};
