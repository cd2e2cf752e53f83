/*
 * Builds the progress widget and plays its reveal as one sequence. Show stores the two unlock
 * levels, paints the starting state and pops the content in; when animating it then fills the bar
 * by one book and, if that book reaches the next level, throbs the city icon. Paint is the single
 * place that turns a book count into bar and label, and it divides by the stored levels, so they
 * must be set first.
 */
#include "collections/unlock/gacha_collection_unlock_progress_ui.h"

#include <cmath>

#include <fmt/core.h>

#include "collections/cards/gacha_config_so.h"
#include "collections/unlock/collection_preview.h"
#include "collections/unlock/gacha_collection_unlock_info_popup_ui_controller.h"
#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float SecondsBeforeFill = 0.5f;
constexpr float FillSeconds = 0.5f;

Tween Throb(AnyNode node) {
  return PunchScale(node, 0.1f, 0.25f, {.vibrato = 1, .elasticity = 0.5f});
}

}  // namespace

void GachaCollectionUnlockProgressUI::Show(int64_t fromGachaLevel, int64_t nextUnlockedGachaLevel,
                                           bool shouldAnimate, Callback<> onComplete) {
  fromLevel = fromGachaLevel;
  nextLevel = nextUnlockedGachaLevel;
  const int completed = LinearFtueBooksController::TotalCompletedLinearLevels();
  const auto now = static_cast<float>(completed);
  iconCity->SetSprite(CollectionAt(nextLevel).cityTheme.cityIcon);
  // When animating, the bar starts one book short so that the fill can show the gain: with 8
  // completed it opens at 7 and runs to 8.
  Paint(shouldAnimate ? now - 1 : now);

  // The completion callback belongs to the whole sequence, so it also waits for the steps appended
  // further down, not just for the pop-in.
  TweenSequences::Initialize(sequence, this)
      .Append(TweenShortcuts::ScaleIn(rectContent, PopInSeconds))
      .OnComplete(std::move(onComplete));
  if (!shouldAnimate) return;
  sequence.AppendInterval(SecondsBeforeFill)
      .Append(TweenValue(this, now - 1, now, FillSeconds, [this](float value) { Paint(value); })
                  .Ease(Ease::OutCubic)
                  .OnStart(SoundController::PlayProgressBarFill));
  // Only the exact count celebrates: with a next level of 10, the tenth book plays the unlock and
  // an eleventh would not.
  if (completed == nextLevel) AppendUnlock();
}

void GachaCollectionUnlockProgressUI::Paint(float completed) {
  // Between levels 5 and 10, 7 books give 0.4 and 8 give 0.6, while the label counts from zero and
  // reads "7/10", then "8/10". Values between two books are rounded in the label only.
  imageFillBar->SetValue(
      InverseLerp(static_cast<float>(fromLevel), static_cast<float>(nextLevel), completed));
  textProgress->SetText(fmt::format("{:.0f}/{}", completed, nextLevel));
}

void GachaCollectionUnlockProgressUI::AppendUnlock() {
  // Set while the sequence is being built, so the info popup is told of the unlock even when
  // opened before the fill has played.
  isUnlocked = true;
  // Join starts the glow's throb together with the icon's. The glow is built hidden, and
  // ShowOnStart keeps it so until this moment.
  sequence.Append(Throb(iconCity))
      .Join(Throb(rectParticleGlowIconCity)
                .ShowOnStart(rectParticleGlowIconCity)
                .OnStart(SoundController::PlayProgressComplete));
}

void GachaCollectionUnlockProgressUI::ShowPopupInfo() const {
  GachaCollectionUnlockInfoPopupUIController::Instance()->Show(nextLevel, isUnlocked);
}

Element GachaCollectionUnlockProgress() {
  const Element city = Stack{
      Stack{Rays(330), Twinkles(Vec2(220), 36)}.Name("glow").CenteredAt(anchor::Center).Hidden(),
      Shape(palette::Paper, radius::Pill).Size(Vec2(150)),
      Picture(nullptr, Vec2(112)).Name("iconCity")};
  const Element content = Row{SymbolButton("buttonInfo", "info").Size(96, 104),
                              Column{LightLabel("Next collection", style::Caption.Sized(48)),
                                     ProgressBar("imageFillBar").Width(600)}
                                  .Gap(space::Tiny / 2),
                              city};
  return Stack{content.Name("rectContent").Fill().Hidden()}
      .Name("gachaCollectionUnlockProgressUI")
      .Size(GachaCollectionUnlockProgressSize)
      .Do([](Node& node) {
        // The lookups below go by the names given to the elements above, so a rename has to be
        // made in both places.
        auto& self = node.Add<GachaCollectionUnlockProgressUI>();
        Node& bar = PartOf(node, "imageFillBar");
        self.rectContent = PartOf(node, "rectContent");
        self.imageFillBar = bar.Get<Slider>();
        self.textProgress = PartOf(bar, "label").Get<Text>();
        self.iconCity = PartOf(node, "iconCity").Get<Image>();
        self.rectParticleGlowIconCity = PartOf(node, "glow");
        PartOf(node, "buttonInfo")
            .Get<Button>()
            .onClick.Connect(&self, &GachaCollectionUnlockProgressUI::ShowPopupInfo);
      });
}

}  // namespace peel
