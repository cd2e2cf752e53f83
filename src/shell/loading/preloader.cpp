#include "shell/loading/preloader.h"

#include "core/player/user_data.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "events/advent/advent_controller.h"
#include "online/server_manager.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_status.h"
#include "shell/tib_controller.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr float BarSeconds = 3;
/// The bar's time counts towards it.
constexpr double TimeoutSeconds = 16;

struct CloudAnswer {
  bool hasArrived = false;
  std::optional<std::string> copy;
};

/// Only a first run asks, and never after the player deleted the account.
std::shared_ptr<const CloudAnswer> AskForCloudCopy() {
  const auto answer = std::make_shared<CloudAnswer>();
  answer->hasArrived = AppController::SessionCount() > 1 || AppController::IsDeleteAccount();
  if (answer->hasArrived) return answer;
  ServerManager::Instance()->LoadCloudWithoutMNPopupAndApply(
      Callback<bool, std::string>::Unowned([answer](bool succeeded, std::string data) {
        answer->hasArrived = true;
        if (succeeded) answer->copy = std::move(data);
      }));
  return answer;
}

}  // namespace

Task<bool> Preload(LoadingStatus* status, AnimationCurve progressCurve,
                   std::function<bool()> areServicesReady) {
  const double deadline = Clock::Get().RealTime() + TimeoutSeconds;
  co_await status->FillAlong(std::move(progressCurve), BarSeconds);
  const std::shared_ptr<const CloudAnswer> cloud = AskForCloudCopy();
  co_await WaitUntil([&] { return areServicesReady() || Clock::Get().RealTime() >= deadline; });
  co_await WaitUntil([&] { return cloud->hasArrived; });
  const bool isRestored = cloud->copy && ServerManager::Instance()->ApplyLoadCloud(*cloud->copy);
  // On disk before anything can count this run as the copy's: a kill now must not leave an earlier
  // save of the new player's, which the next launch would take for a later run that never restores.
  if (isRestored) TibController::Instance()->SaveProgress();
  // What the store delivered meanwhile goes on top of the copy.
  IAPManager::Instance()->ReleaseDeliveries();
  co_return isRestored;
}

bool IsAdventLevelDue() {
  return !UserData::HasAdventLevelOpened() && AdventController::Instance()->IsEventOngoing();
}

}  // namespace peel
