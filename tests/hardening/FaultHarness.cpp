/*
 * Tests one write path exhaustively against the fault-injecting file system. A fault-free run
 * records the resulting files and how many steps of each kind it takes. Then every occurrence of
 * each step fails with each error, once and for good, and power is cut at every step under each
 * cut kind. After each fault, watched files must hold old or wholly written content, failures must
 * be reported, strays must be gone, and a retry must match the fault-free result. WritePath hooks
 * supply the setup, the action and any path-specific checks.
 */
#include "hardening/FaultHarness.h"

#include <gtest/gtest.h>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Text.h"

namespace orvek::test {

namespace {

using Step = FaultFileSystem::Step;
using Error = FaultFileSystem::Error;

const char* stepName(Step s) {
    static const char* names[] = {"open", "write", "sync", "flush", "rename", "remove", "folder sync",
                                  "create folder", "remove folder"};
    // Indexed by the enum's value, so the names must follow Step's declaration order.
    return names[static_cast<int>(s)];
}

const char* errorName(Error e) {
    switch (e) {
    case Error::NoSpace: return "ENOSPC";
    case Error::IO: return "EIO";
    case Error::Access: return "EACCES";
    }
    return "";
}

// Prefix match: a watched entry such as a folder with a trailing slash covers every file beneath
// it.
bool isWatched(const WritePath& path, const std::string& p) {
    for (const auto& w : path.watched)
        if (p.rfind(w, 0) == 0) return true;
    return false;
}

FileMap watchedFiles(const WritePath& path, const FileMap& all) {
    FileMap out;
    for (const auto& [p, b] : all)
        if (isWatched(path, p)) out[p] = b;
    return out;
}

std::string lastName(const std::string& p) { return std::filesystem::path(p).filename().string(); }

// Every watched data file is as it was or holds what the program wrote whole.
void expectOldOrWritten(const FaultFileSystem& fs, const WritePath& path, const FileMap& before) {
    const FileMap now = watchedFiles(path, fs.files);
    for (const auto& [p, bytes] : now) {
        // Temporary names are not data files and are left to the stray check instead.
        if (isTemporaryName(lastName(p))) continue; // no data file: see expectNoStrays
        auto old = before.find(p);
        if (old != before.end() && old->second == bytes) continue;
        // written(p) holds each whole content written to p; bytes that are neither the old ones
        // nor any of these would be a torn or mixed write.
        EXPECT_TRUE(fs.written(p).count(bytes)) << p << " holds bytes the program never wrote whole";
    }
    for (const auto& [p, bytes] : before)
        if (isWatched(path, p)) {
            // A watched file that existed before the fault must still exist afterwards.
            EXPECT_TRUE(now.count(p)) << p << " is gone";
        }
}

// No temporary file or half-made folder of the program anywhere.
void expectNoStrays(const FaultFileSystem& fs) {
    for (const auto& [p, bytes] : fs.files) EXPECT_FALSE(isTemporaryName(lastName(p))) << "left behind: " << p;
    // A folder whose last name begins with ".orvek-" counts as half-made.
    for (const auto& d : fs.folders) EXPECT_NE(lastName(d).rfind(".orvek-", 0), 0u) << "left behind: " << d;
}

bool sameFiles(const WritePath& path, const FileMap& now, const FileMap& expected) {
    // A path's own isNew check replaces plain comparison of the watched files.
    if (path.isNew) return path.isNew(now, expected);
    return watchedFiles(path, now) == watchedFiles(path, expected);
}

void expectFailureTold(DocFixture& f, const WritePath& path, const std::string& failedPath) {
    if (path.failureTold) {
        path.failureTold(failedPath);
        return;
    }
    // The user hears of the file he knows, not of the copy being written
    // beside it.
    std::string shown = failedPath;
    for (std::string_view suffix : {kTempSuffix, kPendingSuffix, std::string_view(".orvek-old")})
        if (shown.size() > suffix.size() && shown.ends_with(suffix)) shown.resize(shown.size() - suffix.size());
    const std::string told = substitute(stringText(sid::fileWriteFailed), shown);
    bool found = false;
    for (const auto& m : f.host.messages()) found = found || m.text == told;
    EXPECT_TRUE(found) << "no message 1231 naming " << shown << "; last: " << f.host.lastMessage();
}

} // namespace

FaultTally runFaults(DocFixture& f, const WritePath& path) {
    FaultFileSystem& fs = f.fs;
    fs.disarm();
    const FileMap baseFiles = fs.files;
    const std::set<std::string> baseFolders = fs.folders;
    FileMap before;
    // Start runs disarmed, so its own writes are neither counted nor faulted; `before` holds what
    // the action starts from.
    auto reset = [&] {
        fs.disarm();
        fs.files = baseFiles;
        fs.folders = baseFolders;
        path.start();
        f.host.clearMessages();
        before = fs.files;
        fs.arm();
    };

    // The fault-free run: what it writes and how many steps it takes.
    reset();
    EXPECT_TRUE(path.act()) << path.name << ": the fault-free run failed: " << f.host.lastMessage();
    const FileMap expected = fs.files;
    int counts[FaultFileSystem::kSteps];
    // Per-step counts from the fault-free run bound the occurrence index n below.
    for (int s = 0; s < FaultFileSystem::kSteps; ++s) counts[s] = fs.steps(static_cast<Step>(s));
    const int total = fs.totalSteps();
    EXPECT_GT(total, 0) << path.name;
    expectNoStrays(fs);

    auto retry = [&] {
        f.host.clearMessages();
        EXPECT_TRUE(path.act()) << "the retry failed: " << f.host.lastMessage();
        EXPECT_TRUE(sameFiles(path, fs.files, expected)) << "the retry did not write the new content";
        expectNoStrays(fs);
    };

    FaultTally tally;
    for (int s = 0; s < FaultFileSystem::kSteps; ++s) {
        const Step step = static_cast<Step>(s);
        for (int n = 0; n < counts[s]; ++n) {
            for (Error error : {Error::NoSpace, Error::IO, Error::Access}) {
                for (bool forGood : {false, true}) {
                    SCOPED_TRACE(path.name + ": " + stepName(step) + " #" + std::to_string(n) + " fails with " +
                                 errorName(error) + (forGood ? " for good" : " once"));
                    ++tally.faultPoints;
                    reset();
                    fs.failStep(step, n, error, forGood);
                    const bool ok = path.act();
                    // Confirms the injected fault was actually reached, which also makes
                    // firstFailedPath below hold a value.
                    EXPECT_GT(fs.failures(), 0);
                    expectOldOrWritten(fs, path, before);
                    if (ok) {
                        // A failure the program may pass over (removing an
                        // old backup): what it says it wrote is there.
                        EXPECT_TRUE(sameFiles(path, fs.files, expected)) << "failure reported as success";
                    } else {
                        expectFailureTold(f, path, *fs.firstFailedPath());
                        // Lets the path check that its in-memory edit survives the failure.
                        path.editKept();
                    }
                    if (!path.strayCleanedByRetry) expectNoStrays(fs);
                    fs.clearFaults();
                    retry();
                    // Stops at the first failing point, since later points would only repeat the
                    // same error.
                    if (::testing::Test::HasFailure()) return tally;
                }
            }
        }
    }

    using Cut = FaultFileSystem::Cut;
    for (Cut cut : {Cut::Synced, Cut::NamesKept, Cut::Garbled}) {
        for (int k = 0; k <= total; ++k) {
            SCOPED_TRACE(path.name + ": power cut at step " + std::to_string(k) +
                         (cut == Cut::Synced ? ", synced kept" : cut == Cut::NamesKept ? ", names kept" : ", garbled"));
            ++tally.powerPoints;
            reset();
            // k runs up to total inclusive; at k == total no cut is set, so power is lost only
            // after the action finishes.
            if (k < total) fs.losePowerAt(k);
            const bool ok = path.act();
            fs.losePower();
            fs.reboot(cut);
            expectOldOrWritten(fs, path, before);
            if (ok) {
                EXPECT_TRUE(sameFiles(path, fs.files, expected)) << "told it worked, lost in the power cut";
            }
            // The program starts again on what the disk kept.
            f.host.clearMessages();
            // The next start runs on what the disk kept after the reboot; the stray check follows
            // it, since start is what clears leftovers.
            path.start();
            if (!path.strayCleanedByRetry) expectNoStrays(fs);
            retry();
            if (::testing::Test::HasFailure()) return tally;
        }
    }
    fs.disarm();
    return tally;
}

} // namespace orvek::test
