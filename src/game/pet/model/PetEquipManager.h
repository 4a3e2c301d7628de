#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

class PropsVo;

// The pet equipment the player holds, kept apart from the bag. Whoever receives the list hands
// it in; each change is announced.
class PetEquipManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetEquipManager";
    struct LocalEvent {
        // The list changed.
        static constexpr EventName<> UPDATE_BAG{"UPDATE_BAG"};
    };
    using List = std::vector<std::shared_ptr<const PropsVo>>;

    explicit PetEquipManager(AppContext& ctx) : Model(ctx) {}

    const List& getBagList() const { return mBagList; }
    // Replaces the list and sends UPDATE_BAG.
    void setBagList(List list);

private:
    List mBagList;
};
