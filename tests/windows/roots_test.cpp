#include "search_roots.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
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
            old_ = old;
        }
        ::_wputenv_s(L"USERPROFILE", value.c_str());
    }
    ~ProfileVariable() { ::_wputenv_s(L"USERPROFILE", old_ ? old_->c_str() : L""); }
    ProfileVariable(const ProfileVariable&) = delete;
    ProfileVariable& operator=(const ProfileVariable&) = delete;

private:
    std::optional<std::wstring> old_;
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

} // namespace
} // namespace vandrel
