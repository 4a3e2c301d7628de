#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"

class PropsVo;

// The item service: the item templates of `item_data` by template id, each wrapped on its
// first request, and the item requests. No item packet exists yet, so a request is logged and
// kept for whoever will send it. The items read the templates through `PropsCatalogue`.
class PropsManager : public Model, public PropsCatalogue {
public:
    static constexpr std::string_view kModuleName = "PropsManager";
    explicit PropsManager(AppContext& ctx) : Model(ctx) {}

    // A move asked of the server: the item and the store it should go to.
    struct MoveRequest {
        std::shared_ptr<const PropsVo> item;
        int toBagType = 0;
    };

    // Null for a template id the table lacks.
    const PropsBaseVo* getPropsBaseVoByTid(int64_t tid) final;
    // Asks to move the item into the store of that bag type; the result comes back through
    // the stores' updates.
    void moveProps(std::shared_ptr<const PropsVo> item, int toBagType);
    const std::vector<MoveRequest>& getMoveRequests() const { return mMoveRequests; }

    // The equipment item a drop id (`EquipIdCode::encodeDrop`) stands for, from `drop_mapping`;
    // none for a drop id without a row. The list is indexed by its `id` on the first request.
    std::optional<int64_t> getItemByDropId(int64_t dropId);

    // The instance published as "PropsManager"; null before the model is created.
    static PropsManager* find();

private:
    std::unordered_map<int64_t, PropsBaseVo> mBaseVos;
    std::vector<MoveRequest> mMoveRequests;
    std::optional<std::unordered_map<int64_t, int64_t>> mDropItems;
};
