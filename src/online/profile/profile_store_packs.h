#pragma once

#include <vector>

namespace peel {

class JsonReader;
struct AvatarSO;
struct FrameSO;
struct IAPPackSO;
class StorePacks;

/// The store's packs that unlock avatars and frames, which the editor claims again once the store
/// reports them bought. Each must be sold for good and grant only items of the catalogues.
/// Throws DataError.
std::vector<const IAPPackSO*> ReadProfileStorePacks(const JsonReader& ids, const StorePacks& store,
                                                    const AvatarSO& avatars, const FrameSO& frames);
/// Those of the game's content.
std::vector<const IAPPackSO*> ProfileStorePacks();

}  // namespace peel
