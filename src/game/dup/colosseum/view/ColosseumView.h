#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/dup/view/IHubPage.h"

namespace engine {
class Button;
class Label;
class ListView;
class Picture;
class RichLabel;
} // namespace engine
class ColosseumFloorBaseVo;

// The dungeon hub's colosseum tab: the tiers on the left, a carousel of the selected tier's
// five boss floors in the middle, and on the right the selected floor's star rows with their
// award boxes, its boss name and difficulty, its last result, the tier's tries and the enter
// button. The widgets and items are made once per tab and reused at every showing.
class ColosseumView : public View, public ITabPage, public IHubPage {
public:
    GAME_VIEW(ColosseumView, View);
    static constexpr std::string_view kModuleName = "ColosseumView";
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseum.ui";
    static constexpr int kBossCount = 5;
    static constexpr double kBossGap = 295;
    static constexpr double kSkillGap = 50;
    static constexpr double kStarRowGap = 104;
    static constexpr double kSwipeDistance = 10;
    static constexpr double kMoveSeconds = 0.2;
    static constexpr double kOtherScale = 0.8;

    struct LeftItem {
        engine::Widget::Ptr ui;
        int index = 0;
        int64_t zsLv = 0;
        int64_t openLv = 0;
    };
    struct BossItem {
        engine::Widget::Ptr ui;
        int index = 0;
        std::vector<engine::Widget::Ptr> skills;
        const ColosseumFloorBaseVo* floor = nullptr;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;

    // The hub's arguments: a requested floor chooses again.
    void setParam(const ViewArgs& args) override;
    std::optional<std::string> getViewTitle() override { return std::string("colosseum"); }
    void showQs(engine::Widget& button) override;

    void autoSelect(std::optional<int64_t> requested = std::nullopt);
    void selectLeftItem(LeftItem* item, bool toFirstBoss);
    void setSelectBossItem(BossItem* item, bool animate);
    void onClickPre();
    void onClickNext();
    void onClickEnter();

    const LeftItem* getSelectLeftItem() const { return mSelectLeft; }
    const BossItem* getSelectBossItem() const { return mSelectBoss; }
    // The floor the selected boss item shows, or null.
    const ColosseumFloorBaseVo* getSelectFloor() const;
    std::vector<LeftItem>& getLeftItems() { return mLeftItems; }
    std::array<BossItem, kBossCount>& getBossItems() { return mBossItems; }
    const std::vector<engine::Widget::Ptr>& getStarRows() const { return mStarRows; }
    bool hasGuideMark() const { return mGuide; }

private:
    bool isTierOpen(const LeftItem& item) const;
    void refreshTierIcons();
    void updateMidBossList();
    void applyBossLook();
    void updateArrows();
    void updateStarStatus();
    void updateCount();
    void onTierTap(LeftItem& item);
    void onSwipe(double dx);
    void onTouch(const engine::WidgetEvent& e);
    void checkGuide();
    LeftItem* tierAt(int index);

    engine::Widget::Ptr mLeftArea;
    std::shared_ptr<engine::ListView> mLvList;
    engine::Widget::Ptr mMidArea;
    engine::Widget::Ptr mBossContent;
    engine::Widget::Ptr mTouchArea;
    std::shared_ptr<engine::Button> mBtnPre;
    std::shared_ptr<engine::Button> mBtnNext;
    engine::Widget::Ptr mSkillTemplate;
    std::shared_ptr<engine::Picture> mImgName;
    std::shared_ptr<engine::Picture> mImgDifficulty;
    engine::Widget::Ptr mLabNoStar;
    engine::Widget::Ptr mLastArea;
    std::shared_ptr<engine::Label> mLabCountDesc;
    std::shared_ptr<engine::RichLabel> mTxtCount;
    std::shared_ptr<engine::Button> mBtnEnter;
    double mMidWidth = 0;

    std::vector<LeftItem> mLeftItems;
    LeftItem* mSelectLeft = nullptr;
    std::array<BossItem, kBossCount> mBossItems;
    BossItem* mSelectBoss = nullptr;
    std::vector<engine::Widget::Ptr> mStarRows;

    bool mTouching = false;
    int mTouchId = 0;
    engine::Vector2 mTouchStart{};
    engine::Vector2 mTouchLast{};
};
