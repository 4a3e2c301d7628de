#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/singleBoss/PersonalBossController.h"

namespace SingleBossProtocol {
class SC_SELF_BOSS_OWNER_INFO;
class SC_SELF_BOSS_DEPOT_UPDATE;
class SC_SELF_BOSS_INFO;
class SC_SELF_BOSS_UPDATE;
class SC_QUICK_SELF_BOSS_RESULT;
class SC_SELF_BOSS_CAMP_HELP;
class SC_SELF_BOSS_KILL_NUM;
class SC_SELF_BOSS_GOODS_INFO;
class SC_SELF_BOSS_GOODS_UPDATE;
class SC_SELF_BOSS_BUY_GIFT;
} // namespace SingleBossProtocol

class SingleBossManager;
class SceneManager;
class ObstructLivethingVo;
class View;
struct LivethingTarget;
struct PlotPlayEndRecord;
struct ViewTargetRecord;

// The ancient prison's mode controller: its packets, the doors of the prison scene that
// follow the bosses' locks, the warning while fighting a locked boss, the walk to a locked
// boss's door and its unlock offer there, the gift purchase, the sweep result and the exit.
class SingleBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "SingleBossController";
    static constexpr std::string_view kSweepResultView = "SingleBossSweepResultView";
    static constexpr std::string_view kGainGiftView = "SingleBossGainGiftView";
    static constexpr double kFightCheckPeriod = 2.0;
    // The rebate is shown up to this rebirth level.
    static constexpr int64_t kMaxFeedBackLev = 100;

    // The exit alert's text and the number in its placeholder.
    struct ExitText {
        int64_t textId = 0;
        std::optional<int64_t> count;
        bool operator==(const ExitText&) const = default;
    };
    // While assisting: nothing killed yet asks 16009; living unlocked bosses left, 16010 with
    // their number; else the plain 11110.
    static ExitText decideExitText(bool assisting, int64_t killNum, int64_t livingUnlocked);

    explicit SingleBossController(AppContext& ctx);
    ~SingleBossController() override;

    void enterBoss(std::optional<SceneConst::SceneType> pre) override;
    // Leaving the prison map empties the visit's drops.
    void exitBoss() override;
    void loadingData() override;
    void openView(SceneConst::SceneType sceneType) override;
    void onExitBossHandler() override;

    // For tests and leak checks.
    bool isFightCheckRunning() const { return mFightTimerId != 0; }
    bool hasSweepResultView() const { return mQuickview.isOpen(); }
    bool isStayListening() const { return mStayListening; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;
    bool mayReopen() const override;

private:
    SingleBossManager& model() const;
    SceneManager& scene() const;
    void listenStay(bool on);
    bool isFirstPlotDue() const;
    // The floor of the given boss, else of the selected one; none without a record.
    std::optional<int> floorOfBoss(std::optional<int64_t> tid) const;

    void setBossObstruct(int64_t bossTid);
    void setFloorObstruct();
    void stopFightCheck();
    void fightCheckTick();
    void requestBuyGift();
    void onArrive(uint64_t stay, int64_t bossTid);

    // Manager events.
    void onRequestEnter(const std::optional<int64_t>& tid);
    void onRequestQuick();
    void onRequestActiveQuick(const std::optional<int64_t>& tid);
    void onRequestBuyGift();
    void onObstructStateChange(const int64_t& bossTid);
    void onOpenGiftView();
    void onCheckFloorSuccess();
    void onSceneTargetChange();
    // Scene events.
    void onMoveCollision(const LivethingTarget& target);
    void onFightStateChange();
    void onAddObstruct(const ObstructLivethingVo& door);
    void onPickUpFinish();
    void onPlotPlayEnd(const PlotPlayEndRecord& record);
    void onQuickViewClose(const ViewTargetRecord& record);

    void onOwnerInfo(const SingleBossProtocol::SC_SELF_BOSS_OWNER_INFO& msg);
    void onDepotUpdate(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg);
    void onInfo(const SingleBossProtocol::SC_SELF_BOSS_INFO& msg);
    void onUpdate(const SingleBossProtocol::SC_SELF_BOSS_UPDATE& msg);
    void onQuickResult(const SingleBossProtocol::SC_QUICK_SELF_BOSS_RESULT& msg);
    void onCampHelp(const SingleBossProtocol::SC_SELF_BOSS_CAMP_HELP& msg);
    void onKillNum(const SingleBossProtocol::SC_SELF_BOSS_KILL_NUM& msg);
    void onGoodsInfo(const SingleBossProtocol::SC_SELF_BOSS_GOODS_INFO& msg);
    void onGoodsUpdate(const SingleBossProtocol::SC_SELF_BOSS_GOODS_UPDATE& msg);
    void onBuyGift(const SingleBossProtocol::SC_SELF_BOSS_BUY_GIFT& msg);

    std::vector<Removal> mLifeListeners;
    // The fight-state and door listeners of the stay, on the records they were put on.
    std::vector<Removal> mStayListeners;
    bool mStayListening = false;
    bool mPlotListening = false;
    // Counts the stays; a walk's arrival acts only in the stay that sent it.
    uint64_t mStay = 0;
    int64_t mFightTimerId = 0;
    HeldView mQuickview;
    mutable SingleBossManager* mModel = nullptr;
    mutable SceneManager* mScene = nullptr;
};
