#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"

class BuffVo;
class LivethingVo;

// The base of the target head variants: it holds the shown actor's record and draws the buff
// row (one icon for all positive buffs, up to four debuff slots with a dark sweep of the time
// elapsed); tapping either opens the buff detail tip. It has no layout of its own: every
// variant's layout carries `buffItem`, `debuffArea` and `debuffTemplateItem`.
//
// The record is held weakly: the actor may leave the scene while its head stays (a dead
// actor's head stays until the selection changes). Once it is gone the head draws nothing,
// and the listeners went with the record.
class TargetHeadBaseView : public View {
public:
    GAME_VIEW_BASE(TargetHeadBaseView, View);
    using View::View;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    virtual void setData(const std::shared_ptr<LivethingVo>& vo);
    // The shown record, or null.
    std::shared_ptr<LivethingVo> getVo() const { return mVo.lock(); }

    static constexpr int getDebuffMaxShow() { return 4; }

    // A record's name and level as a head shows them (players and monsters carry them).
    static std::string nameOf(const LivethingVo& vo);
    static int64_t levelOf(const LivethingVo& vo);

protected:
    virtual void addVoEvent();
    virtual void removeVoEvent();
    virtual void resetView();
    // False for actors whose buffs the variant hides; true while no record is held, so the
    // buff widgets and their taps always exist.
    virtual bool getIsShowBuff() const { return true; }

    void setBuffList();
    // Screen point of a widget's position.
    static engine::Vector2 screenOf(const engine::Widget& w);

    engine::Widget::Ptr mBuffItem;
    engine::Widget::Ptr mDebuffArea;
    engine::Widget::Ptr mDebuffTemplateItem;

private:
    void initDebuffList();
    void onBuffChangeHandler() { setBuffList(); }
    void onDebuffTimerCallBackHandler();
    void setDebuffItemState(size_t slot);
    void onClickBuffItemHandler() { showBuffTips(false); }
    void onClickDebuffAreaHandler() { showBuffTips(true); }
    void showBuffTips(bool isDebuff);
    void killDebuffTimer();

    std::weak_ptr<LivethingVo> mVo;
    // The slots, copies of the template built once, and the debuff each shows.
    struct Slot {
        engine::Widget::Ptr widget;
        std::shared_ptr<const BuffVo> buff;
    };
    std::vector<Slot> mDebuffList;
    int64_t mDebuffTimer = 0;
};
