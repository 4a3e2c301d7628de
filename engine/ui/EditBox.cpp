/*
 * Runs the editing session of a text field and keeps its text within the length limit. beginInput
 * takes the focus and opens the session, insertText and deleteBackward work only while it is open,
 * and loseFocus closes it, whether the end came from endInput or from the UI system.
 */
#include "engine/ui/EditBox.h"

#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"

namespace engine {

void EditBox::setText(std::string text) {
    mText = mMaxLength > 0 ? text::firstChars(text, mMaxLength) : std::move(text);
}

void EditBox::setMaxLength(size_t chars) {
    mMaxLength = chars;
    // Setting the same text again cuts it to the new limit.
    setText(mText);
}

size_t EditBox::getCharCount() const { return text::countChars(mText); }

void EditBox::beginInput() {
    if (mEditing) {
        return;
    }
    auto self = std::static_pointer_cast<EditBox>(shared_from_this());
    if (uiSystem()) {
        uiSystem()->setFocus(self); // ends the input of the field that had the focus
    }
    mEditing = true;
    emit({.name = WidgetEvents::InputBegan});
}

void EditBox::endInput() {
    if (!mEditing) {
        return;
    }
    if (uiSystem() && uiSystem()->getFocus().get() == this) {
        uiSystem()->clearFocus(); // comes back through loseFocus
        return;
    }
    loseFocus();
}

void EditBox::loseFocus() {
    if (!mEditing) {
        return;
    }
    // Cleared before the event, so a handler that calls endInput returns at once and InputEnded is
    // not sent twice.
    mEditing = false;
    emit({.name = WidgetEvents::InputEnded, .value = mText});
}

void EditBox::insertText(std::string_view typed) {
    if (!mEditing || typed.empty()) {
        return;
    }
    std::string before = mText;
    setText(mText + std::string(typed));
    // With a limit of 5, "hello" plus "x" is cut back to "hello", and no event is sent.
    if (mText != before) {
        emit({.name = WidgetEvents::TextChanged, .value = mText});
    }
}

void EditBox::deleteBackward() {
    if (!mEditing || mText.empty()) {
        return;
    }
    size_t n = text::countChars(mText);
    // Cuts by characters, not bytes: "né" is 3 bytes but 2 characters, so 1 is kept and "n"
    // remains.
    mText = text::firstChars(mText, n > 0 ? n - 1 : 0);
    emit({.name = WidgetEvents::TextChanged, .value = mText});
}

} // namespace engine
