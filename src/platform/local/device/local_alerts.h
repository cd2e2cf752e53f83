#pragma once

#include <cstddef>
#include <deque>

#include "engine/base/ref.h"
#include "platform/alerts.h"
#include "platform/local/stand_in.h"

namespace peel {

class Node;

/// Draws alerts in the game's window, above everything, one at a time.
class LocalAlerts : public Alerts, public StandIn {
 public:
  explicit LocalAlerts(LocalContext& context) : StandIn(context, "alerts", Reach::Device) {}
  ~LocalAlerts() override;

  void Present(Alert alert) override;

  /// The alert on the screen, or null.
  const Alert* Current() const { return waiting.empty() ? nullptr : &waiting.front(); }

  /// Closes the alert on the screen with one of its buttons.
  void Choose(size_t actionIndex);

 private:
  void ShowCurrent();

  std::deque<Alert> waiting;
  Ref<Node> view;
};

}  // namespace peel
