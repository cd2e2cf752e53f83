/*
 * Gives developers three controls over live-ops state: add a day, set the key balance and set the
 * player's level. Each component connects its handlers in OnStart and acts through the manager or
 * the profile. LiveOpsDevWidgets lays out the controls and attaches each component to the node
 * that holds its parts.
 */
#include "store/collection_event/live_ops_dev_widgets.h"

#include <charconv>

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"

namespace peel {

using namespace ui;

namespace {

constexpr float LevelFieldWidth = 400;
constexpr float LevelButtonWidth = 440;

}  // namespace

void AddDayOfferButton::OnStart() { button->onClick.Connect(this, &AddDayOfferButton::OnClick); }

void AddDayOfferButton::OnClick() {
  // Without a manager the press does nothing.
  if (const auto manager = BalancyManager::Instance()) manager->AddCheatDays();
}

void SetKeySlider::OnStart() {
  view.slider->onValueChanged.Connect(this, &SetKeySlider::OnValueChanged);
  view.button->onClick.Connect(this, &SetKeySlider::OnButtonClicked);
}

void SetKeySlider::OnValueChanged(float value) {
  // The slider's 0 to 1 is scaled to MostKeys and cut down to a whole number: 0.5 gives 300, and
  // 0.999 gives 599. Only a full slider gives 600.
  amount = static_cast<int>(std::clamp(value, 0.0f, 1.0f) * MostKeys);
  view.text->SetText(fmt::format("KEYS AMOUNT: {0}", amount));
}

// Dragging only changes the amount and its label; the balance is written here. If the slider has
// not been moved, the amount is 0.
void SetKeySlider::OnButtonClicked() { BalancyProfile::SetCollectionEventBalance(amount); }

void SetLevelButton::OnStart() { button->onClick.Connect(this, &SetLevelButton::OnClick); }

void SetLevelButton::OnClick() {
  const std::string& text = levelInputField->GetText();
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be a number that fits an int. Empty text and "12a" leave the level alone,
  // the latter because parsing stops before the end. A minus sign is accepted, so "-5" is passed
  // on.
  if (error == std::errc() && end == text.data() + text.size()) BalancyProfile::SetLevel(level);
}

Element LiveOpsDevWidgets() {
  return Column{PrimaryButton("buttonAddDay", "Add a day").Do([](Node& node) {
                  node.Add<AddDayOfferButton>(node.Get<Button>());
                }),
                Column{Line("KEYS AMOUNT: 0", style::Body).Name("textKeys"),
                       SliderBar("sliderKeys"), PrimaryButton("buttonSetKeys", "Set keys")}
                    .Gap(space::Tiny)
                    .Do([](Node& node) {
                      // The parts are looked up by name, so these strings must match the names
                      // given in the column above.
                      node.Add<SetKeySlider>(
                          SetKeySlider::View{.slider = PartOf(node, "sliderKeys").Get<Slider>(),
                                             .button = PartOf(node, "buttonSetKeys").Get<Button>(),
                                             .text = PartOf(node, "textKeys").Get<Text>()});
                    }),
                Row{InputField("inputLevel", "Level").Width(LevelFieldWidth),
                    PrimaryButton("buttonSetLevel", "Set level").Width(LevelButtonWidth)}
                    .Gap(space::Tiny)
                    .Do([](Node& node) {
                      // The field and the button are found under this row by the names they were
                      // built with.
                      node.Add<SetLevelButton>(PartOf(node, "inputLevel").Get<TextField>(),
                                               PartOf(node, "buttonSetLevel").Get<Button>());
                    })}
      .Gap(space::Small)
      .Name("liveOpsDevWidgets");
}

}  // namespace peel
