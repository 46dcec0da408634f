#include "bingo/tutorial/highlighter_manager.h"

#include <algorithm>

#include "bingo/tutorial/follower.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/log.h"

namespace {

const engine::Registration<HighlighterManager> kRegistration("HighlighterManager");

}  // namespace

HighlighterManager::HighlighterManager() = default;

void HighlighterManager::Awake() {
  Instance = this;
  highlighterBGUIE->OnHideComplete.Subscribe(this, &HighlighterManager::PutBackWaitingItem);
}

void HighlighterManager::HighlightItem(Node& item) {
  // Comes before the search, because a waiting item still hangs under its holder and would
  // otherwise be lifted from there.
  PutBackWaitingItem();
  if (Find(item) != HighlightedItemsList.end()) return;
  if (!item.ActiveInHierarchy()) return engine::Log::Error("Trying to highlight an inActive object.");
  highlighterBGUIE->Show();
  HighlightedItemsList.push_back(Lift(item));
}

engine::SequenceHandle HighlighterManager::HighlightItem(Node& item, float delay) {
  return Invoke(delay, [this, wanted = Ref<Node>(item)] { HighlightItem(*wanted); });
}

void HighlighterManager::HighlightItem() {
  PutBackWaitingItem();
  highlighterBGUIE->Show();
}

void HighlighterManager::UnHighlightItem(const Node& item, bool immediate) {
  const auto found = Find(item);
  // Items that are not lifted are ignored, so callers may release one without checking.
  if (found == HighlightedItemsList.end()) return;
  const highlightedItem record = std::move(*found);
  HighlightedItemsList.erase(found);
  if (!HighlightedItemsList.empty()) return PutBack(record);
  // Stored before the hiding starts, so that the completion event finds the record even if it
  // comes during the call.
  lastHighlightedItem = record;
  highlighterBGUIE->ChangeVisibility(false, immediate);
}

void HighlighterManager::UnHighlightAll() {
  for (const highlightedItem& record : std::exchange(HighlightedItemsList, {})) PutBack(record);
  PutBackWaitingItem();
  highlighterBGUIE->HideImmediate();
}

auto HighlighterManager::Find(const Node& item) -> std::vector<highlightedItem>::iterator {
  return std::ranges::find_if(HighlightedItemsList,
                              [&](const highlightedItem& record) { return record.ItemTransform == &item; });
}

HighlighterManager::highlightedItem HighlighterManager::Lift(Node& item) {
  // Index and placement are relative to the old parent, so they are copied before the item leaves
  // it.
  Node& standIn = item.Parent()->AddChild();
  standIn.SetSiblingIndex(item.SiblingIndex());
  standIn.SetPlacement(item.GetPlacement());

  Node& holder = highlighterParent->AddChild();
  item.SetParent(holder, /*keepPlace=*/false);
  item.SetPlacement({});
  holder.AddComponent<Follower>().Follow(standIn);
  return {item, standIn, holder};
}

void HighlighterManager::PutBack(const highlightedItem& record) {
  if (record.ItemTransform && record.standIn) {
    Node& item = *record.ItemTransform;
    item.SetParent(*record.standIn->Parent(), /*keepPlace=*/false);
    item.SetPlacement(record.standIn->GetPlacement());
    item.SetSiblingIndex(record.standIn->SiblingIndex());
    record.standIn->SetActive(false);
  }
  if (record.standIn) record.standIn->Destroy();
  record.holder->Destroy();
}

void HighlighterManager::PutBackWaitingItem() {
  if (const auto record = std::exchange(lastHighlightedItem, std::nullopt)) PutBack(*record);
}
