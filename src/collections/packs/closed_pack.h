#pragma once

#include "core/kit/element.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace peel {

class GachaPack;
class Image;
class ParticleSystem;

/// The sealed pack. Each swipe or tap slashes it, and the last one tears its top off.
class ClosedPack : public Component {
 public:
  /// The pointer's travel, in screen pixels, that makes one slash.
  static constexpr float SwipeThreshold = 100;

  static ui::Element View();

  /// Shows a fresh pack of that kind.
  void Seal(const GachaPack& pack);
  void SetHintShown(bool isShown) { swipeHint->SetActive(isShown); }

  /// Where the pack is on the screen, and a glide home from there after it has been moved.
  Rect ScreenRect() const;
  void GlideFrom(const Rect& screenRect);

  bool areGesturesEnabled = true;
  /// Taps, unlike swipes, count only once the window has arrived.
  bool takesTaps = false;

  /// Raised just before a slash, by its gesture.
  Signal<> onSwiped;
  Signal<> onShaken;
  /// Raised at the last slash, and once the top has come off.
  Signal<> onOpening;
  Signal<> onOpened;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void MoveTrail(Vec2 pointer) const;
  void Swipe();
  void Tap();
  Tween Slash(float wobbleDegrees);
  void Open();
  void TearTopOff();

  Ref<Node> glider;
  Ref<Node> buttonCard;
  Ref<Image> iconCardTop;
  Ref<Image> iconCardBottom;
  Ref<Node> rectScratchA;
  Ref<Node> rectScratchB;
  Ref<Node> cards;
  Ref<Node> light;
  Ref<Node> swipeHint;
  Ref<Node> hand;
  Ref<Node> particleOpenPack;
  Ref<ParticleSystem> particleTrail;

  Sequence sequence;
  Vec2 startSwipePos{0};
  int slashesToOpen = 0;
  int currentSwipeCount = 0;
  /// The press began while the pack was showing.
  bool isPressed = false;
  bool hasDetectedSwipe = false;
  bool canShakeCard = true;
  bool hasOpenPack = false;
};

}  // namespace peel
