#pragma once

#include <string>
#include <string_view>

namespace peel {

/// A file of the source tree, and one of the build folder that the test was built in.
std::string SourcePath(std::string_view name);
std::string BuildPath(std::string_view name);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string Path(std::string_view name = {}) const;

 private:
  std::string path;
};

}  // namespace peel
