/*
 * Shows the next function to unlock as an icon with its opening level, both taken from the unlock
 * manager. The view fills itself once while it is configured and again whenever the manager
 * reports a changed list, for as long as it is active. When the manager has no next entry, the
 * view closes itself. A tap only sends a global event.
 */
#include "game/mainui/view/MainModuleOpenIcon.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

void MainModuleOpenIcon::configUI() {
    mIcon = getWidget<engine::Button>("btnOpenIcon");
    mLabel = getWidget<engine::Label>("labOpen");
    fill();
}

void MainModuleOpenIcon::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MainModuleOpenIcon::onClick>(mIcon, engine::WidgetEvents::Clicked);
}

void MainModuleOpenIcon::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<ModuleOpenManager>().addEventListener<&MainModuleOpenIcon::fill>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    // Opened with nothing left to unlock: it goes once the opening is over.
    if (!app().modules().get<ModuleOpenManager>().getNextOpenModuleVo()) {
        // The zero delay moves the close out of active() to a later timer call. The callback kills
        // its own timer first, so it runs once.
        mCloseTimer = setTimer(0, [this] {
            killTimer(*mCloseTimer);
            mCloseTimer.reset();
            close();
        });
    }
}

bool MainModuleOpenIcon::deactive() {
    // Uses find() instead of get(), so closing also works when the manager is not there.
    if (auto* unlock = app().modules().find<ModuleOpenManager>()) {
        unlock->removeEventListener<&MainModuleOpenIcon::fill>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                               this);
    }
    return View::deactive();
}

void MainModuleOpenIcon::fill() {
    const ModuleOpenVo* next = app().modules().get<ModuleOpenManager>().getNextOpenModuleVo();
    if (!next) {
        close();
        return;
    }
    mLabel->setText(std::to_string(next->getOpenLevel()) + "级开启");
    mIcon->loadTextures(URLManager::getMainMenuIconURL(next->getIcon()));
    mIcon->sizeToImage();
}

void MainModuleOpenIcon::onClick() { app().globalEvents().dispatchEvent(Event::OPEN_MODULE_OPEN_VIEW); }
