#pragma once

#include "engine/scene/component.h"

class CardSelectionMenu;
class TutorialHand;
namespace ui {
class Button;
class Element;
class Menu;
class Text;
}  // namespace ui

/// Gives the player the first room's first hidden object, leads to where it hides, and then back to the
/// lobby.
class HiddenObjectTutorial final : public engine::Component {
 public:
  HiddenObjectTutorial();

  /// Starts on the first room's card selection, unless the player has been through this before.
  void Begin();
  /// Turns from the explanation to the question, and from that to the object itself.
  void ShowNextHint();

 private:
  /// What the preferences keep under "HOG_TUTORIAL".
  enum class Stage { NotStarted, ObjectGranted, FirstHintRead, PointedAtObject };

  static Stage StoredStage();
  static void StoreStage(Stage stage);

  void Start() override;
  void OnMenuOpened(ui::Menu& menu);
  Sequence PresentObject();
  void GrantObject();
  void ExplainRoom();
  void OnFirstHogItemClicked();
  void PointTheWayBack();
  /// Takes every hint away and gives the player the close button and the back key again.
  void End();

  Field<TutorialHand> hand{this, "tutorialHand"};
  Field<ui::Menu> cardSelectionMenu{this, "cardSelectionMenu"};
  Field<ui::Menu> HOGMenu{this, "HOGMenu"};
  Field<CardSelectionMenu> cardSelection{this, "cardSelection"};
  Field<Node> HOG_Panel{this, "HOG_Panel"};
  Field<Node> HOGIconPositionTarget{this, "HOGIconPositionTarget"};
  Field<ui::Button> HOG_PlayBTN{this, "HOG_PlayBTN"};
  Field<Node> HOGObjectsList{this, "HOGObjectsList"};
  Field<Node> HOG_CloseBTN{this, "HOG_CloseBTN"};
  /// The buttons that lead out of the hidden-object room, and the one that leads on to the lobby.
  Fields<Node> roomExits{this, "roomExits"};
  Field<Node> lobbyBTN{this, "lobbyBTN"};

  /// Holds all of the hints below but the last.
  Field<ui::Element> HOG_ParentUIE{this, "HOG_ParentUIE"};
  Field<ui::Element> HOG_PrizeUIE{this, "HOG_PrizeUIE"};
  Field<Node> HOG_IMG{this, "HOG_IMG"};
  Field<ui::Element> HOG_HintUIE{this, "HOG_HintUIE"};
  Field<ui::Element> HOG_Hint_1_UIE{this, "HOG_Hint_1_UIE"};
  Field<ui::Text> HOG_Hint_1_TXT{this, "HOG_Hint_1_TXT"};
  Field<Node> nextHintBTN{this, "nextHintBTN"};
  Field<ui::Element> HOG_Hint_2_UIE{this, "HOG_Hint_2_UIE"};
  Field<ui::Element> ReturnMainMenuUIE{this, "ReturnMainMenuUIE"};

  SequenceHandle presenting, showingExit;
};
