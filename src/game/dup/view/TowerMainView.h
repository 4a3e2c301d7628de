#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/dup/model/TowerMainManager.h"

class View3DSimpleModelComponent;
class View3DSimpleModelComponentWithUrl;

// The dungeon hub: one tab per dungeon line (trial tower, growth dungeons, colosseum) as far
// as unlocked, with badges from the hub model, the boss of the selected tower floor or the
// scene model of the selected growth dungeon on a 3D stage behind the page, and the colosseum
// guide's tap on its tab.
class TowerMainView : public BaseFullScreenViewT {
public:
    GAME_VIEW(TowerMainView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "TowerMainView";
    static constexpr const char* UI_FILENAME = "ui/tower/towerMain.ui";
    static constexpr int64_t kGuideFingerEffect = 2024;
    static constexpr int64_t kSceneEffectOnAvatar = 16401;
    static constexpr int64_t kSceneOnceEffect = 16402;
    // What the hub hands the page of a tab.
    struct Args {
        int64_t tabType = 1;
        std::optional<int64_t> subTabType;
        std::optional<bool> autoOpen;
    };

    explicit TowerMainView(const ViewInit& init);
    ~TowerMainView() override;

    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    std::string getDefaultViewTitle() override { return "tower"; }

    // The window base's tab selection, after finishing the colosseum guide's step on a tap
    // of the colosseum tab.
    void selectTab(const Args& args);
    void refreshTabBadges();
    // The view base hears the new-feature markers only when the hub's row has a function id.
    void onNewOpenTipChangeHandler() override { refreshTabBadges(); }

    // The view base's guide flag: closing the hub while it is set closes the guide view.
    bool hasGuideMark() const { return mGuide; }
    View3DSimpleModelComponent* bossStage() const { return mBossStage.get(); }
    View3DSimpleModelComponentWithUrl* sceneStage() const { return mSceneStage.get(); }

protected:
    void onBtnQsClicked() override;
    void onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button) override;

private:
    void onModelChange(const TowerMainManager::ModelChange& change);
    void onDelModel();
    void onSceneChange(const std::string& url, int64_t effectId, const std::string& node);
    void onDelScene();
    void onGrowDupInfoUpdate(const std::optional<int>&) { refreshTabBadges(); }
    void checkGuide();
    void disposeGuideEffect();
    bool finishColosseumGuide(int64_t tabType);

    std::vector<TabEntry> mTabs;
    framework::Owned<View3DSimpleModelComponent> mBossStage;
    framework::Owned<View3DSimpleModelComponentWithUrl> mSceneStage;
    std::shared_ptr<engine::Widget> mGuideEffect;
};
