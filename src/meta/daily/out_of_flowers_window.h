#pragma once

/// Tells whether the out-of-flowers offer may show. It stops after two skips or two claims, until the day
/// that began with its first showing is over; asking after that starts a new day. `now` is seconds since 1970
/// on the device's local clock.
bool MayOfferFlowers(double now);
void CountFlowerOfferSkipped();
void CountFlowerOfferClaimed();
