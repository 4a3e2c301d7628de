/*
 * Edits the faction notice and checks it before it is sent. Opening fills the box with the current
 * notice, and every text change recounts what is left with charCount, the same count that refusal
 * uses for its limits. Confirming runs refusal on the text: a failed check shows its message and
 * leaves the editor open, and a text that passes goes out as a global event before the view
 * closes.
 */
#include "game/camp/view/CampEditNoticeView.h"

#include <utf8.h>

#include <iterator>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/common/FilterWordsManager.h"
#include "game/message/Message.h"

namespace {

constexpr int64_t kEmptyText = 70118;
constexpr int64_t kBannedText = 60157;
constexpr int64_t kTooShortText = 70119;
constexpr int64_t kTooLongText = 70117;
constexpr int64_t kLastCountText = 40041;
constexpr const char* kNoneLeftColour = "#ff5f5f";

} // namespace

// utf8::distance throws on malformed input, so malformed parts are replaced before counting. Four
// Chinese characters of three bytes each count as 4, not 12.
size_t CampEditNoticeView::charCount(std::string_view text) {
    std::string fixed;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(fixed));
    return static_cast<size_t>(utf8::distance(fixed.begin(), fixed.end()));
}

// The order of the checks decides which message is shown: a text that is both banned and too short
// is reported as banned. Both limits are inclusive, so with kMinChars at 6 a text of 5 characters
// is refused and one of 6 passes.
std::optional<int64_t> CampEditNoticeView::refusal(std::string_view text, bool hasBannedWord) {
    if (text.empty() || !utf8::is_valid(text.begin(), text.end())) {
        return kEmptyText;
    }
    if (hasBannedWord) {
        return kBannedText;
    }
    const size_t n = charCount(text);
    if (n < kMinChars) {
        return kTooShortText;
    }
    if (n > static_cast<size_t>(CampConst::NOTICE_MESSAGE_MAX_CHAT)) {
        return kTooLongText;
    }
    return std::nullopt;
}

void CampEditNoticeView::configUI() {
    BaseViewT103::configUI();
    mEbNotice = getWidget<engine::EditBox>("eb_notice");
    mLabLastCount = getWidget<engine::RichLabel>("labLastCount");
    mBtnSure = getWidget("btn_sure");
    mEbNotice->setText("");
    mEbNotice->setMaxLength(CampConst::NOTICE_MESSAGE_MAX_CHAT);
    setTitle("camp.notice");
}

void CampEditNoticeView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    const CampInfoVo* info = app().modules().get<CampManager>().getCampInfoVo();
    // Without faction info the editor starts empty. The count is refreshed directly afterwards, so
    // it does not rely on setText raising a change event.
    mEbNotice->setText(info ? info->getNotice() : std::string());
    updateLastCount();
}

bool CampEditNoticeView::deactive() { return BaseViewT103::deactive(); }

void CampEditNoticeView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent(mEbNotice, engine::WidgetEvents::TextChanged, [this](const engine::WidgetEvent&) { updateLastCount(); });
    bindEvent<&CampEditNoticeView::onSureClick>(mBtnSure, engine::WidgetEvents::Clicked);
}

void CampEditNoticeView::updateLastCount() {
    // The subtraction is signed, so a text over the limit gives a negative number instead of
    // wrapping to a huge one. The warning colour starts at exactly 0 left.
    const int64_t left =
        int64_t(CampConst::NOTICE_MESSAGE_MAX_CHAT) - static_cast<int64_t>(charCount(mEbNotice->getText()));
    const std::string number = std::to_string(left);
    mLabLastCount->setText(
        LanguageUtil::getLanguage(kLastCountText, left <= 0 ? HtmlUtil::color(number, kNoneLeftColour) : number));
}

void CampEditNoticeView::onSureClick() {
    const std::string text = mEbNotice->getText();
    // The word filter is not asked about an empty text, which refusal turns down before it looks
    // at the flag.
    const bool banned = !text.empty() && app().modules().get<FilterWordsManager>().checkHasFileter(text);
    if (const auto refused = refusal(text, banned)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(*refused));
        return;
    }
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_EDIT_NOTICE, text);
    close();
}
