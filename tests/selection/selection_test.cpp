#include "selection/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel {
namespace {

std::vector<bool> flags(const Selection& selection)
{
    std::vector<bool> out;
    for (std::size_t i = 0; i < selection.size(); ++i) {
        out.push_back(selection.isSelected(i));
    }
    return out;
}

TEST(Selection, SelectAllAlternatesAndIgnoresThePresentTicks)
{
    Selection selection;
    selection.resize(4);
    EXPECT_EQ(selection.count(), 0u);

    selection.toggleSelectAll(); // first press: everything
    EXPECT_EQ(flags(selection), std::vector<bool>(4, true));
    selection.toggleSelectAll(); // second: nothing
    EXPECT_EQ(selection.count(), 0u);
    selection.toggleSelectAll(); // third: everything again
    EXPECT_EQ(selection.count(), 4u);

    // After select-all, untick a few; the next press clears all rather than completing the set.
    selection.toggle(1);
    selection.toggle(3);
    EXPECT_EQ(flags(selection), (std::vector<bool>{true, false, true, false}));
    selection.toggleSelectAll();
    EXPECT_EQ(selection.count(), 0u);
    EXPECT_FALSE(selection.selectAll());
}

TEST(Selection, EverythingTickedByHandThenSelectAllSelectsThenClears)
{
    Selection selection;
    selection.resize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        selection.toggle(i);
    }
    selection.toggleSelectAll();
    EXPECT_TRUE(selection.selectAll());
    EXPECT_EQ(selection.count(), 3u);
    selection.toggleSelectAll();
    EXPECT_EQ(selection.count(), 0u);
}

TEST(Selection, HandOverIsInResultOrderWhateverTheTapOrder)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("/r/f" + std::to_string(i));
    }
    Selection selection;
    selection.resize(paths.size());
    selection.toggle(5);
    selection.toggle(2);
    selection.toggle(9);
    selection.toggle(7);
    selection.toggle(7); // ticked then unticked: not handed over
    EXPECT_EQ(selection.picked(paths), (std::vector<std::string>{"/r/f2", "/r/f5", "/r/f9"}));
    EXPECT_EQ(selection.count(), 3u);
}

TEST(Selection, EmptyResult)
{
    Selection selection;
    selection.resize(0);
    selection.toggle(0); // no tile: nothing happens
    selection.toggleSelectAll();
    EXPECT_TRUE(selection.selectAll());
    EXPECT_EQ(selection.size(), 0u);
    EXPECT_EQ(selection.count(), 0u);
    EXPECT_TRUE(selection.picked(std::vector<int>{}).empty());
}

TEST(Selection, SelectAllWhileLoadingTicksWhatArrives)
{
    Selection selection; // the search is still running: no flags yet
    selection.toggleSelectAll();
    selection.resize(5);
    EXPECT_EQ(flags(selection), std::vector<bool>(5, true));

    Selection pressedTwice;
    pressedTwice.toggleSelectAll();
    pressedTwice.toggleSelectAll();
    pressedTwice.resize(3);
    EXPECT_EQ(pressedTwice.count(), 0u);
}

TEST(Selection, OneFlagPerItemAndOutOfRangeTogglesAreIgnored)
{
    Selection selection;
    selection.resize(3);
    selection.toggle(3);
    selection.toggle(static_cast<std::size_t>(-1));
    EXPECT_EQ(selection.size(), 3u);
    EXPECT_EQ(selection.count(), 0u);
    EXPECT_FALSE(selection.isSelected(99));
}

} // namespace
} // namespace vandrel
