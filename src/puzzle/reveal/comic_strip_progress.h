#pragma once

#include "engine/render/sprite_renderer.h"

namespace peel {

class WorldText;

/// The bar on a locked comic strip that counts towards its opening.
class ComicStripProgress : public Component {
 public:
  /// A new child of `parent` under the padlock of `panel`.
  static ComicStripProgress& AddTo(Node& parent, const SpriteRenderer& panel, int sortingOrder);

  void SetProgress(int placed, int needed);

 private:
  Ref<SpriteRenderer> progressBar;
  Ref<WorldText> textProgress;
};

}  // namespace peel
