/*
 * Checks glyph lookup in the font and how world text becomes pixels, by counting the screenshot
 * pixels of one exact colour.
 */
#include "engine/text/world_text.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/text/font.h"
#include "support/engine_test.h"

namespace peel {
namespace {

using WorldTextTest = EngineTest;

TEST_F(WorldTextTest, TheFallbackFillsTheGapsOfTheTypeface) {
  for (const char32_t code : std::u32string_view(U"Aé€∞ЮΩő")) {
    EXPECT_EQ(Font::Get().Glyphs().Find(code).code, code);
  }
}

TEST_F(WorldTextTest, DrawsFaceAndOutlineAndKeepsEditsToItsQuads) {
  scene.AddChild("camera").Add<Camera>();
  WorldText& text = scene.AddChild("number").Add<WorldText>("8", 3.0f);
  text.SetColor({1, 0, 0, 1});
  text.SetOutline({0, 1, 0, 1});
  const auto pixelsOf = [this](Color32 color) {
    RunFrames();
    return std::ranges::count(Graphics::Get().Screenshot().Pixels(), color);
  };
  EXPECT_GT(pixelsOf({255, 0, 0, 255}), 500);
  EXPECT_GT(pixelsOf({0, 255, 0, 255}), 500);

  // Hiding the first quad of "8" removes its outline too. New text lays fresh quads, so the edit
  // to the old one does not carry over.
  text.Quads()[0].alpha = 0;
  EXPECT_EQ(pixelsOf({0, 255, 0, 255}), 0);
  text.SetText("9");
  EXPECT_GT(pixelsOf({255, 0, 0, 255}), 500);
}

}  // namespace
}  // namespace peel
