#pragma once

#include "engine/scene/component.h"

namespace engine {
class PartAnimator;
}

/// One entry of a SpineAnimator's list. A scene writes it as "clip [once] [loop] [seconds before it]".
struct SpineAnimation {
  std::string Animation;
  bool PlayOnlyOnce = false;
  bool Loop = false;
  float PlayAfter = 0;
  bool playedAlready = false;

  bool Spent() const { return PlayOnlyOnce && playedAlready; }
};
void ParseValue(std::string_view text, SpineAnimation& entry);

/// Plays a list of clips on the character of its node, such as an entrance and then an idle loop.
class SpineAnimator final : public engine::Component {
 public:
  /// Starts the list anew, without the once-only entries that have been played.
  void StartAnimation() { playing = Run(Playing()); }
  /// Freezes the character.
  void StopAnimation();
  void ResetAnimationsPlayedState();
  void SetSkin(const std::string& skinName);

 private:
  void Awake() override;
  Sequence Playing();
  void Play(SpineAnimation& entry);

  Setting<bool> LoopCycle{this, "LoopCycle"};
  Setting<std::vector<SpineAnimation>> spineAnimations{this, "spineAnimations"};
  Ref<engine::PartAnimator> skeletonAnimation;
  SequenceHandle playing;
};
