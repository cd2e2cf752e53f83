#include "content/books/cover_baker.h"

#include "content/art/to_bitmap.h"
#include "content/bake/content_error.h"
#include "content/books/line_version.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"

namespace peel::content {
namespace {

// Every thumbnail has this shape, whatever its page's.
const glm::ivec2 CoverPixels(448, 560);
const glm::ivec2 PhotoPixels(320, 320);

// The largest part of the page that has a cover's shape, as near to the focus as it can be.
Rect CoverView(const BookSource& book) {
  const Rect page = book.pages[0].Area();
  const Vec2 fit = page.Size() / Vec2(CoverPixels);
  const Vec2 size = Vec2(CoverPixels) * std::min(fit.x, fit.y);
  const Vec2 centre = book.focus.value_or(page.Center());
  return Rect::FromCenter(Min(Max(centre, page.min + size / 2.0f), page.max - size / 2.0f), size);
}

// Each picture has a texture of its own, so a menu unpacks only those that it shows.
void AddCover(AtlasBuilder& atlas, std::string name, const Surface& picture) {
  atlas.AddAlone(std::move(name), ToBitmap(picture));
}

BakedFiles FileOf(const Edition& edition, const AtlasBuilder& atlas) {
  return {{edition.CoverAtlas() + std::string(Atlas::Extension), atlas.Build()}};
}

}  // namespace

BakedFiles BakeCovers(const Edition& edition, const DrawnBook& drawn) {
  const BookSource& book = edition.book;
  AtlasBuilder atlas;
  const auto add = [&](std::string name, const Rect& view, glm::ivec2 pixels, PageState state) {
    Surface picture(view, pixels);
    drawn.Paint(0, state, picture);
    AddCover(atlas, std::move(name), picture);
  };
  add(WhiteCover, CoverView(book), CoverPixels,
      edition.ShowsNumbers() ? PageState::Numbered : PageState::Blank);
  // A Hard book shows its Normal book's coloured cover.
  if (edition.mode == *book.mode) {
    add(ColoredCover, CoverView(book), CoverPixels, PageState::Finished);
    for (size_t index = 0; index < book.photos.size(); ++index) {
      add(PhotoName(index), book.photos[index], PhotoPixels, PageState::Finished);
    }
  }
  return FileOf(edition, atlas);
}

BakedFiles BakeEmblemCovers(const Edition& edition, const ArtLibrary& art) {
  const Emblem& emblem = *edition.book.emblem;
  Surface cover({{0, 0}, {400, 500}}, CoverPixels);
  Blaming(edition.book.file.string(), [&] {
    art.Draw(fmt::format(R"svg(<rect width="400" height="500" fill="{}"/>
                               <circle cx="200" cy="240" r="170" fill="#fff" opacity=".3"/>
                               <path d="M0 400Q200 340 400 400V500H0Z" fill="#fff" opacity=".45"/>
                               <put art="sparkles" at="60 110 70, 345 170 -55"/>
                               <put art="{}" at="200 400 270"/>)svg",
                         emblem.color, emblem.art),
             cover);
  });
  AtlasBuilder atlas;
  AddCover(atlas, WhiteCover, LineVersion(cover));
  AddCover(atlas, ColoredCover, cover);
  return FileOf(edition, atlas);
}

}  // namespace peel::content
