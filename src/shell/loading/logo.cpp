/*
 * Composes the logo from a burst, six tilted or upright pictures and a ribbon that carries the
 * product name reported by the device.
 */
#include "shell/loading/logo.h"

#include "core/kit/kit.h"
#include "engine/assets/assets.h"
#include "platform/device_info.h"

namespace peel::ui {
namespace {

constexpr Color Sunshine = Color::Hex(0xFFE6A8);

// The place is an offset from the centre of the stack, so {-260, 170} lies to the left of it.
Element Spilled(const std::string& icon, float size, Vec2 place, float degrees) {
  return Picture(Assets::Get().LoadSprite(icon), Vec2(size))
      .Name("icon")
      .CenteredAt(anchor::Center, place)
      .Rotate(degrees);
}

}  // namespace

Element Logo(bool usesSplashIcons) {
  // Only the folder changes between the two sets, so a picture used below needs the same file name
  // in both.
  const std::string icons = usesSplashIcons ? "splash/" : "icons/";
  return Column{
      Stack{
          Symbol("burst", 760, Sunshine).CenteredAt(anchor::Center, {0, 20}),
          Spilled(icons + "rainbow", 240, {0, 230}, 0),
          Spilled(icons + "butterfly", 190, {-260, 170}, 20),
          Spilled(icons + "sunflower", 190, {265, 165}, -18),
          Spilled(icons + "open-book", 400, {0, -70}, 0),
          Spilled(icons + "star", 130, {-310, -60}, 14),
          Spilled(icons + "strawberry", 140, {315, -65}, -14),
      }
          .Size(900, 640),
      Ribbon(DeviceInfo::Get().ProductName(), tone::Orange, {880, 230}).FontSize(150),
  }
      .Name("logo");
}

}  // namespace peel::ui
