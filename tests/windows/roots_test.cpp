#include "search/search_roots.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vandrel {
namespace {

// Wine and Windows set USERPROFILE for the process; each test sets its own value and puts the
// old one back.
class ProfileVariable {
public:
    explicit ProfileVariable(const std::wstring& value)
    {
        if (const wchar_t* old = ::_wgetenv(L"USERPROFILE")) {
            m_old = old;
        }
        ::_wputenv_s(L"USERPROFILE", value.c_str());
    }
    ~ProfileVariable() { ::_wputenv_s(L"USERPROFILE", m_old ? m_old->c_str() : L""); }
    ProfileVariable(const ProfileVariable&) = delete;
    ProfileVariable& operator=(const ProfileVariable&) = delete;

private:
    std::optional<std::wstring> m_old;
};

// The roots as the app builds them: from the variable's text, read at the time of the search.
std::vector<std::wstring> rootsFromEnvironment(Category category)
{
    std::vector<std::wstring> texts;
    for (const auto& root : windowsRoots(category, ::_wgetenv(L"USERPROFILE"))) {
        texts.push_back(root.native());
    }
    return texts;
}

using Texts = std::vector<std::wstring>;

struct RootsCase {
    Category category;
    Texts folders; // under the profile, in search order
};

const RootsCase kRootsCases[] = {
    {Category::Documents, {L"Downloads"}},
    {Category::BigDocuments, {L"Downloads"}},
    {Category::Archives, {L"Downloads"}},
    {Category::BigArchives, {L"Downloads"}},
    {Category::Photos, {L"Pictures", L"Downloads", L"Desktop"}},
    {Category::Videos, {L"Videos", L"Downloads", L"Desktop"}},
    {Category::BigVideos, {L"Videos", L"Downloads", L"Desktop"}},
    {Category::Audio, {L"Music", L"Downloads", L"Desktop"}},
};

TEST(WindowsRoots, JoinTheProfileTextAndTheFixedFolderNames)
{
    const ProfileVariable profile(LR"(C:\Users\ana)");
    for (const auto& [category, folders] : kRootsCases) {
        Texts expected;
        for (const auto& folder : folders) {
            expected.push_back(LR"(C:\Users\ana\)" + folder);
        }
        EXPECT_EQ(rootsFromEnvironment(category), expected) << categoryName(category);
    }
    // The Win32 environment block, which other readers of the variable use, agrees.
    wchar_t value[64] = {};
    ASSERT_GT(::GetEnvironmentVariableW(L"USERPROFILE", value, 64), 0u);
    EXPECT_STREQ(value, LR"(C:\Users\ana)");
}

TEST(WindowsRoots, KeepTheProfileTextAsItIs)
{
    // A name outside ASCII survives the variable and the join as UTF-16.
    {
        const ProfileVariable profile(L"D:\\Kullan\u0131c\u0131lar\\Ay\u015Fe \u00D6z");
        EXPECT_EQ(rootsFromEnvironment(Category::Audio).front(),
                  L"D:\\Kullan\u0131c\u0131lar\\Ay\u015Fe \u00D6z\\Music");
    }
    // Plain text join: nothing is normalised, a trailing backslash stays doubled.
    {
        const ProfileVariable profile(LR"(\\server\home\ana\)");
        EXPECT_EQ(rootsFromEnvironment(Category::Archives),
                  Texts{LR"(\\server\home\ana\\Downloads)"});
    }
}

// Wine's prefix is a fresh profile; a real Windows user's folders may have been moved anywhere.
bool runsUnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// The system's own lookup. A fresh profile keeps its known folders under the profile with their
// usual names, so there the roots are those of the fixed names. Only names are compared: under
// Wine some of these folders lead into the host's home folder, which a test has no business
// walking.
TEST(WindowsRoots, KnownFoldersOfAFreshProfileAreItsOwnFolders)
{
    const wchar_t* variable = ::_wgetenv(L"USERPROFILE");
    ASSERT_NE(variable, nullptr);
    const std::wstring profile = variable;
    ASSERT_FALSE(profile.empty());

    const KnownFolders known = lookUpKnownFolders();
    const std::pair<const std::wstring*, const wchar_t*> folders[] = {
        {&known.pictures, L"Pictures"},   {&known.videos, L"Videos"},   {&known.music, L"Music"},
        {&known.downloads, L"Downloads"}, {&known.desktop, L"Desktop"},
    };
    if (!runsUnderWine()) {
        for (const auto& [location, name] : folders) {
            EXPECT_TRUE(std::filesystem::path(*location).is_absolute()) << name;
        }
        GTEST_SKIP() << "the folders' places belong to this machine's user";
    }
    for (const auto& [location, name] : folders) {
        EXPECT_EQ(*location, profile + L"\\" + name);
    }
    std::vector<std::filesystem::path> expected;
    for (const wchar_t* name : {L"Videos", L"Downloads", L"Desktop"}) {
        expected.emplace_back(profile + L"\\" + name);
    }
    EXPECT_EQ(windowsRoots(Category::BigVideos, profile, known), expected);

    // The known location wins over the profile text, which only stands in where the system
    // names no folder.
    const ProfileVariable other(LR"(C:\Users\ana)");
    EXPECT_EQ(windowsRoots(Category::BigVideos, ::_wgetenv(L"USERPROFILE"), lookUpKnownFolders()),
              expected);
    EXPECT_EQ(windowsRoots(Category::BigVideos, ::_wgetenv(L"USERPROFILE"), KnownFolders{}).front(),
              LR"(C:\Users\ana\Videos)");
}

} // namespace
} // namespace vandrel
