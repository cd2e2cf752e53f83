#pragma once

#include <vector>

#include "core/kit/element.h"

namespace peel {

class GachaCardUI;
struct GachaConfigSO;

/// Three rows of three card tiles, which are appended to `tiles` when it is built.
ui::Element CollectionPreview(std::vector<Ref<GachaCardUI>>& tiles, float tileScale);

/// Shows the set's cards on them, without badges.
void SetGachaCardUIs(const std::vector<Ref<GachaCardUI>>& tiles, const GachaConfigSO& set);

/// The set that opens at that place in the linear chain of books.
const GachaConfigSO& CollectionAt(int64_t linearLevel);

}  // namespace peel
