#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"

class AsynOneVsOneSceneMemberInfoVo;
namespace engine {
class Label;
class Picture;
class ProgressBar;
} // namespace engine

// The panel over a mine rob fight, open for the whole stay in the fight scene: both fighters
// (the player on the left) with head, faction, level, hit points and pet, the fight countdown,
// target selection by a tap on the opponent's head or pet, and the exit.
class CampMineSceneView : public View {
public:
    GAME_VIEW(CampMineSceneView, View);
    static constexpr std::string_view kModuleName = "CampMineSceneView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMineScene.ui";
    static constexpr double kWaitY = -120;
    static constexpr int64_t kRedSeconds = 60;
    static constexpr int64_t kPulseSeconds = 10;
    static constexpr const char* kPetBg = "asynOneVsOne.scene.pet_bg2.png";

    // A side's widgets, found by the side's prefix ("left" or "right").
    struct Side {
        std::shared_ptr<engine::Picture> head;
        std::shared_ptr<engine::Label> name;
        std::shared_ptr<engine::Label> level;
        std::shared_ptr<engine::ProgressBar> hpBar;
        std::shared_ptr<engine::Label> hpText;
        std::shared_ptr<engine::Picture> campIcon;
        std::shared_ptr<engine::Picture> petHead;
        std::shared_ptr<engine::Picture> petHeadBg;
        std::shared_ptr<engine::Label> petLevel;
        std::shared_ptr<engine::ProgressBar> petHpBar;
        std::shared_ptr<engine::Picture> petState;
        std::shared_ptr<engine::Label> petStateLab;
        std::shared_ptr<engine::Picture> petDead;
    };

    // "hit points/max", each shortened by ten-thousands and hundred-millions.
    static std::string hpText(int64_t hp, int64_t maxHp);
    // Minutes and seconds with the full-width colon; zero and below read "00：00".
    static std::string countdownText(int64_t remaining);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    bool isCounting() const { return mTimer.has_value(); }

private:
    void showMembers();
    void updateHp();
    void onStartFight();
    void onEndFight();
    void stopCountdown();
    void tick();
    void showMember(Side& side, const AsynOneVsOneSceneMemberInfoVo* member, bool left);
    void updateSideHp(Side& side, const AsynOneVsOneSceneMemberInfoVo& member, bool left);
    void onSelectOpponent();
    void onSelectOpponentPet();
    void onExit();

    Side mLeft;
    Side mRight;
    engine::Widget::Ptr mUpArea;
    std::shared_ptr<engine::Label> mLabTime;
    std::optional<int64_t> mTimer;
    int64_t mEndTime = 0;
};
