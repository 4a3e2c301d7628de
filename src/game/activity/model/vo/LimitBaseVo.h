#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"
#include "game/activity/model/vo/MainUIActivityVo.h"

// One row of `timelimit_activity_base`: the configuration of one limited-time activity. The
// list columns are read in place from the table, which never changes.
class LimitBaseVo : public MainUIActivityVo, public BaseVo {
public:
    // An empty record: every number 0, texts and lists empty.
    LimitBaseVo() : BaseVo(cfg::View{}) {}
    LimitBaseVo(int64_t id, cfg::View row);

    int64_t getId() const { return MainUIActivityVo::getId(); }
    std::string_view getName() const { return text("name_c"); }
    int64_t getAddScore() const { return num("add_score"); }
    int64_t getAllCount() const { return num("all_count"); }
    // Minutes after midnight.
    int64_t getStarTime() const { return num("start_time"); }
    int64_t getActivityTime() const { return num("activitytime"); }
    // One range, or the sign-up and the activity range separated by ",".
    std::string_view getShowTime() const { return text("show_time"); }
    std::string_view getDec() const { return text("dec"); }
    cfg::View getActiveAward() const { return list("active_award"); }
    // {drop kind, label text} pairs.
    cfg::View getDropType() const { return list("drop_type"); }
    // A `LimitBtnType` first, then its arguments.
    cfg::View getBtnFun() const { return list("btn_fun"); }
    cfg::View getSpeBtnFun() const { return list("spe_btn_fun"); }
    int64_t getWidghts() const { return num("weights"); }
    // Minutes before the start at which the preview begins; 0: no preview.
    int64_t getPreViewTime() const { return num("preview_time"); }
    bool getIsShowIcon() const { return num("show_icon") == 1; }
    bool getShowPopup() const { return num("show_popup") == 1; }
    int64_t getFunctionId() const { return num("module_id"); }
    int64_t getSecLastTime() const { return num("spe_activitytime"); }
    bool getIsCanEnterPreScene() const { return num("icon_enter_advance") == 1; }
    int64_t getCalenderTime() const { return num("calender_time"); }
    int64_t getOpenHour() const { return getStarTime() / 60; }
    int64_t getOpenMin() const { return getStarTime() % 60; }
    int64_t getSecPreHour() const { return num("spe_preview_time") / 60; }
    int64_t getSecPreMin() const { return num("spe_preview_time") % 60; }
    bool getIsInBanMap(int64_t mapId) const;

protected:
    // Takes another record's row and every field derived from it.
    void setBaseData(const LimitBaseVo& base);

private:
    int64_t num(std::string_view field) const { return row() ? getInt(field) : 0; }
    std::string_view text(std::string_view field) const { return row() ? getString(field) : std::string_view{}; }
    cfg::View list(std::string_view field) const { return row() ? row().getTable(field) : cfg::View{}; }
};
