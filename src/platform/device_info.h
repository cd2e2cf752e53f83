#pragma once

#include <string>

#include "engine/base/ambient.h"

namespace peel {

/// What the system says about the device and about this application.
class DeviceInfo : public Ambient<DeviceInfo> {
 public:
  virtual ~DeviceInfo() = default;

  /// Tells this device from all others, and survives a reinstall.
  virtual std::string UniqueIdentifier() const = 0;
  virtual std::string OperatingSystem() const = 0;

  /// The package name, with which product ids and game-server ids begin.
  virtual std::string ApplicationIdentifier() const = 0;
  virtual std::string ProductName() const = 0;
  virtual std::string ApplicationVersion() const = 0;
};

}  // namespace peel
