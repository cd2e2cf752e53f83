/*
 * Lends the main image an overlay material, raises and lowers its opacity in one sequence, and
 * puts the former material back at the end.
 */
#include "core/effects/ui_flash.h"

#include "core/effects/main_image.h"
#include "engine/tween/tween_material.h"
#include "engine/tween/tweens.h"

namespace peel {

void UIFlash::Flash(Callback<> onComplete, FlashOptions options) {
  // A second sequence would take the overlay for the image's own material and restore that.
  if (sequence.IsPlaying()) return sequence.Restart();

  const Ref<Image> image = MainImageOf(GetNode());
  const MaterialPtr sharedMaterial = image->GetMaterial();
  const MaterialPtr material = Material::Make(Shader::Overlay);
  image->SetMaterial(material);

  const auto flashTo = [&](float opacity) {
    return TweenMaterialFloat(this, material, "_FlashOpacity", opacity, options.duration / 2);
  };
  // By default it rises for 0.075 seconds, holds for 0.025 and falls for 0.075.
  sequence = MakeSequence(this)
                 .Insert(options.insertAt, flashTo(options.intensity))
                 .AppendInterval(options.waitDuration)
                 .Append(flashTo(0))
                 .OnComplete([image, sharedMaterial, onComplete] {
                   if (image) image->SetMaterial(sharedMaterial);
                   onComplete();
                 });
}

}  // namespace peel
