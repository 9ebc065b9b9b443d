#pragma once

// Putting a set of files into a folder all or nothing, also when the program
// is stopped half way (a crash, a power cut), and tidying up after writes that
// were stopped half way.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace orvek {

// Copies one file (through a whole-file write) and checks the copy's size;
// false when any step fails.
bool copyFileChecked(FileSystem& fs, const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the files `names` of folder `from` into folder `to`, replacing those
// there, all or nothing. Each file is first copied beside its place under a
// temporary name, the file it replaces is copied aside, and a list of the
// names is written into `to`; from that list on the files are renamed into
// place. A failure puts the old files back; a program stopped before the list
// was written leaves the old files, and one stopped after it has the new ones
// put in place by the next recoverFolder(). `progress` hears each name as it
// is copied. Returns the path that failed, or nullopt.
std::optional<std::filesystem::path> installFiles(FileSystem& fs, const std::filesystem::path& from,
                                                  const std::filesystem::path& to,
                                                  const std::vector<std::string>& names,
                                                  const std::function<void(const std::string&)>& progress = {});

// Writes the new content of the file `name` to the path `copy` (a whole-file
// write); false when it cannot.
using WriteNewFile = std::function<bool(const std::string& name, const std::filesystem::path& copy)>;
// installFiles with the new contents written by `writeNew` instead of copied.
std::optional<std::filesystem::path> installFiles(FileSystem& fs, const std::filesystem::path& to,
                                                  const std::vector<std::string>& names, const WriteNewFile& writeNew);

// Finishes an installFiles() into `folder` that was stopped after its list was
// written, then removes what stopped writes left: the temporary copies of an
// installation and the temporary file of a whole-file write ("NAME.tmp") of
// the files the program writes. Every file itself is whole, so nothing else
// is touched. Run before a data folder is loaded, under its lock.
void recoverFolder(FileSystem& fs, const std::filesystem::path& folder);

} // namespace orvek
