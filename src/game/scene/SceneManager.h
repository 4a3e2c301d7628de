#pragma once
#include <string_view>
#include "core/framework/Model.h"
#include "game/scene/SceneConst.h"

// The scene and its objects. There are no scene objects yet: it keeps what the windows ask
// of them, whether all are shown and the visibility mode.
class SceneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneManager";
    explicit SceneManager(AppContext& ctx) : Model(ctx) {}
    void setAllThingVisible(bool visible) { mAllThingVisible = visible; }
    bool isAllThingVisible() const { return mAllThingVisible; }
    void setThingVisibleMode(SceneConst::ThingVisibleMode mode) { mThingVisibleMode = mode; }
    SceneConst::ThingVisibleMode getThingVisibleMode() const { return mThingVisibleMode; }

private:
    bool mAllThingVisible = true;
    SceneConst::ThingVisibleMode mThingVisibleMode = SceneConst::ThingVisibleMode::Normal;
};
