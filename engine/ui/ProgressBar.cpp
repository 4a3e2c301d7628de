#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setValue(double v) {
    if (v == mValue) {
        return;
    }
    mValue = v;
    emit({.name = WidgetEvents::ValueChanged});
}

double ProgressBar::getPercent() const {
    if (mMax <= 0) {
        return 0;
    }
    return std::clamp(mValue / mMax * 100, 0.0, 100.0);
}

} // namespace engine
