#include "clearing/carbon.h"

namespace vandrel {

double carbonFootprint(std::span<const std::uint64_t> sizes)
{
    double total = 0.0;
    for (const std::uint64_t size : sizes) {
        total += static_cast<double>(size);
    }
    return total / 1024.0 * 20.0;
}

} // namespace vandrel
