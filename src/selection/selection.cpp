#include "selection/selection.h"

#include <algorithm>

namespace vandrel {

void Selection::resize(std::size_t count)
{
    m_flags.resize(count, m_selectAll);
}

void Selection::toggle(std::size_t index)
{
    if (index < m_flags.size()) {
        m_flags[index] = !m_flags[index];
    }
}

void Selection::toggleSelectAll()
{
    m_selectAll = !m_selectAll;
    m_flags.assign(m_flags.size(), m_selectAll);
}

std::size_t Selection::count() const
{
    return static_cast<std::size_t>(std::count(m_flags.begin(), m_flags.end(), true));
}

std::vector<std::size_t> Selection::selectedIndices() const
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < m_flags.size(); ++i) {
        if (m_flags[i]) {
            out.push_back(i);
        }
    }
    return out;
}

} // namespace vandrel
