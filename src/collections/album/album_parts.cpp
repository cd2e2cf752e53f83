/*
 * Chooses which card sets the album shows and builds the rows that list a souvenir's perks. A
 * feature flag picks one of two dictionaries held by GachaCollectionsController, and the level
 * list is read from whichever it picked, so keys and sets agree. SpawnPerkRows builds a PerkRow
 * for each text and fills it through the component that the row adds to itself.
 */
#include "collections/album/album_parts.h"

#include "collections/gacha_collections_controller.h"
#include "core/kit/kit.h"
#include "shell/application/feature_flags.h"

namespace peel {

using namespace ui;

const CardAlbum::SetsByLevel& GachaConfigDictOfMode() {
  // The reference returned below points into this album, and the flag is read on every call, so
  // callers ask again instead of keeping a mode of their own.
  const CardAlbum& album = *GachaCollectionsController::Instance();
  return FeatureFlags::IsUseLinerLevelProgressionGacha() ? album.GachaConfigLinearLevelDict()
                                                         : album.GachaConfigDict();
}

std::vector<int64_t> GachaLevelsOfMode() {
  std::vector<int64_t> levels;
  for (const auto& [level, set] : GachaConfigDictOfMode()) levels.push_back(level);
  return levels;
}

void GachaPerkDescriptionSpecialItemUI::SetText(const std::string& text) {
  textDescription->SetText(text);
}

Element PerkRow(bool isPositive, float width) {
  constexpr float DotSize = 44;
  const Tone& tone = isPositive ? tone::Green : tone::Red;
  // The label takes what the dot and the gap leave, so the row comes out at `width`: at 800 the
  // label gets 756 less the gap.
  return Row{Shape(tone.face, radius::Pill)
                 .Size(Vec2(DotSize))
                 .With(Symbol(isPositive ? "plus" : "minus", 30)),
             Label("", style::Caption.Sized(42).Colored(palette::Ink))
                 .Name("textDescription")
                 .AlignLeft()
                 .Width(width - DotSize - space::Tiny)}
      .Name(isPositive ? "positivePerk" : "negativePerk")
      .Gap(space::Tiny)
      .Align(anchor::Left)
      .Do([](Node& node) {
        node.Add<GachaPerkDescriptionSpecialItemUI>(PartOf(node, "textDescription").Get<Text>());
      });
}

void SpawnPerkRows(Node& list, const SpecialItem& item, float width) {
  // Callers run this again on the same list, as after an upgrade; without emptying it the new rows
  // would follow the old ones.
  list.DestroyChildren();
  for (const bool isPositive : {true, false}) {
    const auto texts =
        isPositive ? item.PositivePerksDescription() : item.NegativePerksDescription();
    for (const std::string& text : texts) {
      PerkRow(isPositive, width).Build(list).Get<GachaPerkDescriptionSpecialItemUI>().SetText(text);
    }
  }
}

}  // namespace peel
