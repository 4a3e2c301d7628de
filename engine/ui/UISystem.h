#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/app/App.h"
#include "engine/scene/ReleaseQueue.h"
#include "engine/ui/Connection.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

namespace engine {

class FaceCameraCanvas;
class View3D;

// The global widget events, sent for every touch on every widget.
enum class GlobalTouchEvent { TouchBegan, Clicked, TouchEnded, TouchLeaved };

// The root of the UI system: design size, screen size and the notch margins, the widget tree
// whose root covers the screen in pixels (y downward), touch delivery and deferred release.
//
// Touch delivery. A touch that begins goes to the touchable widgets under it, taken top-down
// (keep-on-top widgets first, the higher draw order and then the later set first; then the
// tree in reverse drawing order); delivery goes on down while the widgets do not swallow. A
// hidden widget hides its subtree; a widget that is not touchable neither takes a touch nor
// blocks it; only scroll, list, grid and page views clip their content. Each taker keeps the
// touch until it ends: moving off it sends TouchLeaved once per passage out; ending inside an
// enabled widget is a click. The order of a release inside: the widget's own TouchEnded and
// Clicked handlers, the global Clicked, the global TouchEnded. A cancel: the widget's
// TouchCancelled, then the global TouchEnded. Disabled widgets take and swallow touches and
// get every event but the click.
//
// A drag begun on the content of scroll, list, grid and page views: once the touch has moved
// more than kDragStartDistance design units from where it began, the innermost of them that
// scrolls along the drag's main axis (and can move that way) takes it over, as a phone's
// toolkit does. The widgets of its content that held the touch get a cancel, so no click
// follows at the lift; the view gets the touch's beginning at its start point and then its
// moves from there on. A shorter touch stays with the widget it began on.
//
// 3D canvases. The widgets of a touch-enabled canvas joined to the system take touches where
// the stage widget (View3D) that shows the canvas's scene draws them: the camera's ray through
// the screen point meets the canvas's plane at a point of its widget root. They stand in the
// touch order of the window that holds the stage, above its widgets, the canvases of the
// higher render order first, then the nearer; windows above that one cover them. Their
// widgets hear the touch in their widget root's space.
class UISystem {
public:
    UISystem(App& app, ActionManager& actions, const FileSystem& files);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    Size getDesignSize() const { return mDesign; }
    void setDesignSize(Size s) { mDesign = s; }
    Size getScreenSize() const { return mApp.getScreenSize(); }

    double getLeftMargin() const { return mLeftMargin; }
    double getRightMargin() const { return mRightMargin; }
    void setLeftMargin(double m) { mLeftMargin = m; }
    void setRightMargin(double m) { mRightMargin = m; }

    // min(screen width / design width, screen height / design height).
    double getUIScale() const;
    // The root of every widget: at (0, 0), scale 1, the size of the screen in pixels.
    const Widget::Ptr& getRoot();
    // A 3D canvas joins the system: the widgets of its root, those added later included, run
    // actions, and while the canvas takes touches they take them where a stage draws them.
    void joinCanvas(FaceCameraCanvas& canvas);
    // A stage widget that shows a scene, for the touches of that scene's canvases; stages
    // record themselves as they join the system or get a scene.
    void registerStage(const std::shared_ptr<View3D>& stage);
    // Fits a layout root to the screen: it takes the UI scale on screen, and its size in
    // design units is the screen size divided by the scale, less both margins (in design
    // units); its top-left corner goes to the left margin on screen. Its children keep their
    // positions; a master layout takes the same size.
    void fitToScreen(Widget& root);

    const LayoutLoader& layouts() const { return mLayouts; }
    // The font-style table: the font size at which a named font's styled text is measured.
    void setFontStyleSize(const std::string& font, double size) { mFontStyles[font] = size; }
    std::optional<double> getFontStyleSize(const std::string& font) const {
        auto it = mFontStyles.find(font);
        return it == mFontStyles.end() ? std::nullopt : std::optional<double>(it->second);
    }
    // Where pictures find the sizes of their images; null without one.
    ResourceCache* resources() const { return mResources; }
    void setResources(ResourceCache* resources) { mResources = resources; }

    // How far a touch moves, in design units, before a scroll view around the widget that
    // took it takes it over.
    static constexpr double kDragStartDistance = 10;

    // Touches at screen points (pixels).
    void touchBegan(int id, Vector2 point);
    void touchMoved(int id, Vector2 point);
    void touchEnded(int id, Vector2 point);
    void touchCancelled(int id, Vector2 point);
    // Whether a touch is held by some widget.
    bool isTouchCaptured(int id) const { return mTouches.count(id) != 0; }
    // Whether any widget took the last touch that began (the platform's input notices go to
    // the scene as well; this lets them know).
    bool lastTouchTaken() const { return mLastTouchTaken; }

    // The widgets that would take a touch beginning at the point, top-down, swallowing or not.
    std::vector<Widget::Ptr> hitTest(Vector2 point);
    // The first of them, found without building the list.
    Widget* topWidgetAt(Vector2 point);
    // Whether the widget hangs in this system's tree.
    bool isInTree(const Widget& w) const;
    // Whether a touch can find the widget: it hangs in the tree, or on a joined canvas that
    // takes touches and that a stage in the tree shows.
    bool isInTouchOrder(const Widget& w);
    // Where a point of the widget's space lies on the screen: through the stage for a widget
    // of a canvas; none for a widget a touch cannot find.
    std::optional<Vector2> screenPointOf(const Widget& w, Vector2 local);

    Connection connectGlobal(GlobalTouchEvent kind, std::function<void(const WidgetEvent&)> handler);

    // Takes the widget out of the tree now and lets go of it at the end of the touch being
    // delivered, else at the end of the frame; until then it is alive but neither hit nor
    // drawn.
    void releaseLater(const Widget::Ptr& w);
    void flushReleases();
    size_t pendingReleases() const { return mPendingRelease.size(); }
    bool isDispatching() const { return mDispatchDepth > 0; }

    // The input focus of text fields and the on-screen keyboard that follows it.
    void setFocus(const std::shared_ptr<EditBox>& box);
    std::shared_ptr<EditBox> getFocus() const { return mFocus.lock(); }
    void clearFocus();
    void setKeyboardHook(std::function<void(bool visible)> hook) { mKeyboardHook = std::move(hook); }
    // Editing keys act on the field with the focus: backspace deletes, enter ends the input.
    void pressKey(int key);
    // Text typed on the keyboard goes to the field with the focus.
    void typeText(std::string_view text);

    // The window of a stage in the tree that shows its scene on the screen; null otherwise.
    const Widget* showingWindowOf(const View3D& stage) const;

    // Records a widget that keeps on top; answers its stamp (later is higher).
    uint64_t registerOnTop(const Widget::Ptr& w);

private:
    struct Capture {
        std::weak_ptr<Widget> widget;
        bool inside = true;
        // For a widget of a canvas: the canvas, its stage and the touch's last point in the
        // canvas's widget root.
        std::weak_ptr<FaceCameraCanvas> canvas;
        std::weak_ptr<View3D> stage;
        Vector2 local;
        bool onCanvas = false;
    };
    // A canvas a touch at the point may find, with the window of its stage.
    struct CanvasHit {
        const Widget* window;
        FaceCameraCanvas* canvas;
        View3D* stage;
        Vector2 at; // the point in the canvas's widget root
        int renderOrder;
        double depth;
    };
    // The canvas and stage of a widget of a joined canvas that a stage in the tree shows.
    struct CanvasPlace {
        std::shared_ptr<FaceCameraCanvas> canvas;
        std::shared_ptr<View3D> stage;
    };
    std::optional<CanvasPlace> canvasPlaceOf(const Widget& w);
    // Whether the widget holding the touch has it inside at the screen point; the point in its
    // space goes to `at`.
    bool captureInside(Capture& c, const Widget& w, Vector2 point, Vector2& at);
    void collectCanvasHits(Vector2 point);
    template <class F>
    bool walkCanvases(const Widget* window, F& take);
    struct TouchState {
        std::vector<Capture> captures;
        Vector2 last;
        Vector2 start;
        // The views around the widget that took the touch that may take it over as a drag,
        // innermost first; emptied once the touch has moved past the distance.
        std::vector<std::weak_ptr<Widget>> scrollers;
    };
    class DispatchScope;
    // Takes the widgets holding the touch and forgets the touch.
    std::vector<Capture> takeCaptures(int id, TouchInfo& info);
    // Once the touch has gone past the drag distance: hands it to the innermost scroller that
    // moves along the drag, cancelling the content's widgets that held it. Answers the view
    // when it has just begun to hold the touch (it is owed the move from the start).
    Widget::Ptr handOverDrag(int id, Vector2 point);
    void cancelCapture(const Widget::Ptr& w, const TouchInfo& info);

    // Calls take(w) for each candidate top-down until it answers false.
    template <class F>
    void forEachCandidate(Vector2 point, F&& take);
    template <class F>
    bool walk(Widget* w, Vector2 point, bool topRoot, F& take);
    template <class F>
    bool walkInside(Widget* w, const Widget::HitData& hit, bool leaf, Vector2 point, F& take);
    void sendGlobal(GlobalTouchEvent kind, const WidgetEvent& e);

    App& mApp;
    ActionManager& mActions;
    LayoutLoader mLayouts;
    ResourceCache* mResources = nullptr;
    Size mDesign{1280, 720};
    std::map<std::string, double> mFontStyles;
    double mLeftMargin = 0;
    double mRightMargin = 0;
    Widget::Ptr mRoot;

    std::map<int, TouchState> mTouches;
    bool mLastTouchTaken = false;
    Signal<const WidgetEvent&> mGlobal[4];
    ReleaseQueue<Widget> mPendingRelease;
    int mDispatchDepth = 0;
    std::weak_ptr<EditBox> mFocus;
    std::function<void(bool)> mKeyboardHook;
    uint64_t mOnTopCounter = 0;
    std::vector<std::weak_ptr<Widget>> mOnTop;
    // Scratch list of the hit test, kept to spare an allocation per touch.
    std::vector<Widget*> mOnTopScratch;
    // The joined canvases, each with its address, read while it has not expired.
    std::vector<std::pair<std::weak_ptr<FaceCameraCanvas>, FaceCameraCanvas*>> mCanvases;
    std::vector<std::weak_ptr<View3D>> mStages;
    // The canvases the last hit test met, in their touch order.
    std::vector<CanvasHit> mCanvasHits;
    // The windows those canvases stand in.
    std::vector<const Widget*> mCanvasWindows;
};

} // namespace engine
