#pragma once
#include <string>

// The script-error window: a report shown in a scrolling rich-text label. Its layout and
// the UI manager that opens it come with the view base; until then this keeps whether it
// is open and what its label shows.
class ScriptErrorView {
public:
    void open() { mOpen = true; }
    bool isOpen() const { return mOpen; }

    // Shows the text only while the label is empty; a later report keeps the first one.
    void setErrorText(const std::string& text);
    const std::string& errorText() const { return mText; }

    // The close button: empties the label and closes the window.
    void onCloseClick();

private:
    bool mOpen = false;
    std::string mText;
};
