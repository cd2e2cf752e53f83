/*
 * Flattens the photos of the Normal books into one list at start, and answers questions about a
 * collection from a slice of it. Progress is not cached: whether a photo is collected is read from
 * its level's score on each call. Until the list is built a collection looks empty, and the signal
 * raised at the end of the setup tells listeners that it is ready.
 */
#include "collections/collection_controller.h"

#include <algorithm>

#include "core/levels/level.h"
#include "core/player/user_data.h"

namespace peel {

bool CollectionController::CollectibleData::IsCollected() const {
  return Level::GetScore(LevelMode::Normal, level) > 0;
}

void CollectionController::OnStart() {
  for (int level = 1; level <= LevelMode::Normal.Chapter().LevelCount(); ++level) {
    const LevelMetadata* metadata = LevelMode::Normal.LoadMetadata(level);
    // A level without metadata adds nothing, and later photos move up, so the groups have no gaps.
    if (!metadata) continue;
    for (const std::string& sprite : metadata->collectibles) photos.push_back({level, sprite});
  }
  onSetupCollectionsFinished.Raise();
}

std::span<const CollectionController::CollectibleData> CollectionController::PhotosOf(
    int collection) const {
  constexpr size_t Group = CollectiblesAmountPerCollection;
  if (collection < 1) return {};
  // The start is clamped because a subspan from beyond the end is undefined. With 10 photos,
  // collection 3 starts at 8 and gets 2, and collection 4 starts at 10 and gets none.
  const size_t first = std::min(static_cast<size_t>(collection - 1) * Group, photos.size());
  return std::span(photos).subspan(first, std::min(Group, photos.size() - first));
}

std::vector<CollectionController::Collectible> CollectionController::GetCollectiblesOnLevel(
    int collection) const {
  std::vector<Collectible> collectibles;
  for (const CollectibleData& photo : PhotosOf(collection)) {
    collectibles.push_back({photo.sprite, photo.IsCollected()});
  }
  return collectibles;
}

bool CollectionController::IsCompleted(int collection) const {
  // An empty collection has no locked photo either, so without the first test it would pass as
  // completed.
  return HasCollectiblesOnLevel(collection) && GetLockedCollectionPhotoLevel(collection) < 0;
}

int CollectionController::CollectiblesCountOnLevel(int collection) const {
  return static_cast<int>(PhotosOf(collection).size());
}

int CollectionController::CurrentCollectibleCountOnLevel(int collection) const {
  int count = 0;
  for (const CollectibleData& photo : PhotosOf(collection)) count += photo.IsCollected() ? 1 : 0;
  return count;
}

int CollectionController::GetLockedCollectionPhotoLevel(int collection) const {
  for (const CollectibleData& photo : PhotosOf(collection)) {
    if (!photo.IsCollected()) return photo.level;
  }
  return -1;
}

bool CollectionController::IsNewCollectionAvailable(int collectionCount) const {
  for (int collection = 1; collection <= collectionCount; ++collection) {
    if (IsCompleted(collection) && !UserData::HasNoticedCollectionBook(collection)) return true;
  }
  return false;
}

}  // namespace peel
