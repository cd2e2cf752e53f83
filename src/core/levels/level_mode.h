#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/levels/chapter.h"
#include "core/levels/level_metadata.h"

namespace peel {

/// One of the nine kinds of book. Modes are never copied: pass references and compare identity.
class LevelMode {
 public:
  static const LevelMode Normal, Premium, Collection, Daily, Hard, Vip, Custom, Building, Member;

  /// Downloads are checked in this order, in which Building comes before Custom.
  static constexpr std::array<const LevelMode*, 9> All{
      &Normal, &Premium, &Collection, &Daily, &Hard, &Vip, &Building, &Custom, &Member};

  /// The mode with exactly this id, or null.
  static const LevelMode* FindById(std::string_view id);

  /// Forgets every assigned chapter and loaded metadata, as at launch.
  static void ResetCatalogue();

  LevelMode(const LevelMode&) = delete;
  LevelMode& operator=(const LevelMode&) = delete;

  bool operator==(const LevelMode& other) const { return this == &other; }
  operator std::string_view() const { return id; }
  std::string ToString() const { return std::string(id); }

  /// The "mission_type" of the mode's analytics events.
  std::string_view MissionName() const { return missionName; }
  /// The first level whose board may come from a downloaded bundle.
  int MinLevelToDownload() const { return minLevelToDownload; }
  /// How many levels past the last playable one are fetched ahead.
  int DownloadDistance() const { return downloadDistance; }

  /// The first link of the mode's chain; it has no levels until one is assigned at start-up.
  const peel::Chapter& Chapter() const;
  void AssignChapter(peel::Chapter chapter) const;

  /// Where a level's metadata lies in the content folder: "Metadata/level_1_b.json".
  std::string MetadataFile(int64_t level, std::string_view variant = "") const;

  /// The variant's metadata, else the plain level's, else null. It is read once and then kept.
  const LevelMetadata* LoadMetadata(int64_t level, std::string_view variant = "") const;

  const std::string_view id;
  const std::string_view metadataPath;
  const std::string_view savedLevelPrefix;  ///< Starts the save key of a level's board.

 private:
  constexpr LevelMode(std::string_view id, std::string_view metadataPath,
                      std::string_view savedLevelPrefix, std::string_view missionName,
                      int minLevelToDownload, int downloadDistance)
      : id(id),
        metadataPath(metadataPath),
        savedLevelPrefix(savedLevelPrefix),
        missionName(missionName),
        minLevelToDownload(minLevelToDownload),
        downloadDistance(downloadDistance) {}

  const std::string_view missionName;
  const int minLevelToDownload;
  const int downloadDistance;
};

/// The variant of the first Normal level that some players get instead of the usual one.
inline constexpr std::string_view AlternativeLevelVariant = "_b";

}  // namespace peel
