// Feeds arbitrary bytes to every reader that a book passes through. Each may refuse its input,
// but none may crash, or allocate by a length that it has not checked.

#include <cstdint>
#include <cstdlib>

#include "collections/city/city_book_template.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_format.h"
#include "engine/base/packed.h"
#include "platform/bundle.h"
#include "puzzle/board/book_template.h"
#include "puzzle/stage/stage_file.h"

namespace peel {
namespace {

// Take shortens the view it is given, which is what ends the loop. Each record is written and read
// again, and bytes left over would mean that writer and reader disagree on its length.
void ReadStageFile(std::string_view bytes) {
  while (!bytes.empty()) {
    std::string written;
    StageRecord::Take(bytes).AppendTo(written);
    std::string_view again = written;
    StageRecord::Take(again);
    if (!again.empty()) std::abort();
  }
}

// The indices are used unchecked, since Parse has to refuse any that lie outside the book. A
// broken promise aborts, because the entry point swallows the exceptions that stand for a refusal.
void ReadTemplate(std::string_view bytes) {
  const BookTemplate book = BookTemplate::Parse(bytes, "fuzz");
  for (const StickerTemplate& sticker : book.stickers) {
    if (book.pages[sticker.page].backgrounds.empty()) std::abort();
    if (book.pages[sticker.nestedBook].backgrounds.empty()) std::abort();
    for (const int revealed : sticker.stickersToReveal) {
      if (book.stickers[revealed].collider.empty()) std::abort();
    }
  }
}

void ReadCityTemplate(std::string_view bytes) {
  const CityBookTemplate city = CityBookTemplate::Parse(bytes, "fuzz");
  if (city.backgrounds.empty() || city.stickerSets.empty()) std::abort();
  for (const StickerSetTemplate& building : city.stickerSets) {
    if (building.stickerUpgrades.empty()) std::abort();
    for (const StickerUpgradeTemplate& level : building.stickerUpgrades) {
      if (level.cost < 0 || level.sprite.empty()) std::abort();
    }
  }
  const std::vector<int> costs(CityBookTemplate::LevelsPerBuilding, 1);
  city.RequireFits(costs, "fuzz");
}

// The next two mend the checksum first, as an attacker would: it would stop every mutation.

void ReadAtlas(std::string_view bytes) {
  // Take removes the header from the view, so the checksum is worked out over what follows it.
  auto header = packed::Take<atlas_format::Header>(bytes, "Too short for an atlas");
  header.checksum = atlas_format::Checksum(bytes);
  std::string sealed;
  packed::Append(sealed, header);
  const AtlasPtr atlas = Atlas::Parse(sealed.append(bytes));
  for (const Sprite& sprite : atlas->Sprites()) sprite.ReadPixels();
}

void ReadBundle(std::string_view bytes) {
  std::string sealed(bytes);
  // A bundle carries its checksum at the end, not in a header.
  packed::Append(sealed, atlas_format::Checksum(bytes));
  Bundle::Parse(sealed);
}

}  // namespace
}  // namespace peel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto read : {peel::ReadStageFile, peel::ReadTemplate, peel::ReadCityTemplate,
                          peel::ReadAtlas, peel::ReadBundle}) {
    // Only the two types caught below count as a refusal. Anything else, such as std::bad_alloc
    // from an oversized allocation, escapes and ends the run as a crash. Each reader takes its own
    // copy of the view, so one that consumes it leaves the whole input to the next.
    try {
      read(bytes);
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
  }
  return 0;
}
