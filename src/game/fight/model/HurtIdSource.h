#pragma once
#include <cstdint>
#include <string_view>

// The counter of hurt ids: one per context, so that a run never hands out an id twice and
// every test starts from 1.
class HurtIdSource {
public:
    static constexpr std::string_view kModuleName = "HurtIdSource";
    int64_t next() { return ++mLast; }

private:
    int64_t mLast = 0;
};
