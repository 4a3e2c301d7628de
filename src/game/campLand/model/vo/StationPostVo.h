#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"

// The posts of one station at one level (a camp_region_post row keyed station id x 100 +
// level). A post is named by that key and its 1-based position.
class StationPostVo : public BaseVo {
public:
    struct Post {
        int64_t postId = 0;
        int64_t id = 0;
        int64_t step = 0;
        int64_t num = 0;
        int64_t priviledge = 0;
    };
    StationPostVo(int64_t id, cfg::View row);

    int64_t getPostId() const { return mId; }
    const std::vector<Post>& getPostList() const { return mPosts; }

private:
    int64_t mId;
    std::vector<Post> mPosts;
};
