/*
 * Turns a group grey by swapping the material of its images and setting a flag on its texts.
 */
#include "core/effects/grayscale_modifier.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {

void GrayscaleModifier::SetGrey(bool isGrey) const {
  // One listed entry of either kind ends the search for both, so listing images alone leaves texts
  // unchanged.
  const bool takesAll = targetImages.empty() && targetTexts.empty();
  const Node& node = GetNode();
  const MaterialPtr material = isGrey ? Material::Make(Shader::Grayscale) : nullptr;
  for (const auto& image :
       takesAll ? node.FindAllInChildren<Image>(Search::IncludeInactive) : targetImages) {
    if (image) image->SetMaterial(material);
  }
  for (const auto& text :
       takesAll ? node.FindAllInChildren<Text>(Search::IncludeInactive) : targetTexts) {
    if (text) text->SetGrayscale(isGrey);
  }
}

}  // namespace peel
