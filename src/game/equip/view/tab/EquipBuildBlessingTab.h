/*
 * Declares the page that blesses worn equipment on top of the tier list tab. The overrides tell
 * the base how to draw a cell, the middle part and the red points, and how to react to changed
 * records and bag contents. Attribute rows and material cells are cloned from hidden templates and
 * reused, so they outlive a change of selection.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/equip/view/tab/EquipTierListTab.h"

class EquipDataVo;
class EquipBlessingVo;
class PropsVo;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The blessing page of the build window: a rebirth tier, the ten worn positions of it, and
// the chosen piece's blessing attributes and materials; a piece is blessed once.
class EquipBuildBlessingTab : public EquipTierListTab {
public:
    GAME_VIEW(EquipBuildBlessingTab, EquipTierListTab);
    static constexpr std::string_view kModuleName = "EquipBuildBlessingTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipBuildBlessingTab.ui";
    static constexpr int64_t kSuccessEffect = 7601, kBlessedGlowEffect = 7603;
    static constexpr int64_t kNoItemText = 60077, kBlessedText = 60078, kNotBlessedText = 60079;

    using EquipTierListTab::EquipTierListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    std::optional<std::string> getViewTitle() override { return std::string("equipBuildBlessing"); }

protected:
    bool tierRed(int zs) const override;
    bool posRed(int zs, int pos) const override;
    void updateEquipItemData(size_t index) override;
    void updateMidEquipData() override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;

private:
    // One attribute line with the glow that plays on it; effect stays empty until the row has
    // shown a blessed piece.
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Widget> effect;
    };

    // Null when the piece is not in the equipment catalogue or getBlessingVo finds no row for its
    // tier and position, so callers must check.
    const EquipBlessingVo* blessingOf(const PropsVo& item) const;
    void setEquipItemDynamicData(size_t index);
    void fillMaterials(const EquipBlessingVo& row);
    // Has to run before fillAttItems, which neither hides surplus rows nor disposes of running
    // effects.
    void resetAttItem();
    void fillAttItems(const EquipBlessingVo& row, bool blessed);
    void resetView();

    void onClickBlessingBtnHandler();
    void onBlessingSuccessHandler(const int64_t& id);

    std::shared_ptr<engine::Widget> mTargetItemCon;
    std::shared_ptr<engine::Picture> mImgTargetPos;
    std::shared_ptr<engine::Label> mLabTargetName;
    std::shared_ptr<engine::Widget> mGetEquipArea;
    std::shared_ptr<engine::Widget> mAttArea;
    std::shared_ptr<engine::Widget> mTemplateAtt;
    // Grows to the longest list shown so far and does not shrink; rows past the current list are
    // hidden.
    std::vector<AttRow> mAttRows;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    std::shared_ptr<engine::Widget> mTemplateMaterial;
    std::shared_ptr<engine::Button> mBtnBlessing;
    std::shared_ptr<engine::Widget> mBlessedArea;
    std::shared_ptr<engine::Widget> mTargetArea;
};
