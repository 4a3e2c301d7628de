#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

namespace engine {
struct WidgetEvent;
}

// The world map window: the world map's areas in key order, one row each, with the selected
// area marked. Closed by its button and at every scene entry (by the map controller).
class MiniMapWorldView : public View {
public:
    GAME_VIEW(MiniMapWorldView, View);
    static constexpr std::string_view kModuleName = "MiniMapWorldView";
    static constexpr const char* UI_FILENAME = "ui/miniMap/miniMapWorld.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
    void bindAllEvents() override;

    // Selects the area of the scene; none when no area has it.
    void setSelectByMapId(int64_t sceneId);
    std::optional<int64_t> getSelectAreaId() const { return mSelectAreaId; }
    const std::vector<int64_t>& getAreaIds() const { return mAreaIds; }

    void onAreaItemEnterHandler(const engine::WidgetEvent& e);

private:
    void markSelection(const engine::Widget::Ptr& row, size_t index) const;

    std::vector<int64_t> mAreaIds;
    std::optional<int64_t> mSelectAreaId;
};
