/*
 * Animates the stamp on a finished book, the opening of a locked one and the pulsing text of a
 * download. For a stamp or an unlock, a SetFlagTo method first freezes the card in its old
 * picture; the matching Play routine then moves it to the new one and ends in EndAnimation, which
 * redraws it from its real state. The routines lower their flag before EndAnimation, because
 * UpdateUI skips ShowState while a flag is up.
 */
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "menus/books/book_ui.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

constexpr float StepSeconds = 0.5f;
constexpr float FlashHoldSeconds = 0.33f;
constexpr float SparksRadius = 520;
constexpr float SparksSeconds = 3;

/// The card swells while it flashes, then springs back.
void Swell(BookUI& card) {
  constexpr float Growth = 1.12f;
  const Vec2 scale = card.GetNode().Scale();
  // Growing takes 2 * 0.5 = 1 s, as long as the bar's shrinking and the tint's fade-in together in
  // PlayMarkCompleted, so the cover turns when the card is largest.
  MakeSequence(card)
      .Append(TweenScale(card, scale * Growth, 2 * StepSeconds))
      .Append(TweenScale(card, scale, 1.75f * StepSeconds).Delay(0.05f).Ease(Ease::OutBack, 4));
}

}  // namespace

void BookUI::ShowDownloadProgress(bool show) {
  // ShowState calls this on each poll; without the early return the text's fade would start over
  // every time.
  if (view.rectDownload->IsActive() == show) return;
  view.rectDownload->SetActive(show);
  sequencePreparingDownload.Kill();
  if (!show) return;

  constexpr float FadeSeconds = 0.75f;
  constexpr float FadeOutStart = 1.25f;
  Text& text = *view.textDownloadPreparing;
  // The text fades in until 0.75 s, holds until 1.25 s and is gone at 2 s, where the loop begins
  // again. It has no end of its own, hence the Kill above when the panel hides.
  sequencePreparingDownload =
      MakeSequence(this)
          .Insert(0, TweenFade(text, 1, FadeSeconds).From(0).Ease(Ease::InQuint))
          .Insert(FadeOutStart, TweenFade(text, 0, FadeSeconds).Ease(Ease::OutQuint))
          .Loops(Forever)
          .Unscaled();
}

void BookUI::SetFlagToBeMarkCompleted() {
  EnsureInitialized();
  // From here UpdateUI leaves the cover alone and Update no longer calls ShowState, so the
  // unfinished picture set below lasts until the stamp plays.
  isAnimatingMarkComplete = true;
  ShowCover(false);
  ShowDownloadProgress(false);
  view.imageLockOverlay->SetActive(false);
  view.complete->SetScale(0);
  view.panelProgress->SetActive(true);
}

Routine BookUI::PlayMarkCompleted(Callback<> onComplete) {
  isAnimatingMarkComplete = true;
  Image& tint = *view.imageFrameTint;
  tint.SetAlpha(0);
  tint.SetActive(true);
  Swell(*this);
  co_await MakeSequence(this)
      .Append(TweenShortcuts::ScaleOut(view.panelProgress, StepSeconds))
      .Append(TweenFade(tint, 1, StepSeconds))
      .AppendCallback([this] {
        // The tint is fully opaque at this point and hides the switch to the coloured cover.
        ShowCover(true);
        PlaySparks();
      })
      .AppendInterval(FlashHoldSeconds)
      .Append(TweenFade(tint, 0, StepSeconds)
                  .OnStart(SoundController::PlayOpenChestSFX)
                  .HideOnComplete(tint))
      .Append(TweenShortcuts::ScaleIn(view.complete, StepSeconds));
  isAnimatingMarkComplete = false;
  EndAnimation();
  onComplete();
}

void BookUI::PlaySparks() {
  Node& sparks = ui::SparkleBurst(SparksRadius).Build(*view.body);
  DelayedCall(sparks, SparksSeconds, [&sparks] { sparks.Destroy(); });
}

void BookUI::SetFlagToBeUnlocked() {
  EnsureInitialized();
  isLocked = true;
  UpdateUI();
  // The book is open already: it has no price or requirement to show.
  view.footer->SetActive(false);
  SetInteractable(false);
  // Raised last: the UpdateUI above needs ShowState to draw the locked picture, and a raised flag
  // would have skipped it.
  isAnimatingLevelUnlockComplete = true;
}

Routine BookUI::PlayUnlockLevel() {
  isAnimatingLevelUnlockComplete = true;
  const bool isOnDevice = IsCached() && !IsDownloading();
  SetProgression(StickerCount());

  const Sequence sequence = MakeSequence(this);
  // A book that still has to be downloaded keeps its overlay and gets no bar, as the download
  // panel takes over in EndAnimation.
  if (isOnDevice) sequence.Append(TweenFade(view.imageLockOverlay, 0, StepSeconds));
  sequence.Append(TweenShortcuts::ScaleOut(view.imageLock, StepSeconds)).AppendCallback([this] {
    isLocked = false;
    ShowCover(IsComplete());
  });
  if (isOnDevice) sequence.Append(TweenShortcuts::ScaleIn(view.panelProgress, StepSeconds));
  co_await sequence;

  isLocked = false;
  isAnimatingLevelUnlockComplete = false;
  EndAnimation();
}

/// Puts back what was shrunk or faded away, which the card's state hides from here on.
void BookUI::EndAnimation() {
  // Writes the overlay's colour again, alpha included, which the unlock faded to 0.
  view.SetLook(look);
  view.imageLock->GetNode().SetScale(1);
  view.panelProgress->GetNode().SetScale(1);
  UpdateUI();
}

}  // namespace peel
