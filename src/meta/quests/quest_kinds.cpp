/*
 * Defines what each kind of quest counts and how it words its task. SubscribeToHandler takes a new
 * owner from Listening and attaches one listener to an event of a game manager; when the event
 * passes the kind's test, IncreasePorgress counts it and the base class does the rest. The texts
 * are built on demand from the amounts of the current tier, so they are right only after
 * Initialize has set them. The managers are used without a check, so they must exist before a
 * quest subscribes. Two kinds also report themselves inactive when their task is not on offer.
 */
#include "meta/quests/quest_kinds.h"

#include <cmath>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/hidden/hog_manager.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/enum_name.h"
#include "engine/system/prefs.h"
#include "meta/missions/missions_manager.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/foundations/debugger.h"
#include "shell/localization/localization_manager.h"
#include "store/purchases/iap_manager.h"

namespace {

const engine::Registration<DaubQuest> kDaub("DaubQuest");
const engine::Registration<DaubColumnQuest> kDaubColumn("DaubColumnQuest");
const engine::Registration<DaubOddEvenQuest> kDaubOddEven("DaubOddEvenQuest");
const engine::Registration<BingoQuest> kBingo("BingoQuest");
const engine::Registration<MultipleBingoQuest> kMultipleBingo("MultipleBingoQuest");
const engine::Registration<RoundQuest> kRound("RoundQuest");
const engine::Registration<RoundCardsQuest> kRoundCards("RoundCardsQuest");
const engine::Registration<RoundBetLevelQuest> kRoundBetLevel("RoundBetLevelQuest");
const engine::Registration<PowerupQuest> kPowerup("PowerupQuest");
const engine::Registration<SpecificPowerupQuest> kSpecificPowerup("SpecificPowerupQuest");
const engine::Registration<LevelupQuest> kLevelup("LevelupQuest");
const engine::Registration<RealPurchaseQuest> kRealPurchase("RealPurchaseQuest");
const engine::Registration<HOGQuest> kHOG("HOGQuest");
const engine::Registration<MissionQuest> kMission("MissionQuest");

constexpr int kSlotsPerColumn = 5;
constexpr int kColumns = 5;
// A quarter page for each hidden object, which makes four objects to a page. The value is exact in
// binary, so a multiple of four is not rounded up to an extra page.
constexpr float kPageShare = 0.25F;

// Format takes its arguments as text, so numbers are converted here.
std::string Amount(int value) { return std::to_string(value); }

/// Subscribes a listener that counts when `counts` says so.
template <class Owner, class... Args, class Test>
void CountWhen(Owner& quest, engine::Object& scope, engine::Event<Args...>& event, Test counts) {
  // The test is copied into the listener but the quest is held by reference, so `scope` must not
  // outlive the quest. The object from Listening meets this, since the quest owns it.
  event.Subscribe(&scope, [&quest, counts](Args... args) {
    // The arguments are passed on by position, so a test has to accept all of them, even those
    // that it ignores.
    if (counts(args...)) quest.IncreasePorgress();
  });
}

}  // namespace

void ParseValue(std::string_view text, PowerUpTypes& type) {
  // The words must keep the order of PowerUpTypes, because the result is cast to it. A new
  // power-up needs its word at the matching place.
  type = PowerUpTypes(engine::ParseChoice(text,
                                          "SingleDaub GiftBox CoinBonus DoubleDaub DoubleXP DoublePayout "
                                          "InstantBingo TripleDaub SuperCharger Wild"));
}

void ParseValue(std::string_view text, DaubOddEvenQuest::NumberType& type) {
  type = DaubOddEvenQuest::NumberType(engine::ParseChoice(text, "Odd Even"));
}

void ParseValue(std::string_view text, MultipleBingoQuest::BingoType& type) {
  // BingoTypeOfCount relies on the same order, with a single bingo as value 0.
  type =
      MultipleBingoQuest::BingoType(engine::ParseChoice(text, "Bingo DoubleBingo TripleBingo QuadraBingo"));
}

std::string ColumnLetter(int columnIndex) {
  static constexpr std::string_view kLetters = "BINGO";
  // Column 0 gives "B" and column 4 gives "O". An index outside the card gives an empty string
  // instead of reading past the letters.
  return columnIndex >= 0 && columnIndex < kColumns ? std::string(1, kLetters[columnIndex]) : std::string();
}

// Slots are numbered column by column, five to each, so column 2 holds slots 10 to 14. The upper
// bound is exclusive: slot 15 already belongs to column 3.
bool SlotInColumn(int slotIndex, int columnIndex) {
  return slotIndex >= columnIndex * kSlotsPerColumn && slotIndex < (columnIndex + 1) * kSlotsPerColumn;
}

std::optional<MultipleBingoQuest::BingoType> BingoTypeOfCount(int count) {
  constexpr int kMostBingos = 4;
  // A count outside 1 to 4 has no type, and casting it would make a value that the enum does not
  // have.
  if (count < 1 || count > kMostBingos) return std::nullopt;
  // Counts start at 1 and the enum at 0, so 3 bingos become value 2, TripleBingo.
  return MultipleBingoQuest::BingoType(count - 1);
}

// Daubs.

std::string DaubQuest::Title() const { return Format("Make {0} Daubs.", Amount(RequiredAmount)); }
std::string DaubQuest::Description() const {
  return Format("Make {0} Daubs in any room.", Amount(RequiredAmount));
}
void DaubQuest::SubscribeToHandler() {
  // A daub that the event reports as not rewarded is ignored; the card and the slot play no part.
  CountWhen(*this, Listening(), BingoManager::Instance->DaubMade,
            [](BingoCard&, int, bool rewarded) { return rewarded; });
}

std::string DaubColumnQuest::Title() const {
  return Format("Make {0} Daubs in column {1}.", Amount(RequiredAmount), ColumnLetter(*ColumnIndex));
}
std::string DaubColumnQuest::Description() const {
  return Format("Make {0} Daubs in column {1} in any room.", Amount(RequiredAmount),
                ColumnLetter(*ColumnIndex));
}
void DaubColumnQuest::SubscribeToHandler() {
  // The column is copied when the quest subscribes, so a change of the setting counts only after
  // the next subscription.
  CountWhen(*this, Listening(), BingoManager::Instance->DaubMade,
            [column = *ColumnIndex](BingoCard&, int slotIndex, bool rewarded) {
              return rewarded && SlotInColumn(slotIndex, column);
            });
}

std::string DaubOddEvenQuest::Title() const {
  // The enumerator's name doubles as the translation key, so renaming an enumerator changes the
  // text that is looked up.
  return Format("Daub {0} {1} Numbers.", Amount(RequiredAmount),
                Translate(EnumName<NumberType::Even>(*numberType)));
}
std::string DaubOddEvenQuest::Description() const {
  return Format("Daub {0} {1} numbers in any room.", Amount(RequiredAmount),
                Translate(EnumName<NumberType::Even>(*numberType)));
}
void DaubOddEvenQuest::SubscribeToHandler() {
  // One comparison serves both parities. Number 7 makes the left side true, which matches an Odd
  // quest; 22 makes it false, which matches an Even one.
  CountWhen(*this, Listening(), BingoManager::Instance->DaubMade,
            [odd = *numberType == NumberType::Odd](BingoCard& card, int slotIndex, bool rewarded) {
              return rewarded && (card.GetSlot(slotIndex).GetNumber() % 2 == 1) == odd;
            });
}

// Bingos.

std::string BingoQuest::Title() const { return Format("Get {0} Bingos.", Amount(RequiredAmount)); }
std::string BingoQuest::Description() const {
  return Format("Get {0} Bingos in any room.", Amount(RequiredAmount));
}
void BingoQuest::SubscribeToHandler() {
  // The event tells whose bingo it was, and one that is not the local player's adds nothing.
  CountWhen(*this, Listening(), BingoManager::Instance->BingoMade,
            [](const BingoData& bingo) { return bingo.LocalPlayer; });
}
// An override has to call ReportCompleted itself. Without it the manager would not hear of the
// completion, and the quest would go on listening.
void BingoQuest::QuestCompleted() {
  ReportCompleted();
  Quorin::Debugger::Log("Bingo Quest Fully Completed.", "");
}

namespace {

std::string BingoTypeName(MultipleBingoQuest::BingoType type) {
  // Wording for the player, with spaces that the setting's words lack. The type's value picks the
  // entry, so the order must follow the enum.
  static const std::vector<std::string> kNames = {"Bingo", "Double Bingo", "Triple Bingo", "Quadra Bingo"};
  // The unsigned cast turns a negative value into a very large one, so the single test below
  // covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string();
}

}  // namespace

std::string MultipleBingoQuest::Title() const {
  return Format("Get {0} {1}.", Amount(RequiredAmount), BingoTypeName(*bingoType));
}
std::string MultipleBingoQuest::Description() const {
  return Format("Get {0} {1} in multi-bingo room.", Amount(RequiredAmount), BingoTypeName(*bingoType));
}
void MultipleBingoQuest::SubscribeToHandler() {
  // The match is exact, so a triple bingo does not count for a DoubleBingo quest. A count without
  // a type gives an empty optional, which equals no type, so it is ignored too.
  CountWhen(*this, Listening(), BingoManager::Instance->MultiBingoMade,
            [type = *bingoType](int count) { return BingoTypeOfCount(count) == type; });
}
void MultipleBingoQuest::QuestCompleted() {
  ReportCompleted();
  Quorin::Debugger::Log("Bingo Quest Fully Completed.", "");
}

// Rounds.

std::string RoundQuest::Title() const { return Format("Play {0} Rounds.", Amount(RequiredAmount)); }
std::string RoundQuest::Description() const {
  return Format("Play {0} Rounds in any room.", Amount(RequiredAmount));
}
void RoundQuest::SubscribeToHandler() {
  // A round counts as soon as its session is initialised, so it need not be played to the end.
  CountWhen(*this, Listening(), BingoManager::Instance->SessionInitialized,
            [](const SessionProperties&) { return true; });
}

std::string RoundCardsQuest::Title() const {
  // The minimum follows the player's tier: with entries 1, 2 and 4, tier 2 asks for at least 4
  // cards. OnRoundStart reads the same entry, so the text and the test agree.
  return Format("Play {0} Rounds with at least {1} cards.", Amount(RequiredAmount),
                Amount(TierEntry(*cardsInRange)));
}
std::string RoundCardsQuest::Description() const {
  return Format("Play {0} Rounds with at least {1} cards in any room.", Amount(RequiredAmount),
                Amount(TierEntry(*cardsInRange)));
}
void RoundCardsQuest::SubscribeToHandler() {
  // The listener belongs to the quest's current owner object, as those made by CountWhen do, so it
  // ends with that subscription.
  BingoManager::Instance->SessionInitialized.Subscribe(
      &Listening(), [this](const SessionProperties& round) { OnRoundStart(round); });
}
void RoundCardsQuest::OnRoundStart(const SessionProperties& /*sessionProperties*/) {
  // The number of cards comes from the manager and not from the event, so it must be settled
  // before SessionInitialized is raised. A tier without an entry has a minimum of 0, which lets a
  // round with no special number of cards count.
  if (BingoManager::Instance->GetPlayerCardsCount() >= TierEntry(*cardsInRange)) IncreasePorgress();
}

std::string RoundBetLevelQuest::Title() const {
  return Format("Play {0} Rounds with at least bet level {1}.", Amount(RequiredAmount),
                Amount(TierEntry(*betsInRange)));
}
std::string RoundBetLevelQuest::Description() const {
  return Format("Play {0} Rounds with at least bet level {1} in any room.", Amount(RequiredAmount),
                Amount(TierEntry(*betsInRange)));
}
void RoundBetLevelQuest::SubscribeToHandler() {
  // The minimum is looked up anew for each round, so it follows `curRange`. A minimum of 3 accepts
  // level 3 itself and those above it.
  CountWhen(*this, Listening(), BingoManager::Instance->SessionInitialized,
            [this](const SessionProperties& round) { return round.BetLevel >= TierEntry(*betsInRange); });
}

// Power-ups.

std::string PowerupQuest::Title() const { return Format("Use {0} Power-ups.", Amount(RequiredAmount)); }
std::string PowerupQuest::Description() const {
  return Format("Use {0} Power-ups in any room.", Amount(RequiredAmount));
}
void PowerupQuest::SubscribeToHandler() {
  // One use counts once, whatever its type and however many slots it touched.
  CountWhen(*this, Listening(), PowerUpsManager::Instance->PowerupExecuted,
            [](PowerUpTypes, const std::vector<engine::Ref<CardSlot>>&) { return true; });
}

// The power-up's name comes first here, and the amount second.
std::string SpecificPowerupQuest::Title() const {
  // The marks are filled by position. Swapping the arguments would give "Use 5 Power-up Wild
  // Times." for five uses of Wild.
  return Format("Use {0} Power-up {1} Times.", EnumName<PowerUpTypes::Wild>(*TargetPowerup),
                Amount(RequiredAmount));
}
std::string SpecificPowerupQuest::Description() const {
  return Format("Use {0} Power-up {1} times in any room.", EnumName<PowerUpTypes::Wild>(*TargetPowerup),
                Amount(RequiredAmount));
}
void SpecificPowerupQuest::SubscribeToHandler() {
  // The target is copied at subscription, and a power-up of another type leaves the count as it
  // is.
  CountWhen(*this, Listening(), PowerUpsManager::Instance->PowerupExecuted,
            [target = *TargetPowerup](PowerUpTypes type, const std::vector<engine::Ref<CardSlot>>&) {
              return type == target;
            });
}

// The player and the store.

std::string LevelupQuest::Title() const { return Format("Level-up {0} Times.", Amount(RequiredAmount)); }
std::string LevelupQuest::Description() const {
  return Format("Level-up {0} Times.", Amount(RequiredAmount));
}
void LevelupQuest::SubscribeToHandler() {
  // Each event adds one, whatever number it carries.
  CountWhen(*this, Listening(), PlayerManager::Instance->OnLevelUp, [](int) { return true; });
}

std::string RealPurchaseQuest::Title() const {
  return Format("Make a real purchase {0} Times.", Amount(RequiredAmount));
}
std::string RealPurchaseQuest::Description() const {
  return Format("Buy anything with real money {0} Times.", Amount(RequiredAmount));
}
void RealPurchaseQuest::SubscribeToHandler() {
  // The event brings no details, so a small and a large purchase count the same.
  CountWhen(*this, Listening(), IAPManager::Instance->OnPurchaseSuccess, [] { return true; });
}

// Hidden objects and the mission.

std::string HOGQuest::Title() const { return Format("Complete a room {0} Times.", Amount(RequiredAmount)); }
std::string HOGQuest::Description() const {
  return Format("Find all items in a room {0} Times.", Amount(RequiredAmount));
}
void HOGQuest::SubscribeToHandler() {
  CountWhen(*this, Listening(), HOGManager::Instance->OnRoomComplete, [] { return true; });
}
// Looks for a room that still has pages to complete, and stops at the first. With no rooms, or
// with each one done, the quest has nothing to offer and stays inactive.
bool HOGQuest::IsActive() const {
  const std::vector<RoomProperties>& rooms = GameManager::Instance->allRoomsProperties;
  for (int index = 0; index < std::ssize(rooms); ++index) {
    // A page that is only partly filled still counts as one: 10 objects give 2.5, rounded up to 3
    // pages, and 8 give exactly 2.
    const int pages =
        static_cast<int>(std::ceil(static_cast<float>(rooms[index].HOGObjectsCount()) * kPageShare));
    // The room's position in the list also selects its pref, so reordering the rooms would mix up
    // their saved progress. A room of 3 pages is done when the pref says 3, and still open at 2.
    if (engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCompletedPagesInRoom(index)) != pages) return true;
  }
  return false;
}

std::string MissionQuest::Title() const {
  return Format("Finish the mission {0} Times.", Amount(RequiredAmount));
}
std::string MissionQuest::Description() const {
  return Format("Finish the mission {0} Times before time ends.", Amount(RequiredAmount));
}
void MissionQuest::SubscribeToHandler() {
  // Counts completions as the missions manager announces them; progress within a mission adds
  // nothing.
  CountWhen(*this, Listening(), MissionsManager::Instance->OnMissionComplete, [] { return true; });
}
bool MissionQuest::IsActive() const {
  const MissionsManager& mission = *MissionsManager::Instance;
  // The order matters: the manager is asked about a mission only once it says that it is
  // initialised. The answer holds for the moment of the call, so a quest that is inactive now may
  // be active later.
  return mission.IsInitialized() && mission.IsMissionAvailable();
}
