/*
 * Runs a tray card from dealing to release. Dealing stores the outline and coloured sprites, sizes
 * the icon and starts a short growth; the look methods then swap between picture and silhouette,
 * using the scale kept in finalStickerSize. Pointer events become signals that carry the sticker's
 * index, unless the card is filled. In a scrolling tray the first clear movement decides between
 * pulling the sticker out and scrolling, and that choice holds until the finger lifts.
 */
#include "level_ui/tray/sticker_ui.h"

#include "core/effects/ui_flash.h"
#include "core/levels/level_mode.h"
#include "core/theme/theme.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

/// Of a sticker that is out or placed, and in a daily level of one that is still to be found.
constexpr Color SilhouetteColor = Color::Hex(0xE4DCC8);
constexpr Color ReverseBlackColor = ui::palette::Ink;

/// A picture that is smaller than the card shows at this share of its own size.
constexpr float SmallPictureScale = 0.7f;
constexpr float DecidingDistance = 30;
/// How far a finger may go sideways for each pixel upward and still be taking the sticker out.
constexpr float FlattestPull = 2.5f;

bool IsReverse() { return GameController::Instance()->IsReverse(); }

bool HasNumbers() {
  const LevelMode& mode = GameController::Instance()->CurrentLevelMode();
  return mode != LevelMode::Hard && mode != LevelMode::Daily;
}

// The start is a share of the final scale: a share of 0.9 and a scale of 0.7 grow from 0.63 to
// 0.7.
Tween GrowFrom(Node& node, float share, float scale) {
  return TweenScale(node, scale, 0.2f).From(share * scale).Ease(Ease::OutBack, 5);
}

}  // namespace

// Up to 30 pixels nothing is decided. A travel of (50, 20) takes the sticker out, as 50 / 2.5 = 20
// is not above 20, while (60, 20) gives 24 and scrolls. A downward travel scrolls at any slant,
// since the left side is never negative.
CardDrag DecideCardDrag(Vec2 travel) {
  if (Length(travel) <= DecidingDistance) return CardDrag::Undecided;
  return std::abs(travel.x) / FlattestPull <= travel.y ? CardDrag::TakeOut : CardDrag::Scroll;
}

void StickerUI::OnWake() {
  UpdateUIIndex();
  // The card stays blank until it is dealt a sticker.
  view.iconSticker->SetEnabled(false);
}

void StickerUI::UpdateUIIndex(int index) {
  stickerUIIndex = index == -1 ? GetNode().SiblingIndex() : index;
}

Image& StickerUI::IconSticker() const { return *view.iconSticker; }

// ---- Dealing

void StickerUI::Initialize(SpritePtr outline, SpritePtr colored, int index, bool fillsCard) {
  // Must come first, because the native size read next is that of the sprite it sets.
  Deal(std::move(outline), std::move(colored), index);
  const Vec2 native = view.iconSticker->NativeSize();
  const Vec2 room = view.iconSticker->GetNode().Parent()->Size();
  // A picture too large in either direction takes the whole holder at scale 1. One that fits keeps
  // its native size and is scaled down, so a width of 200 shows as 140.
  if (fillsCard || native.x > room.x || native.y > room.y) {
    SizeIcon(room, 1);
  } else {
    SizeIcon(native, SmallPictureScale);
  }
  SetHasNumber(false);
  AnimateSpawn();
}

void StickerUI::InitializeWithCustomStickerUI(const CustomStickerUI& customStickerUI,
                                              SpritePtr colored, int index) {
  Deal(customStickerUI.iconSticker, std::move(colored), index);
  SizeIcon(view.iconSticker->GetNode().Parent()->Size(), 1);
  view.textNumber->SetText(std::to_string(customStickerUI.number));
  SetHasNumber(HasNumbers());
  AnimateSpawn();
}

void StickerUI::Deal(SpritePtr outline, SpritePtr colored, int index) {
  // Finishes running growth before anything changes; otherwise an old tween could go on writing
  // the previous sticker's scale.
  CompleteSpawnScaleAnimation();
  outlineSprite = std::move(outline);
  coloredSprite = std::move(colored);
  stickerIndex = index;
  isFilled = false;
  ShowPicture(outlineSprite);
}

void StickerUI::SizeIcon(Vec2 size, float scale) {
  view.iconSticker->GetNode().SetSize(size);
  // Only stored here. The tweens and ResetSilhouette apply it, so it has to be set before
  // AnimateSpawn.
  finalStickerSize = scale;
}

void StickerUI::SetHasNumber(bool hasNumber) {
  // Kept apart from the badge's active state, so that Show can bring back a number that Hide took
  // away, and does not show one on a card that has none.
  isIconNumberActive = hasNumber;
  view.iconNumber->SetActive(hasNumber);
}

void StickerUI::AnimateSpawn() {
  constexpr float StartShare = 0.9f;
  GrowFrom(view.iconSticker->GetNode(), StartShare, finalStickerSize);
  // Scales the badge's holder and not the badge itself.
  GrowFrom(*view.iconNumber->Parent(), StartShare, 1);
  // A daily level that deals in groups shows its cards itself, one after another.
  view.iconSticker->SetEnabled(!IsReverse() ||
                               AppController::Instance()->GetSpawnMode() != SpawnMode::Normal);
}

void StickerUI::CompleteSpawnScaleAnimation() {
  CompleteTweens(view.iconSticker);
  CompleteTweens(*view.iconNumber->Parent());
}

// Only hides the parts. The sprites, the index and the number flag stay, which lets Update bring
// the same sticker back.
void StickerUI::ResetUI() {
  view.iconSticker->SetEnabled(false);
  view.iconNumber->SetActive(false);
}

// A visible silhouette counts as shown too, since only the icon's enabled state is asked.
bool StickerUI::ShownInBoardUI() const { return view.iconSticker->IsEnabled(); }

// ---- Looks

void StickerUI::ShowPicture(SpritePtr sprite) {
  view.iconSticker->SetSprite(std::move(sprite));
  view.iconSticker->SetSilhouette(false);
  view.iconSticker->SetColor(Color::White());
}

void StickerUI::ResetSilhouette() {
  ShowPicture(IsReverse() ? coloredSprite : outlineSprite);
  // Sets the full scale directly, as the icon may have been left at 0 by RevealSprite.
  view.iconSticker->GetNode().SetScale(finalStickerSize);
  view.iconSticker->SetEnabled(true);
}

void StickerUI::SetSilhouette() {
  view.iconSticker->SetSprite(coloredSprite);
  view.iconSticker->SetSilhouette(true);
  view.iconSticker->SetColor(IsReverse() ? ReverseBlackColor : SilhouetteColor);
  view.iconNumber->SetActive(false);
}

void StickerUI::Show() {
  if (IsReverse()) CompleteSpawnScaleAnimation();
  ResetSilhouette();
  view.iconNumber->SetActive(isIconNumberActive);
}

void StickerUI::Hide() {
  if (!IsReverse()) CompleteSpawnScaleAnimation();
  SetSilhouette();
  view.iconSticker->SetEnabled(true);
}

void StickerUI::ShowByScaleOutback() {
  ResetSilhouette();
  PopIconIn();
}

void StickerUI::HideByScaleOutback() {
  CompleteSpawnScaleAnimation();
  SetSilhouette();
  // An icon already on view only changes its look; one that was off pops in as a silhouette.
  if (!ShownInBoardUI()) PopIconIn();
}

void StickerUI::PopIconIn() {
  // An earlier scale tween is finished first, so that it does not compete with the new one.
  CompleteSpawnScaleAnimation();
  view.iconSticker->SetEnabled(true);
  TweenScale(view.iconSticker, finalStickerSize, 0.5f)
      .From(0.2f * finalStickerSize)
      .Ease(Ease::OutBack, 2);
}

void StickerUI::Update() {
  const Ref<GameController> game = GameController::Instance();
  // Does nothing before the first deal, without a game controller, or in a level that has no
  // reveal list.
  if (!outlineSprite || !game || !game->HasFTUERevealList()) return;
  const StickerSlot& slot = *game->MainBook()->SetAt(stickerIndex).stickerSlot;
  if (slot.IsFilled()) return;
  if (slot.IsHidden()) {
    // Runs on each frame while the slot is hidden, which also undoes the icon that dealing
    // switched on.
    ResetUI();
  } else if (!ShownInBoardUI()) {
    // This enables the icon, so the branch is not entered again on the next frame and the pop
    // plays once.
    PopIconIn();
    view.iconNumber->SetActive(isIconNumberActive);
  }
}

// With a beat of 0.15 seconds, the icon shrinks for one beat, swaps to the outline sprite and
// grows back by 0.3. It rests until 0.6, is gone at 0.75, and after a pause of 0.2 the callback
// runs at 0.95.
void StickerUI::RevealSprite(Callback<> onComplete) {
  constexpr float Beat = 0.15f;
  Node& icon = view.iconSticker->GetNode();
  icon.GetOrAdd<UIFlash>().Flash({}, {.duration = Beat, .waitDuration = Beat});
  MakeSequence(*this)
      .Insert(0, TweenScale(icon, 0.75f * finalStickerSize, Beat))
      .Insert(0, ShakePosition(icon, 0.15f, 2 * Beat, {.vibrato = 15, .fadeOut = false}))
      .Insert(Beat, TweenScale(icon, finalStickerSize, Beat).Ease(Ease::OutBack, 3))
      .InsertCallback(Beat, [this] { ShowPicture(outlineSprite); })
      .Insert(4 * Beat, TweenScale(icon, 0, Beat).Ease(Ease::InBack))
      .AppendInterval(0.2f)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        view.iconSticker->SetEnabled(false);
        onComplete();
      });
}

// ---- The finger

void StickerUI::TakeOut(Vec2 position) {
  // Puts the icon at its final size before listeners hear of the press.
  CompleteSpawnScaleAnimation();
  OnClicked.Raise(stickerIndex, stickerUIIndex, position);
}

void StickerUI::OnPointerDown(const PointerEvent& event) {
  dragDirectionIndicator = CardDrag::Undecided;
  // With a scroll view the press waits, because it may turn out to be a scroll; OnDrag raises the
  // click later.
  if (!isFilled && !mainScroll) TakeOut(event.position);
}

void StickerUI::OnDrag(const PointerEvent& event) {
  if (mainScroll && dragDirectionIndicator == CardDrag::Undecided) {
    // A spent card has nothing to take out, but the tray must still scroll from it.
    dragDirectionIndicator =
        isFilled ? CardDrag::Scroll : DecideCardDrag(event.position - event.pressPosition);
    // Returns after the click, so OnDragged starts with the next drag event.
    if (dragDirectionIndicator == CardDrag::TakeOut) return TakeOut(event.position);
  }
  if (dragDirectionIndicator == CardDrag::Scroll) return mainScroll->OnDrag(event);
  const bool isOut = !mainScroll || dragDirectionIndicator == CardDrag::TakeOut;
  if (isOut && !isFilled) OnDragged.Raise(stickerIndex, event.position);
}

void StickerUI::OnPointerUp(const PointerEvent& event) {
  dragDirectionIndicator = CardDrag::Undecided;
  // Also raised after a tap or a scroll in a scrolling tray, where no OnClicked came before it. A
  // listener must not take it as proof that a sticker was out.
  if (!isFilled) OnReleased.Raise(stickerIndex, stickerUIIndex, event.position);
}

void StickerUI::OnDragPossible(const PointerEvent& event) {
  if (mainScroll) mainScroll->OnDragPossible(event);
}

void StickerUI::OnBeginDrag(const PointerEvent& event) {
  // Passed on whatever the finger is doing, as is the end of the drag, so the scroll view gets
  // both halves even when a sticker is pulled out.
  if (mainScroll) mainScroll->OnBeginDrag(event);
}

void StickerUI::OnEndDrag(const PointerEvent& event) {
  if (mainScroll) mainScroll->OnEndDrag(event);
}

void StickerUI::OnWheel(const PointerEvent& event) {
  if (mainScroll) mainScroll->OnWheel(event);
}

}  // namespace peel
