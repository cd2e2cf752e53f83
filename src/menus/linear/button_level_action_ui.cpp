/*
 * Builds the action and preview buttons of the linear list and switches their words, colour and
 * visibility. LevelActionButtons creates the nodes and the component finds them again by name, so
 * a name changed in one place must be changed in the other. SetVisual picks the look from a card,
 * while presses are only passed on as signals for the owner to act on.
 */
#include "menus/linear/button_level_action_ui.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "menus/books/book_ui.h"

namespace peel {

using namespace ui;

// Looks its parts up at once, so the component can be added only when the row's children exist.
ButtonLevelActionUI::ButtonLevelActionUI(Node& buttons)
    : buttonAction(PartOf(buttons, "buttonAction").Get<Button>()),
      buttonPreview(PartOf(buttons, "buttonPreview").Get<Button>()),
      goPlay(PartOf(buttons, "goPlay")),
      goPlayHard(PartOf(buttons, "goPlayHard")),
      goReplay(PartOf(buttons, "goReplay")) {}

void ButtonLevelActionUI::OnWake() {
  // Each switches the other off, so that one level is never both reset and previewed.
  buttonAction->onClick.Connect(this, [this] {
    // Switched off before the signal is raised, so that it already holds while the handlers run.
    buttonPreview->SetInteractable(false);
    onClick.Raise();
  });
  buttonPreview->onClick.Connect(this, [this] {
    buttonAction->SetInteractable(false);
    onButtonClickPreview.Raise();
  });
}

bool ButtonLevelActionUI::Interactable() const { return buttonAction->Interactable(); }

void ButtonLevelActionUI::SetInteractable(bool interactable) {
  buttonAction->SetInteractable(interactable);
}

// Completion is tested first, so a finished book of any mode offers a replay. Of the unfinished
// ones, every mode but Normal takes the hard look.
void ButtonLevelActionUI::SetVisual(const BookUI& card) {
  if (card.IsComplete()) return SetVisualToReplayLevel();
  card.GetLevelMode() == LevelMode::Normal ? SetVisualToPlayNormalLevel()
                                           : SetVisualToPlayHardLevel();
}

void ButtonLevelActionUI::SetVisualToReplayLevel() {
  Show(goReplay, tone::Orange);
  // Undoes the switching off by an earlier press of the action button. The action button itself
  // comes back only through SetInteractable(true).
  buttonPreview->SetInteractable(true);
}

// `words` must be one of the three nodes, since all that differ from it are hidden. The preview
// button is tied to the replay words, so no unfinished book can offer it.
void ButtonLevelActionUI::Show(Ref<Node> words, const Tone& tone) {
  for (const Ref<Node>& each : {goPlay, goPlayHard, goReplay}) each->SetActive(each == words);
  buttonPreview->SetActive(words == goReplay);
  buttonAction->GetNode().Get<Chunk>().SetTone(tone);
}

void ButtonLevelActionUI::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }

void ButtonLevelActionUI::ResetSortingOrder() { Canvas::Lower(GetNode()); }

Element LevelActionButtons() {
  constexpr Vec2 PreviewSize{440, ButtonSize::Large.y};
  constexpr ShineOptions Shine{.playOnAwake = true, .interval = 2};
  const Element words = Stack{
      Line("Play", style::Title.On(tone::Green)).Name("goPlay").Fill(),
      Column{Line("Play", style::Title.On(tone::Red)).Height(96),
             Line("Challenge", style::Caption.On(tone::Red)).Height(50)}
          .Name("goPlayHard")
          .Gap(0)
          .Fill()
          .Hidden(),
      Line("Replay", style::Title.On(tone::Orange)).Name("goReplay").Fill().Hidden(),
  };
  // These buttons are switched off by each other's presses; without this they would turn grey at
  // that moment.
  const auto keepColours = [](ButtonLook& look) { look.SetGreysOut(false); };
  return Row{
      ButtonWith("buttonAction", tone::Green, ButtonSize::Large, words.Fill())
          .Add<ImageShineEffect>(Shine)
          .Edit<ButtonLook>(keepColours),
      ColorButton("buttonPreview", "Preview", tone::Sky)
          .Size(PreviewSize)
          .Edit<ButtonLook>(keepColours)
          .Hidden(),
  }
      .Name("buttonLevelActionUI")
      .Do([](Node& node) { node.Add<ButtonLevelActionUI>(node); });
}

}  // namespace peel
