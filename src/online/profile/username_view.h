#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class TextField;

/// A text field that edits the user name of the player's server account. The game's own editor
/// changes the display name instead; this one is for boards that show user names.
class UsernameView : public Component {
 public:
  explicit UsernameView(Ref<TextField> field) : field(std::move(field)) {}

  /// Raised once the server has taken a new name.
  Signal<const std::string&> onNameChanged;

 private:
  void OnWake() override;
  void OnEnable() override { ShowAccountName(); }
  void ShowAccountName();
  void Submit(const std::string& typed);

  Ref<TextField> field;
};

}  // namespace peel
