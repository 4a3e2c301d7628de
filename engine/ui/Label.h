#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextColored.h"
#include "engine/ui/Widget.h"

namespace engine {

// A text. Without wrapping the label takes the size of its text; with wrapping it keeps its
// width, breaks its lines there and takes the height of its lines (TextMetrics.h).
class Label : public Widget, public TextColored {
public:
    static constexpr double kDefaultFontSize = 20;

    static std::shared_ptr<Label> create(std::string name = {}) {
        return std::shared_ptr<Label>(new Label(std::move(name)));
    }
    std::string_view kind() const override { return "Label"; }

    const std::string& getText() const { return mText; }
    void setText(std::string text);
    double getFontSize() const { return mFontSize; }
    void setFontSize(double size);
    Color4F getTextColor() const override { return mTextColor; }
    void setTextColor(Color4F c) override { mTextColor = c; }
    bool isWrapping() const { return mWrap; }
    void setWrapping(bool wrap);

    // The measured text: widest line by the height of the lines.
    Size getContentSize() const { return mContent; }
    const std::vector<text::Line>& getLines() const { return mLines; }

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit Label(std::string name) : Widget(std::move(name)) {}
    Label(const Label&) = default;
    Ptr cloneSelf() const override { return Ptr(new Label(*this)); }
    void onSizeChanged() override;

private:
    void relayout();
    std::string mText;
    double mFontSize = kDefaultFontSize;
    Color4F mTextColor;
    bool mWrap = false;
    bool mInLayout = false;
    Size mContent;
    std::vector<text::Line> mLines;
};

} // namespace engine
