#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Groups the photos of the Normal books in fours. Finishing a book collects its photos, and a
/// whole group opens the collection book of its number, which counts from 1. It lives in "Main".
class CollectionController : public SceneSingleton<CollectionController> {
 public:
  static constexpr int CollectiblesAmountPerCollection = 4;

  struct Collectible {
    std::string sprite;
    bool isCollected = false;
  };

  // A collection that does not exist has no photos and is not completed.
  std::vector<Collectible> GetCollectiblesOnLevel(int collection) const;
  bool HasCollectiblesOnLevel(int collection) const { return !PhotosOf(collection).empty(); }
  bool IsCompleted(int collection) const;
  int CollectiblesCountOnLevel(int collection) const;
  int CurrentCollectibleCountOnLevel(int collection) const;
  /// The Normal book with the first missing photo, or -1.
  int GetLockedCollectionPhotoLevel(int collection) const;
  /// Whether one of the first so many collections is completed, and its card not yet seen.
  bool IsNewCollectionAvailable(int collectionCount) const;

  Signal<> onSetupCollectionsFinished;

 private:
  struct CollectibleData {
    int level;
    std::string sprite;

    bool IsCollected() const;
  };

  void OnStart() override;
  std::span<const CollectibleData> PhotosOf(int collection) const;

  /// In the order of the books.
  std::vector<CollectibleData> photos;
};

}  // namespace peel
