// The fault-injecting file system itself: which steps a write takes, what a
// failing step leaves, and what each kind of power cut keeps.

#include <gtest/gtest.h>

#include "support/FaultFileSystem.h"

namespace orvek {
namespace {

using test::FaultFileSystem;
using Step = FaultFileSystem::Step;
using Error = FaultFileSystem::Error;
using Cut = FaultFileSystem::Cut;

// Old and new contents differ in length, so a partial or wrong write shows in the size as well as
// the bytes.
const Bytes kOld{1, 2, 3, 4};
const Bytes kNew{5, 6, 7, 8, 9, 10};

// Each case builds a fresh disk holding the old a.dat and arms it, so step counts and faults never
// carry over between cases.
struct Disk {
    Disk() {
        fs.files["/d/a.dat"] = kOld;
        fs.arm();
    }
    std::optional<Bytes> a() { return fs.readFile("/d/a.dat"); }
    FaultFileSystem fs;
};

TEST(FaultFileSystemModel, anAtomicWriteTakesSixStepsAndAFailedOneLeavesTheOldFile) {
    {
        Disk d;
        ASSERT_EQ(d.fs.writeFileAtomic("/d/a.dat", kNew), WriteError::None);
        EXPECT_EQ(d.a(), kNew);
        // A successful write takes one step of each of the six kinds below.
        EXPECT_EQ(d.fs.totalSteps(), 6);
        for (Step s : {Step::Open, Step::Write, Step::Sync, Step::Flush, Step::Rename, Step::FolderSync})
            EXPECT_EQ(d.fs.steps(s), 1);
    }
    struct Case {
        Step step;
        WriteError result;
        Bytes after;
    } cases[] = {
        {Step::Open, WriteError::Open, kOld},   {Step::Write, WriteError::Write, kOld},
        {Step::Sync, WriteError::Sync, kOld},   {Step::Flush, WriteError::Flush, kOld},
        {Step::Rename, WriteError::Rename, kOld}, {Step::FolderSync, WriteError::FolderSync, kNew},
    };
    for (const Case& c : cases) {
        Disk d;
        // Index 0 fails the first occurrence of the step, and only once.
        d.fs.failStep(c.step, 0, Error::NoSpace, false);
        EXPECT_EQ(d.fs.writeFileAtomic("/d/a.dat", kNew), c.result);
        // Every step up to the rename keeps the old bytes; a failing folder sync comes after the
        // rename, so the new bytes are already in place although the write reports an error.
        EXPECT_EQ(d.a(), c.after);
        EXPECT_FALSE(d.fs.exists("/d/a.dat.orvek-tmp")) << static_cast<int>(c.step);
        EXPECT_EQ(d.fs.firstFailedPath(), "/d/a.dat");
    }
    // Once or for good.
    Disk d;
    d.fs.failStep(Step::Write, 0, Error::IO, false);
    EXPECT_NE(d.fs.writeFileAtomic("/d/a.dat", kNew), WriteError::None);
    EXPECT_EQ(d.fs.writeFileAtomic("/d/a.dat", kNew), WriteError::None);
    // Write indices count from arming: the two calls above took writes 0 and 1, so the next call
    // fails, and being for good, so does the one after; the file keeps kNew.
    d.fs.failStep(Step::Write, 2, Error::Access, true);
    EXPECT_EQ(d.fs.writeFileAtomic("/d/a.dat", kOld), WriteError::Write);
    EXPECT_EQ(d.fs.writeFileAtomic("/d/a.dat", kOld), WriteError::Write);
    EXPECT_EQ(d.a(), kNew);
}

TEST(FaultFileSystemModel, aPowerCutKeepsWhatWasSynced) {
    struct Case {
        int cutAt; // step of the write at which the power goes
        Cut cut;
        Bytes after;
        bool tempLeft;
    } cases[] = {
        {2, Cut::Synced, kOld, false},   // written, not synced
        {2, Cut::NamesKept, kOld, true}, // the temporary name got out, empty
        {5, Cut::Synced, kOld, false},   // renamed, folder not synced
        {5, Cut::NamesKept, kNew, false},
        {5, Cut::Garbled, kOld, false},
        {6, Cut::Synced, kNew, false}, // after the folder sync
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutAt);
        Disk d;
        // The number is how many steps finish before the cut: at 2, Open and Write are done and
        // Sync is not; at 5, everything up to the rename is done and the folder sync is not.
        d.fs.losePowerAt(c.cutAt);
        d.fs.writeFileAtomic("/d/a.dat", kNew);
        // Cuts the power after the call too, for the case where the write finished before reaching
        // the cut step.
        d.fs.losePower();
        EXPECT_TRUE(d.fs.poweredOff());
        d.fs.reboot(c.cut);
        EXPECT_EQ(d.a(), c.after);
        EXPECT_EQ(d.fs.exists("/d/a.dat.orvek-tmp"), c.tempLeft);
        // A missing temporary file reads as non-empty through value_or, so this also checks that a
        // left temporary file is empty.
        EXPECT_EQ(d.fs.readFile("/d/a.dat.orvek-tmp").value_or(Bytes{9}).empty(), c.tempLeft);
    }
    // Renames, removals and new folders last once their folder is synced.
    Disk d;
    ASSERT_TRUE(d.fs.createFolder("/d/new"));
    ASSERT_TRUE(d.fs.rename("/d/a.dat", "/d/new/b.dat"));
    d.fs.losePower();
    d.fs.reboot(Cut::Synced);
    // Without folder syncs, a Synced cut undoes both the new folder and the rename.
    EXPECT_EQ(d.a(), kOld);
    EXPECT_FALSE(d.fs.exists("/d/new"));
    ASSERT_TRUE(d.fs.createFolder("/d/new"));
    ASSERT_TRUE(d.fs.syncFolder("/d"));
    ASSERT_TRUE(d.fs.rename("/d/a.dat", "/d/new/b.dat"));
    ASSERT_TRUE(d.fs.syncFolder("/d"));
    ASSERT_TRUE(d.fs.syncFolder("/d/new"));
    d.fs.losePower();
    d.fs.reboot(Cut::Synced);
    // Once both folders are synced, the rename survives the cut: a.dat is gone and b.dat holds the
    // old bytes.
    EXPECT_FALSE(d.a().has_value());
    EXPECT_EQ(d.fs.readFile("/d/new/b.dat"), kOld);
}

TEST(FaultFileSystemModel, unarmedItIsTheMemoryFileSystem) {
    FaultFileSystem fs;
    fs.failStep(Step::Open, 0, Error::Access, true);
    // Never armed, the injected fault does nothing and no step is counted.
    EXPECT_EQ(fs.writeFileAtomic("/d/a.dat", kNew), WriteError::None);
    EXPECT_EQ(fs.writeAt("/d/a.dat", 8, kOld), WriteError::None);
    // kNew has 6 bytes; writing the 4 bytes of kOld at offset 8 grows the file to 8 + 4 = 12.
    EXPECT_EQ(fs.files["/d/a.dat"].size(), 12u);
    EXPECT_EQ(fs.totalSteps(), 0);
}

} // namespace
} // namespace orvek
