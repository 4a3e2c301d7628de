#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/view/View3DSingleBossModelComponent.h"
#include "game/common/view3D/View3DMonsterModelComponent.h"
#include "game/guide/view/IBossView.h"

// The boss hub: one tab per boss mode (hidden while its function is locked), red points from
// the main menu, and the model area in which the pages show a boss, a heart demon or the
// ancient prison's floor through the boss manager's events.
class BossView : public BaseFullScreenViewT, public IBossView {
public:
    GAME_VIEW(BossView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "BossView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr const char* kBackground = "unpack/bossBg.jpg";
    static constexpr const char* kTitle = "boss";
    static constexpr double kShowcaseScale = 0.8;
    static constexpr int64_t kGuideText = 8295;
    static constexpr double kPrisonPickDistance = 10000.0;
    static constexpr int kPrisonTouchKind = 2;

    // The three stages and which events put them up or take them down.
    enum class Stage { Showcase, Demon, Prison };
    enum class StageEvent { BossModel, BossDel, DemonModel, DemonDel, PrisonUpdate, PrisonItem, PrisonClose };
    struct StageRule {
        StageEvent event;
        std::vector<Stage> removed;
        std::optional<Stage> shown;
    };
    static const StageRule& stageRule(StageEvent event);

    using BaseFullScreenViewT::BaseFullScreenViewT;
    ~BossView() override;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    std::string getDefaultViewTitle() override { return kTitle; }

    std::optional<engine::Vector2> getSingblBossItemScreenPosition(int64_t index) const override;

    // Read by tests.
    View3DMonsterModelComponent* getShowcase() const { return mShowcase.get(); }
    View3DMonsterModelComponent* getDemonShowcase() const { return mDemon.get(); }
    View3DSingleBossModelComponent* getPrisonStage() const { return mPrison.get(); }
    // How many stages are active now.
    int liveStageCount() const;
    // Applies one row of the stage table; the showcase record for the rows that show one.
    void applyStageEvent(StageEvent event, const ShowcaseRecord* record = nullptr);

protected:
    void showTabShowView(const ViewArgs& args) override;
    void onBtnQsClicked() override;
    void onFunctionOpenHandler(const std::vector<int64_t>& ids) override;

private:
    void updateRedPoints();
    void checkGuide();
    void removeStage(Stage stage);
    void showShowcase(Stage stage, const ShowcaseRecord& record);
    void preparePrison();

    void onChangeBg();
    void onBgClick(const engine::WidgetEvent& e);
    void onBossModel(const ShowcaseRecord& record);
    void onBossDel();
    void onDemonModel(const ShowcaseRecord& record);
    void onDemonDel();
    void onPrisonUpdate(const PrisonModelRecord& record);
    void onPrisonClose();
    void onPrisonSelect(const int& index);
    void onPrisonOpenEffect(const int& index);
    void onPrisonItem(const NamePlateRecord& record);
    void onRedPointChange();

    bool mActivating = false;
    std::unique_ptr<View3DMonsterModelComponent> mShowcase;
    std::unique_ptr<View3DMonsterModelComponent> mDemon;
    framework::Owned<View3DSingleBossModelComponent> mPrison;
};
