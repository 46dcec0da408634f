#include "store/offers/dynamic_offers.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<DynamicOffers> kRegistration("DynamicOffers");

}  // namespace
