/*
 * Runs the linear list of books: it decides how the list opens, lets it come to rest on a card and
 * shows the glow and action button there. Once the chain is initialised, Open reads two saved
 * flags and starts a celebration, a glide or a jump to the current position. After that, drag
 * signals hide the selection and ask for a snap to the nearest card, and onSnap brings the
 * selection back. Positions count from 1 and indices from 0.
 */
#include "menus/linear/linear_level_progression_ui.h"

#include <utility>

#include "core/animation/tween_shortcuts.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_ui.h"
#include "menus/linear/button_level_action_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/scroll_snap.h"
#include "menus/linear/selected_level_background_ui.h"

namespace peel {
namespace {

using Chain = LinearFtueBooksController;

constexpr float QuickSeconds = 0.15f;
constexpr float RevealSeconds = 0.5f;
constexpr double PauseBeforeGlide = 0.3;
constexpr double PauseSeconds = 0.25;

bool HasScore(Ref<BookUI> card) {
  return card && Level::GetScore(card->GetLevelMode(), card->LevelNumber()) > 0;
}

// The tweens go first, since a pop-in left running would go on scaling the widget after it is
// hidden.
void Drop(AnyNode widget) {
  KillTweens(widget);
  widget->SetActive(false);
}

void PopOut(AnyNode widget) {
  if (!widget->IsActive()) return Drop(widget);
  TweenShortcuts::ScaleOutDeactivate(widget, QuickSeconds);
}

/// A widget that is showing already only snaps to full size. Answers its tween, if it needs one.
Tween PopIn(AnyNode widget, float seconds) {
  if (!widget->IsActive()) return TweenShortcuts::ScaleIn(widget, seconds);
  KillTweens(widget);
  widget->SetScale(1);
  return {};
}

/// The button takes taps once it is fully there.
template <class AnyButton>
void PopInButton(Ref<AnyButton> button, float seconds) {
  const Tween tween = PopIn(button, seconds);
  button->SetInteractable(!tween);
  // The tween ends with its target, the button, so the pointer is good whenever it calls back; a
  // pointer, unlike a handle, is stored in the callback without an allocation.
  if (tween) tween.OnComplete([shown = &*button] { shown->SetInteractable(true); });
}

template <class AnyButton>
void PopOutButton(Ref<AnyButton> button) {
  button->SetInteractable(false);
  PopOut(button);
}

}  // namespace

// The more cards to pass, the faster the glide. For 24 cards the share is (24 - 5) / (100 - 5) =
// 0.2, which gives 100 + 0.2 * 1900 = 480 units a frame.
float LinearLevelProgressionUI::GlideSpeed(int cards) {
  constexpr float Slowest = 100, Fastest = 2000, FewCards = 5, ManyCards = 100;
  return Lerp(Slowest, Fastest, InverseLerp(FewCards, ManyCards, static_cast<float>(cards)));
}

int LinearLevelProgressionUI::CurrentLevel() { return Chain::GetCurrentLinearLevel(); }

// The children run from the last position to the first, so the index is mirrored: with 10 cards,
// index 0 is child 9 and index 9 is child 0.
Ref<BookUI> LinearLevelProgressionUI::GetBookUIAtIndex(int index) const {
  const int count = view.content->ChildCount();
  if (index < 0 || index >= count) return nullptr;
  return view.content->Child(count - 1 - index).Get<BookUI>();
}

// Null when the view rests beyond either end or on a locked card, so callers must check it.
Ref<BookUI> LinearLevelProgressionUI::SelectedCard() const {
  const Ref<BookUI> card = GetBookUIAtIndex(view.scrollSnap->CurrentItemIndex());
  return card && !card->IsLocked() ? card : nullptr;
}

void LinearLevelProgressionUI::DisableScroll() { view.scrollRectEx->SetEnabled(false); }

void LinearLevelProgressionUI::EnableScroll() { view.scrollRectEx->SetEnabled(true); }

void LinearLevelProgressionUI::OnWake() {
  currentIndex = CurrentLevel() - 1;
  view.buttonLevelActionUI->onClick.Connect(this, [this] { OnAction(); });
  view.buttonLevelActionUI->onButtonClickPreview.Connect(this, [this] { OnPreview(); });
  for (const Ref<Button>& arrow : {view.buttonScrollUp, view.buttonScrollDown}) {
    arrow->onClick.Connect(this, &LinearLevelProgressionUI::PlayScrollToCurrentLevel);
  }
  ScrollView& scroll = *view.scrollRectEx;
  scroll.onBeginDrag.Connect(this, [this](const PointerEvent&) { HideSelection(); });
  scroll.onDrag.Connect(this, [this](const PointerEvent&) {
    view.scrollSnap->CancelSnap();
    Drop(view.selectedLevelBackground);
  });
  scroll.onEndDrag.Connect(this, [this](const PointerEvent&) { view.scrollSnap->SnapToNearest(); });
  scroll.onValueChanged.Connect(this, [this](Vec2) { OnScrolled(); });
  view.scrollSnap->onSnap.Connect(this, [this] { OnSnap(); });
  view.FitToViewport();
}

// The page is built without cards, so they are counted only after the chain has initialised. The
// count also keeps SnapToNearest from resting past the last card.
Routine LinearLevelProgressionUI::OpeningRoutine() {
  co_await WaitUntil([] { return Chain::Instance()->HasInitialized(); });
  const int length = view.content->ChildCount();
  view.scrollSnap->SetHighestIndex(length - 1);
  Open(length);
}

// Both flags hold a position, with 0 for nothing to show, and a win goes before a replay. With 10
// cards and no score yet on the current book, a win flag of 3 celebrates index 2 and unlocks the
// current book.
void LinearLevelProgressionUI::Open(int length) {
  int won = UserData::FlagAnimateNextLevel();
  int replayed = UserData::FlagAnimateReplayedLevel();
  // The last position has nothing to unlock, so its first win is shown like a replay.
  const bool wonLast = won >= length && HasScore(GetBookUIAtIndex(length - 1));
  if (wonLast) replayed = length;
  // The assignment inside the call clears the local value along with the saved flag, so the
  // branches below pass over the win as well.
  if (wonLast || won > length) UserData::SetFlagAnimateNextLevel(won = 0);

  if (won > 0 && HasScore(CurrentBookUI())) {
    UserData::SetFlagAnimateNextLevel(0);
    PlayScrollToCurrentLevel();
  } else if (won > 0) {
    // The flag is saved and the last played mode is not, so only the flag survives a restart.
    StartRoutine(CelebrateRoutine(won - 1, /*unlocksNext=*/true));
  } else if (replayed > 0 && replayed <= length) {
    StartRoutine(CelebrateRoutine(replayed - 1, /*unlocksNext=*/false));
  } else if (!isScrollingToCurrentLevel) {
    PlayInstantScrollToCurrentLevel();
  }
}

// Jumps to the won card, stamps it, glides to the current one and, after a first win, unlocks
// that. The saved flags are cleared only at the end, so a run that is cut short leaves them set
// for the next opening.
Routine LinearLevelProgressionUI::CelebrateRoutine(int wonIndex, bool unlocksNext) {
  const Ref<BookUI> won = GetBookUIAtIndex(wonIndex);
  const Ref<BookUI> current = CurrentBookUI();
  won->SetFlagToBeMarkCompleted();
  if (unlocksNext) current->SetFlagToBeUnlocked();
  DropSelection();
  co_await NextFrame();
  view.scrollSnap->TeleportToItemOfIndex(wonIndex);
  co_await NextFrame();
  co_await won->PlayMarkCompleted();

  co_await WaitSeconds(PauseBeforeGlide);
  co_await view.scrollSnap->SnapToItemOfIndex(currentIndex,
                                              GlideSpeed(std::abs(currentIndex - wonIndex)));
  co_await WaitSeconds(PauseSeconds);
  if (unlocksNext) co_await current->PlayUnlockLevel();
  // The player may have dragged the list elsewhere meanwhile.
  if (SelectedCard() == current) ShowSelection(*current, RevealSeconds);
  co_await WaitSeconds(PauseSeconds);
  UserData::SetFlagAnimateNextLevel(0);
  UserData::SetFlagAnimateReplayedLevel(0);
  isScrollingEnded = true;
}

Routine LinearLevelProgressionUI::ScrollToCurrentLevelRoutine() {
  isScrollingToCurrentLevel = true;
  HideSelection();
  co_await NextFrame();
  co_await view.scrollSnap->SnapToItemOfIndex(currentIndex);
  isScrollingToCurrentLevel = false;
  isScrollingEnded = true;
}

Routine LinearLevelProgressionUI::InstantScrollRoutine() {
  isScrollingToCurrentLevel = true;
  DropSelection();
  co_await NextFrame();
  view.scrollSnap->TeleportToItemOfIndex(currentIndex);
  co_await NextFrame();
  // A teleport raises no onSnap, so the handler is called directly to show the selection and put
  // the arrows away.
  OnSnap();
  isScrollingToCurrentLevel = false;
  isScrollingEnded = true;
}

void LinearLevelProgressionUI::ShowSelection(const BookUI& card, float seconds) const {
  view.selectedLevelBackground->SetVisual(card);
  view.buttonLevelActionUI->SetVisual(card);
  PopInButton(view.buttonLevelActionUI, seconds);
  PopIn(view.selectedLevelBackground, seconds);
}

void LinearLevelProgressionUI::HideSelection() const {
  view.scrollSnap->CancelSnap();
  PopOutButton(view.buttonLevelActionUI);
  PopOut(view.selectedLevelBackground);
}

void LinearLevelProgressionUI::DropSelection() const {
  view.scrollSnap->CancelSnap();
  view.buttonLevelActionUI->SetInteractable(false);
  Drop(view.buttonLevelActionUI);
  Drop(view.selectedLevelBackground);
}

void LinearLevelProgressionUI::OnScrolled() {
  // The view is resized when the screen turns, and when a banner comes or goes.
  const float height = view.scrollRectEx->Viewport().Size().y;
  if (std::exchange(fittedHeight, height) != height) view.FitToViewport();
  view.ScaleCards();

  // The arrow changes only when the view passes the current position, so a drag that stays on one
  // side lets the arrow's pop run and starts no tween in its frames.
  const int side = view.scrollSnap->GetNormalizedScrollYRelativeToItemOfIndex(currentIndex);
  // Side 0 is left to OnSnap. On a change of side the old arrow is dropped without a tween,
  // because both arrows occupy the same spot.
  if (side == 0 || std::exchange(arrowSide, side) == side) return;
  Drop(side > 0 ? view.buttonScrollUp : view.buttonScrollDown);
  PopInButton(side > 0 ? view.buttonScrollDown : view.buttonScrollUp, QuickSeconds);
}

// Shows nothing on a locked card. At the current position arrowSide goes back to 0, so that
// leaving again, even to the same side as before, counts as a change and brings the arrow back.
void LinearLevelProgressionUI::OnSnap() {
  if (const Ref<BookUI> card = SelectedCard()) ShowSelection(*card, QuickSeconds);
  if (view.scrollSnap->GetNormalizedScrollYRelativeToItemOfIndex(currentIndex) != 0) return;
  arrowSide = 0;
  PopOutButton(view.buttonScrollUp);
  PopOutButton(view.buttonScrollDown);
}

// A finished book is replayed. An unfinished one starts only when it is cached and not
// downloading; otherwise the tap does nothing.
void LinearLevelProgressionUI::OnAction() const {
  const Ref<BookUI> card = SelectedCard();
  if (!card) return;
  if (card->IsComplete()) {
    Chain::ReplayLinearLevel(*card);
  } else if (!card->IsDownloading() && card->IsCached()) {
    Chain::PlayLinearLevel(*card);
  }
}

void LinearLevelProgressionUI::OnPreview() const {
  const Ref<BookUI> card = SelectedCard();
  if (card && card->IsComplete()) Chain::PreviewLinearLevel(*card);
}

}  // namespace peel
