#include "search/offline_files.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

// Other Windows attribute bits that say nothing about where the data is.
constexpr std::uint32_t kReadOnly = 0x1, kArchive = 0x20, kNormal = 0x80, kSparse = 0x200,
                        kReparsePoint = 0x400, kPinned = 0x8'0000, kUnpinned = 0x10'0000;

TEST(OfflineFiles, OnlyTheThreeRecallBitsKeepAFileFromBeingRead)
{
    struct Case {
        const char* what;
        std::uint32_t attributes;
        bool local;
    };
    const Case cases[] = {
        {"no attributes (every POSIX file)", 0, true},
        {"a plain file", kNormal, true},
        {"read-only, to be archived", kReadOnly | kArchive, true},
        {"a cloud file downloaded and kept", kReparsePoint | kSparse | kPinned, true},
        {"a cloud file downloaded, to be freed later", kReparsePoint | kSparse | kUnpinned, true},
        {"online only", kReparsePoint | kSparse | kUnpinned | kAttributeRecallOnDataAccess, false},
        {"recalled when opened", kAttributeRecallOnOpen, false},
        {"moved out to remote storage", kArchive | kAttributeOffline, false},
        {"all three", kAttributeOffline | kAttributeRecallOnOpen | kAttributeRecallOnDataAccess,
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dataIsLocal(c.attributes), c.local) << c.what;
    }
}

TEST(OfflineFiles, AskTheAttributeReaderAndReadNothingWhenItCannotAnswer)
{
    // POSIX files carry no such attributes: every one may be read, as before.
    EXPECT_TRUE(dataIsLocal(std::filesystem::path("/any/photo.jpg"), &systemAttributes));

    const auto fake = [](const std::filesystem::path& path) -> std::optional<std::uint32_t> {
        if (path.filename() == "cloud.jpg") {
            return kReparsePoint | kAttributeRecallOnDataAccess;
        }
        if (path.filename() == "unknown.jpg") {
            return std::nullopt;
        }
        return kArchive;
    };
    EXPECT_FALSE(dataIsLocal(std::filesystem::path("/p/cloud.jpg"), fake));
    EXPECT_FALSE(dataIsLocal(std::filesystem::path("/p/unknown.jpg"), fake));
    EXPECT_TRUE(dataIsLocal(std::filesystem::path("/p/plain.jpg"), fake));
}

} // namespace
} // namespace vandrel
