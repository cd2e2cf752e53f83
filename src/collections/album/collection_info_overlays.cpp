/*
 * Builds the album's three explanation popups and runs how they open and close. Each AddTo
 * describes the steps, has Build make the window around them, and then adds a reveal sequence and
 * a controller to the popup's node. A controller hands its sequence to InfoOverlay::Show, which
 * plays it and brings in the continue button afterwards. That button calls Hide, which ends the
 * sequence once the window has shrunk away.
 */
#include "collections/album/collection_info_overlays.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/tween/tweens.h"
#include "shell/application/feature_flags.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {

using namespace ui;

namespace {

// Kept above PopupSortingOrder, so that an explanation is drawn over a popup which uses that
// order.
constexpr int SortingOrder = PopupSortingOrder + 40;
constexpr float OverlayOpacity = 0.995f;
constexpr float FadeInSeconds = 0.15f;
constexpr float ButtonDelay = 0.5f;

struct Step {
  std::string_view icon;
  std::string words;
};

/// The steps one under another, each listed for the reveal.
Element Steps(const std::vector<Step>& steps, std::vector<Ref<Node>>& revealed) {
  // The elements only describe the rows. `revealed` is filled when they are built, in the order of
  // `steps`, so the vector has to outlive the build and is read only after it.
  Elements parts;
  for (const Step& step : steps) {
    parts.push_back(Row{Icon(step.icon, 200),
                        LightLabel(step.words, style::Heading).Name("textStep").Width(700)}
                        .Name("step")
                        .Gap(space::Medium)
                        .Into(revealed));
  }
  return Column(std::move(parts)).Gap(space::Medium);
}

/// Builds the overlay; `content` goes above the continue button.
InfoOverlay Build(Node& parent, std::string name, std::string title, const Element& content) {
  // The Popup call below builds the content and fills the button and shine fields through Into;
  // the view is complete only once that call has returned.
  InfoOverlay::View view;
  view.popup = Popup(parent, std::move(name),
                     {.title = std::move(title), .paper = false, .sortingOrder = SortingOrder},
                     Column{content, Spacer(space::Small),
                            PrimaryButton("buttonContinue", "Continue")
                                .Add<ImageShineEffect>()
                                .Into(view.buttonContinue)
                                .Into(view.imageShineEffect)});
  return InfoOverlay(view);
}

}  // namespace

// Resets the button, brings in the overlay and window, then plays the reveal with the button's
// entrance appended to its end. The button goes from hidden and disabled to full size and enabled.
bool InfoOverlay::Show(TutorialInfoShowSequence& reveal) {
  // A second call while the overlay is open would hide the button again and restart the reveal.
  if (isShowing) return false;
  isShowing = true;
  Button& button = *view.buttonContinue;
  button.SetInteractable(false);
  // A scale tween still running from an earlier opening would overwrite the zero set next.
  KillTweens(button);
  button.GetNode().SetScale(0);
  // Hide ends by deactivating the overlay, so it has to be active again before it can fade in.
  view.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.popup->overlay, OverlayOpacity, FadeInSeconds);
  TweenShortcuts::ScaleIn(view.popup->window, PopInSeconds);
  // The callback runs after Show has returned, so it holds its own Ref to the button.
  reveal.PlaySequence().AppendCallback([button = Ref(button)] {
    KillTweens(button);
    // If the last step is done at 4 seconds, the button starts to grow at 4.5 and takes presses
    // PopInSeconds later. OutBack carries it past full size and back, and it is enabled only when
    // that has ended.
    TweenScale(button, 1, PopInSeconds)
        .Ease(Ease::OutBack, TweenShortcuts::Overshoot)
        .Delay(ButtonDelay)
        .Unscaled()
        .OnComplete([button] { button->SetInteractable(true); });
  });
  view.imageShineEffect->Play();
  return true;
}

// Marks the overlay closed at once and lets the tweens finish the work, so IsShowing() is already
// false while the window still shrinks. A second call in that time returns false and drops its
// `onHidden`.
bool InfoOverlay::Hide(std::function<void()> onHidden) {
  if (!isShowing) return false;
  isShowing = false;
  // Stops further presses on the button while the window shrinks.
  view.buttonContinue->SetInteractable(false);
  TweenShortcuts::FadeOutDeactivate(view.popup->overlay, PopInSeconds);
  // The shine stops and `onHidden` runs only when this tween completes. The lambda holds copies of
  // both, so it needs nothing from the InfoOverlay itself.
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopInSeconds)
      .OnComplete([shine = view.imageShineEffect, onHidden = std::move(onHidden)] {
        shine->Stop();
        if (onHidden) onHidden();
      });
  return true;
}

// ---- How the collections work

void GachaCollectionTutorialPopupInfoUIController::AddTo(Node& parent) {
  std::vector<Ref<Node>> revealed;
  const Element steps = Steps({{"package", "Open card packs to find cards"},
                               {"flower-playing-cards", "Collect all nine cards of a city"},
                               {"hot-dog", "Assemble them into the city's souvenir"},
                               {"sparkles", "Equip a souvenir to use its skill in every level"}},
                              revealed);
  InfoOverlay overlay = Build(parent, "CollectionTutorialInfoPopup", "Card Collections", steps);
  // Taken before `overlay` is moved into the controller below. `revealed` is filled by now too,
  // which the sequence needs.
  Node& node = overlay.Parts().popup->GetNode();
  node.Add<GachaCollectionTutorialPopupInfoUIController>(
      std::move(overlay), node.Add<TutorialInfoShowSequence>(revealed));
}

void GachaCollectionTutorialPopupInfoUIController::OnWake() {
  overlay.Parts().buttonContinue->onClick.Connect(
      this, &GachaCollectionTutorialPopupInfoUIController::Hide);
}

void GachaCollectionTutorialPopupInfoUIController::Show() { overlay.Show(*sequence); }

void GachaCollectionTutorialPopupInfoUIController::Hide() {
  // The sequence is ended after the window has gone, not when the button is pressed, so the steps
  // are left alone while they can still be seen. The lambda copies the Ref instead of holding the
  // controller.
  overlay.Hide([sequence = sequence] { sequence->KillSequence(); });
}

// ---- Why a set is locked

void GachaCollectionCityLockedPopupInfoUIController::AddTo(Node& parent) {
  // Each variant lists its own steps, because each gets a sequence of its own and only the visible
  // one is to be played.
  std::vector<Ref<Node>> cityParts, levelParts;
  Variants variants;
  // Only one of the two shows at a time.
  const Element content = Column{
      Steps({{"cityscape", "Each city opens a new collection of cards"},
             {"construction", "Finish building the city before it to open this one"}},
            cityParts)
          .Name("rectCityEnabled")
          .Into(variants.rectCityEnabled),
      Steps({{"open-book", "More collections open as you play"},
             {"trophy", "Complete more levels to open this one"}},
            levelParts)
          .Name("rectCityDisabled")
          .Into(variants.rectCityDisabled),
  };
  InfoOverlay overlay = Build(parent, "CollectionCityLockedInfoPopup", "Locked", content);
  Node& node = overlay.Parts().popup->GetNode();
  variants.sequenceCityEnabled = node.Add<TutorialInfoShowSequence>(cityParts);
  variants.sequenceCityDisabled = node.Add<TutorialInfoShowSequence>(levelParts);
  node.Add<GachaCollectionCityLockedPopupInfoUIController>(std::move(overlay), std::move(variants));
}

void GachaCollectionCityLockedPopupInfoUIController::OnWake() {
  overlay.Parts().buttonContinue->onClick.Connect(
      this, &GachaCollectionCityLockedPopupInfoUIController::Hide);
}

void GachaCollectionCityLockedPopupInfoUIController::Show() {
  // InfoOverlay::Show refuses a second opening too, but only after the variants below would have
  // been switched under the open window.
  if (overlay.IsShowing()) return;
  // The flag is read at each opening. With it set, the text about completing levels shows, which
  // is the part named rectCityDisabled; otherwise the text about building the city before does.
  const bool followsLevels = FeatureFlags::IsUseLinerLevelProgressionGacha();
  variants.rectCityEnabled->SetActive(!followsLevels);
  variants.rectCityDisabled->SetActive(followsLevels);
  // The sequence has to match the part made active above: the other one would reveal steps inside
  // an inactive part.
  overlay.Show(followsLevels ? *variants.sequenceCityDisabled : *variants.sequenceCityEnabled);
}

void GachaCollectionCityLockedPopupInfoUIController::Hide() {
  // Ends both sequences, as Hide keeps no record of which variant was opened.
  overlay.Hide([variants = variants] {
    variants.sequenceCityEnabled->KillSequence();
    variants.sequenceCityDisabled->KillSequence();
  });
}

// ---- How a souvenir is raised

void UpgradeSouvenirInfoOverlayUIController::AddTo(Node& parent) {
  std::vector<Ref<Node>> revealed;
  const Element steps = Steps({{"flower-playing-cards", "Every extra full set is an upgrade point"},
                               {"coin", "Spend money and points to raise a souvenir"},
                               {"sparkles", "Each level makes its skill stronger"}},
                              revealed);
  InfoOverlay overlay = Build(parent, "UpgradeSouvenirInfoOverlay", "Souvenir Upgrade", steps);
  // As in the tutorial popup, the node is taken before the overlay is moved, and the sequence is
  // made from steps that have been built.
  Node& node = overlay.Parts().popup->GetNode();
  node.Add<UpgradeSouvenirInfoOverlayUIController>(std::move(overlay),
                                                   node.Add<TutorialInfoShowSequence>(revealed));
}

void UpgradeSouvenirInfoOverlayUIController::OnWake() {
  overlay.Parts().buttonContinue->onClick.Connect(this,
                                                  &UpgradeSouvenirInfoOverlayUIController::Hide);
}

void UpgradeSouvenirInfoOverlayUIController::Show() { overlay.Show(*sequence); }

// Bound to the continue button and public as well; when the overlay is not open, InfoOverlay::Hide
// returns early and the sequence is left as it is.
void UpgradeSouvenirInfoOverlayUIController::Hide() {
  overlay.Hide([sequence = sequence] { sequence->KillSequence(); });
}

}  // namespace peel
