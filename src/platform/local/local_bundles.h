#pragma once

#include <future>
#include <map>
#include <string>

#include "platform/bundle_service.h"
#include "platform/local/stand_in.h"

namespace peel {

/// Serves the baked content's "bundles" folder as if it were far away, into a cache on the device.
/// In the mode "corrupt" every transfer arrives damaged. A finished transfer is checked and written
/// to the cache on a thread of its own, and answered only once the whole file is there.
class LocalBundles : public BundleService, public StandIn {
 public:
  explicit LocalBundles(LocalContext& context)
      : StandIn(context, "bundles", Reach::Network, {"corrupt"}) {}

  void GetDownloadSize(const std::string& address,
                       Callback<std::optional<uint64_t>> onSize) override;
  void Download(const std::string& address, Callback<float> onProgress,
                Callback<bool> onDone) override;
  void ClearCache(const std::string& address, Callback<bool> onCleared) override;
  Bundle Load(const std::string& address) override;

 private:
  struct Transfer {
    std::string address;
    double secondsPerStep = 0;
    int stepsDone = 0;
    Callback<float> onProgress;
    Callback<bool> onDone;
  };

  /// What the thread that stores a transfer made of it: no error once the file is in the cache.
  struct Stored {
    uint64_t bytes = 0;
    std::string error;
  };

  std::string CachePath(const std::string& address) const;
  bool IsCached(const std::string& address) const;
  void Advance(Transfer transfer);
  void Store(Transfer transfer);
  /// Waits until no thread is writing that bundle's file.
  void AwaitStoring(const std::string& address);

  /// Checks the bundle and puts it into the cache. Throws BundleError.
  Bundle Fetch(const std::string& address);

  /// The real time at which the last transfer begun will end.
  double busyUntil = 0;
  std::map<std::string, std::shared_future<Stored>> storing;
};

}  // namespace peel
