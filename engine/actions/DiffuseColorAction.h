#pragma once
#include <memory>

#include "engine/actions/Action.h"
#include "engine/math/Color4F.h"
#include "engine/resource/Avatar.h"

namespace engine {

// Moves the diffuse colour of every material of a model from one colour to another; run on
// the model's node. Headless it writes the colour the materials would be drawn with.
class DiffuseColorAction : public IntervalAction {
public:
    DiffuseColorAction(double duration, Color4F from, Color4F to, const std::shared_ptr<Avatar>& avatar)
        : IntervalAction(duration), mFrom(from), mTo(to), mAvatar(avatar) {}
    const Color4F& from() const { return mFrom; }
    const Color4F& to() const { return mTo; }
    void update(const ActionRun&, double progress) override {
        std::shared_ptr<Avatar> avatar = mAvatar.lock();
        if (!avatar) {
            return;
        }
        auto mix = [progress](float a, float b) { return static_cast<float>(a + (b - a) * progress); };
        Color4F c{mix(mFrom.r, mTo.r), mix(mFrom.g, mTo.g), mix(mFrom.b, mTo.b), mix(mFrom.a, mTo.a)};
        for (size_t i = 0; Avatar::Material* m = avatar->getMaterial(i); ++i) {
            m->diffuseColor = c;
        }
    }

private:
    Color4F mFrom;
    Color4F mTo;
    std::weak_ptr<Avatar> mAvatar;
};

} // namespace engine
