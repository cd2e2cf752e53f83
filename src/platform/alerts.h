#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

/// A button of an alert. Every button closes it.
struct AlertAction {
  std::string label;
  Callback<> onChosen;
};

struct Alert {
  std::string title;
  std::string message;
  std::vector<AlertAction> actions;
};

/// The system's message boxes, which lie above everything and take all input.
class Alerts : public Ambient<Alerts> {
 public:
  virtual ~Alerts() = default;

  /// Shows an alert, after those that are still waiting for the player.
  virtual void Present(Alert alert) = 0;

  /// Shows an alert with the one button "Ok".
  void Show(std::string title, std::string message, Callback<> onOk = {}) {
    Present({std::move(title), std::move(message), {{"Ok", std::move(onOk)}}});
  }
};

}  // namespace peel
