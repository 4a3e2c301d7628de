#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A text field. A click gives it the input focus (InputBegan; the on-screen keyboard shows);
// typed text arrives through insertText and deleteBackward (TextChanged); endInput, or the
// focus moving elsewhere, ends the input (InputEnded). The text never holds more characters
// than the maximum length (0: no limit).
class EditBox : public Widget {
public:
    static std::shared_ptr<EditBox> create(std::string name = {}) {
        return std::shared_ptr<EditBox>(new EditBox(std::move(name)));
    }
    std::string_view kind() const override { return "EditBox"; }

    const std::string& getText() const { return mText; }
    // From code: cut to the maximum length, no event.
    void setText(std::string text);
    const std::string& getPlaceholder() const { return mPlaceholder; }
    void setPlaceholder(std::string p) { mPlaceholder = std::move(p); }
    size_t getMaxLength() const { return mMaxLength; }
    void setMaxLength(size_t chars);
    size_t getCharCount() const;
    double getFontSize() const { return mFontSize; }
    void setFontSize(double s) { mFontSize = s; }

    bool isEditing() const { return mEditing; }
    void beginInput();
    void endInput();
    // Typing while editing; what exceeds the maximum length is dropped.
    void insertText(std::string_view typed);
    void deleteBackward();

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit EditBox(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    EditBox(const EditBox& o)
        : Widget(o), mText(o.mText), mPlaceholder(o.mPlaceholder), mMaxLength(o.mMaxLength), mFontSize(o.mFontSize) {}
    Ptr cloneSelf() const override { return Ptr(new EditBox(*this)); }
    void onClick(const TouchInfo&) override { beginInput(); }

private:
    friend class UISystem;
    // The UI system moved the focus away.
    void loseFocus();
    std::string mText;
    std::string mPlaceholder;
    size_t mMaxLength = 0;
    double mFontSize = 20;
    bool mEditing = false;
};

} // namespace engine
