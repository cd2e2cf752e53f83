#include "platform/local/device/local_gallery.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/alerts.h"
#include "platform/device_info.h"

namespace peel {
namespace {

constexpr std::string_view Extension = ".png";
// Leaves room for a leading "_", a copy number and the extension within the 255 bytes that Linux
// file systems commonly allow.
constexpr size_t MaxNameBytes = 200;

// In UTF-8 the later bytes of a character have the top bits 10: 0xA9 & 0xC0 is 0x80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Like a phone's gallery, it never replaces a picture.
std::string UnusedPath(const std::string& folder, const std::string& stem) {
  // With "cat.png" taken, the next picture is "cat (2).png", then "cat (3).png".
  std::string path = JoinPath(folder, fmt::format("{}{}", stem, Extension));
  for (int copy = 2; Files::Get().Has(path); ++copy) {
    path = JoinPath(folder, fmt::format("{} ({}){}", stem, copy, Extension));
  }
  return path;
}

}  // namespace

std::string SafeFileName(std::string_view text) {
  // The cut moves back to the start of a character. If a two-byte one begins at byte 199, byte 200
  // continues it and the length becomes 199.
  size_t length = std::min(text.size(), MaxNameBytes);
  while (length > 0 && length < text.size() && IsContinuationByte(text[length])) --length;
  std::string name(text.substr(0, length));
  for (char& c : name) {
    const bool isReserved = std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    if (isReserved || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  // An empty text becomes "_" and ".." becomes "_..", which is neither hidden nor a parent folder.
  if (name.empty() || name.front() == '.') name.insert(0, "_");
  return name;
}

GalleryPermission LocalGallery::CheckPermission() const {
  if (Mode() == "ask") return GalleryPermission::ShouldAsk;
  return Mode() == "denied" ? GalleryPermission::Denied : GalleryPermission::Granted;
}

void LocalGallery::RequestPermission(Callback<GalleryPermission> onAnswered) {
  if (CheckPermission() == GalleryPermission::ShouldAsk) {
    AskPlayer("Permission", std::move(onAnswered));
  } else {
    Answer(std::move(onAnswered), CheckPermission());
  }
}

void LocalGallery::OpenSettings() {
  Record("open_settings");
  AskPlayer("App settings", {});
}

void LocalGallery::AskPlayer(std::string title, Callback<GalleryPermission> onAnswered) {
  const auto switchTo = [&](const char* newMode) {
    // Takes its own copies, since it runs after AskPlayer has returned.
    return Callback<>(this, [this, newMode, onAnswered] {
      SetMode(newMode);
      onAnswered(CheckPermission());
    });
  };
  Alerts::Get().Present(
      {std::move(title),
       fmt::format("Allow {} to save pictures to your gallery?", DeviceInfo::Get().ProductName()),
       {{"Allow", switchTo("ok")}, {"Don't allow", switchTo("denied")}}});
}

void LocalGallery::SaveImage(std::string_view png, std::string_view album,
                             std::string_view fileName, Callback<bool> onSaved) {
  const bool isAllowed = !IsFailing() && CheckPermission() == GalleryPermission::Granted;
  // Store runs only when allowed, and has finished before the answer is given.
  Answer(std::move(onSaved), isAllowed && Store(png, album, fileName));
}

bool LocalGallery::Store(std::string_view png, std::string_view album, std::string_view fileName) {
  // Keeps "cat.png" from becoming "cat.png.png".
  if (fileName.ends_with(Extension)) fileName.remove_suffix(Extension.size());
  const std::string path = UnusedPath(JoinPath(context.options.galleryFolder, SafeFileName(album)),
                                      SafeFileName(fileName));
  try {
    Files::Get().Write(path, png);
  } catch (const FileError& error) {
    LogError("{}", error.what());
    return false;
  }
  Record("save", {{"file", path}, {"bytes", png.size()}});
  return true;
}

}  // namespace peel
