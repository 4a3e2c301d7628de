#pragma once
#include <map>
#include <string_view>

#include "core/framework/Model.h"

// The asynchronous arena, as far as others ask so far: its red-point flags, which the arena's
// packets set.
class AsynOneVsOneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneManager";
    enum class FlagKey : int {
        Count = 1, // attempts are left
    };
    explicit AsynOneVsOneManager(AppContext& ctx) : Model(ctx) {}

    // False when never set.
    bool getFlagValue(FlagKey key) const;
    // On a change sends the global SET_MAIN_MENU_REDPOINTS_STATE with the arena's function id
    // and whether any flag is set.
    void setFlagValue(FlagKey key, bool value);
    void reset() override { mFlags.clear(); }

private:
    std::map<FlagKey, bool> mFlags;
};
