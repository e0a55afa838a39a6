#pragma once

#include <string>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/BlankGame.h"

namespace tovaris {

// The shipped art beside small tables: five rooms, of which the first has a talk and two tenants' names.
class DialogInstall {
protected:
    RuntimeOptions optionsFor(DeviceKind device) const;

private:
    TempDir install_;
};

// The game on an empty scene, with one dialog over it that is stepped as its owner would step it.
class DialogStage : DialogInstall, public BlankGame {
public:
    explicit DialogStage(DeviceKind device = DeviceKind::desktop) : BlankGame(optionsFor(device)) {}

    // Replaces the dialog placed before.
    template <class Dialog>
    Ref<Dialog> place() {
        if (placed_) placed_->removeFromParent();
        auto dialog = runtime().stage().addNew<Dialog>();
        placed_ = dialog;
        afterFrame = [&stepped = *dialog] { stepped.play_loop(); };
        return dialog;
    }

    void untilStill(const MovieClip& dialog) {
        until(
            "the dialog to stop", [&] { return !dialog.isPlaying(); }, 60);
        frames(4);  // A new button takes no touch for 100 ms.
    }

    bool shows(std::string_view path) const { return find(path) != nullptr; }
    std::string textOf(std::string_view path) const { return dynamic_cast<TextField&>(*get(path)).text(); }

private:
    Ref<MovieClip> placed_;
};

}  // namespace tovaris
