#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"

class CampLandInformationManager;
namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// What the two tabs of the faction intelligence share: the faction bar (overview and the three
// factions), the overview's left area and its list of rows with three faction cells and bars.
// A tab supplies its rows and its faction area.
class CampLandInformationTab : public View {
public:
    GAME_VIEW_BASE(CampLandInformationTab, View);
    static constexpr double kMinBar = 40;
    static constexpr double kMaxBar = 400;
    static constexpr double kValueGap = 10;

    // One overview row: its name, icon, value suffix and each faction's value.
    struct TotalRow {
        std::string name;
        std::string icon;
        std::string suffix;
        std::map<int64_t, int64_t> values;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // A bar's width for a value against the row's largest value.
    static double barWidth(int64_t value, int64_t rowMax);
    // The factions of a row's cells: the own one, then the others ascending.
    static std::array<int64_t, 3> cellOrder(int64_t ownCamp);

    int64_t getCurSelectCamp() const { return mCurSelectCamp; }
    void setSelectBarItem(int64_t camp);

protected:
    virtual void totalTabActive() = 0;
    virtual void singleTabActive() = 0;
    virtual void clearSingle() = 0;
    virtual size_t totalRowCount() = 0;
    virtual TotalRow totalRow(size_t index) = 0;

    CampLandInformationManager& info();
    // The own faction as the role's record carries it.
    int64_t ownCamp() const;
    // Draws the overview's left area from the record's figures and its list from the top.
    template <class Head>
    void drawTotal(const Head& head) {
        showTotalLeft(head.camp, head.level, head.landCount, head.townId);
        reloadTotalList();
    }
    void reloadTotalList();
    void clearTotal();

    std::shared_ptr<engine::Widget> mTotalTab;
    std::shared_ptr<engine::Widget> mSingleTab;
    std::shared_ptr<engine::GridView> mGvTotal;
    int64_t mCurSelectCamp = 0;

private:
    void showTotalLeft(int64_t camp, int64_t level, int64_t landCount, int64_t townId);
    void onTotalRowEnter(const engine::WidgetEvent& e);

    std::array<std::shared_ptr<engine::Widget>, 4> mBarItems;
    engine::ScopedConnection mTotalEnter;
};
