/*
 * Draws one day of the calendar and maps each state to colours, visibility and whether it can be
 * tapped. DateCell builds the nodes and adds the component, which starts in None, so the caller
 * sets the number and the first state. SwitchState is the one way to change state and remembers
 * the state before, which lets a selection be undone by one step. A tap only raises OnClick with
 * the cell; the listener decides what it means.
 */
#include "events/daily/button_date_ui.h"

#include "core/kit/kit.h"

namespace peel {
namespace {

using namespace ui;

// The cell is 14 wider and 20 taller than its face, so the tap area reaches past the visible
// square.
constexpr Vec2 CellSize{150, 148};
constexpr Vec2 FaceSize{136, 128};

constexpr Color ColorTextIdle = palette::Ink;
constexpr Color ColorTextActive = palette::White;
constexpr Color ColorTextNonActive = palette::SoftInk;
constexpr Color ColorBgIdle = palette::White;
constexpr Color ColorBgActive = palette::Orange;
constexpr Color ColorBgComplete = palette::Green;

}  // namespace

void ButtonDateUI::OnWake() {
  view.button->onClick.Connect(this, [this] { OnClick.Raise(Ref<ButtonDateUI>(*this)); });
}

void ButtonDateUI::SetDayNumber(int day) { view.textDayNumber->SetText(std::to_string(day)); }

void ButtonDateUI::SwitchState(State state) {
  // Repeating a state must not touch lastState, or the way back would be lost. A completed day
  // that is tapped twice goes from Complete to Active once and still returns to Complete. None is
  // refused, so stepping back from the first state does nothing.
  if (state == currentState || state == State::None) return;
  lastState = currentState;
  currentState = state;
  switch (state) {
    case State::Idle:
      SetVisible(true);
      SetButtonVisual(ColorTextIdle, ColorBgIdle, true);
      break;
    // The check mark is not touched, so a completed day keeps it while it is selected.
    case State::Active:
      SetVisible(true);
      SetButtonVisual(ColorTextActive, ColorBgActive, true);
      break;
    case State::Complete:
      SetVisible(true);
      SetButtonVisual(ColorTextActive, ColorBgComplete, true);
      view.goIconCheckMark->SetActive(true);
      break;
    case State::NonActive:
      SetVisible(true);
      SetButtonVisual(ColorTextNonActive, ColorBgIdle, false);
      // Has to follow SetVisible(true), which has just made the button tappable. SetButtonVisual
      // likewise hides the background again and leaves only the soft number.
      view.button->SetInteractable(false);
      view.goIconCheckMark->SetActive(false);
      break;
    case State::Disable:
      // Hides the face but leaves the cell's own node active, so it still takes its place in the
      // grid.
      SetVisible(false);
      view.goIconCheckMark->SetActive(false);
      break;
    case State::None:
      break;
  }
}

void ButtonDateUI::SetVisible(bool visible) const {
  view.button->SetInteractable(visible);
  view.imageBg->GetNode().SetActive(visible);
  view.textDayNumber->GetNode().SetActive(visible);
}

void ButtonDateUI::SetButtonVisual(Color text, Color background, bool showBackground) const {
  view.textDayNumber->SetColor(text);
  view.imageBg->SetColor(background);
  view.imageBg->GetNode().SetActive(showBackground);
}

ui::Element DateCell(std::string name) {
  using namespace ui;
  const Element face = Stack{
      Shape(ColorBgIdle).Size(FaceSize).Name("imageBg"),
      Label("", style::Body).Name("textDayNumber").Size(FaceSize),
      Symbol("check", IconSize::Small * 0.6f, palette::White)
          .Name("goIconCheckMark")
          .At(anchor::TopRight, {-space::Tiny, -space::Tiny})
          .Hidden(),
  };
  return Tappable(std::move(name), face.Size(CellSize)).Size(CellSize).Do([](Node& node) {
    ButtonDateUI::View view{
        .button = node.Get<Button>(),
        .imageBg = PartOf(node, "imageBg").Get<Image>(),
        .textDayNumber = PartOf(node, "textDayNumber").Get<Text>(),
        .goIconCheckMark = PartOf(node, "goIconCheckMark"),
    };
    node.Add<ButtonDateUI>(view);
  });
}

}  // namespace peel
