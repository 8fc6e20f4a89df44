// The system's attribute reader: what Windows says about a file's data, asked without reading it.
#include "search/offline_files.h"
#include "win_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace vandrel {
namespace {

using testing::Clock;
using testing::WinFolder;

TEST(WindowsOfflineFiles, LocalFilesMayBeReadUnreadableAttributesMayNot)
{
    WinFolder folder;
    EXPECT_TRUE(dataIsLocal(std::filesystem::path(folder.file(L"plain.jpg", Clock::now())),
                            &systemAttributes));
    // Attributes that cannot be read: nothing is read either.
    EXPECT_FALSE(dataIsLocal(std::filesystem::path(folder / L"gone.jpg"), &systemAttributes));
    // Long paths are asked in their extended form, as the search lists them.
    const std::wstring deep = folder.file(std::wstring(20, L'd') + L"\\" + std::wstring(120, L'e') +
                                              L"\\" + std::wstring(140, L'f') + L".jpg",
                                          Clock::now());
    EXPECT_TRUE(dataIsLocal(std::filesystem::path(deep), &systemAttributes));
}

TEST(WindowsOfflineFiles, AFileMarkedOfflineIsNotRead)
{
    WinFolder folder;
    const std::wstring moved = folder.file(L"moved.jpg", Clock::now());
    // Of the three bits, only OFFLINE can be set by a program; the recall bits belong to the
    // file system's cloud and storage drivers.
    ASSERT_TRUE(::SetFileAttributesW(moved.c_str(), FILE_ATTRIBUTE_OFFLINE));
    if ((::GetFileAttributesW(moved.c_str()) & FILE_ATTRIBUTE_OFFLINE) == 0) {
        GTEST_SKIP() << "this file system does not keep FILE_ATTRIBUTE_OFFLINE";
    }
    EXPECT_FALSE(dataIsLocal(std::filesystem::path(moved), &systemAttributes));
    ::SetFileAttributesW(moved.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
} // namespace vandrel
