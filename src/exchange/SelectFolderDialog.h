#pragma once

#include <filesystem>
#include <optional>

namespace orvek {

class FileSystem;
class Host;

// The folder picker of backup and restore: the platform's folder chooser
// ("Select folder"), then the checks of the chosen path: a path with two
// separators in a row is refused ("Invalid Folder"); a folder that does not
// exist may be created (or is taken as it is); when it cannot be created the
// chooser opens again.
class CSelectFolderDialog {
public:
    CSelectFolderDialog(Host& host, FileSystem& fs, std::filesystem::path initial);
    // The chosen folder, or nullopt when the user cancelled.
    std::optional<std::filesystem::path> run();

private:
    Host& host_;
    FileSystem& fs_;
    std::filesystem::path initial_;
};

} // namespace orvek
