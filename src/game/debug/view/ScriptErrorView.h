#pragma once
#include <string_view>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The script-error window: a report shown in a scrolling rich-text label, one at a time,
// until its close button is used.
class ScriptErrorView : public View {
public:
    GAME_VIEW(ScriptErrorView, View);
    static constexpr std::string_view kModuleName = "ScriptErrorView";
    static constexpr const char* UI_FILENAME = "ui/error.ui";

    // The report to show.
    struct Args {
        std::optional<std::string> report;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Shows the text only while the label is empty; a later report keeps the first one.
    void setErrorText(const std::string& text);
    std::string errorText() const;

private:
    void onCloseClick();

    std::shared_ptr<engine::RichLabel> mLab;
    std::shared_ptr<engine::ScrollView> mSv;
};
