#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "engine/scene/Geometry.h"

// The HUD's shared state, as far as it is used so far: the target point of the currency fly
// effect and whether the right-hand trace panel is unfolded.
class MainUIManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MainUIManager";
    explicit MainUIManager(AppContext& ctx) : Model(ctx) {}

    // A screen position, or none to clear it.
    void setGemPos(std::optional<engine::Vector2> pos) { mGemPos = pos; }
    std::optional<engine::Vector2> getGemPos() const { return mGemPos; }

    void setRightTraceIsExtend(bool extend) { mRightTraceIsExtend = extend; }
    // Folded until it has been set.
    bool getRightTraceIsExtend() const { return mRightTraceIsExtend.value_or(false); }

private:
    std::optional<engine::Vector2> mGemPos;
    std::optional<bool> mRightTraceIsExtend;
};
