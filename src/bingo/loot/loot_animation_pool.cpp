/*
 * Hands out the flying items found below the pool's node, one after the other, and starts over
 * after the last.
 */
#include "bingo/loot/loot_animation_pool.h"

#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

const engine::Registration<LootAnimationData> kItemRegistration("LootAnimationData");
const engine::Registration<LootAnimationPool> kRegistration("LootAnimationPool");

}  // namespace

LootAnimationData::LootAnimationData()
    : Icon(this, "Icon"),
      GlowUIE(this, "GlowUIE"),
      PS(this, "PS"),
      Text(this, "Text"),
      TextUIE(this, "TextUIE"),
      MyGraphic(this, "MyGraphic") {}

LootAnimationData& LootAnimationPool::GetOne() {
  // Found on first use, since the items may be authored inactive and then never wake.
  if (pool.empty()) pool = GetNode().GetAllInChildren<LootAnimationData>();
  // Wraps before the access: three items are lent as 0, 1, 2, 0. If the node holds none, at()
  // throws.
  if (curIndex >= pool.size()) curIndex = 0;
  LootAnimationData& item = *pool.at(curIndex++);
  // Set at every loan, so it holds even for an item that has never woken.
  item.Parent = item.GetNode();
  return item;
}
