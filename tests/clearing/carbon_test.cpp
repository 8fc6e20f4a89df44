#include "clearing/carbon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vandrel {
namespace {

TEST(CarbonFootprint, IsTwentyMilligramsPerKibibyteExactly)
{
    const std::vector<std::uint64_t> twentyMebibytes{20'971'520};
    const std::vector<std::uint64_t> threeFiles{1024, 2048, 512};
    EXPECT_EQ(carbonFootprint(twentyMebibytes), 409600.0);
    EXPECT_EQ(carbonFootprint(threeFiles), 70.0);
    EXPECT_EQ(carbonFootprint({}), 0.0);
    // Not rounded: 1 byte is 20/1024 mg.
    const std::vector<std::uint64_t> oneByte{1};
    EXPECT_EQ(carbonFootprint(oneByte), 0.01953125);
}

TEST(CarbonFootprint, AddsSizesAsDoublesInListOrder)
{
    // 2^53 + 1 rounds back to 2^53 in a double, so each small size is lost when it comes after
    // the big one, but the two small ones add up to 2 (exactly representable) when they come first.
    constexpr std::uint64_t big = std::uint64_t{1} << 53;
    const std::vector<std::uint64_t> bigFirst{big, 1, 1};
    const std::vector<std::uint64_t> bigLast{1, 1, big};
    EXPECT_EQ(carbonFootprint(bigFirst), static_cast<double>(big) / 1024.0 * 20.0);
    EXPECT_EQ(carbonFootprint(bigLast), static_cast<double>(big + 2) / 1024.0 * 20.0);
}

} // namespace
} // namespace vandrel
