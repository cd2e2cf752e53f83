/*
 * Reveals a collection on one sequence: backdrop, title, ribbon, city icon and cards at set times,
 * then caption and OK button one after another. Show fills in the content and hides the parts
 * before it schedules anything, since each part is switched on again by its own step. OnWake
 * records the highest open level once, and Show compares against that to choose its wording. Hide
 * leaves the content shrunk to nothing, which the next Show undoes.
 */
#include "collections/unlock/gacha_collection_unlocked_popup_ui_controller.h"

#include "collections/cards/gacha_card_ui.h"
#include "collections/gacha_collections_controller.h"
#include "collections/unlock/collection_preview.h"
#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using TweenShortcuts::ScaleIn;
using ui::PopInSeconds;

// When each part arrives, in seconds from the start.
constexpr float TitleTime = 0.55f;
constexpr float RibbonTime = 0.65f;
constexpr float CityIconTime = 1.2f;
constexpr float CardLayoutTime = 1.5f;

constexpr float CardInterval = 0.125f;
constexpr float SlideDistance = 200;
constexpr float SlideSeconds = 0.35f;
constexpr float FadeSeconds = 0.15f;
constexpr float CaptionSeconds = 0.35f;
constexpr float SecondsBeforeButton = 0.25f;
constexpr float FirstFireworkDelay = 0.2f;
constexpr float FireworkInterval = 0.3f;
/// How long the fireworks last once they start.
constexpr float FireworksSeconds = 1.1f;

// Places a slide and a shorter fade at the same moment, so the part is fully opaque before it
// settles at x = 0. A negative `fromX` brings it in from the left.
void InsertSlide(const Sequence& sequence, float time, auto look, float fromX) {
  sequence
      .Insert(time, TweenAnchoredMoveX(look, 0, SlideSeconds)
                        .From(fromX)
                        .Ease(Ease::OutBack, 0.5f)
                        .ShowOnStart(look))
      .Insert(time, TweenFade(look, 1, FadeSeconds).From(0));
}

}  // namespace

int64_t GachaCollectionUnlockedPopupUIController::GetHighestShouldUnlockedLevel(
    int64_t completedLinearLevel) {
  const CardAlbum& album = *GachaCollectionsController::Instance();
  // Capped at the number of levels there are: with 30 in total, 35 completed books count as 30.
  const int64_t bound =
      std::min(LinearFtueBooksController::GetTotalLinearLevels(), completedLinearLevel);
  int64_t highest = -1;
  // The loop does not stop at the first miss, because a collection also counts as open when
  // something of it has been collected. The last match wins, so the result follows the order of
  // the album's list. With levels 5, 10 and 20 and 12 books it is 10, or 20 if a card of the last
  // one is owned.
  for (const int64_t level : album.GachaLinearLevel()) {
    if (bound >= level || album.IsSpecialItemCollectedLinearLevel(level) ||
        album.IsAnyCardCollectedLinearLevel(level)) {
      highest = level;
    }
  }
  return highest;
}

void GachaCollectionUnlockedPopupUIController::OnWake() {
  view.buttonOk->onClick.Connect(this, &GachaCollectionUnlockedPopupUIController::Hide);
  // Read once here and not again in Show, so it keeps the state from before a win that is counted
  // later.
  highestShouldUnlockedLevel =
      GetHighestShouldUnlockedLevel(LinearFtueBooksController::TotalCompletedLinearLevels());
}

void GachaCollectionUnlockedPopupUIController::Show(int64_t linearLevel, Callback<> onComplete) {
  const GachaConfigSO& set = CollectionAt(linearLevel);
  // With 5 recorded, showing level 10 is new, while showing level 5 again is merely available.
  const bool isNew = highestShouldUnlockedLevel < linearLevel;
  view.iconCity->SetSprite(set.cityTheme.cityIcon);
  view.textRibbon->SetText(isNew ? "Unlocked" : "Available");
  view.textCollection->SetText(isNew ? "New Collection" : "Collection");
  SetGachaCardUIs(view.gachaCardUIs, set);
  DeactivateContentElements();
  // OK stays dead until the sequence completes, so the popup cannot be dismissed halfway through
  // the reveal.
  view.buttonOk->SetInteractable(false);
  view.canvas->SetActive(true);
  view.imageShineEffectButtonOk->Play();
  SoundController::PlayNewPoolPopup();

  TweenSequences::Initialize(sequence, this).Append(ScaleIn(view.rectDecor, PopInSeconds));
  InsertSlide(sequence, TitleTime, view.textCollection, SlideDistance);
  InsertSlide(sequence, RibbonTime, view.canvasGroupRibbonUnlocked, -SlideDistance);
  InsertCityIcon();
  InsertCards();
  // Appended steps follow the end of everything inserted so far, so this waits for the last card
  // however many there are.
  sequence.AppendCallback([this] { LaunchFireworks(); })
      .Append(ScaleIn(view.rectTextCollectCards, CaptionSeconds))
      .AppendInterval(SecondsBeforeButton)
      .Append(ScaleIn(view.buttonOk, PopInSeconds))
      .OnComplete([this, onComplete] {
        onComplete();
        view.buttonOk->SetInteractable(true);
      });
}

void GachaCollectionUnlockedPopupUIController::DeactivateContentElements() const {
  // Stops a shrink begun by Hide that may still be running; its completion would otherwise switch
  // the canvas off under the new reveal. The scale is then reset because a finished shrink leaves
  // it at zero.
  KillTweens(view.rectContent);
  view.rectContent->SetScale(1);
  for (const auto& part : view.rectContent->Children()) part->SetActive(false);
  for (const auto& firework : view.particleFireworks->Children()) firework->SetActive(false);
  for (const Ref<GachaCardUI>& card : view.gachaCardUIs) card->SetActive(false);
  view.particleRayIconCity->SetActive(false);
}

void GachaCollectionUnlockedPopupUIController::InsertCityIcon() {
  sequence.Insert(CityIconTime,
                  ScaleIn(view.rectIconCityParent, PopInSeconds)
                      .OnStart(SoundController::PlayCityIcon)
                      .OnComplete([this] { view.particleRayIconCity->SetActive(true); }));
}

void GachaCollectionUnlockedPopupUIController::InsertCards() {
  float time = CardLayoutTime;
  sequence.InsertCallback(time, [this] { view.rectCardLayout->SetActive(true); });
  for (const Ref<GachaCardUI>& card : view.gachaCardUIs) {
    // Added before the insert, so the first card comes one interval after the layout: three cards
    // start at 1.625, 1.75 and 1.875 seconds.
    time += CardInterval;
    sequence.Insert(time, ScaleIn(card, PopInSeconds).OnStart(SoundController::PlaySpawnCardPool));
  }
}

void GachaCollectionUnlockedPopupUIController::LaunchFireworks() {
  view.particleFireworks->SetActive(true);
  int index = 0;
  for (const auto playSound : {SoundController::PlayFireworkOne, SoundController::PlayFireworkTwo,
                               SoundController::PlayFireworkThree}) {
    // The three go off 0.2, 0.5 and 0.8 seconds after launch, and the parent is hidden at 1.1.
    // These calls are separate from the sequence, so the caption does not wait for them.
    const float delay = FirstFireworkDelay + FireworkInterval * static_cast<float>(index);
    // The index advances as the lambda is created, after the delay was worked out from it, so both
    // use the same number. The parent needs at least three children.
    DelayedCall(this, delay, [playSound, firework = Ref(view.particleFireworks->Child(index++))] {
      playSound();
      firework->SetActive(true);
    });
  }
  DelayedCall(this, FireworksSeconds,
              [fireworks = Ref(view.particleFireworks)] { fireworks->SetActive(false); });
}

void GachaCollectionUnlockedPopupUIController::Hide() {
  // Disabled first, so that a second press during the shrink cannot start Hide again.
  view.buttonOk->SetInteractable(false);
  TweenShortcuts::ScaleOut(view.rectContent, PopInSeconds).OnComplete([this] {
    view.imageShineEffectButtonOk->Stop();
    view.canvas->SetActive(false);
  });
}

}  // namespace peel
