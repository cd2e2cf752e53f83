#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace peel {

/// Where a stand-in keeps its state between launches. Trouble with the file is logged, never
/// thrown.
class StateFile {
 public:
  explicit StateFile(std::string path) : path(std::move(path)) {}

  const std::string& Path() const { return path; }

  /// What `parse` makes of the file's text; a fresh state when there is no file or `parse` throws.
  template <class Parse>
  auto Load(Parse parse) const {
    std::invoke_result_t<Parse, const std::string&> state{};
    TryRead([&](const std::string& text) { state = parse(text); });
    return state;
  }

  /// Replaces the file wholly or not at all, and answers which.
  bool Save(std::string_view text) const;
  /// The same for a worker's thread, which logs nothing: answers the trouble, or nothing.
  std::string SaveQuietly(std::string_view text) const;

 private:
  void TryRead(const std::function<void(const std::string&)>& use) const;

  std::string path;
};

}  // namespace peel
