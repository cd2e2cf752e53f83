/*
 * Holds the filtered text and shows it on the label. BeginEdit takes the focus and remembers the
 * text; Update then reads the keys in each frame until Enter, Escape, a touch elsewhere or the
 * loss of interactability leads to EndEdit. Both adjust the shared `focusedCount`, and their early
 * returns keep a repeated call from counting twice.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

constexpr double BlinkSeconds = 1;

bool IsPrintable(char32_t c) {
  return c >= 0x20 && (c < 0x7F || c > 0x9F) && c != ReplacementCharacter;
}

std::string Printable(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::string_view before = text;
    // TakeCodePoint shortens `text` from the front, so the difference in size is the length of the
    // character: from 5 bytes to 3, the first 2 are kept.
    if (IsPrintable(TakeCodePoint(text))) kept += before.substr(0, before.size() - text.size());
  }
  return kept;
}

}  // namespace

TextField::TextField(Ref<Text> label, Ref<Text> placeholder, Ref<Node> caret)
    : label(label), placeholder(placeholder), caret(caret) {}

void TextField::SetText(std::string_view newText) {
  const std::string before = text;
  SetTextWithoutNotify(newText);
  // Listeners get a copy, so one that sets the text again does not change the string the others
  // are reading.
  if (text != before) onValueChanged.Raise(std::string(text));
}

void TextField::SetTextWithoutNotify(std::string_view newText) {
  text = Printable(newText);
  // The limit counts code points but the cut is in bytes: three characters, one of them two bytes
  // long, keep 4 bytes.
  if (characterLimit > 0)
    text.resize(FirstCodePoints(text, static_cast<size_t>(characterLimit)).size());
  Show();
}

void TextField::SetCharacterLimit(int limit) {
  characterLimit = limit;
  SetText(text);
}

void TextField::BeginEdit() {
  if (isFocused || !IsInteractable()) return;
  isFocused = true;
  ++focusedCount;
  textBeforeEdit = text;
  Show();
  onStateChanged.Raise();
}

void TextField::EndEdit() {
  // The flag falls before any signal is raised, so a listener that ends the edit again does
  // nothing.
  if (!std::exchange(isFocused, false)) return;
  --focusedCount;
  Show();
  onStateChanged.Raise();
  onEndEdit.Raise(std::string(text));
}

void TextField::OnWake() {
  isFocused = false;
  label->SetRichText(false);
  label->SetWrap(false);
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void TextField::Update() {
  if (!isFocused) return;
  const Input& input = Input::Get();
  const bool isTouchElsewhere =
      input.PointerPressed() && TouchTakerAt(input.PointerPosition()) != &GetNode();
  if (isTouchElsewhere || !IsInteractable()) return EndEdit();
  ReadKeys();
  PlaceCaret();
}

void TextField::ReadKeys() {
  const Input& input = Input::Get();
  if (!input.TypedText().empty()) SetText(text + input.TypedText());
  if (input.KeyPressed(Key::Backspace) && !text.empty()) {
    SetText(FirstCodePoints(text, CountCodePoints(text) - 1));
  }
  // Restored before EndEdit, so that `onEndEdit` reports the old text.
  if (input.KeyPressed(Key::Escape)) SetText(textBeforeEdit);
  if (input.KeyPressed(Key::Escape) || input.KeyPressed(Key::Enter)) EndEdit();
}

void TextField::Show() {
  // Every change restarts the blink, which keeps the caret visible while the player types.
  blinkStart = Clock::Get().RealTime();
  if (label) label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
  if (caret) caret->SetActive(isFocused);
}

void TextField::PlaceCaret() {
  if (!caret || !label) return;
  const Node& box = label->GetNode();
  caret->SetWorldPosition(box.ToWorld({label->EndOfText().x, box.LocalRect().Center().y}));
  const double phase = std::fmod(Clock::Get().RealTime() - blinkStart, BlinkSeconds);
  // Shown for the first half of each period and hidden for the second.
  if (Graphic* bar = caret->Find<Graphic>()) bar->SetEnabled(phase < BlinkSeconds / 2);
}

}  // namespace peel
