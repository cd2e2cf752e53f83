#pragma once

#include <cstddef>
#include <string>

#include "core/web/web_request.h"
#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace peel {

/// Shows the picture at a web address in its node's Image. An address may also answer with JSON
/// that names another one. All avatars share a small cache.
class WebAvatar : public Component {
 public:
  static constexpr size_t MaxCacheAllowed = 25;
  static constexpr int MaxRedirects = 5;

  /// Sets what every avatar shows while it has no picture.
  static void SetDefaultTexture(TexturePtr texture);

  const std::string& Url() const { return url; }
  void SetUrl(const std::string& newUrl) { Follow(newUrl, 0); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Follow(const std::string& newUrl, int redirects);
  void Load(int redirects);
  /// Null shows the default picture.
  void Show(TexturePtr picture);

  /// Fills the cache even when the avatar has gone or has moved on to another address.
  static void Receive(Ref<WebAvatar> avatar, const std::string& address, int redirects,
                      const WebRequest::Result& result);

  std::string url;
  bool hasPicture = false;
};

}  // namespace peel
