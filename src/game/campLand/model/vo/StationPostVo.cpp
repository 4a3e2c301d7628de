/*
 * Flattens the row's station list into posts, keeping each 1-based position as the post's id; a
 * missing list gives no posts.
 */
#include "game/campLand/model/vo/StationPostVo.h"

StationPostVo::StationPostVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
    const cfg::View list = this->row().getTable("station");
    for (size_t i = 1; list && i <= list.size(); ++i) {
        const cfg::View e = list.getTable(int64_t(i));
        mPosts.push_back({id, int64_t(i), e.getInt("camp_post"), e.getInt("post_num"), e.getInt("priviledge")});
    }
}
