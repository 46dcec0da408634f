#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class NewCardsVFX;
class Theme;
namespace ui {
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The album screen: one theme at a time with its set tiles, the totals and the duplicate bar, beside the
/// packs window. It opens from level 4.
class CollectiblesMenu final : public engine::Component {
 public:
  static inline Ref<CollectiblesMenu> Instance;

  /// The theme on show.
  Theme* currentTheme = nullptr;

  /// Opens on the album window, or tells a player below level 4 that it is locked.
  void OpenCollectiblesWindow();
  /// 0 the album window, 1 the packs window.
  void OpenWindow(int window);
  void NextTheme();
  void PreviousTheme();
  void ClaimThemeRewards();
  void ShowTheme(Theme& theme);
  void UpdateCollectedData(const std::string& collectedCards, const std::string& collectedSets,
                           const std::string& collectedThemes);
  void UpdateDuplicateData(float fillAmount, const std::string& duplicateText);
  Theme* GetCurrentActiveTheme() const { return currentTheme; }
  /// None while every effect is flying.
  NewCardsVFX* GetAvaliableNewCardVFX() const;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnShown();
  void OnHidden();
  void PageTheme(int step);
  Sequence PagingTheme(int step);
  void SetWindow(bool album, bool animateTheme);

  Field<ui::Menu> myMenu{this, "myMenu"};
  Field<ui::Element> themeUIEG{this, "themeUIEG"};
  Field<ui::Text> themeNameTXT{this, "themeNameTXT"};
  Field<ui::Image> themeIMG{this, "themeIMG"};
  Field<ui::Image> themeBorderIMG{this, "themeBorderIMG"};
  Setting<engine::Picture> completedThemeBorderSprite{this, "completedThemeBorderSprite"};
  Setting<engine::Picture> uncompletedThemeBorderSprite{this, "uncompletedThemeBorderSprite"};
  Field<ui::Text> themeRewardTXT{this, "themeRewardTXT"};
  Field<ui::Image> themeRewardIMG{this, "themeRewardIMG"};
  Field<Node> completeThemeToWinGO{this, "completeThemeToWinGO"};
  Field<Node> completePreviousThemeGO{this, "completePreviousThemeGO"};
  Field<Node> themeCompletedGO{this, "themeCompletedGO"};
  Field<Node> themeLockedGO{this, "themeLockedGO"};
  Field<ui::Image> themeLockedIMG{this, "themeLockedIMG"};
  /// The set tiles of the page; set j of the theme on show uses tile j.
  Fields<Node> setTiles{this, "setTile"};

  Field<ui::Image> DuplicateBarIMG{this, "DuplicateBarIMG"};
  Field<ui::Text> duplicatePointsTXT{this, "duplicatePointsTXT"};
  Field<ui::Text> duplicateRewardAmount{this, "duplicateRewardAmount"};
  Field<ui::Popup> duplicateBarFilledPUP{this, "duplicateBarFilledPUP"};
  Field<ui::Image> duplicateRewardIMG{this, "duplicateRewardIMG"};
  Field<ui::Text> duplicateBarRewardAmount{this, "duplicateBarRewardAmount"};

  Field<ui::Text> totalCollectedCardsTXT{this, "totalCollectedCardsTXT"};
  Field<ui::Text> totalCollectedSetsTXT{this, "totalCollectedSetsTXT"};
  Field<ui::Text> totalCollectedThemesTXT{this, "totalCollectedThemesTXT"};

  Field<ui::Popup> completionPUP{this, "completionPUP"};
  Field<ui::Text> completionRewardAmountTXT{this, "completionRewardAmountTXT"};
  Field<ui::Image> completionRewardIMG{this, "completionRewardIMG"};
  Field<ui::Image> completionThemeIMG{this, "completionThemeIMG"};

  Field<ui::Element> collectiblesBTN_UIE{this, "collectiblesBTN_UIE"};
  Field<ui::Element> packsBTN_UIE{this, "packsBTN_UIE"};
  Field<ui::Element> collectiblesWindow_UIE{this, "collectiblesWindow_UIE"};
  Field<ui::Element> packsWindow_UIE{this, "packsWindow_UIE"};
  Field<Node> disabledCollectiblesIMG{this, "disabledCollectiblesIMG"};
  Field<Node> disabledPacksIMG{this, "disabledPacksIMG"};

  Setting<float> delayBetweenThemeSwitching{this, "delayBetweenThemeSwitching", 0.25F};
  Fields<NewCardsVFX> newCardsVFXList{this, "newCardsVFX"};
  Setting<engine::Sound> musicClip{this, "musicClip"};
  Field<ui::Element> CollectiblesLobbyLockedUIE{this, "CollectiblesLobbyLockedUIE"};

  /// The theme whose completion popup is queued: paging on must not make the claim pay another.
  Theme* completionTheme = nullptr;
  bool openCollectiblesWindow = false;
  SequenceHandle paging;
};
