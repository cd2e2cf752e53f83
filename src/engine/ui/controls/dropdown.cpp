/*
 * Builds the open list afresh each time: Open copies the template once per option, adds a blocker
 * and lifts both the list and the blocker to high sorting orders. Close hides the list, undoes its
 * shift and destroys what Open made. Choosing an item closes the list before it sets the value, so
 * listeners of `onValueChanged` find it closed already.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

constexpr int ListSortingOrder = 30000;
/// Enough to cover any screen from wherever the dropdown stands.
constexpr Vec2 BlockerSize{40000, 40000};

}  // namespace

Dropdown::Dropdown(Ref<Text> caption, Ref<Node> list, Ref<Button> itemTemplate)
    : caption(caption), list(list), itemTemplate(itemTemplate) {}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  // The items of an open list hold indexes into the old options.
  Close();
  options = std::move(newOptions);
  // Clamps the index anew without raising the signal: with a value of 4 and three new options it
  // becomes 2.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
  caption->SetText(options.empty() ? std::string() : options[static_cast<size_t>(value)]);
}

void Dropdown::Open() {
  if (IsOpen() || options.empty() || !IsInteractable()) return;
  for (int index = 0; index < std::ssize(options); ++index) AddItem(index);
  AddBlocker();
  Canvas::Lift(*list, ListSortingOrder);
  list->SetActive(true);
  // The list needs its final size before it can be measured against the safe area.
  Layouts::RebuildNow(*list);
  KeepListOnScreen();
}

void Dropdown::Close() {
  if (list) {
    list->SetActive(false);
    // Taking the shift and zeroing it in one step lets Close run repeatedly without moving the
    // list again.
    list->SetLocalPosition(list->LocalPosition() - std::exchange(listShift, Vec2(0)));
  }
  for (const Ref<Node>& node : std::exchange(temporaries, {})) {
    if (!node) continue;
    node->SetActive(false);
    node->Destroy();
  }
}

// A tap on the list's own frame rises to here as well.
void Dropdown::OnPointerClick(const PointerEvent&) { IsOpen() ? Close() : Open(); }

void Dropdown::OnWake() {
  itemTemplate->SetActive(false);
  Close();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::AddItem(int index) {
  const Node& model = itemTemplate->GetNode();
  Node& item = *temporaries.emplace_back(model.Copy(*model.Parent()));
  item.SetName("option" + std::to_string(index));
  if (Text* text = item.FindInChildren<Text>()) text->SetText(options[static_cast<size_t>(index)]);
  item.Get<Button>().onClick.Connect(this, [this, index] {
    Close();
    SetValue(index);
  });
  item.SetActive(true);
}

// It has no handler of its own, so a tap anywhere else comes to the dropdown and closes it.
void Dropdown::AddBlocker() {
  Node& blocker =
      *temporaries.emplace_back(GetNode().AddChild("blocker", {.sizeDelta = BlockerSize}));
  blocker.Add<LayoutElement>().SetIgnoreLayout(true);
  blocker.Add<Touchable>();
  // One below the list, so that the items are hit before the blocker.
  Canvas::Lift(blocker, ListSortingOrder - 1);
}

void Dropdown::KeepListOnScreen() {
  const Rect rect = ScreenRectOf(*list);
  const Rect safe = Screen::Get().SafeArea();
  // With a safe width from 0 to 1000, a list from 900 to 1100 moves by min(max(-900, 0), -100) =
  // -100. If it is too big to fit, its right and top edges are the ones kept inside.
  const Vec2 move = Min(Max(safe.min - rect.min, Vec2(0)), safe.max - rect.max);
  // The move is a distance and not a point, so the converted zero is subtracted to cancel the
  // offset of the parent's origin.
  listShift = ScreenToLocal(*list->Parent(), move) - ScreenToLocal(*list->Parent(), Vec2(0));
  list->SetLocalPosition(list->LocalPosition() + listShift);
}

}  // namespace peel
