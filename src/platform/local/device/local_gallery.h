#pragma once

#include <string>
#include <string_view>

#include "platform/gallery.h"
#include "platform/local/stand_in.h"

namespace peel {

/// Saves pictures as files in the gallery folder. Its mode is also the permission: "ask" until the
/// player has answered, "denied" for good, and granted otherwise.
class LocalGallery : public Gallery, public StandIn {
 public:
  explicit LocalGallery(LocalContext& context)
      : StandIn(context, "gallery", Reach::Device, {"ask", "denied"}) {}

  GalleryPermission CheckPermission() const override;
  void RequestPermission(Callback<GalleryPermission> onAnswered) override;
  bool CanOpenSettings() const override { return true; }
  void OpenSettings() override;
  void SaveImage(std::string_view png, std::string_view album, std::string_view fileName,
                 Callback<bool> onSaved) override;

 private:
  void AskPlayer(std::string title, Callback<GalleryPermission> onAnswered);
  bool Store(std::string_view png, std::string_view album, std::string_view fileName);
};

/// A text as the name of one file or folder: never empty, hidden, too long or a path.
std::string SafeFileName(std::string_view text);

}  // namespace peel
