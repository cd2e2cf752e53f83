#pragma once

#include <cstdint>

#include "core/kit/element.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

class Image;
class Slider;
class Text;

/// The result screen's bar of books completed towards the next card collection.
class GachaCollectionUnlockProgressUI : public Component {
 public:
  /// The bar runs between those two unlock levels. With `shouldAnimate` it gains the book just won.
  void Show(int64_t fromGachaLevel, int64_t nextUnlockedGachaLevel, bool shouldAnimate,
            Callback<> onComplete = {});
  void ShowPopupInfo() const;

 private:
  friend ui::Element GachaCollectionUnlockProgress();

  void Paint(float completed);
  void AppendUnlock();

  Ref<Node> rectContent;
  Ref<Slider> imageFillBar;
  Ref<Text> textProgress;
  Ref<Image> iconCity;
  Ref<Node> rectParticleGlowIconCity;
  Sequence sequence;
  int64_t fromLevel = 0;
  int64_t nextLevel = 0;
  bool isUnlocked = false;
};

inline constexpr Vec2 GachaCollectionUnlockProgressSize{940, 190};

/// That widget, for a dark ground. It keeps its room, and is empty until Show.
ui::Element GachaCollectionUnlockProgress();

}  // namespace peel
