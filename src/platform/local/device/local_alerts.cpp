/*
 * Queues alerts and shows the front one, which stays in the queue until a button is chosen.
 */
#include "platform/local/device/local_alerts.h"

#include "engine/scene/world.h"
#include "platform/local/device/alert_view.h"

namespace peel {

LocalAlerts::~LocalAlerts() {
  if (view) view->DestroyNow();
}

void LocalAlerts::Present(Alert alert) {
  // Without a button it could never be closed.
  if (alert.actions.empty()) alert.actions.push_back({"Ok"});
  std::vector<std::string> labels;
  for (const AlertAction& action : alert.actions) labels.push_back(action.label);
  Record("show", {{"title", alert.title}, {"message", alert.message}, {"actions", labels}});

  waiting.push_back(std::move(alert));
  // With more than one waiting, an earlier alert is still on the screen.
  if (waiting.size() == 1) ShowCurrent();
}

void LocalAlerts::Choose(size_t actionIndex) {
  // Copied because pop_front destroys the alert. It is called last, so an alert that it presents
  // queues behind those already waiting.
  const Callback<> onChosen = waiting.at(0).actions.at(actionIndex).onChosen;
  waiting.pop_front();
  ShowCurrent();
  onChosen();
}

void LocalAlerts::ShowCurrent() {
  if (view) view->DestroyNow();
  if (waiting.empty()) return;
  view = ShowAlertView(World::Get().Survivors(), waiting.front(), {this, &LocalAlerts::Choose});
}

}  // namespace peel
