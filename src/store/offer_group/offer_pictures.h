#pragma once

#include <functional>

#include "engine/assets/sprite.h"
#include "engine/base/ref.h"
#include "platform/live_ops_records.h"

namespace peel {

class Component;
class Image;

/// Fetches a picture of the live-ops service for `owner`, which drops the answer if it has gone
/// meanwhile. An empty reference, or one that the service cannot give, changes nothing.
void RequestPicture(Component& owner, const PictureRef& picture,
                    std::function<void(SpritePtr)> onLoaded);
/// The same, straight into an image.
void RequestPicture(Component& owner, const PictureRef& picture, Ref<Image> image);

/// Whether keys are gems on this screen: the level's snapshot of the first-time chain in a level,
/// the menu's elsewhere.
bool IsOfferLinearFtue();

}  // namespace peel
