#pragma once
#include <functional>
#include <optional>

class View;

// The three order buttons of an auction list (time, current price, buy-now price): a new button
// starts at its down code and each further click on it toggles; the lit arrows follow the code.
class AuctionOrderButtons {
public:
    // The button of the order type; a type without an entry changes nothing.
    void set(int orderType);
    // A type and its code, as given (showing a tab).
    void set(int orderType, int orderValue);
    // Both to none; the arrows stay as they were.
    void clear();
    // Lights the up arrow of the button whose up code is the current one, the down arrow of the
    // one whose down code it is.
    void draw(View& view) const;
    // A click sets its button's order, lights the arrows and then runs `onChange`.
    void bind(View& view, std::function<void()> onChange);

    const std::optional<int>& getType() const { return mType; }
    const std::optional<int>& getValue() const { return mValue; }

    static constexpr const char* kButtons[] = {"btnOrderLastTime", "btnOrderNowPrice", "btnOrderBuyNowPrice"};

private:
    std::optional<int> mType;
    std::optional<int> mValue;
};
