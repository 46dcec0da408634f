/*
 * Connects the simulator's screen to the balance simulation: it fills the fields with starting
 * values, gathers what was typed into one SimulatorInputs, and shows and saves the resulting
 * report. Awake creates the simulation that the other methods use without a check, so it must come
 * first. The text fields hold the settings between runs, and ReadInputs collects them afresh for
 * each run.
 */
#include "tools/simulator/tester_ai.h"

#include <fmt/core.h>

#include "bingo/rooms/room_table.h"
#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/random.h"

namespace {

const engine::Registration<TesterAI> kRegistration("TesterAI", {{"RunToSim", &TesterAI::RunToSim},
                                                                {"RoomAdd", &TesterAI::RoomAdd},
                                                                {"RoomRemove", &TesterAI::RoomRemove},
                                                                {"Quit", &TesterAI::Quit}});
const engine::Registration<TesterRoomIndex> kRowRegistration("TesterRoomIndex");

constexpr const char* kRoomTable = "resources/Room/{0}.json";

}  // namespace

void TesterRoomIndex::Show(const RoomProperties& room) {
  roomNameTXT->SetLabel(room.RoomName);
  // A round is won as often as the room's first correct-calls share says, plus its win-rate step.
  if (minText->GetText().empty() && !room.correctCallsPercentageBasedOnCards.empty())
    minText->SetText(fmt::format("{}", room.correctCallsPercentageBasedOnCards.front().min));
  // Only empty fields are filled, so a value already in the row is kept and used for the run.
  if (maxText->GetText().empty()) maxText->SetText(fmt::format("{}", room.winRate));
}

std::string TesterAI::ReportPath() { return engine::Files::Data("simulator-report.txt"); }

void TesterAI::Awake() {
  Instance = this;
  // The simulation keeps a reference to the random generator, not a copy, so the generator must
  // live as long as this component does.
  simulation =
      std::make_unique<tools::BalanceSimulation>(BuiltInRooms::Load().ordinary, engine::Random::Game(),
                                                 [](const std::string& line) { engine::Log::Info(line); });
}

void TesterAI::Start() {
  const std::pair<Field<ui::InputField>*, std::string> starts[] = {
      {&cardUseToField, std::to_string(simulation->cardsToUse)},
      {&betLevelField, std::to_string(simulation->betLevelToUse)},
      {&sessionToRun, std::to_string(simulation->sessionsToRun)},
      {&bingoNeedField, std::to_string(simulation->sessionPropertiesRange.maxNumberOfBingos)},
      {&singleDaubCount, "0"},
      {&doubleDaubCount, "0"},
      {&tripleDaubCount, "0"},
      {&instantBingoCount, "0"}};
  // The pairs hold pointers to the component's own fields, so the text lands on the screen and not
  // on copies.
  for (const auto& [field, text] : starts) (*field)->SetText(text);
  ShowRoomCount();
  LoadRoomData();
  const auto& rooms = simulation->roomsList;
  for (size_t row = 0; row < roomsMinMax.size(); ++row) {
    // Rows beyond the number of rooms are hidden. Rooms beyond the number of rows get no row on
    // the screen.
    roomsMinMax[row]->GetNode().SetActive(row < rooms.size());
    if (row < rooms.size()) roomsMinMax[row]->Show(rooms[row]);
  }
}

void TesterAI::LoadRoomData() {
  // The template gives resources/Room/room.json. A missing or unreadable table is only logged, and
  // the screen carries on.
  const auto text = engine::Files::Read(engine::Files::Asset(fmt::format(kRoomTable, "room")));
  if (!text || !simulation->LoadRoomData(*text))
    engine::Log::Error("The simulator's room table cannot be read");
}

// The label does not follow the count by itself, so each change to the rooms has to be followed by
// this call.
void TesterAI::ShowRoomCount() {
  roomCountTXT->SetText(fmt::format("RoomCount : {}", simulation->RoomCount()));
}

void TesterAI::RoomAdd() {
  simulation->RoomAdd();
  ShowRoomCount();
}

void TesterAI::RoomRemove() {
  simulation->RoomRemove();
  ShowRoomCount();
}

void TesterAI::Quit() { engine::Application::Quit(); }

// Texts are passed on unparsed. The named initialisers must follow the order in which
// SimulatorInputs declares its members; the two lists are left out here and filled by the loops
// below.
tools::SimulatorInputs TesterAI::ReadInputs() const {
  tools::SimulatorInputs inputs{.cards = cardUseToField->GetText(),
                                .betLevel = betLevelField->GetText(),
                                .rounds = sessionToRun->GetText(),
                                .bingosNeeded = bingoNeedField->GetText(),
                                .aiDisabled = aiDisableToggle->IsOn(),
                                .useRoomTable = roomTableToggle->IsOn()};
  const std::pair<const Field<ui::Toggle>*, const Field<ui::InputField>*> supplies[] = {
      {&singleDaub, &singleDaubCount},
      {&doubleDaub, &doubleDaubCount},
      {&tripleDaub, &tripleDaubCount},
      {&instantBingo, &instantBingoCount}};
  for (const auto& [toggle, count] : supplies) {
    // The power-up's id is the id of the toggle's scene node, so renaming that node changes which
    // power-up is supplied. Supplies that are switched off are passed too, with on set to false.
    inputs.powerups.push_back(
        {.id = (*toggle)->GetNode().Id(), .on = (*toggle)->IsOn(), .count = (*count)->GetText()});
  }
  // Hidden rows are read as well, which keeps a row's position in the list equal to its position
  // on the screen.
  for (size_t row = 0; row < roomsMinMax.size(); ++row)
    inputs.roomsMinMax.push_back(roomsMinMax[row]->Read());
  return inputs;
}

void TesterAI::RunToSim() {
  const tools::SimulationRun run = simulation->RunToSim(ReadInputs());
  // A stopped run returns before the write, so the report file of an earlier run stays as it was.
  if (!run.report) {
    engine::Log::Error("The simulation stopped: " + run.failure);
    reportTXT->SetText("The simulation stopped: " + run.failure);
    return;
  }
  reportTXT->SetText(*run.report);
  engine::Files::Write(ReportPath(), *run.report + "\n");
  ShowRoomCount();
}
