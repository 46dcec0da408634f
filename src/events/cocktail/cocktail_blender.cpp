/*
 * Carries one press of the blender from the tap to the poured glass. Blend turns away a press
 * without tools or without an open cocktail; Blending then blocks touches, shakes the blender,
 * plans the pour, shows it on the bar, glass and label, and hands the plan to the manager, whose
 * Poured applies it to the progress. Each glass listens to the manager's round events and picks
 * its picture from the fill it is sent.
 */
#include "events/cocktail/cocktail_blender.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/cocktail/cocktail_event_manager.h"
#include "shell/foundations/debugger.h"

using engine::Ease;
using engine::Tween;

namespace {

const engine::Registration<BlenderObject> kBlenderObject("BlenderObject");
const engine::Registration<CocktailItem> kCocktailItem("CocktailItem");
const engine::Registration<CocktailObject> kCocktailObject("CocktailObject");
const engine::Registration<CocktailBlender> kCocktailBlender("CocktailBlender",
                                                             {{"Blend", &CocktailBlender::Blend}});

constexpr float kBlendSeconds = 1;
constexpr float kBarSeconds = 0.3F;
constexpr float kLabelUpSeconds = 0.3F;
constexpr float kLabelDownSeconds = 0.2F;
constexpr float kLabelPop = 1.05F;
constexpr float kGlassPop = 1.08F;
constexpr float kShakeDegrees = 4;
constexpr float kShakesPerSecond = 9;

}  // namespace

void CocktailItem::Start() {
  // The manager's Instance is used without a test, so it must be set before a glass starts.
  CocktailEventManager& manager = *CocktailEventManager::Instance;
  manager.RoundUpItem.Subscribe(this, &CocktailItem::RoundUpVisual);
  manager.OnCocktailCleanOut.Subscribe(this, &CocktailItem::CleanOutAnim);
  Show(GlassStage::Empty);
}

void CocktailItem::Animation(float fillAmount, int currentCocktail) {
  Quorin::Debugger::Log(fmt::format("Cocktail {} fill {:.2f}", currentCocktail, fillAmount), "");
  if (currentCocktail != *index) return;
  // A fill too small for the first stage leaves the picture as it is; emptying a glass is left to
  // CleanOutAnim.
  if (const GlassStage next = GlassStageFor(fillAmount); next != GlassStage::Empty) Show(next);
}

void CocktailItem::RoundUpVisual() {
  const Ref<CocktailObject> cocktail = CocktailEventManager::Instance->CocktailAt(*index);
  if (!cocktail) return;
  cocktail->progressBar->SetFillAmount(0);
  const bool first = *index == 0;
  // Index 0 scales to 1 and the others to 0; the manager scales a later bar up again when its
  // cocktail's turn comes.
  Tween::Scale(*cocktail->progressHolder, first ? 1 : 0, kBarSeconds, first ? Ease::OutSine : Ease::InSine);
}

void CocktailItem::CleanOutAnim() { Show(GlassStage::Empty); }

void CocktailItem::Show(GlassStage value) {
  const bool changed = value != stage;
  stage = value;
  // The stage's value is the index here, so the pictures must stand in the order of the enum.
  const std::array pictures = {&empty, &first, &second, &third};
  glass->SetPicture(**pictures.at(static_cast<size_t>(value)));
  // The same stage again sets the picture without the pop, as when Start shows the empty glass.
  if (!changed) return;
  glass->GetNode().SetScale(kGlassPop);
  Tween::Scale(glass->GetNode(), 1, kBarSeconds, Ease::OutBack);
}

void CocktailBlender::Start() { blender->btn->onClick.Subscribe(this, &CocktailBlender::Blend); }

void CocktailBlender::Blend() {
  CocktailEventManager& manager = *CocktailEventManager::Instance;
  // Tested first, so a player without tools gets the popup even when no cocktail is open.
  if (manager.userEventProgress.tool <= 0) return manager.ShowOutOfPUP();
  if (!manager.AnyCocktailOpen()) return;
  // Stays off until the manager's CheckRoundCompleteEnum turns it on, so a second press cannot
  // start another pour while this one runs.
  blender->btn->SetInteractable(false);
  blending = Run(Blending());
}

engine::Sequence CocktailBlender::Blending() {
  CocktailEventManager& manager = *CocktailEventManager::Instance;
  manager.TouchBlocker(true);
  animation = Run(BlenderAnim());
  // As long as the shake, so the pour shows once the blender comes to rest.
  co_await Wait(kBlendSeconds);

  CocktailUserData& progress = manager.userEventProgress;
  const int current = progress.currentCocktail;
  const Ref<CocktailObject> cocktail = manager.CocktailAt(current);
  if (!cocktail) co_return;
  // At least 1, because the fill below divides by it.
  const int max = std::max(cocktail->maxProgress, 1);
  const CocktailPour pour = PlanPour(progress.cocktailProgress.at(current), max, progress.tool);
  target = static_cast<float>(pour.target);
  Quorin::Debugger::Log(
      fmt::format("Pour {} into cocktail {}: {} / {}", pour.poured, current, pour.target, max), "");

  // A target of 8 with a max of 10 fills the bar to 0.8 and labels it "8 / 10".
  const float fill = target / static_cast<float>(max);
  Tween::Fill(*cocktail->progressBar, fill, kBarSeconds);
  cocktail->cocktailItem->Animation(fill, current);
  Node& label = cocktail->progressBarText->GetNode();
  Tween::Scale(label, kLabelPop, kLabelUpSeconds, Ease::OutSine,
               {this, [&label] { Tween::Scale(label, 1, kLabelDownSeconds); }});
  cocktail->progressBarText->SetText(fmt::format("{} / {}", pour.target, max));
  co_await Wait(kBarSeconds);

  // Comes after the bar's tween has had its time. Until this call the progress is unchanged, and
  // only the screen shows the pour.
  manager.Poured(pour);
}

void CocktailBlender::BlendInit() {
  constexpr float kFillSeconds = 0.01F;
  constexpr int kToolsAWholeBlender = 100;
  // Whole hundreds: fewer than a hundred tools show an empty blender.
  const int wholeBlenders = CocktailEventManager::Instance->userEventProgress.tool / kToolsAWholeBlender;
  Tween::Fill(*blendImage, static_cast<float>(wholeBlenders), kFillSeconds);
}

engine::Sequence CocktailBlender::BlenderAnim() {
  Node& node = blendImage->GetNode();
  blendImage->SetPicture(*spinning);
  // Nine full swings in the second, up to 4 degrees to each side: at t = 1/36 the sine's argument
  // is a quarter turn, which gives the full 4 degrees.
  co_await engine::Animate(kBlendSeconds, [&node](float t) {
    node.SetAngle(kShakeDegrees *
                  std::sin(t * kBlendSeconds * kShakesPerSecond * 2 * static_cast<float>(M_PI)));
  });
  // The last sine value may be slightly off zero, so the angle is set exactly.
  node.SetAngle(0);
  blendImage->SetPicture(*still);
}
