#pragma once

#include "engine/ui/image.h"

namespace peel {

/// Switches a picture between solid and see-through, to compare a screen with a drawing of it.
class MockupImage : public Component {
 public:
  explicit MockupImage(Ref<Image> image) : image(image) {}

  void SetOpaque() const { image->SetAlpha(1); }
  void SetTransparent() const { image->SetAlpha(SeeThroughAlpha); }

 private:
  static constexpr float SeeThroughAlpha = 0.3f;

  Ref<Image> image;
};

}  // namespace peel
