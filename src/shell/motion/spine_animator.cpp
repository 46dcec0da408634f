/*
 * Plays the listed clips in order through the node's PartAnimator, in a coroutine that can repeat
 * the list. What has been played is recorded in the entries themselves, so it outlives a stop or
 * restart until ResetAnimationsPlayedState clears it.
 */
#include "shell/motion/spine_animator.h"

#include "engine/effects/part_animator.h"
#include "engine/loading/registration.h"

namespace {

const engine::Registration<SpineAnimator> kRegistration("SpineAnimator",
                                                        {{"StartAnimation", &SpineAnimator::StartAnimation},
                                                         {"StopAnimation", &SpineAnimator::StopAnimation}});

}  // namespace

void ParseValue(std::string_view text, SpineAnimation& entry) {
  for (const std::string_view word : engine::Split(text)) {
    // The first word is taken as the clip, whatever it is; the others may come in any order. "walk
    // once 1.5" gives the clip walk, played once, after 1.5 seconds.
    if (entry.Animation.empty())
      entry.Animation = word;
    else if (word == "once")
      entry.PlayOnlyOnce = true;
    else if (word == "loop")
      entry.Loop = true;
    else
      engine::ParseValue(word, entry.PlayAfter);
  }
}

void SpineAnimator::Awake() { skeletonAnimation = GetNode().Get<engine::PartAnimator>(); }

void SpineAnimator::StopAnimation() {
  skeletonAnimation->SetFrozen(true);
  playing.Stop();
}

void SpineAnimator::ResetAnimationsPlayedState() {
  for (SpineAnimation& entry : *spineAnimations) entry.playedAlready = false;
}

void SpineAnimator::SetSkin(const std::string& skinName) { skeletonAnimation->SetSkin(skinName); }

engine::Sequence SpineAnimator::Playing() {
  std::vector<SpineAnimation>& entries = *spineAnimations;
  while (!entries.empty()) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].Spent()) continue;
      // An entry behind a spent one skips its own delay. With "enter once" and "idle loop 2", idle
      // starts as soon as enter's length has passed, not 2 seconds later.
      const bool followsAtOnce = i > 0 && entries[i - 1].Spent();
      if (!followsAtOnce) co_await Wait(entries[i].PlayAfter);
      Play(entries[i]);
      if (!followsAtOnce && entries[i].PlayOnlyOnce)
        co_await Wait(skeletonAnimation->Length(entries[i].Animation));
    }
    if (!LoopCycle) break;
    // In a round whose entries are all spent, this is the only wait.
    co_await Wait(skeletonAnimation->Length(entries.back().Animation));
  }
}

void SpineAnimator::Play(SpineAnimation& entry) {
  skeletonAnimation->Play(entry.Animation, entry.Loop);
  // Undoes the freeze that StopAnimation leaves behind.
  skeletonAnimation->SetFrozen(false);
  entry.playedAlready = true;
}
