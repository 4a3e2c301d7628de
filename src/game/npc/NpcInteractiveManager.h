#pragma once
#include <string_view>

#include "core/framework/Model.h"

// Whether the player is in an interaction with an NPC (its dialogue is open); the NPC feature
// sets it.
class NpcInteractiveManager : public Model {
public:
    static constexpr std::string_view kModuleName = "NpcInteractiveManager";
    explicit NpcInteractiveManager(AppContext& ctx) : Model(ctx) {}

    bool getIsInteractiveNpc() const { return mIsInteractive; }
    void setIsInteractiveNpc(bool on) { mIsInteractive = on; }
    void reset() override { mIsInteractive = false; }

private:
    bool mIsInteractive = false;
};
