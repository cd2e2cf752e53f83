/*
 * Lays out one tray card: a coloured chunk, the sticker picture inset within it, and a number
 * badge that starts hidden. Once the nodes exist, the StickerUI component is added with references
 * to the picture, the badge and its text.
 */
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/parts/chunk.h"
#include "core/kit/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/tray/sticker_ui.h"

namespace peel {
namespace {

constexpr Vec2 CardSize{384, 276};
constexpr float SideMargin = 30;
constexpr float PictureMargin = 22;
constexpr float BadgeSize = 88;
constexpr Vec2 BadgeOffset{-SideMargin - 34, -30};

ui::Element NumberBadge() {
  using namespace ui;
  return Shape(palette::Plum, radius::Pill)
      .Name("iconNumber")
      .Size(Vec2(BadgeSize))
      .CenteredAt(anchor::TopRight, BadgeOffset)
      .With(Line("", style::Body.Colored(palette::White)).Name("textNumber").Fill({8, 0}))
      .Hidden();
}

}  // namespace

ui::Element StickerCard() {
  using namespace ui;
  // 30 + 22 = 52 on each side, which leaves 384 - 104 = 280 for the width of the picture's holder.
  // StickerUI reads that holder's size when it fits a sticker.
  constexpr float PictureSides = SideMargin + PictureMargin;
  return Stack{
      Stack(ChunkLayers(radius::Medium, Finish::Matt))
          .Fill({SideMargin, 0})
          .Do(PaintChunk(tone::Tray)),
      Stack{Picture(nullptr, Vec2(0)).Name("iconSticker")}.Fill(
          {PictureSides, PictureMargin, PictureSides, PictureMargin + LipHeight}),
      // The badge has a holder as large as the card, so that it can grow from the card's centre.
      Stack{NumberBadge()}.Fill(),
  }
      .Name("stickerUI")
      .Size(CardSize)
      .Blocking()
      .Do([](Node& node) {
        // The parts are looked up by name, so these strings must match the names given above.
        node.Add<StickerUI>(StickerUI::View{PartOf(node, "iconSticker").Get<Image>(),
                                            PartOf(node, "iconNumber"),
                                            PartOf(node, "textNumber").Get<Text>()});
      });
}

}  // namespace peel
