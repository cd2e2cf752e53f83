#pragma once

namespace peel {

/// Keeps the counters from giving away what a pack holds before it has been opened: a level's
/// power-up buttons for a silent pack, else money and keys.
void HoldCountersForPack(bool isSilent);
/// Lets them catch up.
void ReleaseCountersAfterPack(bool isSilent);
/// The part of that which must outlast a scene that goes with its pack unopened.
void UnfreezeCurrencyCounters();

}  // namespace peel
