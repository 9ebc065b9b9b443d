#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/DocFixture.h"

namespace orvek::test {

using FileMap = std::map<std::string, Bytes>;

// One way the program writes files, as the fault runs drive it.
struct WritePath {
    std::string name;
    // Starts the program on the folder as it is (the document, a dialog).
    std::function<void()> start;
    // Makes the edit (the same one every time, so that doing it again is a
    // retry) and writes it; whether the program says it worked.
    std::function<bool()> act;
    // After a failed act: the edit is still there to be written again.
    std::function<void()> editKept = [] {};
    // After a failed act: how the failure was told, given the file whose
    // write failed. Unset: message 1231 naming that file.
    std::function<void(const std::string& failedPath)> failureTold = {};
    // Whether the files are as a fault-free run leaves them. Unset: every
    // watched file byte for byte.
    std::function<bool(const FileMap& now, const FileMap& expected)> isNew = {};
    // The folders (path prefixes) whose files must each be old or written.
    std::vector<std::string> watched{"/data/"};
    // The temporary files a failed run leaves outside the data folder are
    // removed by the next run of the same path (a backup target).
    bool strayCleanedByRetry = false;
};

struct FaultTally {
    int faultPoints = 0; // runs with one failing step (kind, n, error, once or for good)
    int powerPoints = 0; // runs with a power cut (step k; unsynced dropped, names kept, or garbled)
};

// For every step the path takes, each kind of step, each n-th one, each
// error, once and for good: the path fails there; then the power goes at
// every step k (unsynced writes and names dropped; names kept; the last
// unsynced write garbled). After each run:
// every watched file is its old content or one the program wrote whole, no
// temporary file is left, a failure was told (message 1231) with the edit
// kept, a success is true (and survives a power cut), and a retry without
// the fault writes the new content.
FaultTally runFaults(DocFixture& f, const WritePath& path);

} // namespace orvek::test
