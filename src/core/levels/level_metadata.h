#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/save/record.h"

namespace peel {

class LevelMode;

/// Names the mode that a level belongs to.
struct LevelModeSelector {
  std::string levelModeId = "main";

  void Describe(RecordFields& field) { field("levelModeId", levelModeId); }
};

/// The view that a level opens with.
struct CameraData {
  Vec3 startingCamera{0};
  float startingOrthoSize = 0;
  bool isCustomZoom = false;
  float zoomOutMax = 0;

  void Describe(RecordFields& field) {
    field("startingCamera", startingCamera);
    field("startingOrthoSize", startingOrthoSize);
    field("isCustomZoom", isCustomZoom);
    field("zoomOutMax", zoomOutMax);
  }
};

/// What menus and controllers know about a book without opening it. The content tool writes one
/// with `ToJson` to `LevelMode::MetadataFile`; the game reads it with `LevelMode::LoadMetadata`.
/// Pictures are sprite names.
struct LevelMetadata {
  int levelNumber = 0;
  std::string title;
  std::string thumbnailWhite;
  std::string thumbnailColored;
  int stickerCount = 0;
  int minRvCount = 0;  ///< Rewarded videos that unlock the book.
  LevelModeSelector levelMode;
  LevelEventType levelEventType = LevelEventType::Normal;
  BookCategory bookCategory = BookCategory::None;
  PurchaseOption purchaseOptionInPremiumPage = PurchaseOption::None;
  int minRvCountInPremiumPage = 0;
  int cashPriceInPremiumPage = 0;
  std::string rewardGacha;  ///< The id of a card-pack reward.
  int tournamentStickerCount = 0;
  std::vector<int> nestedStickers;  ///< Stickers of nested books, which are not on the main page.
  int keyUnlockPrice = 0;
  std::string remoteTemplateName;  ///< The bundle with the board; empty when it ships in the app.
  std::vector<int> secretGifts;    ///< Stickers that carry a gift.
  CameraData cameraData;
  std::vector<std::string> collectibles;

  /// The mode that `levelMode` names, or null.
  const peel::LevelMode* LevelMode() const;

  /// Whether a board of this book can have placed `sticker`. The stickers to place are numbered
  /// from 0; the build stickers, which stand on the page from the start, come after them.
  bool IsPlacedSticker(int sticker) const { return sticker >= 0 && sticker < stickerCount; }
  /// How many of a board's placed stickers this book has. A board lists each sticker once.
  int CountPlacedStickers(const std::vector<int>& placed) const {
    return static_cast<int>(
        std::ranges::count_if(placed, [this](int sticker) { return IsPlacedSticker(sticker); }));
  }

  void Describe(RecordFields& field) {
    field("levelNumber", levelNumber);
    field("title", title);
    field("thumbnailWhite", thumbnailWhite);
    field("thumbnailColored", thumbnailColored);
    field("stickerCount", stickerCount);
    field("minRvCount", minRvCount);
    field("levelMode", levelMode);
    field("levelEventType", levelEventType, LevelEventType::Valentine);
    field("bookCategory", bookCategory, BookCategory::Events);
    field("purchaseOptionInPremiumPage", purchaseOptionInPremiumPage, PurchaseOption::Cash);
    field("minRvCountInPremiumPage", minRvCountInPremiumPage);
    field("cashPriceInPremiumPage", cashPriceInPremiumPage);
    field("rewardGacha", rewardGacha);
    field("tournamentStickerCount", tournamentStickerCount);
    field("nestedStickers", nestedStickers);
    field("keyUnlockPrice", keyUnlockPrice);
    field("remoteTemplateName", remoteTemplateName);
    field("secretGifts", secretGifts);
    field("cameraData", cameraData);
    field("collectibles", collectibles);
  }
};

}  // namespace peel
