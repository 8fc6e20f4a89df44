// The executables carry what Windows reads of them: the manifest that lets Windows hand them plain
// paths past MAX_PATH, the app's icon at every size, and the version shown in their properties.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// One executable's resources, read as data.
class Resources {
public:
    explicit Resources(const wchar_t* exe)
        : m_module(LoadLibraryExW(exe, nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~Resources()
    {
        if (m_module) {
            FreeLibrary(m_module);
        }
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The bytes of one resource, or "" when there is none.
    std::string bytes(const wchar_t* type, const wchar_t* name) const
    {
        HRSRC found = m_module ? FindResourceW(m_module, name, type) : nullptr;
        HGLOBAL loaded = found ? LoadResource(m_module, found) : nullptr;
        if (!loaded) {
            return {};
        }
        return {static_cast<const char*>(LockResource(loaded)), SizeofResource(m_module, found)};
    }

private:
    HMODULE m_module;
};

unsigned little(const std::string& data, std::size_t at, int width)
{
    unsigned value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | std::uint8_t(data.at(at + std::size_t(i)));
    }
    return value;
}

// Icon images by their width in pixels. An .ico file and an icon group share the header (count
// at 4) and the first 12 bytes of each entry (width at 0, 0 meaning 256); a file entry then holds
// the image's size and offset in the file (16 bytes), a group entry the size and the number of
// the icon resource that holds it (14 bytes).
using IconImages = std::map<unsigned, std::string>;

IconImages imagesOfIcoFile(const std::string& file)
{
    IconImages images;
    for (unsigned i = 0; i < little(file, 4, 2); ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        const unsigned width = little(file, entry, 1);
        images[width ? width : 256] =
            file.substr(little(file, entry + 12, 4), little(file, entry + 8, 4));
    }
    return images;
}

IconImages imagesOfIconGroup(const Resources& resources, const std::string& group)
{
    IconImages images;
    for (unsigned i = 0; i < little(group, 4, 2); ++i) {
        const std::size_t entry = 6 + 14 * std::size_t(i);
        const unsigned width = little(group, entry, 1);
        const WORD id = WORD(little(group, entry + 12, 2));
        images[width ? width : 256] = resources.bytes(RT_ICON, MAKEINTRESOURCEW(id));
    }
    return images;
}

std::wstring versionText(const std::string& block, const std::wstring& name)
{
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

} // namespace

TEST(Resources, ScanToolIsLongPathAware)
{
    const std::string manifest =
        Resources(VANDREL_SCAN_EXE).bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty()) << "no manifest in the executable";
    EXPECT_NE(manifest.find("<ws2:longPathAware>true</ws2:longPathAware>"), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}

// The icon Explorer shows is the group with the lowest number: it must be ours, image for image.
TEST(Resources, ScanToolCarriesTheAppIconAtEverySize)
{
    std::ifstream in(VANDREL_ICON_FILE, std::ios::binary);
    ASSERT_TRUE(in) << VANDREL_ICON_FILE;
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const IconImages expected = imagesOfIcoFile(file);
    ASSERT_TRUE(expected.contains(16) && expected.contains(256))
        << "the icon file lacks 16 or 256 px";

    const Resources resources(VANDREL_SCAN_EXE);
    const std::string group = resources.bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(group.empty()) << "no icon in the executable";
    EXPECT_TRUE(imagesOfIconGroup(resources, group) == expected);
}

TEST(Resources, ScanToolCarriesTheVersion)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(VANDREL_SCAN_EXE, &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(VANDREL_SCAN_EXE, 0, size, block.data()));

    const std::map<std::wstring, std::wstring> expected{
        {L"ProductName", VANDREL_PRODUCT},          {L"ProductVersion", VANDREL_VERSION_TEXT},
        {L"FileVersion", VANDREL_VERSION_TEXT},     {L"CompanyName", VANDREL_PUBLISHER},
        {L"OriginalFilename", L"vandrel-scan.exe"},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(versionText(block, name), value) << std::string(name.begin(), name.end());
    }
    EXPECT_FALSE(versionText(block, L"FileDescription").empty());

    // The numbers Explorer sorts and compares by: major.minor.patch.0.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::wstring numbers = std::to_wstring(HIWORD(fixed->dwProductVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwProductVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fixed->dwProductVersionLS));
    EXPECT_EQ(numbers, VANDREL_VERSION_TEXT);
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
}
