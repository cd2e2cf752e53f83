/*
 * Draws small scenes with the material shaders and compares single pixels of a screenshot with
 * expected colours. Tests set values on a shared material, on one renderer's overrides or on its
 * own copy of the material. At takes a new screenshot on every call, so a change made between two
 * checks shows in the second. Shows lets each channel differ by up to 3, which absorbs rounding.
 */
#include "render_test.h"

namespace peel {
namespace {

class MaterialTest : public RenderTest {
 protected:
  SpriteRenderer& PutWith(SpritePtr sprite, Shader shader) {
    SpriteRenderer& renderer = Put(std::move(sprite));
    renderer.SetMaterial(Material::Make(shader));
    return renderer;
  }
};

TEST_F(MaterialTest, ShadersChangeTheColourAndKeepTheShape) {
  struct Case {
    Shader shader;
    MaterialProperty property;
    Vec4 value;
    Color32 expected;
  };
  // The opaque half is (200, 100, 0) over (0, 0, 100). An alpha of 0.5 blends them to (100, 50,
  // 50), and Additive sums them to (200, 100, 100). A flash of 0.5 goes half the way to white, so
  // 200 becomes 227.5, rounded to 228.
  const Case cases[] = {
      {Shader::Default, "_Color", {0.5f, 1, 1, 1}, {100, 100, 0, 255}},
      {Shader::Default, "_Color", {1, 1, 1, 0.5f}, {100, 50, 50, 255}},
      {Shader::Additive, "_Color", {1, 1, 1, 1}, {200, 100, 100, 255}},
      {Shader::Grayscale, "_Color", {1, 1, 1, 1}, {118, 118, 118, 255}},
      {Shader::Overlay, "_OverlayColor", {0, 0, 0, 1}, {200, 100, 0, 255}},
      {Shader::Overlay, "_OverlayColor", {1, 1, 1, 1}, White},
      {Shader::Overlay, "_HighlightColor", {0, 0, 1, 1}, {200, 100, 255, 255}},
      {Shader::Overlay, "_FlashOpacity", Vec4(0.5f), {228, 178, 128, 255}},
      {Shader::Highlight, "_Remap", Vec4(0), {200, 100, 0, 255}},
      {Shader::Highlight, "_Remap", Vec4(1), {200, 76, 0, 255}},
      {Shader::Shine, "_ShineLocation", Vec4(0.1f), {200, 100, 0, 255}},
      {Shader::Shine, "_ShineLocation", Vec4(0.45f), {236, 201, 166, 255}},
  };
  constexpr Color32 Behind{0, 0, 100, 255};
  Put(Solid(Behind, 10));
  // Both sprites have order 0, so this one must be put second to appear over the backdrop. Its
  // lower half is transparent, and a shader that ignored the texture's alpha would hide the
  // backdrop there.
  SpriteRenderer& sprite = Put(Halves({200, 100, 0, 255}, {}));
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    sprite.SetMaterial(Material::Make(each.shader));
    sprite.SharedMaterial()->SetVector(each.property, each.value);
    EXPECT_THAT(At({0, 1}), Shows(each.expected));
    EXPECT_THAT(At({-0.8f, -1}), Shows(Behind));
  }
}

TEST_F(MaterialTest, OverridesAndOwnCopiesLeaveOthersAlone) {
  SpriteRenderer& first = PutWith(Solid(White, 2), Shader::Default);
  first.SharedMaterial()->SetColor("_Color", Color::Hex(0xFF0000));
  const auto copyAt = [&](const SpriteRenderer& original, Vec2 position) -> SpriteRenderer& {
    Node& copy = original.GetNode().Copy(scene);
    copy.SetLocalPosition(position);
    return copy.Get<SpriteRenderer>();
  };
  copyAt(first, {-3, 0}).Overrides().SetColor("_Color", Color::Hex(0x00FF00));
  SpriteRenderer& owner = copyAt(first, {3, 0});
  owner.OwnMaterial()->SetColor("_Color", Color::Hex(0x0000FF));
  // Starts from the copy that already owns its material; turning this one white must leave that
  // one blue.
  copyAt(owner, {3, 3}).OwnMaterial()->SetColor("_Color", Color::White());

  EXPECT_THAT(At({0, 0}), Shows(Red));
  EXPECT_THAT(At({-3, 0}), Shows(Green));
  EXPECT_THAT(At({3, 0}), Shows(Blue));
  // Four squares tinted through a shared material, overrides and own materials must still go out
  // as one batch.
  EXPECT_EQ(Graphics::Get().DrawCalls(), 1);
}

TEST_F(MaterialTest, RevealWipesUpFromTheBottom) {
  Material& material = *PutWith(Solid(White), Shader::Reveal).SharedMaterial();
  material.SetTexture("_ColorAlbedo", Halves(Red, Blue));
  // The sprite spans y from -2 to 2, so 0.75 of its height reaches y = 1: the point at 0.6 is
  // revealed and the one at 1.4 is not.
  material.SetFloat("_Reveal", 0.75f);
  EXPECT_THAT(At({0, -1}), Shows(Blue));
  EXPECT_THAT(At({0, 0.6f}), Shows(Red));
  EXPECT_THAT(At({0, 1.4f}), Shows(White));
  material.SetFloat("_UseColorTexture", 1);
  material.SetColor("_BWColor", Color::Hex(0x00FF00));
  EXPECT_THAT(At({0, 1.4f}), Shows(Green));
}

TEST_F(MaterialTest, PaintShowsWhereTheMaskCameraSeesBlobs) {
  const Layer blobs = Layer::Named("Blobs");
  camera.SetCullingMask(LayerMask::AllBut(blobs));
  Camera& maskCamera = scene.AddChild("maskCamera").Add<Camera>(5);
  maskCamera.SetCullingMask(blobs);
  maskCamera.SetTarget(Texture::MakeTarget(64, 64));
  Put(Solid(White, 2), {3, 3}).GetNode().SetLayer(blobs);

  SpriteRenderer& page = PutWith(Solid(White, 10), Shader::Paint);
  page.SharedMaterial()->SetTexture("_MaskTex", maskCamera.Target());
  page.Overrides().SetTexture("_ColorTex", Solid(Green));

  // A piece over (0, 1) to (3, 4), unseen until it is painted.
  SpriteRenderer& piece = Put(Solid(Blue, 3), {1.5f, 2.5f});
  piece.SetMaterial(page.SharedMaterial());
  piece.SetColor(Color::Clear());
  piece.Overrides().SetTexture("_ColorTex", Halves(Red, Blue));
  piece.Overrides().SetFloat("_StartUseColor", 1);
  // The mask covers the whole view of 10 units, while the piece starts at (0, 1) and is 3 wide.
  // Its own 0 to 1 must therefore map to 3 / 10 of the mask, starting at (0 + 5) / 10 = 0.5 and (1
  // + 5) / 10 = 0.6.
  piece.Overrides().SetVector("_Tiling", {0.3f, 0.3f, 0, 0});
  piece.Overrides().SetVector("_Offset", {0.5f, 0.6f, 0, 0});

  EXPECT_THAT(At({3.5f, 3}), Shows(Green));
  EXPECT_THAT(At({3.5f, -3}), Shows(White));
  EXPECT_THAT(At({2.5f, 3}), Shows(Red));
  EXPECT_THAT(At({1, 3}), Shows(White));
  EXPECT_THAT(At({2.5f, 1.5f}), Shows(White));

  // Reveals the page up to y = -5 + 0.3 * 10 = -2, which takes in the point at -3 although no blob
  // covers it.
  page.Overrides().SetFloat("_Reveal", 0.3f);
  EXPECT_THAT(At({3.5f, -3}), Shows(Green));
  maskCamera.SetBackgroundColor(Color::White());
  EXPECT_THAT(At({1, 1.5f}), Shows(Blue));
}

TEST_F(MaterialTest, GlyphsHaveAFaceAndAnOutlineAndFollowTheirField) {
  // The field falls from 1 on the left to 0 on the right.
  const TexturePtr field = Texture::MakeField(51, 1);
  std::vector<uint8_t> ramp;
  // Counts in int because a uint8_t would wrap below zero and never end the loop; 250 down to 0 in
  // fives gives the 51 texels.
  for (int value = 250; value >= 0; value -= 5) ramp.push_back(value);
  scene.Add<Custom>([&](DrawList& list) {
    list.AddGlyphs(*field, QuadOf({Vec2(-5), Vec2(5)}, {}, Red),
                   {.outlineWidth = 0.2f, .outlineColor = Color::Hex(0x0000FF)});
  });
  EXPECT_THAT(At({-0.5f, 0}), Shows(Black));
  field->Write(0, 0, 51, 1, ramp);
  // The three points sample the field at roughly 0.54, 0.46 and 0.26, which fall in the face, in
  // the outline and outside both. The glyph was already drawn once before the write, so the new
  // texels must reach a texture in use.
  EXPECT_THAT(At({-0.5f, 0}), Shows(Red));
  EXPECT_THAT(At({0.3f, 0}), Shows(Blue));
  EXPECT_THAT(At({2.3f, 0}), Shows(Black));
}

}  // namespace
}  // namespace peel
