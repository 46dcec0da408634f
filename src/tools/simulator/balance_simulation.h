#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bingo/rooms/room_properties.h"
#include "bingo/round/session_rewards.h"
#include "engine/scene/event.h"
#include "tools/simulator/simulator_cards.h"

namespace engine {
class Random;
}

namespace tools {

/// A pair of bounds read from the simulator's room table.
struct LocalMinMax {
  float min = 0, max = 0;
};

/// The texts of one room's row on the simulator's screen: a correct-calls share and a bonus to the win
/// chance.
struct TesterRoomIndex {
  std::string minText, maxText;
};

/// What the simulator's fields and toggles hold when the run starts. Numbers come as typed.
struct SimulatorInputs {
  struct PowerupSupply {
    /// The power-up's id, such as "singleDaub".
    std::string id;
    bool on = false;
    std::string count;
  };

  std::string cards = "2", betLevel = "1", rounds = "100", bingosNeeded = "1";
  /// Single, double and triple daub and instant bingo.
  std::vector<PowerupSupply> powerups;
  bool aiDisabled = false;
  /// Rounds draw their win chance and bingo pool from the room table.
  bool useRoomTable = false;
  /// One row per room, by the room's RoomIndex.
  std::vector<TesterRoomIndex> roomsMinMax;
};

/// What one simulated round gave.
struct SessionOutput {
  struct Rewards {
    float Coins = 0, Flowers = 0, XP = 0, HOGObjects = 0, Giftboxes = 0, Powerups = 0;
  };

  float DaubsMade = 0, BingosMade = 0, CardsUsed = 0, BingosNeeded = 0, CallsMade = 0, PowerupsUsed = 0;
  int AiCount = 0, AiCardCount = 0, totalBingoNeed = 0;
  Rewards TotalRewards;
};

/// What a chest gave.
struct ChestContents {
  int coins = 0, flowers = 0, powerups = 0, hiddenObjects = 0;
};

/// The end of a press of the run button.
struct SimulationRun {
  /// Empty when the run stopped without a report.
  std::optional<std::string> report;
  /// Why it stopped without one.
  std::string failure;
  int roundsPlayed = 0;
};

/// Plays many bingo rounds in memory with an economy of its own, to see how fast a player with a given number
/// of cards, bet and power-up supply levels up and moves through the rooms. It never touches the player's
/// wallet, level or account: its player, cards and flowers are its own.
class BalanceSimulation {
 public:
  using LogSink = std::function<void(const std::string&)>;

  BalanceSimulation(std::vector<RoomProperties> roomsList, engine::Random& random, LogSink log);

  /// Raised once a round's call order is ready, and at the start of every round.
  engine::Event<> TesterInit, ClearSeason;
  /// The number called and the calls counted while bingos remained.
  engine::Event<int, int> CallMade;

  /// Reads the room table, a JSON array with one object per room; tells whether it could.
  bool LoadRoomData(std::string_view text);
  void RoomAdd();
  void RoomRemove();
  int RoomCount() const { return static_cast<int>(rooms.size()); }

  SimulationRun RunToSim(const SimulatorInputs& inputs);

  /// XP needed to finish the current level.
  int levelMaxXP() const { return playerLevel * (15 * playerLevel + 100); }
  /// Adds XP; finishing the level drops what is left over. Tells whether the level rose.
  bool AddXP(int xp);
  /// True with probability winRate + roomWinRate.
  bool WinRate(float winRate, float roomWinRate);

  /// The AI bingo schedule of the next round.
  void AIPrepareBingos();
  /// Empty when the round could not be played.
  std::optional<SessionOutput> RunSession(const RoomProperties& room, int cards, int betLevel);
  void CheckAIBingo(int callIndex);
  void MakeADaubAndCheckBingo(BingoCardMimic& card, int slot, bool regular);
  void SpawnItemsInCard(BingoCardMimic& card, LootItemType kind, int count);
  void ExecutePowerup(const std::string& id);
  ChestContents OpenChest();

  /// The simulator's own power-up catalogue, by index.
  std::vector<std::string> powerupsVault;
  /// Used only for the AI bingo schedule.
  RoomProperties sessionPropertiesRange;

  int cardsToUse = 2, betLevelToUse = 1, sessionsToRun = 100;
  int playerFlowers = 9'999'999, playerLevel = 1, playerXP = 0;
  int aiCardsCount = 3, aiPlayerCounts = 40;
  int powerupsCoolDown = 15;
  bool canBingo = true;
  int totalAIBingos = 0;
  std::vector<int> bingosAtCalls;
  int curRoom = 0;
  int lastLeveledUpSession = 0;
  std::vector<int> availablePowerups;
  std::vector<bool> playerCardList;
  std::vector<int> numbersToCall;
  std::vector<LocalMinMax> localNumberOfBingos, localCalls, localRoomsMinMax;
  std::vector<RoomProperties> roomsList, rooms;

  /// The cards of the round being played.
  std::vector<BingoCardMimic> playerCards;
  SessionRewards rewards;
  SessionOutput output;
  /// The last round's winning pattern, or -1 for a lost round.
  int lastPattern = -1;
  /// The sums of the last run that gave a report.
  SessionOutput lastTotals;

 private:
  void Log(const std::string& text) const {
    if (log) log(text);
  }
  void AfterDaub(bool countsForPowerups);
  void DaubRandomSlots(BingoCardMimic& card, int count);
  std::vector<int> CallOrder(bool win, const std::vector<int>& patternNumbers);

  engine::Random& random;
  LogSink log;
  bool roomTableRead = false;
  int bingosNeeded = 1;
  bool aiDisabled = false;
  bool useRoomTable = false;
  std::vector<TesterRoomIndex> roomRows;
  struct Supply {
    std::string id;
    bool on = false;
    int amount = 0;
  };
  std::vector<Supply> supplies;
  bool playerMadeBingo = false;
  bool inCoolDown = false;
  int countedDaubs = 0;
  int callNumberCount = 0;
  const RoomProperties* playing = nullptr;
  std::string failure;
};

/// A float as the report prints it: whole numbers without a point.
std::string ReportNumber(float value);

}  // namespace tools
