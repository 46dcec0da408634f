/*
 * Runs the developers' panels: typed amounts, unlocks, difficulty switches, a fast clock and an
 * on-screen log. Button handlers read their input fields, drop what is not a usable number, and
 * pass the rest to the same managers and stored preferences that the game uses, so the effects are
 * real and can last beyond the panel. The log panel works the other way round, taking in log
 * messages as they come and showing the newest lines.
 */
#include "tools/overlay/cheat_panels.h"

#include <algorithm>

#include "bingo/powerups/powerup_storage.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/shops/shops.h"
#include "player/wallet/currency_manager.h"

namespace tools {

std::optional<int> Grant(std::string_view text) {
  // An empty result covers both text that is no number and numbers below 1, so callers need a
  // single test before they pay.
  const std::optional<int> amount = WholeNumber(text);
  if (!amount || *amount < 1) return std::nullopt;
  return amount;
}

int MissingHiddenObjects(int objectsInRoom, int collected) {
  constexpr int kMostAtOnce = 99;
  // With 12 objects and 5 collected this gives 7, and with 150 and none it gives 99. A stored
  // count above the room's total gives 0 rather than a negative number, so the cheat never takes
  // objects away.
  return std::clamp(objectsInRoom - collected, 0, kMostAtOnce);
}

}  // namespace tools

namespace {

// Each text name is tied to its method by hand, so renaming a method leaves the name as it was.
const engine::Registration<DebuggingManager> kDebugging("DebuggingManager",
                                                        {{"ToggleUI", &DebuggingManager::ToggleUI},
                                                         {"ToggleEasy", &DebuggingManager::ToggleEasy},
                                                         {"ToggleHard", &DebuggingManager::ToggleHard},
                                                         {"AddCoins", &DebuggingManager::AddCoins},
                                                         {"AddFlowers", &DebuggingManager::AddFlowers},
                                                         {"AddPowerups", &DebuggingManager::AddPowerups},
                                                         {"LevelUp", &DebuggingManager::LevelUp},
                                                         {"UnlockAll", &DebuggingManager::UnlockAll},
                                                         {"GetAllHOG", &DebuggingManager::GetAllHOG}});
const engine::Registration<AdminController> kAdmin("AdminController",
                                                   {{"AddValues", &AdminController::AddValues},
                                                    {"AddEXP", &AdminController::AddEXP},
                                                    {"AddFreeAutoDaubs", &AdminController::AddFreeAutoDaubs},
                                                    {"ChangeGameSpeed", &AdminController::ChangeGameSpeed}});
const engine::Registration<MyDebugger> kLog("MyDebugger", {{"Open", &MyDebugger::Open},
                                                           {"Close", &MyDebugger::Close},
                                                           {"Clear", &MyDebugger::Clear}});
const engine::Registration<MenuAnimationTest> kAnimation(
    "MenuAnimationTest", {{"PlayIt", &MenuAnimationTest::PlayIt},
                          {"HideIt", &MenuAnimationTest::HideIt},
                          {"increaseSpeed", &MenuAnimationTest::increaseSpeed},
                          {"setRoomCardCost", &MenuAnimationTest::setRoomCardCost}});
const engine::Registration<ABTestManager> kABTest("ABTestManager");

constexpr int kLevelUpXP = 100000;
constexpr float kFastTimeScale = 50;
const engine::Color kSpeedOn{0.93F, 0.27F, 0.24F, 1}, kSpeedOff{1, 1, 1, 1};

void SetShown(ui::Element& element, bool shown) {
  if (shown) {
    element.Show();
  } else {
    element.Hide();
  }
}

/// Every cheat pays like any other grant: recorded for no reason, so analytics leaves it out.
const Source kCheat{};

}  // namespace

void DebuggingManager::Start() {
  UIOn = true;
  easyOn = hardOn = false;
  // A field left at 0 grants nothing, so a press on the button before typing has no effect.
  CoinsToAdd->SetText("0");
  FlowersToAdd->SetText("0");
}

void DebuggingManager::ToggleUI() {
  UIOn = !UIOn;
  // The listed elements and the "on" mark follow the flag, and the "off" mark shows its opposite.
  for (const Ref<ui::Element>& element : UIList) SetShown(*element, UIOn);
  SetShown(*OnUIE, UIOn);
  SetShown(*OffUIE, !UIOn);
}

void DebuggingManager::ShowDifficulty() {
  SetShown(*EasyOnUIE, easyOn);
  SetShown(*EasyOffUIE, !easyOn);
  SetShown(*HardOnUIE, hardOn);
  SetShown(*HardOffUIE, !hardOn);
  // Both flags are sent each time, so switching one mode on also clears the other in the round.
  // Without a BingoManager only the marks change, and the flags are sent at the next toggle that
  // finds one.
  if (BingoManager::Instance) {
    BingoManager::Instance->SetEasyMode(easyOn);
    BingoManager::Instance->SetHardMode(hardOn);
  }
}

void DebuggingManager::ToggleEasy() {
  easyOn = !easyOn;
  // Easy and hard are never on together, though both can be off: switching easy off does not bring
  // hard back.
  if (easyOn) hardOn = false;
  ShowDifficulty();
}

void DebuggingManager::ToggleHard() {
  hardOn = !hardOn;
  if (hardOn) easyOn = false;
  ShowDifficulty();
}

void DebuggingManager::AddCoins() {
  if (const auto amount = tools::Grant(CoinsToAdd->GetText()))
    CurrencyManager::Instance->AddCoins(*amount, kCheat);
}

void DebuggingManager::AddFlowers() {
  if (const auto amount = tools::Grant(FlowersToAdd->GetText()))
    CurrencyManager::Instance->AddFlowers(*amount, kCheat);
}

void DebuggingManager::AddPowerups() {
  const auto count = tools::Grant(PowerupsToAdd->GetText());
  if (!count) return;
  PowerupStorage& storage = *PowerupStorage::Instance;
  // The one typed number fills all four amounts, so 3 asks for 3 in each of them.
  storage.AddPowerups(storage.GetRandomPowerups(*count, *count, *count, *count), kCheat);
}

void DebuggingManager::LevelUp() { PlayerManager::Instance->AddXP(kLevelUpXP, true); }

void DebuggingManager::UnlockAll() {
  PlayerManager::Instance->GetMaxLevel();
  // A shop that is not found in the scenes is skipped, so what gets unlocked depends on which
  // shops are there at the time.
  if (const auto shop = engine::Scenes::Find<AvatarShop>()) shop->UnlockAll();
  if (const auto shop = engine::Scenes::Find<FramesShop>()) shop->UnlockAll();
  if (const auto shop = engine::Scenes::Find<DauberShop>()) shop->UnlockAll();
  GetAllHOG();
}

void DebuggingManager::GetAllHOG() {
  const GameManager& game = *GameManager::Instance;
  // The loop has no upper bound and ends at the first index without a room, so a gap in the
  // indexes would hide the rooms after it.
  for (int index = 0;; ++index) {
    const RoomProperties* room = game.GetRoomByIndex(index);
    if (!room) break;
    const std::string key = PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room->RoomIndex);
    const int collected = engine::Prefs::GetInt(key, 0);
    // A room missing more than 99 objects needs several runs: with 120 missing, the first adds 99
    // and the second 21.
    const int added = tools::MissingHiddenObjects(room->HOGObjectsCount(), collected);
    // The profile receives just the newly added objects while the preference stores the new total.
    // For 12 objects with 5 collected, that is 7 recorded and 12 stored.
    PlayerManager::Instance->RecordHOGObjectCollection(added);
    engine::Prefs::SetInt(key, collected + added);
  }
}

void AdminController::Start() {
  // The table holds pointers to the fields, so the loop writes into the panel's own members.
  const std::pair<Field<ui::InputField>*, int> starts[] = {{&Coins, *startCoins},
                                                           {&Flowers, *startFlowers},
                                                           {&EXP, *startEXP},
                                                           {&FreeAutoDaub, *startFreeAutoDaubs}};
  for (const auto& [field, value] : starts) (*field)->SetText(std::to_string(value));
}

void AdminController::AddValues() {
  const auto coins = tools::Grant(Coins->GetText());
  const auto flowers = tools::Grant(Flowers->GetText());
  // Both amounts are checked before either is paid, so one bad field means that neither coins nor
  // flowers are granted.
  if (!coins || !flowers) return;
  CurrencyManager::Instance->AddCoins(*coins, kCheat);
  CurrencyManager::Instance->AddFlowers(*flowers, kCheat);
}

void AdminController::AddEXP() {
  if (const auto xp = tools::Grant(EXP->GetText())) PlayerManager::Instance->AddXP(*xp, true);
}

void AdminController::AddFreeAutoDaubs() {
  const auto rounds = tools::WholeNumber(FreeAutoDaub->GetText());
  // This sets the number of rounds and does not add to it: entering 3 twice leaves 3. Zero is
  // accepted here, unlike in Grant, so the free rounds can be cleared.
  if (rounds && *rounds >= 0) engine::Prefs::SetInt(PlayerPrefsKeys::FreeAutoDaubs, *rounds);
}

void AdminController::ChangeGameSpeed() {
  normalSpeed = !normalSpeed;
  // The flag has already flipped, so the first press runs the clock at 50 times and tints the
  // button. MenuAnimationTest::increaseSpeed sets the same clock, and the last call decides the
  // speed.
  engine::Time::SetScale(normalSpeed ? 1 : kFastTimeScale);
  SpeedBTNImg->SetColor(normalSpeed ? kSpeedOff : kSpeedOn);
}

void MyDebugger::Awake() {
  Instance = this;
  engine::Log::OnMessage().Subscribe(
      this, [this](const engine::LogEntry& entry) { Debug(engine::Log::ForTerminal(entry.text, false)); });
}

void MyDebugger::Open() { DebuggerGO->Show(); }

void MyDebugger::Close() { DebuggerGO->Hide(); }

void MyDebugger::Clear() {
  lines.clear();
  // The label holds its own text, so emptying the buffer alone would leave the old lines on
  // screen.
  DebugTXT->SetText(lines);
}

void MyDebugger::Debug(const std::string& text) {
  // Each message starts with a break, so the number of breaks is the number of lines, and a
  // message with breaks of its own counts as several. Trimming searches from position 1 to pass
  // over the leading break: "\na\nb" loses "\na" and becomes "\nb", which again starts with a
  // break.
  lines += "\n" + text;
  // Only the newest lines stay, so that a long session does not grow the panel without end.
  for (int breaks = static_cast<int>(std::ranges::count(lines, '\n')); breaks > kLinesKept; --breaks)
    lines.erase(0, lines.find('\n', 1));
  DebugTXT->SetText(lines);
}

void MenuAnimationTest::PlayIt() { AnimElement->Show(); }

void MenuAnimationTest::HideIt() { AnimElement->Hide(); }

// Any value other than 0 means fast; 0 returns the clock to normal.
void MenuAnimationTest::increaseSpeed(int Val) { engine::Time::SetScale(Val != 0 ? kFastTimeScale : 1); }
