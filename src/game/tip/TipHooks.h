#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"

class EquipMaterialAddTipsView;
class ModulesDefine;
class PropsVo;
struct RoleMenuTipsVo;
namespace engine {
class Widget;
}

// What an equipment tip shows beyond the item record: the catalogue's attributes
// and score, and the suit with the pieces of it worn in the item's set.
struct TipsEquipInfo {
    using Atts = std::vector<KeyValueVo>;
    struct SuitTier {
        int64_t num = 0;
        Atts atts;
    };
    int64_t score = 0;
    Atts atts;
    std::string suitName;
    int64_t suitPieces = 0;
    int64_t suitSize = 0;
    std::vector<SuitTier> suitTiers;
};

// What the tips ask of the folders above them (the bag, the forge's catalogue, the chat, the
// friends and the auction): published by whichever of them registers first (`of`), filled by
// each. A tip offers no button (nor panel) whose hook nobody installed.
struct TipHooks {
    static constexpr std::string_view kModuleName = "TipHooks";
    // The record of the modules, published on first need.
    static TipHooks& of(ModulesDefine& modules);

    // A bag piece by instance id; null once it left the bag.
    std::function<std::shared_ptr<const PropsVo>(int64_t id)> getBagPropsVoById;
    // The spare-equipment picker hears each update of the bag, and no longer.
    std::function<void(EquipMaterialAddTipsView& view)> addBagUpdateListener;
    std::function<void(EquipMaterialAddTipsView& view)> removeBagUpdateListener;

    // The piece as its store holds it now (by store and instance id); null once it left it.
    std::function<std::shared_ptr<const PropsVo>(int bagType, int64_t id)> findHeldProps;
    // Calls back after each update of the item stores while the answered holder lives.
    std::function<std::shared_ptr<void>(std::function<void()> onUpdate)> onPropsUpdate;
    // The own worn piece of the item's slot, in the set of the item's rebirth tier.
    std::function<std::shared_ptr<const PropsVo>(const PropsVo& item)> getWornEquipLike;
    // The catalogue's facts of an equipment item; none for an item it does not list.
    std::function<std::optional<TipsEquipInfo>(const PropsVo& item)> getEquipInfo;
    // The catalogue's star count of an equipment template, 0 for a template it does not list
    // (the item cells' step mark).
    std::function<int64_t(int64_t tid)> getEquipStar;
    // Puts the item's link into the chat window's input.
    std::function<void(const std::shared_ptr<const PropsVo>& item)> showInChat;
    // The put-up panel of an item tip opened from the auction, built on the host for the item;
    // null when the item cannot be put up. The answer holds the panel: it goes when dropped.
    std::function<std::shared_ptr<void>(const std::shared_ptr<engine::Widget>& host,
                                        const std::shared_ptr<const PropsVo>& item)>
        makeSellPanel;
    // The player menu's actions (`RoleMenuTipsConst::Action`), each installed by the folder
    // that serves it.
    std::map<int, std::function<void(const RoleMenuTipsVo& vo)>> roleMenuActions;
};
