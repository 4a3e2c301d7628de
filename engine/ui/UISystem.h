#pragma once
#include "engine/app/App.h"

namespace engine {

// The root of the UI system: design size, screen size and the notch margins.
class UISystem {
public:
    explicit UISystem(App& app) : mApp(app) {}

    Size getDesignSize() const { return mDesign; }
    void setDesignSize(Size s) { mDesign = s; }
    Size getScreenSize() const { return mApp.getScreenSize(); }

    double getLeftMargin() const { return mLeftMargin; }
    double getRightMargin() const { return mRightMargin; }
    void setLeftMargin(double m) { mLeftMargin = m; }
    void setRightMargin(double m) { mRightMargin = m; }

private:
    App& mApp;
    Size mDesign{1280, 720};
    double mLeftMargin = 0;
    double mRightMargin = 0;
};

} // namespace engine
