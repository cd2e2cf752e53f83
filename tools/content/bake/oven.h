#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/bake/fingerprint.h"
#include "content/bake/source_files.h"

namespace peel::content {

/// What a job made: the bytes of each file by its path below the output folder.
using BakedFiles = std::map<std::string, std::string>;

/// One unit of baking. It runs again only when its fingerprint changes, so the fingerprint must
/// cover every input and a version constant that is raised whenever the job's code draws or
/// writes differently.
struct BakeJob {
  std::string name;
  Fingerprint inputs;
  std::function<BakedFiles()> bake;
};

struct BakeReport {
  int baked = 0;
  int upToDate = 0;
  std::vector<std::string> errors;
};

/// Keeps an output folder equal to what a list of jobs makes, doing as little as it can.
class Oven {
 public:
  explicit Oven(Path outputFolder) : outputFolder(std::move(outputFolder)) {}

  void Add(BakeJob job);

  /// Adds files that are so cheap to make that their own bytes serve as the fingerprint.
  void AddFiles(std::string name, BakedFiles files);

  /// Runs the out-of-date jobs in parallel and deletes the files that no job makes any more.
  /// A job that fails is reported and runs again next time; the others are kept.
  BakeReport Bake() const;

 private:
  Path StampFile(const BakeJob& job) const;
  bool IsUpToDate(const BakeJob& job) const;
  void Discard(const Path& stampFile) const;
  void Run(const BakeJob& job) const;

  Path outputFolder;
  std::vector<BakeJob> jobs;
};

}  // namespace peel::content
