/*
 * Shows a collected item's picture with its count, so an amount of 3 reads "x3"; calling it again
 * replaces both.
 */
#include "meta/missions/mission_collected_item.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

const engine::Registration<MissionCollectedItem> kCollected("MissionCollectedItem");

}  // namespace

void MissionCollectedItem::InitializeItem(const engine::Picture& sprite, int amount) {
  iconIMG->SetPicture(sprite);
  amountTXT->SetText("x" + std::to_string(amount));
}
