#pragma once

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

/// The analytics platform's remote configuration. The game waits for it but reads no value from it.
class RemoteConfig : public Ambient<RemoteConfig> {
 public:
  virtual ~RemoteConfig() = default;

  /// Answers whether the fetch succeeded. A copy younger than the expiration counts as fetched.
  virtual void Fetch(int cacheExpirationSeconds, Callback<bool> onFetched) = 0;
  virtual void Activate(Callback<> onActivated) = 0;
};

}  // namespace peel
