#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/base/view/ITabPage.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/vo/BossBaseVo.h"

namespace engine {
class GridView;
class CheckBox;
} // namespace engine

// A page of the full-drop window: one boss's rare or full drops in a grid, optionally only
// those of the player's career. Item cells are bound only while their grid cell is in view.
class BossDropTab : public View, public ITabPage {
public:
    GAME_VIEW(BossDropTab, View);
    static constexpr std::string_view kModuleName = "BossDropTab";
    static constexpr const char* UI_FILENAME = "ui/boss/bossAllDrop.ui";
    using PropsList = BossBaseVo::PropsList;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;

    void setData(const DropSource& record, std::optional<BossConst::BossType> kind, BossConst::BossDropTabType tab);
    void resetView();

    // The list a boss kind, a tab and the own-career box choose; the treasure ground reads its
    // pair, every other kind the boss record. Empty without a record.
    static const PropsList& chooseList(const DropSource& record, std::optional<BossConst::BossType> kind,
                                       BossConst::BossDropTabType tab, bool ownCareer);

    bool isOwnCareer() const;
    bool isFilterShown() const;
    const PropsList& getShownList() const { return *mList; }

private:
    void fill();
    void onCellEnter(int index, const std::shared_ptr<engine::Widget>& cell);
    void onCellLeave(const std::shared_ptr<engine::Widget>& cell);
    void onFilterClick();
    void cacheAll();

    std::shared_ptr<engine::GridView> mGv;
    std::shared_ptr<engine::Widget> mCbArea;
    std::shared_ptr<engine::CheckBox> mCb;
    DropSource mRecord = static_cast<const BossBaseVo*>(nullptr);
    std::optional<BossConst::BossType> mKind;
    BossConst::BossDropTabType mTab = BossConst::BossDropTabType::Best;
    const PropsList* mList = &kEmpty;
    engine::ScopedConnection mCellEnter;
    engine::ScopedConnection mCellLeave;

    static const PropsList kEmpty;
};
