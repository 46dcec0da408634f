/*
 * Holds the chosen card count and bet level and passes each change on to the fan, the bet panel,
 * the options and the price. Showing the menu restores the choice and redraws it before the
 * waiting room opens; hiding it closes the waiting room and the menu's popups. StartRound turns
 * the choice into a paid and stored round, and sends the player back to look for a room if the
 * payment fails. The buttons of the waiting room and the hidden objects are only handed on.
 */
#include "bingo/selection/card_selection_menu.h"

#include <algorithm>
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/selection/bet_panel.h"
#include "bingo/selection/card_fan.h"
#include "bingo/selection/helper_options.h"
#include "bingo/selection/hidden_objects_panel.h"
#include "bingo/selection/round_payment.h"
#include "bingo/selection/round_price.h"
#include "bingo/selection/waiting_room.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_prefs_keys.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

using engine::Prefs;
using Menu = CardSelectionMenu;

const engine::Registration<Menu> kRegistration(
    "CardSelectionMenu", {{"IncreaseCards", &Menu::IncreaseCards},
                          {"DecreaseCards", &Menu::DecreaseCards},
                          {"IncreaseBet", &Menu::IncreaseBet},
                          {"DecreaseBet", &Menu::DecreaseBet},
                          {"IncreaseBetToMaxLevel", &Menu::IncreaseBetToMaxLevel},
                          {"SwitchAutoDaubHelper", &Menu::SwitchAutoDaubHelper},
                          {"SwitchAutoHintHelper", &Menu::SwitchAutoHintHelper},
                          {"ResetCardAndBetCount", &Menu::ResetCardAndBetCount},
                          {"StartHOGGame", &Menu::StartHOGGame},
                          {"PlayerRequestToBeReady", &Menu::PlayerRequestToBeReady},
                          {"PlayerRequestToNotBeReady", &Menu::PlayerRequestToNotBeReady},
                          {"BackButtonToNotBeReady", &Menu::BackButtonToNotBeReady},
                          {"LeaveCardSelectionRequest", &Menu::LeaveCardSelectionRequest}});

// The preference goes from 1 to 2 once the hint has been shown; with other values nothing appears.
enum CallerSpeedHint { kHintDue = 1, kHintShown };
/// From this level on, a room's highest bet may switch auto-hint.
constexpr int kLowestAutoHintBet = 3;

const RoomProperties& CurrentRoom() { return GameManager::Instance->GetCurrentRoom(); }

}  // namespace

void CardSelectionMenu::Start() {
  myMenu->OnShow.Subscribe(this, &Menu::OnMenuShow);
  myMenu->OnHide.Subscribe(this, &Menu::OnMenuHide);
  myMenu->OnHideComplete.Subscribe(this, &Menu::OnMenuHideComplete);
  // A hidden menu needs no redraw, because OnMenuShow calls ShowChoice anyway.
  LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, [this] {
    if (myMenu->Visible()) ShowChoice();
  });
}

void CardSelectionMenu::OnMenuShow() {
  // Without a connection nothing below runs. The first-showing flag is untouched too, so a later
  // showing still restores the stored count.
  if (!waitingRoom->RequireConnection()) return;
  Background->SetPicture(CurrentRoom().HOGRoomImage);
  Background->SetActive(bool(CurrentRoom().HOGRoomImage));
  ShowHints();
  // The exchange returns the old flag and sets it in one step, so the block runs on the first
  // showing and again after ResetCardAndBetCount. On other visits the choice stays as the player
  // left it.
  if (!std::exchange(cardsAndBetInitialized, true)) {
    const int stored = Prefs::GetInt(PlayerPrefsKeys::PlayerCardsCount, RoundChoice().cardsCount);
    // A stored count of 8 becomes 6 when only 6 cards can be dealt. std::clamp needs its bounds in
    // order, so at least one card has to be dealable.
    cardsCount = std::clamp(stored, 1, DealableCards());
    betLevel = 1;
  }
  options->Reset();
  betPanel->ChoosePrizes(options->AutoHintOnOffer());
  ShowChoice();
  waitingRoom->Open();
}

void CardSelectionMenu::OnMenuHide() {
  // Only the lock display is lifted. The bet level stays, and ShowChoice locks the panel again if
  // the level is still above the room's.
  betPanel->Unlock();
  waitingRoom->Close();
  for (const auto& popup : ownPopups) ui::MenuManager::Instance->ClosePopup(*popup);
}

void CardSelectionMenu::OnMenuHideComplete() { betPanel->RestoreIncrementorAlpha(); }

void CardSelectionMenu::ShowHints() {
  // They would cover the tutorial's own, so they wait for a later visit.
  if (TutorialManager::StoredProgress() == TutorialManager::Progress::Offered) return;
  if (Prefs::GetInt(PlayerPrefsKeys::ChangedCallerSpeed) == kHintDue) {
    Prefs::SetInt(PlayerPrefsKeys::ChangedCallerSpeed, kHintShown);
    callerSpeedHint->Show();
  }
  // The flag is not spent in a room whose highest bet is 1, so the hint waits for the first room
  // that has more to offer.
  if (Prefs::GetInt(PlayerPrefsKeys::BetLevelUpgradeHint) == 0 && CurrentRoom().maxBetLevel > 1) {
    Prefs::SetInt(PlayerPrefsKeys::BetLevelUpgradeHint, 1);
    StackablePopupsManager::Instance->AddPopup(betUpgradeHintPUP);
  }
}

void CardSelectionMenu::ShowChoice() {
  UpdateCardsVisuals();
  CheckFreeAutoDaubStats();
  UpdateBetPopUp();
  UpdateHOGProgress(CurrentRoom());
}

// The fan needs a place for each card and the round needs a card from the pool, so the smaller
// number decides.
int CardSelectionMenu::DealableCards() const {
  return std::min(cardFan->Capacity(), BingoManager::Instance->CardsPoolSize());
}

void CardSelectionMenu::IncreaseCards() {
  // The room's own limit comes on top: with 4 allowed in the room and 6 dealable, the count stops
  // at 4.
  const int maxCards = std::min(CurrentRoom().maxCardsCount, DealableCards());
  if (cardsCount < maxCards) ++cardsCount;
  UpdateCardsVisuals();
}

void CardSelectionMenu::DecreaseCards() {
  if (cardsCount > 1) --cardsCount;
  UpdateCardsVisuals();
}

void CardSelectionMenu::UpdateCardsVisuals() {
  // The count is stored at every change, and this is what OnMenuShow reads back after a reset.
  Prefs::SetInt(PlayerPrefsKeys::PlayerCardsCount, cardsCount);
  cardFan->Show(cardsCount);
  UpdatePrice();
}

void CardSelectionMenu::IncreaseBetToMaxLevel() { ChangeBet(CurrentRoom().maxBetLevel); }

void CardSelectionMenu::ChangeBet(int level) {
  // The limits are those of the game, not of the room. At level 1, DecreaseBet asks for 0 and gets
  // 1 again; a level above the room's is kept, and UpdateBetPopUp then shows the lock.
  betLevel = std::clamp(level, 1, kHighestBetLevel);
  UpdateCardBetVisuals(false);
  UpdatePrice();
  UpdateBetPopUp();
}

void CardSelectionMenu::UpdateCardBetVisuals(bool trivial) {
  betPanel->ShowLevel(betLevel);
  options->OfferAutoHint(betLevel == kHighestBetLevel);
  // The sound does not depend on a change of level: choosing the highest level again plays it
  // again.
  if (betLevel == kHighestBetLevel && !trivial) SFXStorage::Instance->PlayLootCollected();
}

void CardSelectionMenu::UpdateBetPopUp() {
  if (betLevel > CurrentRoom().maxBetLevel) {
    betPanel->Lock(betLevel, GetRoomWithBet(betLevel));
  } else {
    betPanel->Unlock();
  }
}

int CardSelectionMenu::GetRoomWithBet(int level) const {
  return RoomWithBet(GameManager::Instance->allRoomsProperties, level);
}

int CardSelectionMenu::GetNextMaxBetRoom(int roomIndex) const {
  return NextMaxBetRoom(GameManager::Instance->allRoomsProperties, roomIndex);
}

void CardSelectionMenu::SwitchAutoDaubHelper() {
  options->SwitchAutoDaub();
  UpdatePrice();
  // A change of bet offers auto-hint only at the game's highest level, but this switch also offers
  // it at the room's own highest. In a room that ends at 3, switching auto-daub at bet 3 brings
  // the offer; in one that ends at 2 it does not.
  if (betLevel >= kLowestAutoHintBet && betLevel == CurrentRoom().maxBetLevel) options->OfferAutoHint(true);
}

void CardSelectionMenu::SwitchAutoHintHelper() { options->SwitchAutoHint(); }
void CardSelectionMenu::CheckFreeAutoDaubStats() { options->ShowFreeAutoDaubs(FreeAutoDaubs()); }

// Put together afresh at each call, so the displayed price and the payment are worked out from the
// same values.
RoundChoice CardSelectionMenu::Choice() const {
  return {cardsCount, betLevel, options->AutoDaub(), FreeAutoDaubs()};
}

void CardSelectionMenu::UpdatePrice() {
  curPrice = RoundPrice(Choice(), CurrentRoom().cardCost);
  priceTXT->SetNumber(curPrice);
}

void CardSelectionMenu::UpdateHOGProgress(const RoomProperties& room) { hiddenObjects->Show(room); }
void CardSelectionMenu::StartHOGGame() { hiddenObjects->Play(CurrentRoom()); }

void CardSelectionMenu::PlayerRequestToBeReady() { waitingRoom->PlayerRequestToBeReady(); }
void CardSelectionMenu::PlayerRequestToNotBeReady() { waitingRoom->PlayerRequestToNotBeReady(); }
void CardSelectionMenu::BackButtonToNotBeReady() { waitingRoom->BackButtonToNotBeReady(); }
void CardSelectionMenu::LeaveCardSelectionRequest() { waitingRoom->LeaveCardSelectionRequest(); }

void CardSelectionMenu::StartRound(int bingosCount, std::vector<int> calls, int aiPlayers) {
  const RoomProperties& room = CurrentRoom();
  // The choice is taken once, before the payment, so that the round is paid for, stored and
  // recorded with the same auto-daub setting and free rounds.
  const RoundChoice choice = Choice();
  // Payment comes first, and a failure returns before any session data is written or the countdown
  // opens.
  if (!PayForRound(choice, room)) {
    waitingRoom->LookForNewRoom();
    return;
  }
  // The round has to be stored before its countdown opens. `calls` is moved from here and must not
  // be read afterwards.
  BingoManager::Instance->SaveSessionData(room, cardsCount, 1, betLevel, options->HintDisabled(),
                                          choice.autoDaub, bingosCount, std::move(calls), aiPlayers);
  // This has to come before the countdown opens, because OnMenuHide closes the waiting room as
  // soon as this menu goes.
  waitingRoom->StayForRound();
  ui::MenuManager::Instance->OpenMenu("Countdown_MENU");
  RecordRoundStart(choice, room);
}
