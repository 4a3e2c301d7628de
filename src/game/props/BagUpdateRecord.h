#pragma once
#include <memory>
#include <vector>

class PropsVo;

// What an update of the bag or the warehouse announces: the items new to the store, the new
// objects of items already there, and the removed items as they were; each in the order
// applied. It lives with the items, so that readers below the bag (the tutorial) see it.
struct BagUpdateRecord {
    std::vector<std::shared_ptr<const PropsVo>> add_list;
    std::vector<std::shared_ptr<const PropsVo>> update_list;
    std::vector<std::shared_ptr<const PropsVo>> del_list;
};
