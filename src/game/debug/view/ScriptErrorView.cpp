#include "game/debug/view/ScriptErrorView.h"

#include "core/utils/LogUtil.h"

void ScriptErrorView::setErrorText(const std::string& text) {
    if (!mText.empty()) {
        log_error("error return");
        return;
    }
    mText = text;
}

void ScriptErrorView::onCloseClick() {
    mText.clear();
    mOpen = false;
}
