#pragma once
#include <string_view>

#include "core/framework/View.h"

// The base of the in-dungeon trace panels: a HUD panel of three parts side by side, the team
// part (empty for now), the auto-battle toggle and the subclass's own content, which it hands
// over with `setAutoPanel`. The toggle starts auto-battle where the player stands or stops it,
// and its look follows the auto-battle state. Subclasses run each hook of the base first.
class TeamAndAutoView : public View {
public:
    GAME_VIEW_BASE(TeamAndAutoView, View);
    static constexpr std::string_view kFrameName = "teamAndAuto";
    static constexpr std::string_view kTeamPanelName = "teamPanel";
    static constexpr std::string_view kAutoButtonName = "btnTraceAutoFight";
    static constexpr std::string_view kAutoPictureName = "imgTraceAutoFight";
    static constexpr std::string_view kContentHolderName = "traceContent";
    static constexpr double kTeamWidth = 60;
    static constexpr double kAutoButtonSize = 56;
    // Below the head panel on the left, where the trace panels stand.
    static constexpr double kFrameX = 10;
    static constexpr double kFrameY = 200;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Moves the content widget from wherever it stands into the panel, beside the team and
    // auto-battle parts. A widget of another tree is taken from it.
    void setAutoPanel(engine::Widget& content);

    // Extends (true) or shrinks the panel; the change is immediate, after which the subclass
    // hears `teamPanelChangeFinish`.
    virtual void setIsExtend(bool isExtend);
    bool getIsExtend() const { return mIsExtend; }

    const engine::Widget::Ptr& getTeamPanel() const { return mTeamPanel; }
    const engine::Widget::Ptr& getAutoButton() const { return mAutoButton; }
    const engine::Widget::Ptr& getContentHolder() const { return mContentHolder; }

protected:
    void dtor() override;
    // Called once a change of the extended state has finished.
    virtual void teamPanelChangeFinish() {}

    bool mIsExtend = true;

private:
    void onClickAutoFight();
    void onAutoFightChange() { showAutoFightState(); }
    void showAutoFightState();
    void listenAutoFight(bool on);

    engine::Widget::Ptr mFrame;
    engine::Widget::Ptr mTeamPanel;
    engine::Widget::Ptr mAutoButton;
    engine::Widget::Ptr mAutoPicture;
    engine::Widget::Ptr mContentHolder;
    engine::Widget::Ptr mAutoEffect;
    bool mListening = false;
};
