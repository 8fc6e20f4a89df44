// When two readings of a folder count as the same folder: the walk's loop check and the deletion's
// parent check both ask sameFolder(). Plain numbers, so the same table runs on every system.
#include "search/found_file.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrel {
namespace {

struct IdCase {
    std::string name;
    FolderIdentity a;
    FolderIdentity b;
    bool same;
};

TEST(FolderIdentity, SameFolderNeedsTheWholeIdOnTheSameVolume)
{
    const FolderIdentity refs{0xABCD, 0x1111'2222'3333'4444, 0x5555'6666'7777'8888};
    const IdCase cases[] = {
        {"whole 128-bit id equal", refs, refs, true},
        {"64-bit index alone, high half zero", {7, 42, 0}, {7, 42, 0}, true},
        {"low half equal, high half differs",
         refs,
         {refs.device, refs.inode, refs.inodeHigh + 1},
         false},
        {"high half equal, low half differs",
         refs,
         {refs.device, refs.inode + 1, refs.inodeHigh},
         false},
        {"same id on another volume", refs, {refs.device + 1, refs.inode, refs.inodeHigh}, false},
        {"only the high half is set", {7, 0, 9}, {7, 0, 9}, true},
        {"all-zero id, read twice", {7, 0, 0}, {7, 0, 0}, false},
        {"all-zero id on a zero volume", {}, {}, false},
        {"all-zero id against a real one", {7, 0, 0}, {7, 42, 0}, false},
        {"real id against an all-zero one", {7, 42, 0}, {7, 0, 0}, false},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sameFolder(c.a, c.b), c.same);
        EXPECT_EQ(sameFolder(c.b, c.a), c.same);
    }
}

TEST(FolderIdentity, AFolderKeepsBothHalvesOfItsEntryId)
{
    FileIdentity entry;
    entry.device = 3;
    entry.inode = 0xFFFF'0000'FFFF'0000;
    entry.inodeHigh = 0x0000'0001'0000'0001;
    const FolderIdentity folder = folderIdentityOf(entry);
    EXPECT_EQ(folder.device, 3u);
    EXPECT_EQ(folder.inode, entry.inode);
    EXPECT_EQ(folder.inodeHigh, entry.inodeHigh);
}

} // namespace
} // namespace vandrel
