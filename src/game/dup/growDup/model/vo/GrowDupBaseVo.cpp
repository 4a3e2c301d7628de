/*
 * Unpacks the nested tables of a dungeon row into vectors once, at construction, so the getters
 * return references without going back to the table; an absent column leaves its list empty,
 * except the stars, which keep three entries.
 */
#include "game/dup/growDup/model/vo/GrowDupBaseVo.h"

GrowDupBaseVo::GrowDupBaseVo(cfg::View row, int64_t dupId) : BaseVo(std::move(row)), mDupId(dupId) {
    const cfg::View& r = this->row();
    if (cfg::View awards = r.has("awards") ? r.getTable("awards") : cfg::View{}) {
        for (size_t i = 1; i <= awards.size(); ++i) {
            cfg::View entry = awards.getTable(int64_t(i));
            mAwards.emplace_back(entry.getInt(int64_t(1)), entry.getInt(int64_t(2)));
        }
    }
    cfg::View stars = r.has("stars") ? r.getTable("stars") : cfg::View{};
    // Sized before reading, so star i lands at position i - 1 whatever else is absent: a row with
    // only star 2 fills position 1 and leaves positions 0 and 2 at zero.
    mStars.resize(3);
    for (int64_t i = 1; stars && i <= 3; ++i) {
        if (!stars.get(i)) {
            continue;
        }
        cfg::View s = stars.getTable(i);
        Star& star = mStars[size_t(i - 1)];
        star.lang = s.getInt("lang");
        star.star_id = s.getInt("star_id");
        if (cfg::View args = s.has("args") ? s.getTable("args") : cfg::View{}) {
            for (size_t k = 1; k <= args.size(); ++k) {
                star.args.push_back(args.getInt(int64_t(k)));
            }
        }
    }
    if (cfg::View vip = r.has("vip_buy_times") ? r.getTable("vip_buy_times") : cfg::View{}) {
        for (size_t i = 1; i <= vip.size(); ++i) {
            cfg::View entry = vip.getTable(int64_t(i));
            mVipBuyTimes.push_back({entry.getInt("vip_lv"), entry.getInt("buy_times")});
        }
    }
}
