#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/callback.h"
#include "engine/ui/pointer.h"

namespace peel {

class Image;
class ScrollView;
class Text;
struct CustomStickerUI;
namespace ui {
class Element;
}

/// What a finger that came down on a card of a scrolling tray turns out to be doing.
enum class CardDrag { Undecided, Scroll, TakeOut };
/// Decides that from the finger's travel in pixels.
CardDrag DecideCardDrag(Vec2 travel);

/// One card of the tray. It shows a sticker or its silhouette and reports the finger; what becomes
/// of the sticker is the level's business.
class StickerUI : public Component, public PressHandler, public DragHandler, public WheelHandler {
 public:
  struct View {
    Ref<Image> iconSticker;
    Ref<Node> iconNumber;
    Ref<Text> textNumber;
  };

  explicit StickerUI(View view) : view(view) {}

  /// Positions are screen pixels. A filled card raises none of these.
  Signal<int /*stickerIndex*/, int /*stickerUIIndex*/, Vec2> OnClicked;
  Signal<int /*stickerIndex*/, Vec2> OnDragged;
  Signal<int /*stickerIndex*/, int /*stickerUIIndex*/, Vec2> OnReleased;

  int StickerIndex() const { return stickerIndex; }
  /// Its place in the tray.
  int StickerUIIndex() const { return stickerUIIndex; }
  /// -1 takes its place among its siblings.
  void UpdateUIIndex(int index = -1);
  /// Its sticker is placed, and the card is spent until it is dealt again.
  bool IsFilled() const { return isFilled; }
  void SetIsFilled() { isFilled = true; }
  /// The level refuses a press while this is false.
  bool IsInteractable() const { return isInteractable; }
  void SetIsInteractable(bool value) { isInteractable = value; }
  Image& IconSticker() const;
  /// Makes it a card of a scrolling tray, from which stickers are pulled upward.
  void SetMainScroll(Ref<ScrollView> scrollRect) { mainScroll = scrollRect; }

  // ---- Dealing

  /// A small sticker is shown small, unless it `fillsCard`.
  void Initialize(SpritePtr outline, SpritePtr colored, int index, bool fillsCard = false);
  /// The same with the sticker's number, except in Hard and Daily levels.
  void InitializeWithCustomStickerUI(const CustomStickerUI& customStickerUI, SpritePtr colored,
                                     int index);
  void CompleteSpawnScaleAnimation();
  /// Empties the card.
  void ResetUI();
  bool ShownInBoardUI() const;

  // ---- Looks: shown is the sticker, hidden its silhouette

  void Show();
  void Hide();
  void ShowByScaleOutback();
  void HideByScaleOutback();
  void ResetSilhouette();
  void SetSilhouette();
  /// Flashes a hidden sticker into view and shrinks it away.
  void RevealSprite(Callback<> onComplete);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnWake() override;

 private:
  /// Follows the slot while a first-time level reveals its stickers one by one.
  void Update() override;
  void Deal(SpritePtr outline, SpritePtr colored, int index);
  void SizeIcon(Vec2 size, float scale);
  void SetHasNumber(bool hasNumber);
  void AnimateSpawn();
  void PopIconIn();
  void ShowPicture(SpritePtr sprite);
  void TakeOut(Vec2 position);

  View view;
  Ref<ScrollView> mainScroll;
  SpritePtr outlineSprite;
  SpritePtr coloredSprite;
  float finalStickerSize = 1;
  int stickerIndex = 0;
  int stickerUIIndex = 0;
  CardDrag dragDirectionIndicator = CardDrag::Undecided;
  bool isIconNumberActive = false;
  bool isFilled = false;
  bool isInteractable = true;
};

/// A card with its StickerUI. Its rectangle has a clear margin at each side.
ui::Element StickerCard();

}  // namespace peel
