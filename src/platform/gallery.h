#pragma once

#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

enum class GalleryPermission {
  /// Refused for good: only the system's settings page can change it.
  Denied,
  Granted,
  ShouldAsk,
};

/// The device's photo gallery.
class Gallery : public Ambient<Gallery> {
 public:
  virtual ~Gallery() = default;

  virtual GalleryPermission CheckPermission() const = 0;

  /// Asks the player, unless the answer is already known.
  virtual void RequestPermission(Callback<GalleryPermission> onAnswered) = 0;

  virtual bool CanOpenSettings() const = 0;
  virtual void OpenSettings() = 0;

  /// Stores a PNG file in an album and answers whether that worked. The names may hold any text.
  virtual void SaveImage(std::string_view png, std::string_view album, std::string_view fileName,
                         Callback<bool> onSaved = {}) = 0;
};

}  // namespace peel
