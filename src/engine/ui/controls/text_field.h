#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"

namespace peel {

class Text;

/// One line of text that the player types. A tap starts the editing; Enter or a touch elsewhere
/// ends it, and Escape ends it with the text as it was before.
class TextField : public Control, public ClickHandler {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  /// `placeholder` shows while there is no text. `caret` blinks after the text during editing.
  explicit TextField(Ref<Text> label, Ref<Text> placeholder = nullptr, Ref<Node> caret = nullptr);

  const std::string& GetText() const { return text; }
  /// Control characters, malformed bytes and whatever exceeds the limit are left out.
  void SetText(std::string_view newText);
  void SetTextWithoutNotify(std::string_view newText);

  /// In characters; 0 is no limit.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit);

  bool IsFocused() const { return isFocused; }
  /// Whether any field is being typed in, so that keys are characters and not commands.
  static bool IsAnyFocused() { return focusedCount > 0; }
  void BeginEdit();
  void EndEdit();

  void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void Update() override;
  void ReadKeys();
  void Show();
  void PlaceCaret();

  Ref<Text> label;
  Ref<Text> placeholder;
  Ref<Node> caret;
  std::string text;
  std::string textBeforeEdit;
  int characterLimit = 0;
  bool isFocused = false;
  static inline int focusedCount = 0;
  double blinkStart = 0;
};

}  // namespace peel
