#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The become-stronger guide, as far as others ask of it: the group to recommend after a lost
// fight.
class BeStrongManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BeStrongManager";
    explicit BeStrongManager(AppContext& ctx) : Model(ctx) {}

    // 2 in a trial tower dungeon; otherwise 1 below role level 40, 3 up to 79, 2 from 80.
    int getRecommendID() const;
};
