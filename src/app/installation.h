#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json_reader.h"
#include "platform/local/local_context.h"

namespace peel {

/// Where one player's copy of the game keeps things. The content and the default configuration lie
/// beside the program; all that changes lies under one folder.
class Installation {
 public:
  explicit Installation(const std::string& folder);

  /// The baked content, and the part of the folder that stands for the phone's own storage.
  Files::Folders GameFolders() const;
  LocalOptions ServiceOptions() const;

  /// The default configuration with each patch file applied in turn. Throws, naming the file, when
  /// one is bad or the content has not been baked.
  JsonReader LoadConfig(const std::vector<std::string>& patchFiles) const;

 private:
  std::string programFolder;
  std::string folder;
};

}  // namespace peel
