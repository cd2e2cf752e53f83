/*
 * Builds elements that are each drawn by one Image. Painted adds that Image in a Prepare step with
 * its touches off, and the steps for corners and aspect rely on finding it on the node. The
 * rounded shapes differ only in their drawing, and Backdrop turns the touches back on.
 */
#include "core/kit/pictures.h"

#include "core/kit/parts/spin.h"
#include "core/theme/art.h"
#include "engine/ui/image.h"

namespace peel::ui {
namespace {

/// The corner radius that the rounded drawings were made with.
constexpr float DrawnRadius = 64;
// A full turn takes about 26 seconds.
constexpr float RaysDegreesPerSecond = 14;

Element Painted(std::string name, SpritePtr sprite, Color color) {
  // The step keeps the sprite and passes on copies, so it can run for more than one node.
  return Element(std::move(name)).Prepare([sprite = std::move(sprite), color](Node& node) {
    node.Add<Image>(sprite, color).SetRaycastTarget(false);
  });
}

Element Rounded(std::string_view drawing, Color color, float cornerRadius) {
  return Painted("shape", ArtSprite(drawing), color).Do([cornerRadius](Node& node) {
    SetCornerRadius(node.Get<Image>(), cornerRadius);
  });
}

}  // namespace

Element Icon(std::string_view name, float size) {
  return Picture(IconSprite(name), Vec2(size)).Name("icon");
}

Element Symbol(std::string_view name, float size, Color color) {
  return Picture(ArtSprite(name), Vec2(size)).Name("icon").Tint(color);
}

Element Picture(SpritePtr sprite, Vec2 size) {
  return Painted("picture", std::move(sprite), palette::White).Size(size).Do([](Node& node) {
    node.Get<Image>().SetPreserveAspect(true);
  });
}

Element Shape(Color color, float cornerRadius) { return Rounded("round", color, cornerRadius); }

Element ShapeOutline(Color color, float cornerRadius) {
  return Rounded("round-line", color, cornerRadius);
}

Element Sheet(Color color, float cornerRadius) { return Rounded("round-top", color, cornerRadius); }

void SetCornerRadius(Image& shape, float cornerRadius) {
  // The drawing's corners scale with the radius asked for: 32 is half of the drawn 64, which gives
  // 0.5.
  shape.SetSliceScale(cornerRadius / DrawnRadius);
}

// With no sprite the Image is a plain box of the colour.
Element Backdrop(Color color) { return Painted("backdrop", nullptr, color).Fill().Blocking(); }

Element Dimmer() { return Backdrop(palette::Night.WithAlpha(DimmerOpacity)).Name("overlay"); }

Element Rays(float size, Color color) {
  return Symbol("rays", size, color)
      .Name("rays")
      .CenteredAt(anchor::Center)
      .Add<Spin>(RaysDegreesPerSecond);
}

}  // namespace peel::ui
