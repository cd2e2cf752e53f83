/*
 * Connects book addresses to recipes that build their nodes. AddBoardToLevel registers one reader
 * for built-in files and one for bundles, and both end in the same BookRecipe. InstantiateBook
 * relies on that registration, asks the built-in source first and falls back to the bundle
 * service.
 */
#include "puzzle/board/board_scene.h"

#include "core/effects/white_fade_ui_controller.h"
#include "engine/assets/assets.h"
#include "platform/bundle_service.h"
#include "puzzle/board/book_builder.h"
#include "puzzle/board/book_template.h"
#include "puzzle/reveal/complete_effect_sfx_controller.h"
#include "puzzle/reveal/paint_controller.h"

namespace peel {
namespace {

std::string TemplateFile(const std::string& address) {
  return address + std::string(BookTemplate::Extension);
}

// Parsing happens while the recipe is made, so bad JSON throws before a node is touched. The
// lambda keeps the atlas alive and can build from the one parsed book repeatedly.
Template BookRecipe(const std::string& address, std::string_view json, AtlasPtr atlas) {
  return [book = BookTemplate::Parse(json, address), atlas = std::move(atlas)](Node& node) {
    BuildBook(node, book, *atlas);
  };
}

Template ReadBuiltInBook(const std::string& address) {
  Assets& assets = Assets::Get();
  // Null means that the book is not built in, which lets InstantiateBook turn to the bundle.
  if (!assets.Has(TemplateFile(address))) return nullptr;
  return BookRecipe(address, assets.Read(TemplateFile(address)), assets.LoadAtlas(address));
}

Template ReadBundledBook(const std::string& address, const Bundle& bundle) {
  return BookRecipe(address, bundle.At(TemplateFile(address)),
                    Atlas::Parse(bundle.At(address + std::string(Atlas::Extension))));
}

}  // namespace

void AddBoardToLevel(Node& root) {
  Templates::Get().RegisterSource(std::string(BookTemplate::Folder), ReadBuiltInBook);
  BundleService::Get().SetTemplateReader(ReadBundledBook);

  root.AddChild("PaintController").Add<PaintController>();
  root.AddChild("CompleteEffectSFXController").Add<CompleteEffectSFXController>();
  root.AddChild("WhiteFadeUIController").Add<WhiteFadeUIController>();
}

Item& InstantiateBook(const std::string& templateName, Node& parent) {
  const std::string address = std::string(BookTemplate::Folder) + templateName;
  const Ref<Node> builtIn = Templates::Get().Instantiate(address, parent);
  return (builtIn ? *builtIn : BundleService::Get().InstantiateNow(address, parent)).Get<Item>();
}

}  // namespace peel
