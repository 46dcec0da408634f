/*
 * Holds the player's choice of cards, bet and auto-daub for the special room and keeps the price
 * and reward labels in step with it. OnMenuShow resets the choice from the current room; the
 * button handlers then change one value each and refresh what depends on it. UpdatePrice stores
 * its result in curPrice, which the matchmaking half of the class checks before the search and
 * charges when the round begins. A change to the choice therefore has to be followed by
 * UpdatePrice, or the player pays a stale price.
 */
#include "bingo/selection/multiple_bingo_card_selection_menu.h"

#include <fmt/core.h>
#include <algorithm>
#include <iterator>
#include "backend/online_game_settings.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/selection/card_fan.h"
#include "bingo/selection/round_payment.h"
#include "bingo/selection/round_price.h"
#include "bingo/selection/special_round_price.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/audio/sfx_storage.h"
#include "shell/localization/localization_manager.h"

namespace {

using Menu = MultipleBingoCardSelectionMenu;

const engine::Registration<Menu> kRegistration("MultipleBingoCardSelectionMenu",
                                               {{"IncreaseCards", &Menu::IncreaseCards},
                                                {"DecreaseCards", &Menu::DecreaseCards},
                                                {"IncreaseBet", &Menu::IncreaseBet},
                                                {"DecreaseBet", &Menu::DecreaseBet},
                                                {"IncreaseBetToMaxLevel", &Menu::IncreaseBetToMaxLevel},
                                                {"SwitchAutoDaubHelper", &Menu::SwitchAutoDaubHelper},
                                                {"RequestToJoinMatchmaking", &Menu::RequestToJoinMatchmaking},
                                                {"LeaveMatchmaking", &Menu::LeaveMatchmaking}});

constexpr int kLootSoundBet = 4;
constexpr float kLockedAlpha = 0.5F;

const RoomProperties& CurrentRoom() { return GameManager::Instance->GetCurrentRoom(); }

}  // namespace

void Menu::Start() {
  myMenu->OnShow.Subscribe(this, &Menu::OnMenuShow);
  myMenu->OnHide.Subscribe(this, &Menu::OnMenuHide);
  myMenu->OnHideComplete.Subscribe(this, &Menu::OnMenuHideComplete);
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &Menu::OnPlayerLogin);
  // A hidden menu needs no redraw, because OnMenuShow draws it anew.
  LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, [this] {
    if (myMenu->Visible()) UpdateCardsVisuals();
  });
}

void Menu::OnPlayerLogin(const Networking::IAccountDetailsData& /*details*/, bool explicitLinking) {
  // Explicit linking adds no parameter sets; the ones read below are appended to the list and do
  // not replace it.
  if (explicitLinking) return;
  std::ranges::move(ReadMatchmakingParams(OnlineGameSettings::Document()),
                    std::back_inserter(matchmakingParams));
}

void Menu::OnMenuShow() {
  const RoomProperties& room = CurrentRoom();
  cardCost = room.cardCost;
  maxCards = room.maxCardsCount;
  cardsCount = SpecialOpeningCards(BingoManager::Instance->CardsPoolSize(), cardFan->Capacity());
  // This prices the round with the bet and auto-daub of the last visit; the UpdatePrice further
  // down corrects it once both are reset.
  UpdateCardsVisuals();
  betLevel = 1;
  // A room value of 0 becomes 1 and one of 6 becomes 4, so the bet has a valid range whatever the
  // room says.
  maxBetLevel = std::clamp(room.maxBetLevel, 1, kHighestBetLevel);
  autoDaubHelper = false;
  autoDaubOnUIE->HideImmediate();
  CheckFreeAutoDaubStats();
  UpdateCardBetVisuals(true);
  UpdateBetPopUp();
  UpdatePrice();
  foundAMatch = false;
}

void Menu::OnMenuHide() {
  // Leaving the screen while the search has found nothing ends the search.
  if (searching && !foundAMatch) CancelSearchUnseen();
}

// The dimming of the increase button is undone only after the menu has gone.
void Menu::OnMenuHideComplete() { betIncrementorIMG->SetAlpha(1); }

std::vector<engine::Ref<engine::Node>> Menu::GetCardsPlacings(int numberOfCards) const {
  return cardFan->PlacesOf(numberOfCards);
}

int Menu::DealableCards() const {
  return SpecialDealableCards(maxCards, BingoManager::Instance->CardsPoolSize(), cardFan->Capacity());
}

void Menu::IncreaseCards() {
  // The limit is worked out on each tap from the room's maximum, the card pool and the capacity of
  // the fan.
  if (cardsCount >= DealableCards()) return;
  ++cardsCount;
  UpdateCardsVisuals();
}

void Menu::DecreaseCards() {
  if (cardsCount <= 1) return;
  --cardsCount;
  UpdateCardsVisuals();
}

void Menu::UpdateCardsVisuals() {
  cardFan->Show(cardsCount);
  UpdatePrice();
}

void Menu::IncreaseBet() {
  if (betLevel < maxBetLevel) {
    ++betLevel;
    UpdateCardBetVisuals(false);
    UpdatePrice();
  }
  UpdateBetPopUp();
}

void Menu::DecreaseBet() {
  if (betLevel > 1) {
    --betLevel;
    UpdateCardBetVisuals(false);
    UpdatePrice();
  }
  UpdateBetPopUp();
}

void Menu::IncreaseBetToMaxLevel() {
  betLevel = maxBetLevel;
  UpdateCardBetVisuals(false);
  UpdatePrice();
  UpdateBetPopUp();
}

void Menu::UpdateCardBetVisuals(bool trivial) {
  for (int index = 0; index < betLevelTicks.Count(); ++index)
    betLevelTicks[index]->ChangeVisibility(index < betLevel);
  betDecrementorBTN->SetInteractable(betLevel > 1);
  // The lock marks a limit set by the room: at bet 2 of 2 it shows, while at bet 4 of 4 there is
  // no higher level to unlock and the normal picture stays.
  betIncrementorIMG->SetPicture(betLevel == maxBetLevel && betLevel != kHighestBetLevel
                                    ? *incrementorLockSprite
                                    : *incrementorNormalSprite);
  if (betLevel == kLootSoundBet && !trivial) SFXStorage::Instance->PlayLootCollected();
  // The base is the coin reward for one bingo, so a base of 50 puts 50, 100, 150 and 200 on the
  // four pairs of labels. The bingo count is widened before multiplying, so the product cannot
  // overflow an int.
  const int base = SpecialCoinsPerBingo(cardCost, betLevel);
  for (const auto& [label, bingos] :
       {std::pair{&singleBetRewardTXT, 1}, std::pair{&singleBetRewardInGameTXT, 1},
        std::pair{&doubleBetRewardTXT, 2}, std::pair{&doubleBetRewardInGameTXT, 2},
        std::pair{&tripleBetRewardTXT, 3}, std::pair{&tripleBetRewardInGameTXT, 3},
        std::pair{&multiBetRewardTXT, 4}, std::pair{&multiBetRewardInGameTXT, 4}}) {
    (*label)->SetNumber(static_cast<long long>(bingos) * base);
  }
}

void Menu::UpdateBetPopUp() { betIncrementorIMG->SetAlpha(betLevel < maxBetLevel ? 1 : kLockedAlpha); }

void Menu::SwitchAutoDaubHelper() {
  autoDaubHelper = !autoDaubHelper;
  autoDaubOnUIE->ChangeVisibility(autoDaubHelper);
  UpdatePrice();
}

void Menu::CheckFreeAutoDaubStats() {
  const int count = FreeAutoDaubs();
  freeAutoDaubTXT->SetActive(count > 0);
  freeAutoDaubTXT->SetText(fmt::format("x{}{}", count, Translate(" Free")));
}

// The free rounds are read from the saved prefs at each call, so the price follows the current
// count.
RoundChoice Menu::Choice() const { return {cardsCount, betLevel, autoDaubHelper, FreeAutoDaubs()}; }

void Menu::UpdatePrice() {
  curPrice = SpecialRoundPrice(Choice(), cardCost);
  priceTXT->SetNumber(curPrice);
}

int Menu::GetNextMaxBetRoom() const {
  const RoomProperties& current = CurrentRoom();
  const auto& rooms = GameManager::Instance->allRoomsProperties;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // Both tests are needed, as a later room may have the same bet limit. With limits 2, 2 and 4
    // in index order, the first room finds position 2 and returns 3.
    if (rooms[i].RoomIndex > current.RoomIndex && rooms[i].maxBetLevel > current.maxBetLevel)
      return static_cast<int>(i) + 1;
  }
  return 0;
}
