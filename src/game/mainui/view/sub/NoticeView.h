#pragma once
#include <string_view>

#include "core/framework/View.h"

// The notice and loudspeaker view the notice controller opens and closes by name: its layout
// holds its root only until the notice feature fills it.
class NoticeView : public View {
public:
    GAME_VIEW(NoticeView, View);
    static constexpr std::string_view kModuleName = "NoticeView";
    static constexpr const char* UI_FILENAME = "ui/main/notice.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
