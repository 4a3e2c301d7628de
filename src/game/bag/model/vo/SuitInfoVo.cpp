/*
 * Unpacks one suit row at construction into the slots that count as pieces and the tiers with
 * their attributes and skills, so that readers only walk vectors.
 */
#include "game/bag/model/vo/SuitInfoVo.h"

SuitInfoVo::SuitInfoVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
    // Lists in the row count from 1; an absent one leaves its vector empty.
    if (cfg::View pos = this->row().getTable("pos_list")) {
        for (size_t i = 1; i <= pos.size(); ++i) {
            mPosList.push_back(int(pos.getInt(int64_t(i))));
        }
    }
    // The integer entries come by ascending key, so the tiers are in piece-count order.
    if (cfg::View effect = this->row().getTable("effect"); effect && effect.table()) {
        for (const cfg::IntEntry& e : effect.table()->intEntries()) {
            // The key is the piece count, so an entry under 2 becomes the two-piece tier. The
            // reference holds for this pass only: the next emplace_back may move the tiers.
            Tier& tier = mAttList.emplace_back(e.key);
            cfg::View grant = effect.getTable(e.key);
            if (cfg::View attr = grant.getTable("attr")) {
                for (size_t i = 1; i <= attr.size(); ++i) {
                    cfg::View a = attr.getTable(int64_t(i));
                    tier.mAttList.emplace_back(a.getInt("type"), a.getInt("val"));
                }
            }
            if (cfg::View skill = grant.getTable("skill")) {
                for (size_t i = 1; i <= skill.size(); ++i) {
                    tier.mSkillList.push_back(skill.getInt(int64_t(i)));
                }
            }
        }
    }
}
