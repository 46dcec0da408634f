/*
 * Registers the two product card types under the names that scenes use.
 */
#include "store/purchases/store_products.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<ProductCard> kCardRegistration("ProductCard");
const engine::Registration<IAPProduct> kPackRegistration("IAPProduct");

}  // namespace
