/*
 * Restores the text's quads to full size, hides them, and then starts one tween per character at a
 * fixed interval. Each tween scales a quad about its own centre from the corners it had at rest.
 */
#include "core/widgets/text/text_character_scale.h"

#include "core/widgets/text/warp_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace peel {

Routine TextCharacterScale::StartScale() {
  // The caller runs this routine, and may outlive the text.
  const Ref<TextCharacterScale> self = this;
  const Ref<Text> text = GetNode().Get<Text>();

  // An earlier run may have left characters half grown.
  KillOwnTweens(this);
  Layouts::RebuildNow(GetNode());
  text->ResetQuads();
  // The reset has undone any bend, so it is applied again before Grow copies the corners.
  if (WarpText* warp = GetNode().Find<WarpText>(); warp && warp->HasWarped()) warp->Warp();

  for (GlyphQuad& quad : text->Quads()) quad.alpha = 0;
  // Either object may be destroyed during a wait, and the text may get shorter, so all three are
  // tested on each pass.
  for (size_t index = 0; self && text && index < text->Quads().size(); ++index) {
    Grow(index);
    co_await WaitSeconds(delayBetweenCharacter);
  }
}

void TextCharacterScale::Grow(size_t index) {
  const Ref<Text> text = GetNode().Get<Text>();
  const std::array<Vec2, 4> full = text->Quads()[index].corners;
  const Vec2 centre((full[0].x + full[3].x) / 2, (full[0].y + full[1].y) / 2);
  const auto show = [=, words = text->GetText()](float scale) {
    // Once the words change, the copied corners belong to another text.
    if (text->GetText() != words || index >= text->Quads().size()) return;
    GlyphQuad& quad = text->Quads()[index];
    quad.alpha = 1;
    for (size_t corner = 0; corner < full.size(); ++corner) {
      // Unclamped because OutBack runs past 1 before it settles.
      quad.corners[corner] = LerpUnclamped(centre, full[corner], scale);
    }
  };
  TweenValue(this, scaleStart, 1, scaleDuration, show).Ease(curve);
}

}  // namespace peel
