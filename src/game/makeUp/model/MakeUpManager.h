#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "core/global/ConfigView.h"
#include "game/makeUp/model/vo/MakeUpBaseVo.h"

// The transformation table by make-up id. It is read on the first lookup of the run and kept
// to its end, through returns to login: the table does not change within a run.
class MakeUpManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MakeUpManager";
    // Hears the own role's armour changes to tell a completed mount.
    explicit MakeUpManager(AppContext& ctx);

    // Replaces the records by one per row of the table.
    void parseConfigData(const cfg::View& table);
    // Null for an id without a row, 0 included.
    const MakeUpBaseVo* getMakeUpBaseVo(int64_t id);
    bool isInit() const { return mIsInit; }

private:
    void onRoleMakeUpChange();

    std::unordered_map<int64_t, MakeUpBaseVo> mConfigDic;
    bool mIsInit = false;
};
