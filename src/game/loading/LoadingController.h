#pragma once
#include <string_view>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/common/Async.h"
#include "core/framework/Controller.h"

// The start-up loading runner: runs the loading steps in a coroutine, each through the
// protected call, so that a failing step is reported and the next one runs; about
// ceil(steps / 25) steps run per frame, under the loading window "LoadingView", whose bar
// counts the finished steps.
class LoadingController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LoadingController";
    // An operation applied to its parameter (a registry entry's name), or a plain operation.
    class Step {
    public:
        static Step of(std::function<void(const std::string&)> op, std::string param);
        static Step plain(std::function<void()> op);
        void operator()() const;

    private:
        std::function<void(const std::string&)> mOp;
        std::string mParam;
        std::function<void()> mPlain;
    };

    explicit LoadingController(AppContext& ctx);
    ~LoadingController() override;

    void startLoading(std::vector<Step> steps, std::function<void()> finish);

    // Steps run per frame: the step count over 25, rounded up, at least 1.
    static size_t stepsPerFrame(size_t stepCount);

    bool isLoading() const { return mLoading; }
    size_t progressMax() const { return mMax; }
    size_t progressValue() const { return mValue; }

private:
    Task<> runSteps(std::vector<Step> steps, std::function<void()> finish);
    // The bar of the loading window, when it is open.
    void showProgress();

    AppContext& mCtx;
    CoPtr mCo;
    bool mLoading = false;
    size_t mMax = 0;
    size_t mValue = 0;
};
