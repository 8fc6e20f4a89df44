#pragma once

#include <cstddef>
#include <vector>

namespace vandrel {

// The ticks of a list screen: one flag per result position, and the select-all switch, which
// remembers only its last press and never looks at the present ticks.
class Selection {
public:
    // Grows or shrinks to one flag per item; new flags take the select-all value, so a select-all
    // pressed while the search still runs also ticks what it delivers.
    void resize(std::size_t count);
    std::size_t size() const { return m_flags.size(); }

    void toggle(std::size_t index); // out of range: nothing happens
    void toggleSelectAll();
    bool selectAll() const { return m_selectAll; }
    bool isSelected(std::size_t index) const { return index < m_flags.size() && m_flags[index]; }
    // Counted afresh over all flags.
    std::size_t count() const;
    std::vector<std::size_t> selectedIndices() const;

    // The ticked items of `items` (one per flag), in their order.
    template <typename T> std::vector<T> picked(const std::vector<T>& items) const
    {
        std::vector<T> out;
        for (std::size_t i : selectedIndices()) {
            if (i < items.size()) {
                out.push_back(items[i]);
            }
        }
        return out;
    }

private:
    std::vector<bool> m_flags;
    bool m_selectAll = false;
};

} // namespace vandrel
