#pragma once
#include "core/common/Lifetime.h"

class View;
struct ViewTargetRecord;

// The exchange window a bag page opened, followed until it closes: while it is open the bag's
// currency bar stays above it.
class BagExchangeFollow : public Lifetime {
public:
    explicit BagExchangeFollow(View& page) : mPage(page) {}

    // Opens the window when its function is open and starts following it.
    void open();
    // Stops following; the bar is lowered only while the page still hangs in its window.
    void release();
    // The followed window, null when none is open.
    View* view() const;

private:
    void onCloseHandler(const ViewTargetRecord& record);

    View& mPage;
    View* mView = nullptr;
    LifetimeToken mToken;
};
