#include "platform/local/local_services.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/local/ads/local_ad_mediation.h"
#include "platform/local/ads/local_audio_ads.h"
#include "platform/local/ads/local_header_bidding.h"
#include "platform/local/curl_http_client.h"
#include "platform/local/device/local_alerts.h"
#include "platform/local/device/local_device.h"
#include "platform/local/device/local_gallery.h"
#include "platform/local/device/local_network.h"
#include "platform/local/device/local_word_filter.h"
#include "platform/local/live_ops/local_live_ops.h"
#include "platform/local/local_bundles.h"
#include "platform/local/local_saved_games.h"
#include "platform/local/reporting/journal_services.h"
#include "platform/local/reporting/local_publisher.h"
#include "platform/local/server/local_game_server.h"
#include "platform/local/store/local_store.h"

namespace peel {

// Each stand-in may use those above it.
struct LocalServices::StandIns {
  // Members are built from top to bottom and destroyed from bottom to top, so moving one changes
  // what exists while it starts and ends. The game server, for one, asks for the device info in
  // its constructor.
  LocalContext& context;

  LocalNetwork network{context};
  LocalDeviceInfo deviceInfo{context};
  LocalSettings settings{context};
  LocalAlerts alerts{context};
  LocalGallery gallery{context};
  LocalShare share{context};
  LocalClipboard clipboard{context};
  LocalBrowser browser{context};
  LocalHaptics haptics{context};
  LocalNotifications notifications{context};
  LocalWordFilter wordFilter;

  LocalPublisher publisher{context};
  LocalAnalyticsPlatform analyticsPlatform{context};
  LocalCrashReporter crashReporter{context};
  LocalRemoteConfig remoteConfig{context};
  LocalAttribution attribution{context};
  LocalSocial social{context};
  LocalAppReview review{context};
  LocalSupport support{context};

  LocalHeaderBidding headerBidding{context};
  LocalAdMediation adMediation{context};
  LocalAudioAds audioAds{context};
  LocalStore store{context};
  LocalLiveOps liveOps{context};

  LocalGameServer gameServer{context};
  LocalSavedGames savedGames{context};
  LocalBundles bundles{context};
  CurlHttpClient http{context};
};

LocalServices::LocalServices(LocalOptions options, JsonReader config)
    : context(std::move(options), std::move(config)), standIns(new StandIns{context}) {}

// Defined here because unique_ptr needs the whole of StandIns to delete it, and the header only
// declares that type.
LocalServices::~LocalServices() = default;

void LocalServices::SetMode(std::string_view name, std::string_view mode) {
  const auto modesByName = Modes();
  const auto found = modesByName.find(std::string(name));
  if (found == modesByName.end()) {
    std::vector<std::string> names;
    for (const auto& entry : modesByName) names.push_back(entry.first);
    throw std::invalid_argument(
        fmt::format("There is no service \"{}\"; there are {}", name, fmt::join(names, ", ")));
  }
  const std::vector<std::string>& modes = found->second;
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) {
    throw std::invalid_argument(fmt::format("Service {} has no mode \"{}\"; it has {}", name, mode,
                                            fmt::join(modes, ", ")));
  }
  for (const Ref<StandIn>& standIn : context.standIns) {
    // One that lacks its namesake's mode simply works.
    if (standIn->Name() == name) standIn->SetMode(standIn->HasMode(mode) ? mode : "ok");
  }
}

std::map<std::string, std::vector<std::string>> LocalServices::Modes() const {
  std::map<std::string, std::vector<std::string>> modesByName;
  for (const Ref<StandIn>& standIn : context.standIns) {
    std::vector<std::string>& modes = modesByName[standIn->Name()];
    for (const std::string& mode : standIn->Modes()) {
      if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
  }
  return modesByName;
}

void LocalServices::FinishWork() {
  for (const Ref<StandIn>& standIn : context.standIns) standIn->FinishWork();
}

}  // namespace peel
