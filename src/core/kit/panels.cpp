/*
 * Builds the surfaces that hold content, such as panels, cards, ribbons and badges. Most start
 * from a column, row or stack, put a background behind the content by hand so that the layout
 * leaves it alone, and name a main part for later modifiers to reach first. Derived widgets chain
 * Gap, Padding, Name and MainPart again on a simpler one; the later call wins.
 */
#include "core/kit/panels.h"

#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/parts/chunk.h"
#include "core/kit/pictures.h"
#include "core/theme/art.h"
#include "engine/ui/layout/layout_element.h"

namespace peel::ui {
namespace {

constexpr Vec2 RibbonTailSize{160, 180};
/// How far a tail sticks out at the side, and how far it hangs below the middle.
constexpr Vec2 RibbonTailReach{90, 26};
constexpr Vec2 BubbleTailSize{70, 42};
constexpr float FrameBorder = 30;
constexpr float FrameCaptionHeight = 96;
constexpr Vec2 CounterSize{290, 96};
constexpr float BadgeHeight = 66;
/// Draws a badge in from the very corner, which is rounded away.
constexpr Vec2 BadgeOffset{-12, -12};

// The ground goes behind the children and becomes the main part, so a Tint colours the ground and
// not the first picture in the content.
Element Grounded(const Element& container, Color color, float cornerRadius) {
  return container.Behind(Shape(color, cornerRadius).Name("ground").Fill()).MainPart("ground");
}

}  // namespace

Element Panel(Elements children, Color color) {
  return Grounded(Column(std::move(children)), color, radius::Medium)
      .Name("panel")
      .Gap(space::Small)
      .Padding(space::Medium);
}

// The layers of the chunk are the first children, which keeps the content in front of them. The
// bottom padding is larger by LipHeight, so that the content sits in the middle of the face and
// not of face and lip together. PaintChunk is a step, as it needs the layers to exist.
Element Card(Elements children, const Tone& tone) {
  constexpr float Inset = space::Small;
  return Column(ChunkLayers(radius::Medium, Finish::Matt))
      .With(std::move(children))
      .Name("card")
      .MainPart("face")
      .Gap(space::Tiny)
      .Padding({Inset, Inset, Inset, Inset + LipHeight})
      .Do(PaintChunk(tone));
}

Element Pill(Elements children, Color color) {
  return Grounded(Row(std::move(children)), color, radius::Pill)
      .Name("pill")
      .Padding({space::Medium, space::Tiny});
}

Element Bubble(Elements children, Vec2 tailSide) {
  const float outward = tailSide.y > 0.5f ? 1 : -1;
  // The tail reaches a little way in, so that no seam shows.
  const Element tail = Picture(ArtSprite("bubble-tail"), BubbleTailSize)
                           .Name("tail")
                           .CenteredAt(tailSide, {0, outward * (BubbleTailSize.y / 2 - 5)})
                           .Rotate(outward > 0 ? 180 : 0);
  return Panel(std::move(children), palette::White)
      .Name("bubble")
      .Padding({space::Medium, space::Small})
      .With(tail);
}

// Children are listed from back to front: band, tails, chunk, title. Each tail is pinned to its
// side and moved 90 outwards, so 70 of its 160 stay tucked behind the face.
Element Ribbon(std::string title, const Tone& tone, Vec2 size) {
  const auto tail = [](std::string_view drawing, Vec2 side, float outward) {
    return Picture(ArtSprite(drawing), RibbonTailSize)
        .Name("lip")
        .At(side, RibbonTailReach * Vec2(outward, -1));
  };
  // The band's lower edge meets the tails' lower edges.
  const float drop = RibbonTailReach.y - (size.y - RibbonTailSize.y) / 2;
  const Element band =
      Picture(nullptr, {0, RibbonTailSize.y / 2}).Name("lip").Along(anchor::Bottom, {0, -drop});
  return Stack{band, tail("ribbon-tail-left", anchor::Left, -1),
               tail("ribbon-tail-right", anchor::Right, 1)}
      .With(ChunkLayers(radius::Large, Finish::Glossy))
      .With(Line(std::move(title), style::Display.On(tone))
                .Name("label")
                .Fill({space::Medium, 0, space::Medium, LipHeight}))
      .Name("ribbon")
      .Size(size)
      .MainPart("face")
      .Do(PaintChunk(tone));
}

// Without a caption the label is hidden but still built, so a lookup of "label" succeeds and a
// text can be set later. The bottom padding then equals the border at the other sides plus the
// lip; with a caption it is narrower, as the label brings its own height.
Element PictureFrame(SpritePtr picture, Vec2 size, std::string caption, const Tone& tone) {
  const bool isPale = tone == tone::White || tone == tone::Paper;
  // Has to be read before the caption is moved into the label below.
  const bool hasCaption = !caption.empty();
  const Element label = Line(std::move(caption), isPale ? style::Heading : style::Heading.On(tone));
  return Card({Picture(std::move(picture), size),
               label.Name("label").Size(size.x, FrameCaptionHeight).Hidden(!hasCaption)},
              tone)
      .Name("frame")
      .MainPart("picture")
      .Padding({FrameBorder, FrameBorder, FrameBorder,
                LipHeight + (hasCaption ? space::Tiny : FrameBorder)});
}

// The pill starts a little to the right of the element's left edge, where the icon is pinned, so
// the icon sticks out of it. The label begins after the full width of the icon and cannot run
// under it.
Element Counter(std::string name, std::string_view icon, std::string amount) {
  constexpr float Rim = 6;
  return Stack{
      Shape(palette::Edge, radius::Pill).Fill({space::Small, 0, 0, 0}),
      Shape(palette::White, radius::Pill).Fill({space::Small + Rim, Rim, Rim, Rim}),
      Icon(icon, IconSize::Medium).At(anchor::Left),
      Line(std::move(amount), style::Body)
          .Name("label")
          .Fill({IconSize::Medium, 0, space::Small, 0}),
  }
      .Name(std::move(name))
      .Size(CounterSize)
      .MainPart("icon");
}

// The width follows the text but never falls below the height, so a single digit sits in a circle
// of 66 and longer texts stretch it to a pill.
Element Badge(std::string text, Color color) {
  const Tone tone{color, color, Lerp(color, palette::Ink, 0.5f)};
  return Pill({Line(std::move(text), style::Caption.On(tone))}, color)
      .Name("badge")
      .Padding({space::Tiny + 4, 0})
      .Height(BadgeHeight)
      .CenteredAt(anchor::TopRight, BadgeOffset)
      .Do([](Node& node) { node.GetOrAdd<LayoutElement>().SetMin(Horizontal, BadgeHeight); });
}

Element DoneBadge() {
  constexpr float Size = 88;
  return Shape(palette::Green, radius::Pill)
      .Name("done")
      .Size(Vec2(Size))
      .CenteredAt(anchor::TopRight, BadgeOffset)
      .With(Symbol("check", Size * 0.6f));
}

// Gap, padding and main part replace those that Card has set. A Tint or a request for a picture
// therefore goes to the icon first, not to the face of the card.
Element RewardCell(SpritePtr icon, std::string amount) {
  constexpr Vec2 PrizeSize{168, 168};
  return Card({Picture(std::move(icon), PrizeSize).Name("icon"),
               Line(std::move(amount), style::Body.Sized(58)).Name("label")})
      .Name("rewardCell")
      .Size(RewardCellSize)
      .Gap(0)
      .Padding({space::Tiny, space::Tiny, space::Tiny, LipHeight})
      .MainPart("icon");
}

}  // namespace peel::ui
