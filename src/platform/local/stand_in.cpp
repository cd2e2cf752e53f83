#include "platform/local/stand_in.h"

#include <algorithm>
#include <chrono>

#include "engine/base/dispatcher.h"
#include "engine/base/log.h"

namespace peel {

StandIn::StandIn(LocalContext& context, std::string name, Reach reach,
                 std::vector<std::string> ownModes)
    : context(context), name(std::move(name)), reach(reach), modes{"ok", "slow", "fail"} {
  modes.insert(modes.end(), ownModes.begin(), ownModes.end());
  context.standIns.emplace_back(this);
  // In the game, the writes of a frame start in the next one.
  EachFrame([this] { HandOver(); });
  if (reach == Reach::Network && context.network) {
    context.network->onModeChanged.Connect(this, [this] { onModeChanged.Raise(); });
  }
}

bool StandIn::HasMode(std::string_view candidate) const {
  return std::find(modes.begin(), modes.end(), candidate) != modes.end();
}

void StandIn::SetMode(std::string_view newMode) {
  if (std::exchange(mode, newMode) != newMode) onModeChanged.Raise();
}

void StandIn::After(double realSeconds, std::function<void()> work) {
  Dispatcher::Get().PostAfter(realSeconds, Callback<>(this, std::move(work)));
}

std::shared_future<std::string> StandIn::SaveAway(const StateFile& file, std::string text) {
  auto write = std::make_shared<std::packaged_task<std::string()>>(
      [file, text = std::move(text)] { return file.SaveQuietly(text); });
  std::shared_future<std::string> trouble = write->get_future().share();
  untilTheFrameEnds.emplace_back([write] { (*write)(); });
  Later([this, trouble] {
    if (const std::string message = TroubleOf(trouble); !message.empty()) LogError("{}", message);
  });
  return trouble;
}

// A long frame can bring the answer before the frame's end has handed the write over. Only then
// are the frame's writes handed over early: any other time they would run beside the game's own
// steps on the disk in this frame, which a kill at a given step must find where every run does.
std::string StandIn::TroubleOf(const std::shared_future<std::string>& write) {
  if (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) HandOver();
  return write.get();
}

void StandIn::HandOver() {
  for (std::function<void()>& job : untilTheFrameEnds) disk.Run(std::move(job));
  untilTheFrameEnds.clear();
}

void StandIn::EachFrame(std::function<void()> work) {
  Dispatcher::Get().onFrame.Connect(this, std::move(work));
}

bool StandIn::IsAffectedBy(std::string_view someMode) const {
  if (mode == someMode) return true;
  return reach == Reach::Network && context.network && context.network->Mode() == someMode;
}

}  // namespace peel
