#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/model/vo/MiniMapSceneThingVo.h"

class MiniMapSceneInfoSceneView;
namespace engine {
struct WidgetEvent;
}

// The scene map window: one scene's map (the scene page, embedded over `mapArea`) with its
// name, four kind tabs and, for the selected kind, a list of its markers with the kind's show
// switch. A row walks there (a boss row starts auto-battle against it).
class MiniMapSceneView : public View {
public:
    GAME_VIEW(MiniMapSceneView, View);
    using Kind = MiniMapConsts::BigButtonType;
    static constexpr std::string_view kModuleName = "MiniMapSceneView";
    static constexpr const char* UI_FILENAME = "ui/miniMap/miniMapScene.ui";
    static constexpr double kPanelTweenSeconds = 0.25;
    static constexpr double kPanelShownY = -100;
    static constexpr double kPanelHiddenY = -70;
    static constexpr int64_t kLevelSuffix = 60135;
    static constexpr int64_t kTooNearText = 10213;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setMapId(int64_t sceneId);
    // A greyed tab only tells that the map has none of its kind.
    void onClickTypeItemHandler(const engine::WidgetEvent& e);
    void onPointAreaExtendBtnHandler() { setNowSelectType(std::nullopt); }
    // The same kind again selects none; `tween` false (not merely absent) shows the panel at once.
    void setNowSelectType(std::optional<Kind> kind, std::optional<bool> tween = std::nullopt);
    void updatePointList();
    void onClickIsShowCbHandler();
    void onPointItemEnterHandler(const engine::WidgetEvent& e);
    void onPointItemLeaveHandler(const engine::WidgetEvent& e);
    void onFindPointsChangeHandler();
    void checkPointItemSelect(size_t row);
    void onTransferActiveHandler();
    void checkTransferPointItemState(size_t row);
    void onClickPointItemHandler(size_t row);
    void autoFindBoss(const MiniMapSceneThingVo& marker);
    // After a scene change a window on the old current scene follows the player.
    void onEnterSceneSuccessHanlder();
    void onClickJumpWorldBtnHandler();
    void onClickCloseBtnHandler() { close(); }
    void resetView();

    MiniMapSceneInfoSceneView* getMap() const { return mMap; }
    bool getIsShowCurMap() const { return mIsShowCurMap; }
    std::optional<Kind> getNowSelectType() const { return mNowSelectType; }
    const std::vector<MiniMapSceneThingVo>& getNowShowPointDataList() const { return mNowShowPointDataList; }

private:
    std::vector<engine::Widget::Ptr> mTypeItemList;
    std::optional<Kind> mNowSelectType;
    std::vector<MiniMapSceneThingVo> mNowShowPointDataList;
    // The rows on screen by their index from 0.
    std::map<size_t, engine::Widget::Ptr> mNowShowPointItemList;
    bool mIsShowCurMap = true;
    MiniMapSceneInfoSceneView* mMap = nullptr;
    std::optional<int64_t> mSceneId;
    bool mListening = false;
};
