#pragma once
#include <memory>
#include <optional>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "engine/math/Rect.h"
#include "game/tip/TipsHelper.h"

// The floating tip's shape: a layout whose panel "imgBg" floats on the tip layer, opened by kind
// with the anchor widget and the kind's data (`TipsHelper::showTips`). The panel stands by the
// anchor's screen rectangle, below it, or above it where the screen is short below, and is kept
// inside the screen; without an anchor it stands in the middle. A touch
// beside the panel closes the tip (the row's pop-up style).
class TipsBaseView : public View {
public:
    GAME_VIEW_BASE(TipsBaseView, View);
    using View::View;

    void configUI() override;
    void setModal(bool enabled, bool clickClose, std::optional<double> alpha = std::nullopt) override;
    // Reads the anchor and the data (`setData`), then places the panel.
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Places the panel at the point with the alignments (`engine::Widget::HAlign`, `VAlign`) of
    // its edges, inside the screen.
    void setTipsPos(const TipsHelper::TipsPos& pos);
    // The same at a point for the panel's top-left corner.
    void setPos(double x, double y);
    // True when the tip had nothing to show (its record is gone): `showTips` closes it.
    bool isEmpty() const { return mEmpty; }
    const std::shared_ptr<engine::Widget>& getPanel() const { return mPanel; }
    engine::Rect getPanelScreenRect() const;
    double getScreenWidth() const { return getPanelScreenRect().width; }
    // A widget's rectangle on the screen (y downward).
    static engine::Rect screenRectOf(const engine::Widget& widget);

protected:
    // Fills the tip from its open arguments (the anchor, then its data); false when there is
    // nothing to show.
    virtual bool setData(const ViewArgs& args) = 0;
    // Places the panel again (after its content changed its size).
    void place();
    // After each placing: a tip with a part outside its panel places that part.
    virtual void onPlaced() {}
    // The kind's data among the open arguments; null when it was not given.
    template <class T>
    static const T* dataOf(const ViewArgs& args) {
        const auto* data = args.find<TipsHelper::TipsData>(1);
        return data ? std::get_if<T>(data) : nullptr;
    }

    std::shared_ptr<engine::Widget> mPanel;
    std::weak_ptr<engine::Widget> mAnchor;

private:
    void moveInside(engine::Rect rect);
    void onTouchAnywhere(engine::Vector2 point);

    engine::ScopedConnection mTouchOutside;

    bool mEmpty = false;
};
