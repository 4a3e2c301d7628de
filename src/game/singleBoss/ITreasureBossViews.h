#pragma once
#include <cstdint>
#include <vector>

// What the treasure ground's controller asks of its open windows: the trace panel redraws
// from the manager's trace, the result window takes the visit's awards.
class ITreasureBossTraceView {
public:
    virtual ~ITreasureBossTraceView() = default;
    virtual void showTraceInfo() = 0;
};

class ITreasureBossResultView {
public:
    struct Award {
        int64_t tid = 0;
        int64_t count = 0;
    };
    virtual ~ITreasureBossResultView() = default;
    virtual void setData(const std::vector<Award>& list) = 0;
};
