#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/investmentActivity/view/MoonCardLetter.h"

// The letter that greets a card just opened: its pictures, benefits and what it gives at once.
class MoonCardLetterView : public View, public MoonCardLetter {
public:
    GAME_VIEW(MoonCardLetterView, View);
    static constexpr std::string_view kModuleName = "MoonCardLetterView";
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/moonCardLetterView.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;
    void bindAllEvents() override;
    void setIType(int cardType) override { refreshView(cardType); }
    void refreshView(int cardType);

private:
    std::shared_ptr<engine::Widget> mEffect;
};
