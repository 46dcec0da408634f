#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/cocktail/cocktail_progress.h"

/// The blender on the bar: its button and its tool counter.
class BlenderObject final : public engine::Component {
 public:
  Field<ui::Text> toolCountText{this, "toolCountText"};
  Field<ui::Button> btn{this, "btn"};
};

/// A glass on the bar that shows how far its cocktail is poured, in four stages.
class CocktailItem final : public engine::Component {
 public:
  /// Which cocktail of the round the glass shows, 0 to 2.
  Setting<int> index{this, "index"};

  /// Shows the fill when this glass is the current cocktail's.
  void Animation(float fillAmount, int currentCocktail);
  GlassStage Stage() const { return stage; }

 private:
  void Start() override;
  /// After a round: the bar empties, and only the first cocktail's bar stays shown.
  void RoundUpVisual();
  /// After a round: the glass is empty again.
  void CleanOutAnim();
  void Show(GlassStage value);

  Field<ui::Image> glass{this, "glass"};
  Setting<engine::Picture> empty{this, "empty"};
  Setting<engine::Picture> first{this, "first"};
  Setting<engine::Picture> second{this, "second"};
  Setting<engine::Picture> third{this, "third"};
  GlassStage stage = GlassStage::Empty;
};

/// One cocktail of a round on screen: its glass, bar, label, reward row and check mark.
class CocktailObject final : public engine::Component {
 public:
  /// Units poured, copied from the progress when the round is laid out.
  int currentProgress = 0;
  /// Units needed to fill the cocktail.
  int maxProgress = 1;
  /// Set by the round layout for the cocktails before the current one.
  bool filled = false;

  Field<ui::Image> progressBar{this, "progressBar"};
  /// One label for each reward amount: the coins, then the flowers.
  Fields<ui::Text> rewards{this, "cocktailReward"};
  Field<ui::Text> progressBarText{this, "progressBarText"};
  Field<Node> progressHolder{this, "progressHolder"};
  Field<Node> rewardBackground{this, "rewardBackground"};
  /// The reward row, hidden once the cocktail is full; the reward icons fly from it.
  Field<Node> horizontalLayout{this, "horizontalLayout"};
  Field<Node> checkImage{this, "checkImage"};
  Field<CocktailItem> cocktailItem{this, "cocktailItem"};
};

/// The blender's press: pours as many tools as the current cocktail still needs, or all the player has.
class CocktailBlender final : public engine::Component {
 public:
  void Blend();
  /// Fills the blender's picture to the tools held, a hundredth each, in whole hundreds.
  void BlendInit();

 private:
  void Start() override;
  Sequence Blending();
  Sequence BlenderAnim();

  Field<BlenderObject> blender{this, "blenderObject"};
  Field<ui::Image> blendImage{this, "blendImage"};
  Setting<engine::Picture> still{this, "still"};
  Setting<engine::Picture> spinning{this, "spinning"};
  /// The current cocktail's progress after the pour being made.
  float target = 0;
  SequenceHandle blending, animation;
};
