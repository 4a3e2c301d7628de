#pragma once
#include <functional>
#include <string>

class Lifetime;

// What a message box shows and calls; every field may be left out.
struct AlertData {
    // 1: one button calling okCallback; 2: two buttons calling yesCallback and noCallback.
    int type = 1;
    std::string yesLabel;
    std::string noLabel;
    // Plain text over the content; none shows no title.
    std::string title;
    // Rich-text markup.
    std::string content;
    bool showCheckbox = false;
    std::string checkBoxLabel;
    bool hideClose = false;
    int style = 0;
    // The callbacks belong to the sender: once it is gone they are not called.
    const Lifetime* sender = nullptr;
    std::function<void()> okCallback;
    std::function<void()> yesCallback;
    std::function<void()> noCallback;
    // Called with the do-not-remind box's state each time the player ticks or unticks it.
    std::function<void(bool)> checkBoxCallback;
};
