#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_reader.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "platform/local/journal.h"
#include "platform/local/server_clock.h"

namespace peel {

class StandIn;

/// Where the stand-ins keep things, and what they may borrow from the real desktop.
struct LocalOptions {
  /// The phone: deleting this folder is a reinstall.
  std::string deviceFolder;
  /// Everything on the far side of the network.
  std::string remoteFolder;
  std::string journalFile;
  std::string galleryFolder;

  /// Left empty, copied texts and web addresses only reach the journal.
  std::function<void(const std::string& text)> setClipboard;
  std::function<void(const std::string& url)> openUrl;
};

/// What all stand-ins share.
struct LocalContext {
  enum class AdFormat { Banner, Interstitial, Rewarded };

  LocalContext(LocalOptions options, JsonReader config)
      : options(std::move(options)),
        config(std::move(config)),
        journal(this->options.journalFile) {}

  std::string DevicePath(std::string_view name) const;
  std::string RemotePath(std::string_view name) const;

  LocalOptions options;
  /// The whole merged configuration.
  JsonReader config;
  Journal journal;
  ServerClock serverClock;

  /// Every stand-in enters itself here.
  std::vector<Ref<StandIn>> standIns;
  /// The stand-in whose mode reaches all that need a network.
  Ref<StandIn> network;

  /// Raised by the store and the ad stand-ins, since the publisher keeps count of both.
  Signal<const std::string& /*productId*/, double /*price*/> onPurchased;
  Signal<AdFormat, const std::string& /*creativeId*/, double /*revenue*/> onAdImpression;
};

}  // namespace peel
