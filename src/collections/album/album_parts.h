#pragma once

#include <string>

#include "collections/cards/card_album.h"
#include "core/kit/element.h"

namespace peel {

class Text;

/// The colours of the album's tiles and slots.
struct GachaUIConfiguration {
  static constexpr ui::Tone LockedCity = ui::tone::Grey;
  static constexpr Color LockedCityOutlineColor = ui::tone::Grey.outline;
  static constexpr Color DarkGreenOutlineColor = ui::tone::Green.outline;
};

/// The card sets as the current progression keys them: by linear level, or by city.
const CardAlbum::SetsByLevel& GachaConfigDictOfMode();
/// The keys of those sets, in the order that the album shows them.
std::vector<int64_t> GachaLevelsOfMode();

/// One line that tells a perk of a souvenir.
class GachaPerkDescriptionSpecialItemUI : public Component {
 public:
  explicit GachaPerkDescriptionSpecialItemUI(Ref<Text> textDescription)
      : textDescription(textDescription) {}

  void SetText(const std::string& text);

 private:
  Ref<Text> textDescription;
};

/// A benefit, or a drawback, of that width.
ui::Element PerkRow(bool isPositive, float width);

/// Builds a row of each of the souvenir's perks into `list`, benefits first, after emptying it.
void SpawnPerkRows(Node& list, const SpecialItem& item, float width);

}  // namespace peel
