/*
 * Registers the two booster components and switches the info panel between its running and idle
 * looks. ShowActive sets the texts, colour and pictures together, so the panel never mixes the two
 * states.
 */
#include "store/booster/booster_displays.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<ProductDisplay> kProductRegistration("ProductDisplay");
const engine::Registration<InfoDisplay> kInfoRegistration("InfoDisplay");

}  // namespace

void InfoDisplay::ShowActive(bool active) {
  titleText->SetLabel(active ? "RIZA RIDOZ ACTIVE" : "NO RIZA RIDOZ");
  titleText->SetColor(active ? blueColor : greyColor);
  descriptionText->SetLabel(active ? "Riza Ridoz is active" : "Riza Ridoz time will active upon purchase");
  icon->SetPicture(active ? iconActiveSprite : iconDisableSprite);
  timerBg->SetPicture(active ? timerBgActiveSprite : timerBgDisableSprite);
}
