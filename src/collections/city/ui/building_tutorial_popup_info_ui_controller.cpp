/*
 * Shows the popup that explains the city in three steps. AddTo builds two versions of the content,
 * one for each flow, each with its own button and show sequence, and Current picks the one in use.
 * Show plays that version's sequence and enables its button at the end; the button leads to Hide,
 * which shrinks the content and then switches the popup off.
 */
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/main/menu_snapshots.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

constexpr float ContentScale = 0.9f;
constexpr float HideSeconds = 0.25f;

/// The three steps and the button, each of which the show sequence grows in turn.
ui::Element Content(std::string name, std::string_view rewardIcon, std::string rewardWords,
                    BuildingTutorialPopupInfoUIController::Layout& layout,
                    std::vector<Ref<Node>>& steps) {
  using namespace ui;
  // Puts each column into the shared list, which is later handed to the show sequence; the arrows
  // and the button join it too, so a version has six parts to grow. The spacer is left out.
  const auto step = [&steps](std::string_view icon, std::string words) {
    return Column{Icon(icon, 200), LightLabel(std::move(words), style::Body)}
        .Gap(space::Tiny)
        .Into(steps);
  };
  const auto arrow = [&steps] {
    return Symbol("down", IconSize::Medium, palette::Gold).Into(steps);
  };
  // The name is compared here, while the column's parts are being made, and moved away only in the
  // Name call after them. Moving it earlier would spoil the comparison.
  return Column{step("coin", "Earn coins with every sticker"),
                arrow(),
                step("construction", "Spend them on buildings"),
                arrow(),
                step(rewardIcon, std::move(rewardWords)),
                Spacer(space::Small),
                PrimaryButton(name == "rectContent" ? "buttonContinue" : "buttonContinueLinearFtue",
                              "Continue")
                    .Into(layout.buttonContinue)
                    .Into(steps)}
      .Name(std::move(name))
      .Into(layout.rectContent);
}

}  // namespace

void BuildingTutorialPopupInfoUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  std::vector<Ref<Node>> steps, stepsLinear;
  view.popup = Popup(
      parent, "BuildingTutorialPopupInfo",
      {.title = "Build your city", .paper = false, .sortingOrder = PopupSortingOrder + 3},
      Stack{Content("rectContent", "wrapped-gift", "Finish a city for a gift", view.layout, steps),
            Content("rectContentLinearFtue", "flower-playing-cards",
                    "Finish buildings for card packs", view.layoutLinearFtue, stepsLinear)
                .Hidden()});
  Node& node = view.popup->GetNode();
  // The sequences can be added only after Popup has built the content, because that fills
  // rectContent and the two lists of steps.
  view.layout.sequence = view.layout.rectContent->Add<TutorialInfoShowSequence>(steps);
  view.layoutLinearFtue.sequence =
      view.layoutLinearFtue.rectContent->Add<TutorialInfoShowSequence>(stepsLinear);
  node.Add<BuildingTutorialPopupInfoUIController>(view);
}

// Show and Hide both ask here, so they work on the same version as long as the flow's flag keeps
// its value.
const BuildingTutorialPopupInfoUIController::Layout&
BuildingTutorialPopupInfoUIController::Current() const {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart() ? view.layoutLinearFtue : view.layout;
}

void BuildingTutorialPopupInfoUIController::OnWake() {
  // Both versions are prepared, since the choice between them is made only when the popup is
  // shown.
  for (const Layout* layout : {&view.layout, &view.layoutLinearFtue}) {
    // The button is disabled while the steps appear, and this keeps it from looking grey as it
    // grows in.
    layout->buttonContinue->GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
    layout->buttonContinue->onClick.Connect(this, &BuildingTutorialPopupInfoUIController::Hide);
    layout->buttonContinue->SetInteractable(false);
  }
}

void BuildingTutorialPopupInfoUIController::Show() {
  isShowing = true;
  const bool isLinear = MenuSnapshots::IsLinearFTUEEnabledOnStart();
  view.layout.rectContent->SetActive(!isLinear);
  view.layoutLinearFtue.rectContent->SetActive(isLinear);
  const Layout& layout = Current();
  view.popup->overlay->SetActive(true);
  view.popup->window->SetActive(true);
  view.popup->window->SetScale(1);
  // Hide shrinks the content, so its scale has to be restored before each showing.
  layout.rectContent->SetScale(ContentScale);
  // Continue works only after the last step has appeared, so the player cannot skip the
  // explanation with it.
  layout.sequence->PlaySequence().AppendCallback(
      [button = layout.buttonContinue] { button->SetInteractable(true); });
}

void BuildingTutorialPopupInfoUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  const Layout& layout = Current();
  // Stops further taps while the content shrinks, and leaves the button disabled for the next
  // showing, which enables it again at the end of its sequence.
  layout.buttonContinue->SetInteractable(false);
  // The window and overlay go only after the shrinking, or it would not be seen. The sequence is
  // killed last, once nothing of it is visible.
  TweenShortcuts::ScaleOut(layout.rectContent, HideSeconds).OnComplete([this] {
    view.popup->window->SetActive(false);
    view.popup->overlay->SetActive(false);
    Current().sequence->KillSequence();
  });
}

}  // namespace peel
