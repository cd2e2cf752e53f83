#include "drive/commands.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

// Asks as a feature would. What the feature would pay is a line in the journal.
EventData RequestVideo(Driver& driver, Arguments& arguments) {
  const std::string placement = arguments.Word();
  const auto pay = [&driver, placement] {
    driver.Services().GetJournal().Write("driver", "video_paid", {{"placement", placement}});
    return std::nullopt;
  };
  AppController& app = *AppController::Instance();
  app.ShowRewardedAd(placement, {&app, pay});
  driver.RunFrames();
  return {};
}

}  // namespace

CommandTable AdCommands() { return {{"video", RequestVideo}}; }

}  // namespace peel
