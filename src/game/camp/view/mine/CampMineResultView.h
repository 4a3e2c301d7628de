#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/att/model/vo/KeyValueVo.h"

namespace engine {
class Button;
class Label;
} // namespace engine

// What the won result shows of the opponent.
struct EnemySummary {
    std::string name;
    int64_t fight = 0;
    int64_t avatarId = 0;
    int64_t lvl = 0;
};

// The two mine result windows' shared close: both count down ten seconds and, closed through
// their buttons or the countdown, take the player out of the fight scene once per opening.
class CampMineResultBase : public View {
public:
    GAME_VIEW_BASE(CampMineResultBase, View);
    static constexpr int64_t kCloseTime = 10;
    static constexpr int64_t kCountText = 70093;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    // Leaves the scene (once per opening), then closes.
    void close() override;
    // Closed with other windows: the scene is left by whoever closed them.
    void closeByOtherView() override { View::close(); }
    int64_t getRemaining() const { return mRemaining; }

protected:
    // Restarts the countdown from `kCloseTime` + 1 with one tick at once.
    void startCountdown();
    virtual void tick() = 0;
    void stopCountdown();

    int64_t mRemaining = 0;

private:
    std::optional<int64_t> mTimer;
    bool mExitRaised = false;
};

// The won result: both players, the awards, and the confirm button counting down from 10.
class CampMineResultView : public CampMineResultBase {
public:
    GAME_VIEW(CampMineResultView, CampMineResultBase);
    static constexpr std::string_view kModuleName = "CampMineResultView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMineResult.ui";
    static constexpr int64_t kHeadEffect = 8810;
    static constexpr double kAwardStep = 95;

    using CampMineResultBase::CampMineResultBase;
    void configUI() override;
    void active(const ViewArgs& args) override { CampMineResultBase::active(args); }
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override;

    void setData(int type, int result, const EnemySummary& enemy, int64_t enemyCamp,
                 const std::vector<KeyValueVo>& income);
    const std::vector<engine::Widget::Ptr>& getAwardCells() const { return mAwardCells; }

private:
    void tick() override;

    std::vector<engine::Widget::Ptr> mAwardCells;
    std::shared_ptr<engine::Widget> mHeadEffect;
    std::shared_ptr<engine::Button> mBtnSure;
};

// The lost result: three ways to grow stronger, the exit button counting down from 10.
class CampMineResultFailedView : public CampMineResultBase {
public:
    GAME_VIEW(CampMineResultFailedView, CampMineResultBase);
    static constexpr std::string_view kModuleName = "CampMineResultFailedView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMineResultFailed.ui";
    static constexpr int64_t kRecommendEffect = 2222;

    using CampMineResultBase::CampMineResultBase;
    void active(const ViewArgs& args) override { CampMineResultBase::active(args); }
    bool deactive() override;
    void bindAllEvents() override;

    void setData(int type);
    const std::shared_ptr<engine::Widget>& getRecommendEffect() const { return mRecommendEffect; }

private:
    void tick() override;
    void onRecommend(int id);

    std::shared_ptr<engine::Widget> mRecommendEffect;
};
