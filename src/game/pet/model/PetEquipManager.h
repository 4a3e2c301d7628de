#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/pet/model/vo/PetEquipVo.h"

class PropsVo;

// The pet equipment the player holds, kept apart from the bag, and the pet-equipment
// templates. Whoever receives the list or the templates hands them in; each change of the
// list is announced, and a template id without a record answers none.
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
    // Whether the player owns any pet equipment.
    bool getIsHasEquip() const { return !mBagList.empty(); }
    // Replaces the list and sends UPDATE_BAG.
    void setBagList(List list);

    void addBaseVo(PetEquipVo::Base base) { mBases[base.tid] = std::move(base); }
    const PetEquipVo::Base* getBaseVo(int64_t tid) const {
        auto it = mBases.find(tid);
        return it == mBases.end() ? nullptr : &it->second;
    }

private:
    List mBagList;
    std::map<int64_t, PetEquipVo::Base> mBases;
};
