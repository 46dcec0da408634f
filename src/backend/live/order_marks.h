#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/documents/network_value.h"

namespace Networking {

/// Marks the saves that carry a store purchase with its order, so that the backend knows whether the purchase
/// has reached the account even when their answers are lost.
class OrderMarks {
 public:
  /// The saves that `credit` makes are that order's.
  void Crediting(const std::string& order, const std::function<void()>& credit);
  /// The game's power-ups have been replaced by the backend's.
  void CollectionReloaded() { inCollection.clear(); }

  NetworkMap OnCurrency(NetworkMap parameters) const;
  /// An addition to the collection, unlike a replacement, holds only the order being credited.
  NetworkMap OnPowerupsAdded(NetworkMap parameters) const { return OnCurrency(std::move(parameters)); }
  NetworkMap OnCollection(NetworkMap parameters);

 private:
  std::vector<std::string> beingCredited;
  /// Every later save of the collection holds these orders' power-ups too.
  std::vector<std::string> inCollection;
};

}  // namespace Networking
