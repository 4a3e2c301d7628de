#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "engine/scene/Geometry.h"

// The bag's state, as far as it is used so far: where the tavrin-coin exchange fly effect ends.
class BagManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BagManager";
    explicit BagManager(AppContext& ctx) : Model(ctx) {}

    void setExchangeTavrinCoinPos(std::optional<engine::Vector2> pos) { mExchangeTavrinCoinPos = pos; }
    // None until set.
    std::optional<engine::Vector2> getExchangeTavrinCoinPos() const { return mExchangeTavrinCoinPos; }

private:
    std::optional<engine::Vector2> mExchangeTavrinCoinPos;
};
