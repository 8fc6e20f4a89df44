// The one conversion of Windows status values and paths that the search and the deletion share.
#include "search/entry_status.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace vandrel::detail {
namespace {

const char* nameOf(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Unknown:
        return "Unknown";
    case EntryKind::Regular:
        return "Regular";
    case EntryKind::Directory:
        return "Directory";
    case EntryKind::Symlink:
        return "Symlink";
    case EntryKind::Other:
        return "Other";
    }
    return "?";
}

TEST(WindowsEntryStatus, OnlyLinksAndJunctionsCountAsLinks)
{
    constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;
    constexpr DWORD folder = FILE_ATTRIBUTE_DIRECTORY;
    struct Case {
        const char* what;
        DWORD attributes;
        DWORD tag;
        EntryKind kind;
        std::int64_t size;
    };
    const Case cases[] = {
        {"plain file", FILE_ATTRIBUTE_ARCHIVE, 0, EntryKind::Regular, 5000},
        {"read-only hidden file", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, 0,
         EntryKind::Regular, 5000},
        {"folder", folder, 0, EntryKind::Directory, 0},
        {"file symlink", reparse, IO_REPARSE_TAG_SYMLINK, EntryKind::Symlink, 0},
        {"folder symlink", reparse | folder, IO_REPARSE_TAG_SYMLINK, EntryKind::Symlink, 0},
        {"junction", reparse | folder, IO_REPARSE_TAG_MOUNT_POINT, EntryKind::Symlink, 0},
        {"cloud placeholder", reparse | FILE_ATTRIBUTE_OFFLINE | 0x00400000 /* recall on open */,
         0x9000001A /* IO_REPARSE_TAG_CLOUD_1 */, EntryKind::Regular, 5000},
        {"cloud folder", reparse | folder, 0x9000001A, EntryKind::Directory, 0},
        {"deduplicated file", reparse, 0x80000013 /* IO_REPARSE_TAG_DEDUP */, EntryKind::Regular,
         5000},
        {"compressed system file", reparse, 0x80000017 /* IO_REPARSE_TAG_WOF */, EntryKind::Regular,
         5000},
        {"link tag without the reparse attribute", FILE_ATTRIBUTE_ARCHIVE, IO_REPARSE_TAG_SYMLINK,
         EntryKind::Regular, 5000},
        {"device", FILE_ATTRIBUTE_DEVICE, 0, EntryKind::Other, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NativeFacts facts;
        facts.attributes = c.attributes;
        facts.reparseTag = c.tag;
        facts.size = 5000;
        const EntryStatus status = statusFromFacts(facts);
        EXPECT_STREQ(nameOf(status.kind), nameOf(c.kind));
        EXPECT_EQ(status.size, c.size);
        EXPECT_EQ(status.identity.isDirectory, (c.attributes & folder) != 0);
    }
}

TEST(WindowsEntryStatus, IdentityKeepsTheVolumeTheWholeIdAndTheWriteTime)
{
    NativeFacts facts;
    facts.volume = 0x1122334455667788;
    facts.idLow = 0x0001000000000123; // NTFS: reuse count in the top 16 bits
    facts.idHigh = 0x00000000000000FF;
    facts.lastWriteTicks = 116'444'736'000'000'000 + 15; // 1.5 µs after 1970-01-01
    const FileIdentity id = statusFromFacts(facts).identity;
    EXPECT_EQ(id.device, facts.volume);
    EXPECT_EQ(id.inode, facts.idLow);
    EXPECT_EQ(id.inodeHigh, facts.idHigh);
    EXPECT_EQ(id.modifiedNs, 1500);
}

TEST(WindowsExtendedLengthPath, PlainAbsolutePathsGainThePrefixOthersStayAsTheyAre)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {LR"(C:\Users\ayşe\Pictures\a.jpg)", LR"(\\?\C:\Users\ayşe\Pictures\a.jpg)"},
        {LR"(c:/Users/ayse/x)", LR"(\\?\c:\Users\ayse\x)"},
        {LR"(C:\)", LR"(\\?\C:\)"},
        {LR"(C:\a\\b\.\c\..\d.jpg)", LR"(\\?\C:\a\b\d.jpg)"},
        {LR"(C:\..\..\a)", LR"(\\?\C:\a)"},
        {LR"(C:\a\b\)", LR"(\\?\C:\a\b\)"},
        {LR"(\\server\share\folder\a.jpg)", LR"(\\?\UNC\server\share\folder\a.jpg)"},
        {LR"(\\server\share\folder\..\..\a.jpg)", LR"(\\?\UNC\server\share\a.jpg)"},
        {LR"(//server/share/a.jpg)", LR"(\\?\UNC\server\share\a.jpg)"},
        {LR"(\\?\C:\already\long)", LR"(\\?\C:\already\long)"},
        {LR"(\\?\UNC\server\share\x)", LR"(\\?\UNC\server\share\x)"},
        {LR"(\\.\pipe\name)", LR"(\\.\pipe\name)"},
        {LR"(relative\a.jpg)", LR"(relative\a.jpg)"},
        {LR"(..\a.jpg)", LR"(..\a.jpg)"},
        {LR"(\rooted\a.jpg)", LR"(\rooted\a.jpg)"},
        {LR"(C:drive-relative)", LR"(C:drive-relative)"},
        {LR"(\\server)", LR"(\\server)"},
        {L"", L""},
    };
    for (const auto& [plain, extended] : cases) {
        EXPECT_EQ(extendedLengthPath(plain), extended) << plain;
    }
}

} // namespace
} // namespace vandrel::detail
