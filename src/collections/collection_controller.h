#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The collectibles of Normal books, which together open the collection books.
class CollectionController : public SceneSingleton<CollectionController> {
 public:
  // Not yet built: the collectibles.
  bool IsCompleted(int /*collectionLevel*/) const { return false; }
};

}  // namespace peel
