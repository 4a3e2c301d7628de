#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/View.h"

class MiniMapSceneInfoRadarView;

// The HUD radar: the current scene's name over a small live map (the radar page of the scene
// map, opened as this view's child over `mapArea`), and for GM accounts the player's position
// in whole numbers. A tap on the map or the name opens the scene map.
class RadarView : public View {
public:
    GAME_VIEW(RadarView, View);
    static constexpr std::string_view kModuleName = "RadarView";
    static constexpr const char* UI_FILENAME = "ui/main/radar.ui";
    static constexpr double kPosPeriod = 0.1;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onEnterWorldCompServerHanlder() { setMapId(); }
    void setMapId();
    void onPosChangeHander();
    void showMap();
    void hideMap();
    void onLeaveSceneHandle() { stopTimer(); }
    void stopTimer();
    void onClickBgHandler();
    void updateMapName();
    void onClickMapNameHandler() { onClickBgHandler(); }
    void onClickMapPosHandler();

    MiniMapSceneInfoRadarView* getMap() const { return mMap; }
    bool hasPosTimer() const { return mPosTimer != 0; }

protected:
    void dtor() override;

private:
    MiniMapSceneInfoRadarView* mMap = nullptr;
    int64_t mPosTimer = 0;
};
