#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class EquipMaterialAddTipsView;
class PropsVo;

// What the tips ask of the bag, which sits above them: published and installed by the bag's
// registration, which runs before the tips'. Without it there is no bag to pick from.
struct TipHooks {
    static constexpr std::string_view kModuleName = "TipHooks";
    // A bag piece by instance id; null once it left the bag.
    std::function<std::shared_ptr<const PropsVo>(int64_t id)> getBagPropsVoById;
    // The spare-equipment picker hears each update of the bag, and no longer.
    std::function<void(EquipMaterialAddTipsView& view)> addBagUpdateListener;
    std::function<void(EquipMaterialAddTipsView& view)> removeBagUpdateListener;
};
