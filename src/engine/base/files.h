#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"

namespace peel {

/// A file operation that failed; the message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `folder`/`name`.
std::string JoinPath(std::string_view folder, std::string_view name);

/// The game's only way to the disk. Bytes travel as strings, and failures throw FileError.
class Files : public Ambient<Files> {
 public:
  struct Folders {
    std::string content;  ///< Baked, read-only game data.
    std::string data;     ///< The player's own: saves, settings, downloads.
  };

  /// The points at which an operation can fail. A write takes the last four in this order.
  enum class Step { Read, Remove, Create, Write, Flush, Rename };

  explicit Files(Folders folders) : folders(std::move(folders)) {}
  virtual ~Files() = default;

  std::string ContentPath(std::string_view name) const { return JoinPath(folders.content, name); }
  std::string DataPath(std::string_view name) const { return JoinPath(folders.data, name); }

  bool Has(const std::string& path) const;
  /// In bytes; 0 when there is no such file.
  uint64_t SizeOf(const std::string& path) const;
  /// The sorted names in a folder; none when it is missing.
  std::vector<std::string> List(const std::string& folder) const;

  std::string Read(const std::string& path);

  /// Replaces a file wholly or not at all, even across a power cut. Makes its folder if need be.
  /// The new file is on the disk when it returns.
  void Write(const std::string& path, std::string_view bytes);

  /// Files replaced one after another, each as Write does, whose renames reach the disk together
  /// when the batch ends: a file and its copy cost one flush of their folder rather than two.
  class Batch {
   public:
    explicit Batch(Files& files) : files(files) {}
    ~Batch() { FlushFolder(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// Throws FileError as Write does; the files written before stay replaced.
    void Write(const std::string& path, std::string_view bytes);

   private:
    void FlushFolder();

    Files& files;
    std::string unflushedFolder;  ///< Holds renames not yet on the disk, if not empty.
  };

  /// Adds to the end of a log, with none of Write's guarantees.
  void Append(const std::string& path, std::string_view bytes);

  /// Removes a file, or a folder with all it holds. A missing one is no error.
  void Remove(const std::string& path);

 protected:
  /// Lets test equipment make any step fail, by throwing.
  virtual void BeforeStep(Step, const std::string& /*path*/) {}

 private:
  /// Write without hurrying the rename to the disk.
  void Replace(const std::string& path, std::string_view bytes);
  void WriteAndFlush(const std::string& temporary, const std::string& path, std::string_view bytes);

  Folders folders;
};

}  // namespace peel
