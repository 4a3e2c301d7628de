#pragma once
#include <cstddef>
#include <vector>

// Every entry of a repeated packet field, each copied out into a record by `read`.
template <class Repeated, class Read>
auto readEach(const Repeated& list, Read read) {
    std::vector<decltype(read(*list.begin()))> out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const auto& m : list) {
        out.push_back(read(m));
    }
    return out;
}
