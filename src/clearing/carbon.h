#pragma once

#include <cstdint>
#include <span>

namespace vandrel {

// Milligrams of CO2 equivalent that deleting files of these sizes avoids: 20 for every 1024 bytes.
// The sizes are added as doubles in the given order and the result is not rounded, so the
// figure shown after a clearing is the same on every platform.
double carbonFootprint(std::span<const std::uint64_t> sizes);

} // namespace vandrel
