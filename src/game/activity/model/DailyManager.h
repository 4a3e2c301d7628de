#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/vo/MainUIActivityVo.h"

// The daily hub's red points, one per tab type, folded into the main menu's daily red point,
// and the elements of the HUD's activity entry.
class DailyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DailyManager";
    struct LocalEvent {
        // A tab's flag changed: its type and the flag.
        static constexpr EventName<int64_t, bool> UPDATE_REDPOINT{"UPDATE_REDPOINT"};
    };
    explicit DailyManager(AppContext& ctx) : Model(ctx) {}

    // Announces a new or changed flag; hands the folded state to the main menu on every call,
    // which announces only a change.
    void setRedPointByKey(int64_t key, bool flag);
    bool getRedPointByKey(int64_t key) const;
    bool getIsDailyRedPoint() const;
    const std::map<int64_t, bool>& getRedPointData() const { return mRedPointDic; }

    using Ptr = std::shared_ptr<const MainUIActivityVo>;
    // The running limited activities that show an icon, heaviest first; then the one in its
    // preview unless it runs; then the random encounters that can still be done.
    std::vector<Ptr> getEnterIconList() const;

private:
    // Never cleared: the owners set their keys again as their data comes.
    std::map<int64_t, bool> mRedPointDic;
};
