#include "puzzle/board/effects/sticker_outline.h"

#include "core/theme/theme.h"
#include "puzzle/board/board_look.h"

namespace peel {
namespace {

constexpr float Width = 0.06f;
constexpr Vec2 Sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

}  // namespace

void StickerOutline::Initialize(const SpritePtr& sprite, int sortingOrder) {
  // Blacked out and then lit, the picture is a flat shape.
  const MaterialPtr flat = Material::Make(Shader::Overlay);
  flat->SetColor("_Color", Color::Black());
  flat->SetColor("_OverlayColor", ui::palette::Sky);
  for (const Vec2& side : Sides) {
    SpriteRenderer& copy = AddPicture(GetNode(), "side", sprite, sortingOrder - 1);
    copy.SetMaterial(flat);
    copy.GetNode().SetLocalPosition(side * Width);
  }
}

}  // namespace peel
