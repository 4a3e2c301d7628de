#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/props/model/RewardList.h"

namespace engine {
class GridView;
}
class PropsGrid;

// The two investment tabs: one row per entry of the plan visible at the role's rebirth level,
// with its free and two paid rewards, the claim button, the token button and the go button.
class InvestMentTabBase : public View {
public:
    GAME_VIEW_BASE(InvestMentTabBase, View);
    static constexpr int64_t kNeededProgress = 5;

    // A row's state as the scroll rule sees it.
    struct RowState {
        InvestmentActivityConst::rewardState take = InvestmentActivityConst::rewardState::notGet;
        InvestmentActivityConst::rewardGiftState stage = InvestmentActivityConst::rewardGiftState::notGet;
    };
    // The grid index to scroll to: the first claimable row; else the last taken row without
    // the token (for the tower, only at stage one); else the first row not reached; on opening
    // the top. None: the grid stays.
    static std::optional<size_t> correctTarget(const std::vector<RowState>& rows, bool tokenHeld, bool animated,
                                               bool stageOneOnly);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<size_t> getLastScrollTarget() const { return mLastTarget; }
    const std::shared_ptr<engine::Widget>& getTokenEffect() const { return mTokenEffect; }

protected:
    struct Kind {
        const char* rowPicture;
        const char* background;
        const char* cardPicture;
        const char* titlePicture;
        int64_t goLabel;
        int64_t goFunction;
        int tabType;
        int64_t tokenEffect;
        bool effectSizedToCard;
        bool towerArea;
        bool stageOneOnly; // the scroll rule's third test
    };
public:
    // One row of the plan.
    struct Entry {
        int64_t id = 0;
        int64_t layer = 0;
        int64_t fortId = 0;
        int64_t star = 0;
        std::vector<RewardItem> freeAward;
        std::vector<RewardItem> payAward;
    };

protected:
    virtual const Kind& kind() const = 0;
    virtual std::vector<Entry> entries() const = 0;
    virtual RowState stateOf(int64_t id) const = 0;
    virtual bool tokenHeld() const = 0;
    virtual void claim(int64_t id) const = 0;
    virtual void listenUpdate() = 0;
    // The row's area and its progress text.
    virtual void fillArea(const engine::Widget::Ptr& cell, const Entry& entry) const = 0;

    void onUpdateHandler();

private:
    void setData();
    void correctItem(bool animated);
    void onItemEnter(size_t index, const engine::Widget::Ptr& cell);
    void onItemLeave(const engine::Widget::Ptr& cell);
    void onClickToken();
    void onClickGo();
    void onClickGet(const engine::Widget::Ptr& cell);

    std::shared_ptr<engine::GridView> mGrid;
    std::shared_ptr<engine::Widget> mTokenEffect;
    std::optional<size_t> mLastTarget;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    std::map<const engine::Widget*, engine::ScopedConnection> mGetButtons;
};

class LayBossInvestMentTab : public InvestMentTabBase {
public:
    GAME_VIEW(LayBossInvestMentTab, InvestMentTabBase);
    static constexpr std::string_view kModuleName = "LayBossInvestMentTab";
    // The layout the kinds share.
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/investMentTab.ui";
    using InvestMentTabBase::InvestMentTabBase;
    void active(const ViewArgs& args) override { InvestMentTabBase::active(args); }
    bool deactive() override { return InvestMentTabBase::deactive(); }

protected:
    const Kind& kind() const override;
    std::vector<Entry> entries() const override;
    RowState stateOf(int64_t id) const override;
    bool tokenHeld() const override;
    void claim(int64_t id) const override;
    void listenUpdate() override;
    void fillArea(const engine::Widget::Ptr& cell, const Entry& entry) const override;
};

class TowerInvestMentTab : public InvestMentTabBase {
public:
    GAME_VIEW(TowerInvestMentTab, InvestMentTabBase);
    static constexpr std::string_view kModuleName = "TowerInvestMentTab";
    // The layout the kinds share.
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/investMentTab.ui";
    using InvestMentTabBase::InvestMentTabBase;
    void active(const ViewArgs& args) override { InvestMentTabBase::active(args); }
    bool deactive() override { return InvestMentTabBase::deactive(); }
    // Where the star picture sits for a needed total.
    static double starX(int64_t needed);

protected:
    const Kind& kind() const override;
    std::vector<Entry> entries() const override;
    RowState stateOf(int64_t id) const override;
    bool tokenHeld() const override;
    void claim(int64_t id) const override;
    void listenUpdate() override;
    void fillArea(const engine::Widget::Ptr& cell, const Entry& entry) const override;
};
