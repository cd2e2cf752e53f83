/*
 * Loads avatar pictures, following JSON answers that point elsewhere, and keeps pictures and known
 * redirects in one shared cache. A new address goes through Follow, which shows a cached picture
 * or the default, and then Load, which resolves redirects and sends a request if the cache has
 * nothing. Receive stores the answer and either shows the picture or calls Follow again with the
 * next address. An avatar that is inactive puts off loading until OnEnable.
 */
#include "core/web/web_avatar.h"

#include <deque>
#include <map>

#include "core/web/web_encoding.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"

namespace peel {
namespace {

/// What all avatars share.
class AvatarCache : public Quov::Singleton<AvatarCache> {
 public:
  TexturePtr Find(const std::string& address) const {
    const auto found = pictures.find(address);
    return found == pictures.end() ? nullptr : found->second;
  }

  void Add(const std::string& address, TexturePtr picture) {
    // Only an address that is new joins the queue. Replacing a picture keeps its old place, so
    // each cached address is queued once and an eviction matches one picture.
    if (pictures.insert_or_assign(address, std::move(picture)).second)
      oldestFirst.push_back(address);
    // One call adds at most one entry, so dropping one is enough: the 26th address pushes out the
    // first.
    if (oldestFirst.size() <= WebAvatar::MaxCacheAllowed) return;
    pictures.erase(oldestFirst.front());
    oldestFirst.pop_front();
  }

  /// The address at the end of the known redirects; empty when they go round or on too long.
  std::string Resolve(std::string address) const {
    // Checks up to six addresses, which allows five redirects. A loop such as A to B to A uses up
    // the hops and ends in the empty text.
    for (int hops = 0; hops <= WebAvatar::MaxRedirects; ++hops) {
      const auto next = redirects.find(address);
      if (pictures.contains(address) || next == redirects.end()) return address;
      address = next->second;
    }
    return "";
  }

  std::map<std::string, std::string> redirects;
  TexturePtr defaultTexture;

 private:
  std::map<std::string, TexturePtr> pictures;
  std::deque<std::string> oldestFirst;
};

/// The web address that a JSON answer names, or an empty text.
std::string RedirectOf(const WebRequest::Result& result) {
  const std::optional<JsonReader> answer = result.Dictionary();
  if (!answer || !(*answer)["data"].IsObject() || !(*answer)["data"]["url"].IsText()) return "";
  std::string address = (*answer)["data"]["url"].Text();
  // Strips any backslashes left in the parsed text before the address is checked.
  std::erase(address, '\\');
  return IsWebAddress(address) ? EscapeUri(address) : "";
}

TexturePtr PictureOf(const WebRequest::Result& result) {
  try {
    return Texture::FromBitmap(Bitmap::Decode(result.Bytes()));
  } catch (const std::exception& error) {
    LogWarning("An avatar is no picture: {}", error.what());
    return nullptr;
  }
}

}  // namespace

void WebAvatar::SetDefaultTexture(TexturePtr texture) {
  AvatarCache::Instance()->defaultTexture = std::move(texture);
}

void WebAvatar::OnEnable() {
  // OnDisable clears the flag, so enabling again always passes through Load, which can answer from
  // the cache.
  if (hasPicture) return;
  Show(nullptr);
  Load(0);
}

// Showing the default picture can wait until there is something to see again.
void WebAvatar::OnDisable() { hasPicture = false; }

void WebAvatar::Follow(const std::string& newUrl, int redirects) {
  if (newUrl == url) return;
  if (!url.empty()) WebRequest::Abort(url);
  url = newUrl;
  Show(AvatarCache::Instance()->Find(url));
  if (!hasPicture && IsActiveInHierarchy()) Load(redirects);
}

void WebAvatar::Load(int redirects) {
  const std::string address = AvatarCache::Instance()->Resolve(url);
  // An avatar with no address stops here and stays on the default picture.
  if (address.empty() || redirects > MaxRedirects) return;
  if (TexturePtr cached = AvatarCache::Instance()->Find(address)) return Show(std::move(cached));

  // The avatar may have been given another address before the answer comes. Comparing `url` with
  // the one wanted at sending stops an old picture from replacing a newer one.
  const auto receive = [self = Ref(this), wanted = url, address,
                        redirects](WebRequest::Result result) {
    Receive(self && self->url == wanted ? self : nullptr, address, redirects, result);
  };
  WebRequest::Send(address, Callback<WebRequest::Result>::Unowned(receive));
}

void WebAvatar::Receive(Ref<WebAvatar> avatar, const std::string& address, int redirects,
                        const WebRequest::Result& result) {
  if (!result.IsSuccess()) return;
  if (!result.Header("content-type").starts_with("image/")) {
    const std::string next = RedirectOf(result);
    if (next.empty()) return;
    // Remembered so that later loads of this address skip the JSON request.
    AvatarCache::Instance()->redirects[address] = next;
    // The count travels with the chain, so Load can end one that keeps redirecting.
    if (avatar) avatar->Follow(next, redirects + 1);
  } else if (const TexturePtr picture = PictureOf(result)) {
    AvatarCache::Instance()->Add(address, picture);
    if (avatar) avatar->Show(picture);
  }
}

void WebAvatar::Show(TexturePtr picture) {
  hasPicture = picture != nullptr;
  GetNode().Get<Image>().SetTexture(hasPicture ? picture : AvatarCache::Instance()->defaultTexture);
}

}  // namespace peel
