// The executables carry the manifest that lets Windows hand them plain paths past MAX_PATH.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The text of the manifest Windows reads when it starts `exe`, or "" when there is none.
std::string startManifest(const wchar_t* exe)
{
    HMODULE module =
        LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        return {};
    }
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        if (HGLOBAL loaded = LoadResource(module, found)) {
            text.assign(static_cast<const char*>(LockResource(loaded)),
                        SizeofResource(module, found));
        }
    }
    FreeLibrary(module);
    return text;
}

} // namespace

TEST(Manifest, ScanToolIsLongPathAware)
{
    const std::string manifest = startManifest(VANDREL_SCAN_EXE);
    ASSERT_FALSE(manifest.empty()) << "no manifest in the executable";
    EXPECT_NE(manifest.find("<ws2:longPathAware>true</ws2:longPathAware>"), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}
