#pragma once
#include <cstdint>
#include <memory>

#include "engine/Forward.h"

class EffectBaseVo;

// What a pooled scene effect takes from the factory that made it: the row of its id, the
// engine effect under its parent, and its place in the count of live wrappers.
class IEffectSource {
public:
    virtual ~IEffectSource() = default;

    // Nothing for an id the table lacks.
    virtual const EffectBaseVo* getEffectBaseVo(int64_t id) = 0;
    virtual std::shared_ptr<engine::Effect> createEffectCache(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                              bool async) = 0;
    virtual void countEffect(int delta) = 0;

protected:
    IEffectSource() = default;
    IEffectSource(const IEffectSource&) = default;
    IEffectSource& operator=(const IEffectSource&) = default;
};
