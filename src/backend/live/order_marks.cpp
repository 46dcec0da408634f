/*
 * Adds an `Orders` list to the parameters of a save, from the order being credited or from those
 * gathered in the collection so far.
 */
#include "backend/live/order_marks.h"

namespace Networking {
namespace {

NetworkMap Marked(NetworkMap parameters, const std::vector<std::string>& orders) {
  if (!orders.empty()) parameters.Set("Orders", NetworkList::Of(NetworkList::Kind::Text, orders));
  return parameters;
}

}  // namespace

void OrderMarks::Crediting(const std::string& order, const std::function<void()>& credit) {
  beingCredited = {order};
  try {
    credit();
  } catch (...) {
    // The order must go even when `credit` throws, or later, unrelated saves would be marked with
    // it.
    beingCredited.clear();
    throw;
  }
  beingCredited.clear();
}

NetworkMap OrderMarks::OnCurrency(NetworkMap parameters) const {
  return Marked(std::move(parameters), beingCredited);
}

NetworkMap OrderMarks::OnCollection(NetworkMap parameters) {
  inCollection.insert(inCollection.end(), beingCredited.begin(), beingCredited.end());
  return Marked(std::move(parameters), inCollection);
}

}  // namespace Networking
