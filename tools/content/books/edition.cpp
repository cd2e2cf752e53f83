#include "content/books/edition.h"

#include <cctype>

#include <fmt/format.h>

#include "content/books/book_rules.h"

namespace peel::content {
namespace {

// A level opens showing this many points across, at which the smallest numbers can be read.
constexpr float OpeningWidth = 1200;
// The shares of half the screen's height that the top bar and the tray leave to the page.
constexpr float FreeAbove = 0.8f;
constexpr float FreeBelow = 0.45f;

CameraData OpeningView(const BookSource& book) {
  const Rect page = book.pages[0].Area();
  const Vec2 half = page.Size() / PointsPerUnit / 2.0f;
  const float halfWidth = std::min(half.x, OpeningWidth / PointsPerUnit / 2);
  const float size = halfWidth / PhoneAspect;
  const Vec2 focus = ToWorld(book.focus.value_or(book.pages[0].Area().Center()), page);
  const Vec2 lowest(halfWidth - half.x, size * FreeBelow - half.y);
  const Vec2 highest(half.x - halfWidth, half.y - size * FreeAbove);
  return {.startingCamera = Vec3(Min(Max(focus, lowest), highest), 0),
          .startingOrthoSize = size,
          .isCustomZoom = true,
          .zoomOutMax = std::max(size, FarthestZoom(page))};
}

void CountStickers(const BookSource& book, LevelMetadata& metadata) {
  for (size_t index = 0; index < book.stickers.size(); ++index) {
    const StickerSource& sticker = book.stickers[index];
    if (sticker.isBuild) continue;
    ++metadata.stickerCount;
    if (sticker.hasGift) metadata.secretGifts.push_back(static_cast<int>(index) + 1);
    // What a build sticker opens is part of the main play.
    const size_t sheet = book.SheetOf(sticker);
    if (sheet == 0 || std::ranges::find(book.stickers, sheet, &StickerSource::opens)->isBuild) {
      ++metadata.tournamentStickerCount;
    } else {
      metadata.nestedStickers.push_back(static_cast<int>(index));
    }
  }
}

}  // namespace

std::vector<Edition> Edition::AllOf(const BookSource& book) {
  std::vector<Edition> editions{{book, *book.mode}};
  if (*book.mode == LevelMode::Normal) editions.push_back({book, LevelMode::Hard});
  return editions;
}

std::string Edition::Title() const {
  return mode == LevelMode::Hard ? HardTitle(book) : book.metadata.title;
}

std::string Edition::ItemName() const {
  std::string name = mode == LevelMode::Normal ? "" : LevelTypeOf(mode) + "_";
  for (const unsigned char letter : book.metadata.title) {
    if (letter == ' ') name += '_';
    if (std::isalnum(letter) || letter == '-') name += static_cast<char>(letter);
  }
  return name;
}

std::string Edition::CoverAtlas() const { return "Covers/" + ItemName(); }

bool Edition::IsDownloaded() const {
  return !book.pages.empty() && book.metadata.levelNumber >= mode.MinLevelToDownload();
}

bool Edition::ShowsNumbers() const { return mode != LevelMode::Hard && mode != LevelMode::Daily; }

LevelMetadata Edition::Metadata() const {
  LevelMetadata metadata = book.metadata;
  metadata.title = Title();
  metadata.levelMode.levelModeId = mode.id;
  metadata.thumbnailWhite = fmt::format("{}/{}", CoverAtlas(), WhiteCover);
  metadata.thumbnailColored = fmt::format("{}/{}", AllOf(book)[0].CoverAtlas(), ColoredCover);
  if (book.pages.empty()) return metadata;

  // The city finds even its built-in pages by this name.
  if (IsDownloaded() || mode == LevelMode::Building) metadata.remoteTemplateName = ItemName();
  metadata.cameraData = OpeningView(book);
  CountStickers(book, metadata);
  for (size_t index = 0; mode == LevelMode::Normal && index < book.photos.size(); ++index) {
    metadata.collectibles.push_back(fmt::format("{}/{}", CoverAtlas(), PhotoName(index)));
  }
  return metadata;
}

std::string PhotoName(size_t index) { return fmt::format("photo_{}", index + 1); }

std::string LevelTypeOf(const LevelMode& mode) {
  std::string type(FolderOf(mode));
  type[0] = static_cast<char>(std::toupper(type[0]));
  return type;
}

Vec2 ToWorld(Vec2 point, const Rect& page) {
  // Tenths of a point are finer than any pixel, and keep the files short.
  return glm::round((point - page.Center()) * Vec2(10, -10)) / (10 * PointsPerUnit);
}

}  // namespace peel::content
