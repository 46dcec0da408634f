#pragma once

#include <string>

#include "engine/scene/component.h"

class CardSet;
class CardVisual;
class Theme;
namespace ui {
class Button;
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// A card's name and description, in a popup.
class CardInfoPUP final : public engine::Component {
 public:
  Field<CardVisual> Card{this, "Card"};

  void ShowPUP(const std::string& title, const std::string& body);

 private:
  Field<ui::Popup> myPUP{this, "myPUP"};
  Field<ui::Text> titleTXT{this, "titleTXT"};
  Field<ui::Text> bodyTXT{this, "bodyTXT"};
};

/// The page of one set: its cards, owned ones face up, and its progress towards the set reward.
class CardsMenu final : public engine::Component {
 public:
  static inline Ref<CardsMenu> Instance;

  void OpenCardMenu(CardSet& cardSet, Theme& theme);
  /// A tap on the card at that place of the page.
  void ShowCardInfo(int cardIndex);
  void NextCardSet();
  void PreviousCardSet();
  void ClaimSetRewards();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnShown();
  void OnHidden();
  void PageSet(int step);
  Sequence PagingSet(int step);

  Field<ui::Menu> myMenu{this, "myMenu"};
  Fields<CardVisual> CardPool{this, "CardPool"};
  Field<ui::Element> cardsUIEG{this, "cardsUIEG"};
  Field<ui::Text> setNameTXT{this, "setNameTXT"};
  Field<CardInfoPUP> cardInfoPUP{this, "cardInfoPUP"};
  Field<ui::Text> collectToWinTXT{this, "collectToWinTXT"};
  Field<ui::Text> progressTXT{this, "progressTXT"};
  Field<Node> progressGO{this, "progressGO"};
  Field<ui::Image> progressBarIMG{this, "progressBarIMG"};
  Field<ui::Text> rewardAmountTXT{this, "rewardAmountTXT"};
  Field<ui::Popup> completionPUP{this, "setCompletionPUP"};
  Field<ui::Image> completionSetIMG{this, "completionSetIMG"};
  Field<ui::Text> completionRewardAmountTXT{this, "setCompletionRewardAmountTXT"};
  Field<ui::Image> completionRewardIMG{this, "setCompletionRewardIMG"};

  CardSet* currentCardSet = nullptr;
  Theme* currentTheme = nullptr;
  /// The set whose completion popup is queued.
  CardSet* completionSet = nullptr;
  SequenceHandle paging;
};

/// The walkthrough of the album, page by page. The first time it can only be paged forward to its end.
class CardCarnivalInfoPUP final : public engine::Component {
 public:
  void NextTab();
  void PreviousTab();
  void ShowTab(int tabIndex);
  void ResetInfoPUP();

 private:
  void Start() override;
  void OnShown();
  void SetClosable(bool value);

  Fields<Node> tabs{this, "tab"};
  Fields<Node> activeDots{this, "activeDot"};
  Fields<Node> inactiveDots{this, "inactiveDot"};
  Field<Node> prevBTN{this, "prevBTN"};
  Field<Node> closeBTN{this, "closeBTN"};
  Field<ui::Button> closeBTN_BG{this, "closeBTN_BG"};
  Field<ui::Popup> InfoPUP{this, "InfoPUP"};
  int currentTab = 0;
};
