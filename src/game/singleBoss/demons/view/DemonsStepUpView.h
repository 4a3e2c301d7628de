#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/base/view/BaseViewT102.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The step preview: the current and the next step side by side, the next step's recommended
// power against the player's own, and the button that asks for the break-through.
class DemonsStepUpView : public BaseViewT102 {
public:
    GAME_VIEW(DemonsStepUpView, BaseViewT102);
    static constexpr std::string_view kModuleName = "DemonsStepUpView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsStepUp.ui";
    static constexpr const char* kTitle = "demonsAdv";
    static constexpr int64_t kSureText = 2806;
    static constexpr int64_t kBestFightText = 11479;
    static constexpr int64_t kMyFightText = 70231;
    static constexpr int64_t kExpEffect = 16005;
    static constexpr double kMaxDropWidth = 325;
    static constexpr double kGridScale = 0.93;
    static constexpr double kCellScale = 0.7;

    // The drop grid's width for n drops, and whether it scrolls by touch.
    struct DropWidth {
        double width = 0;
        bool touch = false;
        bool operator==(const DropWidth&) const = default;
    };
    static DropWidth dropGridWidth(size_t n);
    // The next panel's step: the last step at most.
    static int nextStepOf(int step, int maxStep);

    using BaseViewT102::BaseViewT102;
    ~DemonsStepUpView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void onSureClick();

    struct Panel {
        engine::Widget::Ptr root;
        std::shared_ptr<engine::GridView> grid;
        PropsGrid::CellRef expGrid;
        std::shared_ptr<engine::Widget> effect;
    };
    const Panel& current() const { return mPanels[0]; }
    const Panel& next() const { return mPanels[1]; }

protected:
    void dtor() override;

private:
    void fill(size_t which, int step);
    void onDropEnter(size_t which, const engine::WidgetEvent& e);
    void onDropLeave(const engine::WidgetEvent& e);
    void releaseAll();

    std::array<Panel, 2> mPanels;
};
