/*
 * Shows a report, given in the view's arguments or through setErrorText(), in a label inside a
 * scroll view. An empty label marks the window as free: setErrorText() fills it only then, and
 * onCloseClick() empties it before closing so that the next report is accepted.
 */
#include "game/debug/view/ScriptErrorView.h"

#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"

namespace {
// An emptied rich-text label may read back as an empty font tag.
bool isEmptyText(const std::string& text) { return text.empty() || text == "<font></font>"; }
} // namespace

void ScriptErrorView::configUI() {
    mLab = getWidget<engine::RichLabel>("lab");
    mSv = getWidget<engine::ScrollView>("sv");
    mLab->setText("");
}

void ScriptErrorView::active(const ViewArgs& args) {
    View::active(args);
    if (const std::optional<std::string>& report = args.as<Args>().report) {
        setErrorText(*report);
    }
}

bool ScriptErrorView::deactive() { return View::deactive(); }

void ScriptErrorView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&ScriptErrorView::onCloseClick>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
}

void ScriptErrorView::setErrorText(const std::string& text) {
    if (!isEmptyText(mLab->getText())) {
        log_error("error return");
        return;
    }
    mLab->setText(text);
    // Read after setText(), because the size depends on the text; label and scroll area both take
    // it, so a long report can be scrolled to its end.
    engine::Size content = mLab->getContentSize();
    mLab->setSize(content);
    mSv->setInnerContainerSize(content);
    mSv->jumpToTop();
}

std::string ScriptErrorView::errorText() const {
    return isEmptyText(mLab->getText()) ? std::string() : mLab->getText();
}

void ScriptErrorView::onCloseClick() {
    mLab->setText("");
    close();
}
