#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// One row of `buff_data`, the configuration of one buff.
class BuffBaseVo : public BaseVo {
public:
    BuffBaseVo() : BaseVo(cfg::View{}) {}
    BuffBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    // What the buff does (41 stun, 17 attack boost, 8 next-skill boost, 39 link line, ...).
    int64_t getModuleID() const { return num("fid"); }
    std::string_view getName() const { return text("name"); }
    int64_t getExistType() const { return num("exist"); }
    // The duration in seconds (the table holds milliseconds).
    double getTime() const { return row() ? getReal("time") / 1000.0 : 0; }
    // The table has no level column: none unless a row carries one.
    std::optional<int64_t> getLevel() const;
    // 0 buff, 1 debuff that cannot be removed, 2 debuff that can.
    int64_t getKind() const { return num("kind"); }
    bool getIsDebuff() const { return getKind() != 0; }
    // As the row lists them; the single id 0 stands for none.
    std::vector<int64_t> getEffectIds() const;
    int64_t getEffectPlayerId() const { return num("effect_player_id"); }
    int64_t getIcon() const { return num("icon"); }
    // May hold colour spans "[rrggbb]...[-]", kept as text for the heads to convert.
    std::string_view getDes() const { return text("des"); }
    // The description for the buffs of new players; empty in most rows.
    std::string_view getDesc() const { return text("des2"); }
    // Whether the HUD shows the icon.
    bool getIsShow() const { return num("show_icon") == 1; }
    int64_t getSort() const { return num("sort"); }
    int64_t getShowPosType() const { return num("showpostype"); }
    int64_t getShowMode() const { return num("show_mode"); }
    int64_t getDelayTime() const { return num("delaytime"); }
    int64_t getAudio() const { return num("audio"); }

protected:
    // Takes the configuration of another record: its key and its row.
    void assignConfig(const BuffBaseVo& config);

private:
    // An empty record (a live buff before its configuration is set) reads 0 and empty texts.
    int64_t num(std::string_view field) const { return row() ? getInt(field) : 0; }
    std::string_view text(std::string_view field) const { return row() ? getString(field) : std::string_view{}; }

    int64_t mTid = 0;
};
