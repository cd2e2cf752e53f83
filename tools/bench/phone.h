#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/player/user_data.h"

namespace peel {

/// What a run of the game leaves behind, on disk and in the process.
struct Phone {
  const std::string folder =
      std::filesystem::temp_directory_path() / ("peelpage-bench-" + std::to_string(getpid()));

  ~Phone() {
    ResetSavedState();
    std::filesystem::remove_all(folder);
  }
};

}  // namespace peel
