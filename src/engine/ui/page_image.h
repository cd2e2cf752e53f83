#pragma once

#include "engine/render/page_curl.h"
#include "engine/ui/graphic.h"

namespace peel {

/// A picture that fills its rectangle and can be turned away like the page of a book. Without a
/// sprite it shows its material's "_MainTex".
class PageImage : public Graphic, public PageCurl {
 public:
  explicit PageImage(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

  void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }

  void Draw(DrawList& list) override {
    DrawSheet(list, {sprite.get(), GetMaterial().get()}, GetNode().LocalRect(),
              GetNode().WorldTransform(), GetColor());
  }
  std::optional<Rect> LocalBounds() const override {
    return SheetBounds(GetNode().LocalRect(), GetNode().WorldTransform());
  }

 private:
  SpritePtr sprite;
};

}  // namespace peel
