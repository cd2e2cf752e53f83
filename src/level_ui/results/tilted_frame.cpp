#include "level_ui/results/tilted_frame.h"

#include "core/kit/kit.h"

namespace peel {
namespace {

constexpr float Tilt = 2;
constexpr float MatWidth = 16;

/// A slanting picture has jagged edges, and a rounded shape does not: one covers each side.
void AddMat(Node& frame) {
  using namespace ui;
  Node& picture = PartOf(frame, "picture");
  for (const Vec2& side : {anchor::Top, anchor::Bottom, anchor::Left, anchor::Right}) {
    const Vec2 size =
        Vec2(MatWidth) + (side.x == 0.5f ? Vec2(picture.Size().x, 0) : Vec2(0, picture.Size().y));
    Node& strip =
        Shape(palette::White, MatWidth / 2).Name("mat").Size(size).CenteredAt(side).Build(picture);
    frame.Get<Chunk>().faces.emplace_back(strip.Get<Image>());
  }
}

}  // namespace

ui::Element TiltedFrame(Vec2 pictureSize) {
  return ui::PictureFrame(nullptr, pictureSize, " ").Do(AddMat).Rotate(Tilt);
}

}  // namespace peel
