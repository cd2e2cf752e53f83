#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/templates.h"
#include "platform/bundle.h"

namespace peel {

/// Downloadable content: bundles that are fetched by address into a cache on the device.
class BundleService : public Ambient<BundleService> {
 public:
  /// Makes a template of a bundle's data. Throws when the data is not what it should be.
  using TemplateReader = std::function<Template(const std::string& address, Bundle bundle)>;

  virtual ~BundleService() = default;

  /// Answers the bytes still to be fetched, which is 0 for a cached bundle; nothing on an error.
  virtual void GetDownloadSize(const std::string& address,
                               Callback<std::optional<uint64_t>> onSize) = 0;

  /// Fetches a bundle into the cache, reporting progress from 0 to 1 and then whether it is there.
  virtual void Download(const std::string& address, Callback<float> onProgress,
                        Callback<bool> onDone) = 0;

  virtual void ClearCache(const std::string& address, Callback<bool> onCleared) = 0;

  /// The checked bundle, fetched first if it is not cached. Throws BundleError.
  virtual Bundle Load(const std::string& address) = 0;

  /// Says how the game turns bundles into nodes.
  void SetTemplateReader(TemplateReader reader) { templateReader = std::move(reader); }

  /// Builds the bundle's template under `parent`, waiting for any download. Throws on a failure.
  Node& InstantiateNow(const std::string& address, Node& parent);

  /// The same without waiting. Answers an empty handle on a failure, or when the parent has gone.
  void Instantiate(const std::string& address, Ref<Node> parent, Callback<Ref<Node>> onDone);

 private:
  TemplateReader templateReader;
};

}  // namespace peel
