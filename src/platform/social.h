#pragma once

#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

/// The social network's service, which only hears that the app was started.
class Social : public Ambient<Social> {
 public:
  virtual ~Social() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Callback<> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual std::string Version() const = 0;
};

}  // namespace peel
