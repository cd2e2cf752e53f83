#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/base/date_time.h"

/// Pictures of the open level's page, with no interface in them. The screen is as it was when these
/// return or throw, so the player never sees the change. A daily result has its slots coloured.
namespace peel::PagePicture {

/// Through a camera of its own, at the size of the page's background.
Bitmap RenderAtFullSize(bool isDailyResult);
/// As large as the screen can show it.
Bitmap ReadFromScreen(bool isDailyResult);

/// A `linearPosition` of 0 is left out.
std::string FileName(std::string_view title, int64_t linearPosition, DateTime localTime);

}  // namespace peel::PagePicture
