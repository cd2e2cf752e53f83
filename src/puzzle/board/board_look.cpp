/*
 * Creates the board's sprites as child nodes and loads its named pictures, with the black border
 * built from both helpers.
 */
#include "puzzle/board/board_look.h"

#include "engine/assets/assets.h"

namespace peel {
namespace {

/// How far the ink line reaches beyond what it surrounds.
constexpr float BorderOverhang = 0.06f;

}  // namespace

SpriteRenderer& AddPicture(Node& parent, std::string name, SpritePtr sprite, int sortingOrder) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), sortingOrder);
}

SpritePtr BoardSprite(std::string_view name) {
  return Assets::Get().LoadSprite("ui/board/" + std::string(name));
}

SpriteRenderer& AddBlackBorder(Node& parent, Vec2 size, int sortingOrder) {
  SpriteRenderer& border = AddPicture(parent, "borderBlack", BoardSprite("border"), sortingOrder);
  // The overhang counts on both sides, so a 4 by 6 page gets a 4.12 by 6.12 line.
  border.SetSize(size + 2 * BorderOverhang);
  border.SetHollow(true);
  return border;
}

}  // namespace peel
