#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT102.h"

namespace engine {
class GridView;
class Label;
struct WidgetEvent;
} // namespace engine
class TowerAttVo;
class TowersManager;

// The tower attribute shop: the owned bonuses on one side, every shop attribute with its
// level, bonus and stars needed (or its highest-level mark, or why it is locked) on the other,
// the spendable stars and the attributes' combat power above. The selected attribute's button
// asks the tower controller for the level-up. The selection itself belongs to the model.
class TowerAttView : public BaseViewT102 {
public:
    GAME_VIEW(TowerAttView, BaseViewT102);
    static constexpr std::string_view kModuleName = "TowerAttView";
    static constexpr const char* UI_FILENAME = "ui/tower/towerAttShop.ui";
    static constexpr const char* kTitle = "tower.attShop";
    static constexpr std::string_view kSound = "ui_zhankai";
    static constexpr int64_t kLevelText = 60067;
    static constexpr int64_t kLockText = 11304;
    static constexpr int64_t kLockLevelledText = 11314;
    static constexpr int64_t kLockToast = 11321;
    static constexpr double kSearchPeriod = 0.1;
    static constexpr double kRedX = 285;
    static constexpr double kRedY = 12;
    static constexpr double kIconY = 17;
    static constexpr double kRowGap = 10;
    static constexpr double kFightShift = 0.4;
    static constexpr size_t kFixedOwned = 14;
    static constexpr double kFlashSeconds = 0.5;

    using BaseViewT102::BaseViewT102;
    ~TowerAttView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // Fills the shop grid; with the mark the selected cell flashes on its next fill.
    void fillShopGrid(bool markEffect);
    // The visible shop cell of a 1-based position; null when none.
    engine::Widget::Ptr shopCell(int64_t position) const;
    const std::shared_ptr<engine::Widget>& selectionFrame() const { return mSelect; }
    bool isSearching() const { return mSearch.has_value(); }

protected:
    void dtor() override;

private:
    TowersManager& towers() const;
    const TowerAttVo* attAt(int64_t position) const;
    void scrollShopTo(int64_t position);
    void onShopEnter(const engine::WidgetEvent& e);
    void onShopLeave(const engine::WidgetEvent& e);
    void fillShopCell(const engine::Widget::Ptr& cell, int64_t position);
    void applySelection(const engine::Widget::Ptr& cell);
    void onSelectChange() { applySelection(nullptr); }
    void onCellPressed(const engine::Widget::Ptr& cell);
    void onLevUp();
    void showRedPoint(const engine::Widget::Ptr& cell, const TowerAttVo& vo);
    void showStars();
    void showFight();
    void showOwned();
    void onOwnedEnter(const engine::WidgetEvent& e);
    void onAttChange(const TowerAttVo&) { fillShopGrid(true); }
    void startSearch();
    void stopSearch();
    void search();
    void flash(const engine::Widget::Ptr& cell);
    static void stopFlash(const engine::Widget::Ptr& cell);

    std::shared_ptr<engine::Widget> mSelect;
    std::shared_ptr<engine::GridView> mGvAttr;
    std::shared_ptr<engine::GridView> mGvShop;
    engine::Widget::Ptr mShopTemplate;
    std::shared_ptr<engine::Label> mTxtStarNum;
    std::shared_ptr<engine::Label> mTxtFightNum;
    engine::Widget::Ptr mWtFight;
    engine::Widget::Ptr mWtAtt;
    engine::Widget::Ptr mWtNoAtt;
    std::optional<double> mFightWidth;
    std::optional<int64_t> mSearch;
    bool mEffectMark = false;
    bool mListening = false;
};
