#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace peel {

class Image;
class Text;

/// Greys out a group of images and texts: all those in its node, unless some are listed.
class GrayscaleModifier : public Component {
 public:
  void Apply() const { SetGrey(true); }
  /// Gives every image the default material, whichever it had before.
  void Revoke() const { SetGrey(false); }

  std::vector<Ref<Image>> targetImages;
  std::vector<Ref<Text>> targetTexts;

 private:
  void SetGrey(bool isGrey) const;
};

}  // namespace peel
