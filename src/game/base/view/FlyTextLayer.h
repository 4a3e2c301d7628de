#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"

class FlyText;

// The one screen layer of the floating texts, opened on first use and found again by its
// registered name. It has no layout file: its root is empty and holds what callers put in it.
class FlyTextLayer : public View {
public:
    GAME_VIEW(FlyTextLayer, View);
    static constexpr std::string_view kModuleName = "FlyTextLayer";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    // The layer's root, the parent of every floating text; the layer opens when it is not open.
    static std::shared_ptr<engine::Widget> getLayer();
    // A pooled text whose label is a child of the layer's root.
    static std::shared_ptr<FlyText> getItem();
    static void cache(const std::shared_ptr<FlyText>& item);
    // The screen-scale factors by which floating-text offsets are multiplied.
    static double getScreenScaleX() { return 1; }
    static double getScreenScaleY() { return 1; }
};
