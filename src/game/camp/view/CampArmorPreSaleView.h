#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

namespace engine {
struct WidgetEvent;
class GridView;
} // namespace engine

// The armour pieces the faction shop sells from given faction levels, each with its state
// for the player; leads on to the armour growth or to the faction shop.
class CampArmorPreSaleView : public View {
public:
    GAME_VIEW(CampArmorPreSaleView, View);
    static constexpr std::string_view kModuleName = "CampArmorPreSaleView";
    static constexpr const char* UI_FILENAME = "ui/camp/campArmorPreSale.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void onAdvClick();
    void onGoClick();

    std::shared_ptr<engine::GridView> mGvList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
