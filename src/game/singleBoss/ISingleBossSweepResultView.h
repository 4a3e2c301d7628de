#pragma once
#include <google/protobuf/repeated_field.h>

namespace SingleBossProtocol {
class pt_self_boss_sweep;
}

// What the sweep result window takes once it is open: one entry per swept boss.
class ISingleBossSweepResultView {
public:
    using Results = google::protobuf::RepeatedPtrField<SingleBossProtocol::pt_self_boss_sweep>;
    virtual ~ISingleBossSweepResultView() = default;
    virtual void setData(const Results& list) = 0;
};
