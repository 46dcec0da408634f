/*
 * Draws the state of the power-up bar that its callers hand in. Each change of charge passes
 * through ShowCharge, which spreads it over the segments and remembers it in shownCharge, where
 * the next glide begins. A glide that reaches full charge empties the segments and fills the
 * cooldown, which later ShowCooldown calls can then lower.
 */
#include "bingo/powerups/powerup_meter.h"

#include "bingo/powerups/powerup_storage.h"
#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<PowerupMeter> kRegistration("PowerupMeter");

constexpr float kFillSeconds = 0.5F;
constexpr float kBumpScale = 1.25F;

}  // namespace

PowerupMeter::PowerupMeter() = default;

void PowerupMeter::ShowNext(const PowerUp& powerup, int owned) {
  nextPUIMG->SetPicture(powerup.Icon);
  nextPUIMG->SetAlpha(1);
  nextPUTXT->SetText(Translate(powerup.DisplayName));
  nextPUCountTXT->SetNumber(owned);
  buyPowerupsUIE->HideImmediate();
}

// Undoes ShowNext, and ShowNext undoes this: each sets the icon's alpha, the texts and the
// visibility of the offer.
void PowerupMeter::OfferPack(int price) {
  nextPUIMG->SetAlpha(0);
  nextPUTXT->SetText(Translate("No Powerups"));
  nextPUCountTXT->SetNumber(0);
  buyPowerupText->SetNumber(price);
  buyPowerupsUIE->Show();
}

void PowerupMeter::AnimateCharge(float charge) { filling = Run(FillCharge(charge)); }

engine::Sequence PowerupMeter::FillCharge(float charge) {
  co_await engine::Animate(kFillSeconds, [this, from = shownCharge, charge](float t) {
    ShowCharge(engine::Lerp(from, charge, engine::Eased(engine::Ease::OutQuad, t)));
  });
  if (charge < 1) co_return;
  ShowCharge(0);
  ShowCooldown(1);
}

void PowerupMeter::ShowCharge(float charge) {
  shownCharge = charge;
  for (int segment = 0; segment < daubProgressIMG.Count(); ++segment) {
    // With four segments and a charge of 0.6, the amounts are 2.4, 1.4, 0.4 and -0.6: two full
    // segments, one at 40 percent and an empty one.
    daubProgressIMG[segment]->SetFillAmount(charge * float(daubProgressIMG.Count()) - float(segment));
  }
}

void PowerupMeter::ShowCharged() {
  nextPUBTN->SetInteractable(true);
  for (const Ref<Node>& part : chargedHighlighter) part->SetActive(true);
  // A button that is not active skips the bump but is already enabled and highlighted.
  if (!nextPUBTN->IsActive()) return;
  nextPUBTN->GetNode().SetScale(kBumpScale);
  engine::Tween::Scale(nextPUBTN->GetNode(), 1, kFillSeconds, engine::Ease::OutBounce);
}

void PowerupMeter::Reset() {
  // The glide has to stop first, or it would go on writing its charge over the reset, and a full
  // one would fill the cooldown again.
  filling.Stop();
  ShowCharge(0);
  ShowCooldown(0);
  nextPUBTN->SetInteractable(false);
  for (const Ref<Node>& part : chargedHighlighter) part->SetActive(false);
}

void PowerupMeter::ShowCooldown(float shareLeft) { cooldownProgressIMG->SetFillAmount(shareLeft); }

engine::Node& PowerupMeter::Muzzle() const { return nextPUIMG->GetNode(); }
