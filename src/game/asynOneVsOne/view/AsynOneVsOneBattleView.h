#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"

class PetBaseVo;
class AsynOneVsOneSceneMemberInfoVo;
namespace engine {
class Label;
class Picture;
class ProgressBar;
class Widget;
} // namespace engine

// The in-fight display of the arena scene: both fighters with their hit points and pets, the
// time left and the skip control. The HUD opens it in the arena mode.
class AsynOneVsOneBattleView : public View {
public:
    GAME_VIEW(AsynOneVsOneBattleView, View);
    static constexpr std::string_view kModuleName = "AsynOneVsOneBattleView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/sceneView.ui";
    static constexpr const char* kNoPetFrame = "asynOneVsOne.scene.pet_bg2.png";
    static constexpr double kUpRestY = 0;
    static constexpr double kUpStartY = -120;
    static constexpr double kLeftRestX = -37;
    static constexpr double kLeftStartX = 180;
    static constexpr double kLeftY = 217;
    static constexpr double kSlideTime = 0.3;

    enum class Side { Left, Right };
    // What a side's pet shows after a hit-point update.
    struct PetLook {
        std::string head;
        std::string frame;
        std::string level;
        // The language id of the pet-state text; none hides it.
        std::optional<int64_t> stateText;
        bool dead = false;
        bool grey = false;
        bool statePicture = false;
        bool operator==(const PetLook&) const = default;
    };
    static PetLook petLookOf(const PetBaseVo* pet, int64_t petLv, int64_t petHp, int64_t petMaxHp, bool mounted,
                             Side side);
    // The time label for the seconds left: its text, whether red, whether it pulses.
    struct TimeLook {
        std::string text;
        bool red = false;
        bool pulse = false;
    };
    static TimeLook timeLookOf(int64_t left);
    static std::string hpText(int64_t hp, int64_t maxHp);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    bool hasCountdown() const { return static_cast<bool>(mCountdown); }
    bool listensToStart() const { return mStartListening; }

private:
    struct SideWidgets {
        std::shared_ptr<engine::Picture> imgHead;
        std::shared_ptr<engine::Label> labName;
        std::shared_ptr<engine::Label> labLv;
        std::shared_ptr<engine::Picture> imgCamp;
        std::shared_ptr<engine::ProgressBar> barHp;
        std::shared_ptr<engine::Label> labHp;
        std::shared_ptr<engine::Picture> imgPetHead;
        std::shared_ptr<engine::Picture> imgPetFrame;
        std::shared_ptr<engine::Label> labPetLv;
        std::shared_ptr<engine::ProgressBar> barPetHp;
        std::shared_ptr<engine::Picture> imgPetState;
        std::shared_ptr<engine::Label> labPetState;
        std::shared_ptr<engine::Picture> imgPetDeadIcon;
    };
    SideWidgets sideOf(const std::string& name);
    // The own member and the last other one met; null when absent.
    std::pair<const AsynOneVsOneSceneMemberInfoVo*, const AsynOneVsOneSceneMemberInfoVo*> members() const;
    void onMemberList();
    void onHpUpdate();
    void onStartFight();
    void onResult() { stopCountdown(); }
    void drawMember(SideWidgets& w, const AsynOneVsOneSceneMemberInfoVo* m, Side side);
    void drawHp(SideWidgets& w, const AsynOneVsOneSceneMemberInfoVo& m, Side side);
    void startCountdown();
    void stopCountdown() { mCountdown.reset(); }
    void updateCountdown();
    void onSkip();
    void onTapOpponent();
    void onTapOpponentPet();

    SideWidgets mLeft;
    SideWidgets mRight;
    std::shared_ptr<engine::Widget> mUpArea;
    std::shared_ptr<engine::Widget> mLeftArea;
    std::shared_ptr<engine::Label> mLabTime;
    TimerHandle mCountdown;
    int64_t mEndTime = 0;
    bool mStartListening = false;
};
