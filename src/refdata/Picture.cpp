/*
 * Loads a picture file through a FileSystem, has the host decode its bytes, and draws the result
 * stretched into a canvas rectangle. Each failure is shown to the user in a message box with the
 * picture error caption, and loadPicture returns false. Every CPicture made with only a host reads
 * through one shared LocalFileSystem. Because loadPicture drops any earlier picture first, a
 * failed load leaves loaded() false and fileLength() zero.
 */
#include "refdata/Picture.h"

#include <new>

#include "platform/FileSystem.h"
#include "platform/Host.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Text.h"

namespace orvek {

namespace {
// Made on first use and kept for the whole run, so the reference each CPicture stores in fs_ stays
// valid.
FileSystem& machineFiles() {
    static LocalFileSystem fs;
    return fs;
}

void pictureError(Host& host, const std::string& text) {
    host.messageBox({text, std::string(stringText(sid::pictureErrorCaption)), Buttons::Ok, Icon::Error, IDOK, {}});
}
} // namespace

CPicture::CPicture(Host& host) : CPicture(host, machineFiles()) {}

CPicture::CPicture(Host& host, FileSystem& fs) : host_(host), fs_(fs) {}

bool CPicture::loadPicture(const std::filesystem::path& file) {
    release();
    fileLength_ = 0;
    try {
        auto bytes = fs_.readFile(file);
        if (!bytes) {
            pictureError(host_, substitute(stringText(sid::pictureNotFound), pathToUtf8(file.filename())));
            return false;
        }
        // Bytes that are not a readable picture are reported like a file
        // that cannot be read: otherwise a chosen map would just not appear.
        picture_ = host_.decodePicture(*bytes);
        if (!picture_) {
            pictureError(host_, substitute(stringText(sid::pictureUnreadable), pathToUtf8(file.filename())));
            return false;
        }
        // Set only after decoding succeeded, so every failure path leaves the zero set before the
        // try.
        fileLength_ = bytes->size();
        return true;
    } catch (const std::bad_alloc&) {
        // An allocation failure can come after decodePicture has run, so the picture is dropped to
        // keep loaded() false.
        picture_.reset();
        pictureError(host_, std::string(stringText(sid::pictureNoMemory)));
        return false;
    }
}

bool CPicture::renderPicture(Canvas& canvas, const Rect& r) const {
    if (!picture_) return false;
    canvas.drawPicture(*picture_, r);
    return true;
}

Size CPicture::size() const { return picture_ ? picture_->size() : Size{}; }

} // namespace orvek
