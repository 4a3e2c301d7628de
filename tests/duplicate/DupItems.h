#pragma once
#include <cstdint>
#include <string>

#include "PropsProtocol.pb.h"

namespace duptest {

// Item templates of the tests: two stackables of one sort value and a piece of role equipment
// that sorts first.
constexpr int64_t kPotion = 100001, kHerb = 100003, kSword = 200001;
inline const std::string kItemTable = R"(return {
    [100001] = { name = "药水", type = 1, subtype = 1, sort = 200, max_num = 999, default_color = 2, icon = {100001} },
    [100003] = { name = "草药", type = 1, subtype = 1, sort = 200, max_num = 999, default_color = 2, icon = {100003} },
    [200001] = { name = "长剑", type = 2, subtype = 1, sort = 500, max_num = 1, default_color = 4, icon = {200001} },
})";

inline PropsProtocol::pt_bag_props item(int64_t tid, int64_t count, int64_t id = 0) {
    PropsProtocol::pt_bag_props p;
    p.set_id(id);
    p.set_tid(tid);
    p.set_count(count);
    return p;
}

} // namespace duptest
