#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/record.h"

namespace peel {

/// One link of a mode's chain of stage files: where they lie and how many there are.
/// Every operation sees the chain from this link on.
struct Chapter {
  std::string levelType;  ///< The folder under "Levels".
  std::string levelPrefix = "level_";
  std::string levelPostfix = ".txt";
  int levelCount = 0;
  bool repeatable = false;  ///< Numbers past the end wrap around to the start.
  std::shared_ptr<Chapter> next;

  /// The levels of this link alone.
  int64_t LevelCount() const { return levelCount; }
  int64_t LevelCountFromAllChapters() const;
  int ChapterCount() const;

  /// The level wrapped around the whole chain.
  int64_t GetRepeatedLevel(int64_t level) const;

  /// These log an error and answer null or -1 when the chain ends too soon.
  const Chapter* GetChapter(int chapterIndex) const;
  const Chapter* GetChapterByLevel(int64_t level) const;
  int FindChapterIndex(const Chapter* chapter) const;
  int64_t GetTotalLevelsBeforeChapter(int chapterIndex) const;

  std::vector<const Chapter*> GetAllChapters() const;

  /// Where a stage file lies in the content folder: "Levels/Normal/level_1_b.txt".
  std::string LevelFile(int64_t level, std::string_view variant = "") const;

  /// The bytes of a level's stage file, or of the plain one when the variant has no file.
  /// Throws when there is neither.
  std::string GetLevel(int64_t level, std::string_view variant = "") const;

  void Describe(RecordFields& field) {
    field("levelType", levelType);
    field("levelPrefix", levelPrefix);
    field("levelPostfix", levelPostfix);
    field("levelCount", levelCount);
    field("repeatable", repeatable);
    field("next", next);
  }
};

/// The first chapter of every mode, which the content tool writes with `ToJson` to `File`.
struct ChapterTable {
  static constexpr std::string_view File = "Metadata/chapters.json";

  struct Row {
    std::string levelModeId;
    Chapter chapter;

    void Describe(RecordFields& field) {
      field("levelModeId", levelModeId);
      field("chapter", chapter);
    }
  };

  std::vector<Row> modes;

  /// Reads the table from the content folder.
  static ChapterTable Load();

  /// Gives each of the nine modes its chapter. Throws when one has no row.
  void AssignToModes() const;

  void Describe(RecordFields& field) { field("modes", modes); }
};

}  // namespace peel
