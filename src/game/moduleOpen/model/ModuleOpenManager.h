#pragma once
#include <string_view>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/common/EventName.h"

#include "core/framework/Model.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"

// The module-unlock service: which features the player has unlocked, and each feature's
// unlock record. The unlock list and the records are handed in by whoever receives them.
class ModuleOpenManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ModuleOpenManager";
    struct LocalEvent {
        // Features became unlocked: the ids newly opened.
        static constexpr EventName<std::vector<int64_t>> MODULE_OPEN_ADD{"MODULE_OPEN_ADD"};
        // The unlock list was replaced.
        static constexpr EventName<> MODULE_OPEN_LIST_UPDATE{"MODULE_OPEN_LIST_UPDATE"};
    };
    explicit ModuleOpenManager(AppContext& ctx) : Model(ctx) {}
    bool getIsModuleOpenByTid(int64_t functionId) const { return mOpened.count(functionId) != 0; }
    // The feature's unlock record, or null.
    const ModuleOpenVo* getModuleOpenTidCfgDic(int64_t functionId) const;

    // Sends MODULE_OPEN_ADD when the feature was not open before.
    void setModuleOpen(int64_t functionId, bool open);
    // The whole unlock list, as the server sends it after login: replaces the open features
    // and sends MODULE_OPEN_LIST_UPDATE.
    void setModuleOpenList(const std::vector<int64_t>& functionIds);
    // True once a whole unlock list has arrived since the last reset.
    bool getDataWasInit() const { return mDataWasInit; }
    // A second record of the same feature replaces the first.
    void setModuleOpenCfg(ModuleOpenVo record);

    // The records of the functions with a HUD icon (an area sort above 0), by function id.
    std::vector<const ModuleOpenVo*> getShowMainUIModuleList() const;
    // The function's record when it has a HUD icon, or null.
    const ModuleOpenVo* getShowMainUIModuleByModuleId(int64_t functionId) const;
    // The next function to unlock: of the functions with a HUD icon not open yet, the one of
    // the lowest unlock level (the lower function id of two); null when none is left.
    const ModuleOpenVo* getNextOpenModuleVo() const;

    // The unlock list goes with the player; the records stay.
    void reset() override {
        mOpened.clear();
        mDataWasInit = false;
    }

private:
    bool mDataWasInit = false;
    std::unordered_set<int64_t> mOpened;
    std::unordered_map<int64_t, ModuleOpenVo> mCfgDic;
};
