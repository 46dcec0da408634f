/*
 * Runs the album screen, which switches between an album window and a packs window and shows one
 * theme at a time. Themes and rewards are read from CollectiblesManager, and currentTheme points
 * into its list. Start must run first, as it hooks the show and hide events and gives the sets
 * their tiles. After that, opening the menu leads through OnShown to ShowTheme, and paging reaches
 * ShowTheme through a timed sequence. A finished, unclaimed theme is kept in completionTheme until
 * ClaimThemeRewards takes it.
 */
#include "meta/collectibles/collectibles_menu.h"

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/album.h"
#include "meta/collectibles/card_set_visuals.h"
#include "meta/collectibles/card_visual.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/rewards/rewards_info.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/audio/music_controller.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<CollectiblesMenu> kRegistration(
    "CollectiblesMenu", {{"OpenCollectiblesWindow", &CollectiblesMenu::OpenCollectiblesWindow},
                         {"OpenWindow", &CollectiblesMenu::OpenWindow},
                         {"NextTheme", &CollectiblesMenu::NextTheme},
                         {"PreviousTheme", &CollectiblesMenu::PreviousTheme},
                         {"ClaimThemeRewards", &CollectiblesMenu::ClaimThemeRewards}});

// Lowest player level that opens the album: level 3 gets the locked notice, level 4 gets in.
constexpr int kAlbumLevel = 4;
constexpr int kWalkthroughPending = 1;

std::string Times(int amount) { return "x" + std::to_string(amount); }

}  // namespace

// Themes share one row of tiles: set j of every theme draws on tile j, so a tile shows whichever
// set was updated last. ShowTheme therefore updates the sets of its theme each time.
void CollectiblesMenu::Start() {
  myMenu->OnShow.Subscribe(this, &CollectiblesMenu::OnShown);
  myMenu->OnHide.Subscribe(this, &CollectiblesMenu::OnHidden);
  for (Theme& theme : CollectiblesManager::Instance->GetThemesList()) {
    for (std::size_t j = 0; j < theme.Sets.size() && j < setTiles.size(); ++j) {
      theme.Sets[j].setVisuals = setTiles[j]->Get<CardSetVisuals>();
    }
  }
  // Tiles beyond the largest theme stay hidden.
  std::size_t most = 0;
  for (const Theme& theme : CollectiblesManager::Instance->GetThemesList())
    most = std::max(most, theme.Sets.size());
  // With 12 tiles and a largest theme of 9 sets, tiles 9 to 11 are switched off.
  for (std::size_t j = most; j < setTiles.size(); ++j) setTiles[j]->SetActive(false);
}

void CollectiblesMenu::OpenCollectiblesWindow() {
  if (PlayerManager::Instance->Level() < kAlbumLevel) {
    CollectiblesLobbyLockedUIE->Show();
    return;
  }
  // Set before the menu opens, so that OnShown finds it whenever it runs. OnShown then plays the
  // theme's entrance, which is why SetWindow is told not to.
  openCollectiblesWindow = true;
  ui::MenuManager::Instance->OpenMenu(*myMenu);
  SetWindow(/*album=*/true, /*animateTheme=*/false);
}

// 0 is the album and 1 the packs; any other number changes nothing.
void CollectiblesMenu::OpenWindow(int window) {
  if (window == 0) {
    SetWindow(true, true);
  } else if (window == 1) {
    SetWindow(false, true);
  }
}

void CollectiblesMenu::SetWindow(bool album, bool animateTheme) {
  const auto show = [](ui::Element& element, bool visible) {
    if (visible) {
      element.Show();
    } else {
      element.Hide();
    }
  };
  show(*collectiblesBTN_UIE, album);
  show(*collectiblesWindow_UIE, album);
  show(*packsBTN_UIE, !album);
  show(*packsWindow_UIE, !album);
  disabledCollectiblesIMG->SetActive(!album);
  disabledPacksIMG->SetActive(album);
  if (!animateTheme) return;
  if (album) {
    // Hiding at once first lets Show start from the hidden state even if the theme was already
    // visible.
    themeUIEG->HideImmediate();
    themeUIEG->Show();
  } else {
    themeUIEG->Hide();
  }
}

void CollectiblesMenu::OnShown() {
  MusicController& music = *MusicController::Instance;
  // The clip is compared first so that reopening the album does not restart music that is already
  // playing.
  if (music.GetCurrentMusicClip() != *musicClip) music.PlayTrack(musicClip, true, true);
  if (engine::Prefs::GetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles) == kWalkthroughPending) {
    ui::MenuManager::Instance->OpenPopup("CardCarnivalInfo_PUP");
  }
  CollectiblesManager& manager = *CollectiblesManager::Instance;
  // With no unlocked theme, currentTheme keeps its former value.
  if (Theme* theme = manager.GetLatestUnlockedTheme()) ShowTheme(*theme);
  // However the album was reached, one of its windows shows.
  if (!collectiblesWindow_UIE->Visible() && !packsWindow_UIE->Visible()) SetWindow(/*album=*/true, false);
  // Reading the flag also clears it, so a later opening by another route does not replay the
  // entrance.
  if (std::exchange(openCollectiblesWindow, false)) {
    themeUIEG->HideImmediate();
    themeUIEG->Show();
  }
  const CurrencyReward& duplicate = manager.GetDuplicateReward();
  duplicateRewardAmount->SetText(Times(duplicate.Amount));
  themeRewardIMG->SetPicture(RewardsInfo::Instance->GetRewardSprite(manager.GetThemeReward().Type));
  // Nothing here resets the stored value, so the popup is queued at each showing while it stays
  // above zero.
  if (engine::Prefs::GetInt(PlayerPrefsKeys::DuplicateRewardAvaliable) > 0) {
    duplicateRewardIMG->SetPicture(RewardsInfo::Instance->GetRewardSprite(duplicate.Type));
    duplicateBarRewardAmount->SetText(Times(duplicate.Amount));
    StackablePopupsManager::Instance->AddPopup(*duplicateBarFilledPUP);
  }
}

void CollectiblesMenu::OnHidden() { themeUIEG->Hide(); }

void CollectiblesMenu::ShowTheme(Theme& theme) {
  const CurrencyReward& reward = CollectiblesManager::Instance->GetThemeReward();
  currentTheme = &theme;
  themeIMG->SetPicture(theme.ThemeSprite);
  themeNameTXT->SetText(Translate(theme.ThemeName));
  themeRewardTXT->SetText(Times(reward.Amount));
  int complete = 0;
  for (CardSet& set : theme.Sets) {
    set.UpdateVisuals();
    if (set.CollectedAllCards()) ++complete;
  }
  // A theme without sets compares 0 with 0 and counts as complete.
  const bool allComplete = complete == static_cast<int>(theme.Sets.size());
  // Exactly one of three looks applies: complete, open or locked. Completion is tested first, so a
  // complete theme never shows its lock, even with locked set.
  themeRewardIMG->SetActive(!allComplete && !theme.locked);
  themeRewardTXT->SetActive(!allComplete && !theme.locked);
  completeThemeToWinGO->SetActive(!allComplete && !theme.locked);
  themeCompletedGO->SetActive(allComplete);
  completePreviousThemeGO->SetActive(!allComplete && theme.locked);
  themeLockedGO->SetActive(!allComplete && theme.locked);
  if (!allComplete && theme.locked) themeLockedIMG->SetPicture(theme.ThemeLockedSprite);
  themeBorderIMG->SetPicture(allComplete ? *completedThemeBorderSprite : *uncompletedThemeBorderSprite);
  if (allComplete && !theme.rewardClaimed) {
    // Back stays off while the reward waits; ClaimThemeRewards turns it on again.
    ui::MenuManager::Instance->SetBackEnabled(false);
    completionRewardAmountTXT->SetNumber(reward.Amount);
    completionRewardIMG->SetPicture(RewardsInfo::Instance->GetRewardSprite(reward.Type));
    completionThemeIMG->SetPicture(theme.ThemeSprite);
    // Held apart from currentTheme, so the claim pays the theme the popup was filled for, whatever
    // is on display by then.
    completionTheme = &theme;
    StackablePopupsManager::Instance->AddPopup(*completionPUP);
  }
}

void CollectiblesMenu::NextTheme() { PageTheme(1); }

void CollectiblesMenu::PreviousTheme() { PageTheme(-1); }

void CollectiblesMenu::PageTheme(int step) { paging = Run(PagingTheme(step)); }

// The theme is swapped between Hide and Show, after the delay, so the change happens out of sight.
engine::Sequence CollectiblesMenu::PagingTheme(int step) {
  const std::span<Theme> themes = CollectiblesManager::Instance->GetThemesList();
  if (themes.empty()) co_return;
  themeUIEG->Hide();
  co_await Wait(delayBetweenThemeSwitching);
  // Looked up by address after the wait, so the step starts from the theme current at that moment.
  // If none matches, index 0 is the starting point.
  const auto found =
      std::ranges::find_if(themes, [this](const Theme& theme) { return &theme == currentTheme; });
  const int index = found == themes.end() ? 0 : static_cast<int>(found - themes.begin());
  const int count = static_cast<int>(themes.size());
  // Wraps at both ends. With 5 themes, stepping back from 0 gives -1 % 5 = -1, then 4; stepping on
  // from 4 gives 0. Adding count is needed because % keeps the minus sign.
  ShowTheme(themes[((index + step) % count + count) % count]);
  themeUIEG->Show();
}

void CollectiblesMenu::ClaimThemeRewards() {
  ui::MenuManager::Instance->SetBackEnabled(true);
  // Taking the pointer out clears it, so a second press claims nothing and just closes the popup.
  if (Theme* theme = std::exchange(completionTheme, nullptr)) theme->ClaimRewards();
  ui::MenuManager::Instance->ClosePopup(*completionPUP);
}

void CollectiblesMenu::UpdateCollectedData(const std::string& collectedCards,
                                           const std::string& collectedSets,
                                           const std::string& collectedThemes) {
  totalCollectedCardsTXT->SetText(collectedCards);
  totalCollectedSetsTXT->SetText(collectedSets);
  totalCollectedThemesTXT->SetText(collectedThemes);
}

void CollectiblesMenu::UpdateDuplicateData(float fillAmount, const std::string& duplicateText) {
  DuplicateBarIMG->SetFillAmount(fillAmount);
  duplicatePointsTXT->SetText(duplicateText);
}

// Returns the first free effect in list order, or null when all are busy, so callers must check.
// The effect is not reserved here: until it stops reporting itself free, another call returns the
// same one.
NewCardsVFX* CollectiblesMenu::GetAvaliableNewCardVFX() const {
  for (const Ref<NewCardsVFX>& effect : newCardsVFXList) {
    if (effect->IsAvaliable()) return &*effect;
  }
  return nullptr;
}
