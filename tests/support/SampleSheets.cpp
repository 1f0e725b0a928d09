/*
 * Reads rule sheets and the language table from the exported files. The members build on each
 * other in order: the files, the texts read through them, then the registry that calls on both.
 */
#include "tests/support/SampleSheets.h"

namespace qf::test {
namespace {

Files exportedFiles() {
    Files files(programFolder(), {});
    files.addSearchPath("res");
    return files;
}

}  // namespace

SampleSheets::SampleSheets()
    : files_(exportedFiles()),
      lang_(files_.read(Lang::kTablePath).value_or("")),
      registry_(
          l_cfg2profile, [this](const std::string& path) { return files_.read(path); },
          [this](std::string_view key) { return lang_.find(key); }) {}

}  // namespace qf::test
