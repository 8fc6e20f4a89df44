#include "search/file_search.h"

#include "search/tree_walker.h"

namespace vandrel {
namespace {

class CategorySelector final : public detail::EntrySelector {
public:
    CategorySelector(const CategoryRule& rule, std::chrono::system_clock::time_point now)
        : m_rule(rule), m_now(now)
    {
    }

    bool nameMatches(detail::NativeView name) const override
    {
        return vandrel::nameMatches(m_rule, name);
    }

    bool considers(detail::EntryKind kind) const override
    {
        return m_rule.entries == EntryFilter::EveryEntry || kind == detail::EntryKind::Regular;
    }

    bool passes(const detail::EntryStatus& followed) const override
    {
        return passesTest(m_rule, m_now, std::chrono::nanoseconds(followed.identity.modifiedNs),
                          followed.size);
    }

private:
    const CategoryRule& m_rule;
    std::chrono::system_clock::time_point m_now;
};

} // namespace

SearchResult searchFiles(Category category, const std::vector<std::filesystem::path>& roots,
                         std::chrono::system_clock::time_point now, const std::atomic<bool>* cancel,
                         ReadAhead readAhead, detail::StatusCalls calls)
{
    const auto started = std::chrono::steady_clock::now();
    const CategorySelector selector(ruleFor(category), now);
    detail::TreeWalker walker(selector, cancel, readAhead, calls);
    SearchResult result;
    for (const auto& root : roots) {
        if (!walker.walk(root, result)) {
            result.cancelled = true;
            break;
        }
    }
    result.stats.elapsed = std::chrono::steady_clock::now() - started;
    return result;
}

std::string accessDeniedLine(const std::filesystem::path& folder)
{
    const auto text = folder.u8string();
    return "Erişim izni yok: " + std::string(text.begin(), text.end());
}

} // namespace vandrel
