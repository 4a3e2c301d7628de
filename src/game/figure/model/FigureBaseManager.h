#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"
#include "game/figure/model/IGrowthLine.h"

class FigureVo;
class FigureSkillVo;

// The events shared by the growth managers: a listener subscribes with these names on
// whichever manager it watches. The numbers in the comments are the lines' historic ids.
// Standing in for a tab without a growth line, it has no data and nothing to count.
class FigureBaseManager : public Model, public IGrowthLine {
public:
    static constexpr std::string_view kModuleName = "FigureBaseManager";
    explicit FigureBaseManager(AppContext& ctx) : Model(ctx) {}

    bool getIsRecInitData() const override { return false; }
    void calRedPoints() override {}

    struct EventName {
        // Requests: the grow type first.
        static constexpr ::EventName<int, int64_t> REQ_SKIN_LV_UP{"REQ_SKIN_LV_UP"};   // 1001: grow type, skin tid
        static constexpr ::EventName<int, int64_t> REQ_SKIN_ACTIVE{"REQ_SKIN_ACTIVE"}; // 1002: grow type, skin tid
        static constexpr ::EventName<int, int64_t> REQ_STAR_UP{"REQ_STAR_UP"};         // 1003: grow type, skin tid
        static constexpr ::EventName<int, int64_t> REQ_SKILL_UP{"REQ_SKILL_UP"};       // 1004: grow type, skill id
        static constexpr ::EventName<int, int64_t> REQ_SOUL_UP{"REQ_SOUL_UP"};         // 1005: grow type, soul id
        static constexpr ::EventName<int> REQ_NORMAL_LV_UP{"REQ_NORMAL_LV_UP"};        // 1006: grow type
        // 1007: grow type, skin tid (0 the advance line), LV_UP or STAR_UP.
        static constexpr ::EventName<int, int64_t, int> REQ_NEXT_ADD_FIGHT{"REQ_NEXT_ADD_FIGHT"};
        // 1008: grow type, the skin to wear (0 takes it off).
        static constexpr ::EventName<int, int64_t> REQ_FIGURE_SKIN{"REQ_FIGURE_SKIN"};
        static constexpr ::EventName<int> REQ_CHANGE_FIGURE_STATE{"REQ_CHANGE_FIGURE_STATE"}; // 1009: grow type
        static constexpr ::EventName<int, int64_t> REQ_SKILL_ACTIVE{"REQ_SKILL_ACTIVE"}; // 1010: grow type, skill id
        // Updates (2001 is not used).
        static constexpr ::EventName<> UPATE_SOUL{"UPATE_SOUL"};                  // 2002
        static constexpr ::EventName<FigureSkillVo> UPDATE_SKILL{"UPDATE_SKILL"}; // 2003: the new skill
        static constexpr ::EventName<FigureVo, int> UPDATE_INFO{"UPDATE_INFO"};   // 2004: the skin, grow type
        static constexpr ::EventName<> UPDATE_INFO_ALL{"UPDATE_INFO_ALL"};        // 2005
        // 2006: level, exp, combat power.
        static constexpr ::EventName<int, int64_t, int64_t> UPDATE_ADV_INFO{"UPDATE_ADV_INFO"};
        // 2007: the current power, the power after the step, skin tid.
        static constexpr ::EventName<int64_t, int64_t, int64_t> UPDATE_NEXT_FIGHT{"UPDATE_NEXT_FIGHT"};
        static constexpr ::EventName<int64_t> UPDATE_FIGURE_SKIN{"UPDATE_FIGURE_SKIN"};   // 2008: the worn skin
        static constexpr ::EventName<int64_t> UPDATE_CUR_SHOW_TID{"UPDATE_CUR_SHOW_TID"}; // 2009: the selected tid
        static constexpr ::EventName<int> UPDATE_FIGURE_STATE{"UPDATE_FIGURE_STATE"};     // 2010: the show state
        // 2011: the red points were recomputed; a listener reads them from the manager it heard.
        static constexpr ::EventName<> UPDATE_REDPOINT_DATA{"UPDATE_REDPOINT_DATA"};
        // 2012: the new skin, grow type, the gain's combat power.
        static constexpr ::EventName<FigureVo, int, int64_t> UPATE_ACTIVE_NEW{"UPATE_ACTIVE_NEW"};
    };
};
