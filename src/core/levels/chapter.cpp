/*
 * Answers questions about a chain of chapters linked by `next`, and reads level files. Counts and
 * searches begin at the chapter they are called on, so only the first one speaks for the whole
 * chain. Levels count from 1 and chapter indexes from 0, and a search that finds nothing logs an
 * error and returns null or -1. ChapterTable loads the chapters from JSON and hands them to the
 * modes.
 */
#include "core/levels/chapter.h"

#include <fmt/format.h>

#include "core/levels/level_mode.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {
namespace {

template <class Sought>
void LogChainEnd(int linksPassed, const Sought& sought) {
  LogError("Chapter {} ends and cannot access chapter {}", linksPassed, sought);
}

}  // namespace

int64_t Chapter::LevelCountFromAllChapters() const {
  return levelCount + (next ? next->LevelCountFromAllChapters() : 0);
}

int Chapter::ChapterCount() const { return 1 + (next ? next->ChapterCount() : 0); }

int64_t Chapter::GetRepeatedLevel(int64_t level) const {
  const int64_t total = LevelCountFromAllChapters();
  // The remainder needs levels that count from 0: of 30 levels, 30 stays 30 and 31 becomes 1.
  // Saturating keeps the lowest int64 from overflowing.
  return total <= 0 ? level : SaturatingSubtract(level, 1) % total + 1;
}

const Chapter* Chapter::GetChapter(int chapterIndex) const {
  // ChapterCount is at least 1, so this cannot divide by zero; of 3 chapters, index 4 becomes 1.
  if (repeatable) chapterIndex %= ChapterCount();
  const Chapter* link = this;
  for (int steps = 0; steps < chapterIndex; ++steps) {
    if (!link->next) {
      LogChainEnd(steps, chapterIndex);
      return nullptr;
    }
    link = link->next.get();
  }
  return link;
}

const Chapter* Chapter::GetChapterByLevel(int64_t level) const {
  if (repeatable) level = GetRepeatedLevel(level);
  int64_t reached = 0;
  for (const Chapter* link : GetAllChapters()) {
    reached += link->levelCount;
    // With chapters of 10 and 20 levels, level 10 is still in the first and 11 is in the second.
    if (reached >= level) return link;
  }
  LogChainEnd(ChapterCount(), "after it");
  return nullptr;
}

int Chapter::FindChapterIndex(const Chapter* chapter) const {
  int index = 0;
  for (const Chapter* link : GetAllChapters()) {
    // Compares addresses, so a copy of a chapter is not found.
    if (link == chapter) return index;
    ++index;
  }
  LogChainEnd(index, chapter ? chapter->levelType + " (Chapter)" : "");
  return -1;
}

int64_t Chapter::GetTotalLevelsBeforeChapter(int chapterIndex) const {
  if (chapterIndex >= ChapterCount()) {
    LogError("There are only {} chapters, but you tried to access chapter {}", ChapterCount(),
             int64_t{chapterIndex} + 1);
  }
  int64_t total = 0;
  const Chapter* link = this;
  for (int position = 0; position < chapterIndex; ++position) {
    if (!link) {
      LogChainEnd(position, position);
      return -1;
    }
    total += link->levelCount;
    link = link->next.get();
  }
  return total;
}

std::vector<const Chapter*> Chapter::GetAllChapters() const {
  std::vector<const Chapter*> links;
  for (const Chapter* link = this; link; link = link->next.get()) links.push_back(link);
  return links;
}

std::string Chapter::LevelFile(int64_t level, std::string_view variant) const {
  return JoinPath(JoinPath("Levels", levelType),
                  fmt::format("{}{}{}{}", levelPrefix, level, variant, levelPostfix));
}

std::string Chapter::GetLevel(int64_t level, std::string_view variant) const {
  if (repeatable) level = GetRepeatedLevel(level);
  Files& files = Files::Get();
  const std::string wanted = files.ContentPath(LevelFile(level, variant));
  // A level that lacks the wanted variant is read from its plain file.
  return files.Read(files.Has(wanted) ? wanted : files.ContentPath(LevelFile(level)));
}

ChapterTable ChapterTable::Load() {
  Files& files = Files::Get();
  return FromJson<ChapterTable>(files.Read(files.ContentPath(File)), File);
}

void ChapterTable::AssignToModes() const {
  for (const LevelMode* mode : LevelMode::All) {
    // The first row for a mode wins, and rows for other ids are ignored.
    const auto row = std::ranges::find(modes, mode->id, &Row::levelModeId);
    // Modes earlier in the list already have their chapters when this throws.
    if (row == modes.end()) throw DataError(fmt::format("{}: modes lacks {}", File, mode->id));
    mode->AssignChapter(row->chapter);
  }
}

}  // namespace peel
