/*
 * Runs the platform folder chooser in a loop until it yields a folder or the user cancels. A path
 * with doubled separators is refused with an error and the chooser reopens, and a trailing
 * separator is dropped. An existing folder is returned; a missing one is created after a yes/no
 * question. If creation fails, the chooser reopens at the rejected path.
 */
#include "exchange/SelectFolderDialog.h"

#include "platform/FileSystem.h"
#include "platform/Host.h"

namespace orvek {

namespace {
// The folder picker's texts are English in every build.
constexpr const char* kCaption = "Select folder";
constexpr const char* kInvalid = "Invalid Folder";
constexpr const char* kMissing = "This path does not exist. Do you want to create it?";
constexpr const char* kNotCreated = "Could not create folder:";

// True when a slash or backslash (mixed allowed) follows another past the first character, so a
// leading pair as in \\server passes while C:\a\\b fails.
bool doubledSeparator(const std::string& s) {
    for (std::size_t i = 1; i < s.size(); ++i) {
        bool a = s[i - 1] == '/' || s[i - 1] == '\\';
        bool b = s[i] == '/' || s[i] == '\\';
        // A UNC or network path begins with two separators on purpose.
        if (a && b && i > 1) return true;
    }
    return false;
}
} // namespace

CSelectFolderDialog::CSelectFolderDialog(Host& host, FileSystem& fs, std::filesystem::path initial)
    : host_(host), fs_(fs), initial_(std::move(initial)) {}

std::optional<std::filesystem::path> CSelectFolderDialog::run() {
    std::filesystem::path start = initial_;
    for (;;) {
        auto chosen = host_.chooseFolder(kCaption, start);
        if (!chosen) return std::nullopt;
        std::string text = pathToUtf8(*chosen);
        if (doubledSeparator(text)) {
            host_.showMessage(kInvalid, Icon::Error);
            // start is not updated, so the chooser reopens where it last started.
            continue;
        }
        // The size check keeps a lone separator such as "/" intact.
        if (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
        std::filesystem::path folder = pathFromUtf8(text);
        start = folder;
        if (fs_.entryKind(folder) == EntryKind::Folder) return folder;
        // Answering no returns the missing folder as it is, so the caller may get a path that does
        // not exist.
        if (!host_.askYesNo(text + "\n\n" + kMissing, true)) return folder;
        if (fs_.createFolders(folder) && fs_.entryKind(folder) == EntryKind::Folder) return folder;
        host_.showMessage(std::string(kNotCreated) + "\n" + text, Icon::Error);
    }
}

} // namespace orvek
