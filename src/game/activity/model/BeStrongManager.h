#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/activity/model/vo/BeStrongBaseVo.h"

// The become-stronger guide: the groups of `be_strong` with their entries, the order of a
// group by unlock and stars, the group to recommend after a defeat, and the be-strong tab's
// red point.
class BeStrongManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BeStrongManager";
    static constexpr std::string_view kTable = "be_strong";
    // The groups a defeat recommends.
    static constexpr int64_t kExpGroup = 1;
    static constexpr int64_t kFightGroup = 2;
    static constexpr int64_t kEquipGroup = 3;

    struct Group {
        std::string_view name;
        int64_t type = 0; // the group id
        std::vector<BeStrongBaseVo> list;
    };

    explicit BeStrongManager(AppContext& ctx) : Model(ctx) {}

    // By group id; the table is read on the first call.
    const std::vector<Group>& getBeStrongTypeList();
    // The group's entries, unlocked ones first, more stars first, then by id; sorted again at
    // each call. Null for a group id the table lacks.
    const std::vector<BeStrongBaseVo>* getSortedListByType(int64_t groupId);
    // The be-strong tab's red point of the daily hub.
    void setBeStrongRedPont(bool state);
    // Combat power inside the trial tower; else by level: experience below 40, equipment to 79,
    // combat power from 80.
    int64_t getRecommendID() const;

private:
    std::vector<Group> mGroups;
    bool mRead = false;
};
