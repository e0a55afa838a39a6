#include "pilot/Moments.h"

#include <algorithm>
#include <stdexcept>

#include "Main.h"
#include "pop/AdHidingPop.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"

namespace tovaris {
namespace {

constexpr int SECOND = 30;

bool holds(const DisplayObject& object, std::string_view name) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return object.name == name ||
           (sprite && std::ranges::any_of(sprite->children(), [name](const Ref<DisplayObject>& child) {
                return holds(*child, name);
            }));
}

}  // namespace

Moments::Moments(GameDriver& game, std::mt19937_64& random, bool holdToProgress)
    : game_(game), random_(random), holdToProgress_(holdToProgress) {}

void Moments::relaunched(bool killed, const char* how) {
    Progress now = Progress::of(game_.main());
    if (holdToProgress_) now.checkHolds(killed ? progress_.earned() : progress_, how);
    progress_ = std::move(now);
    programSuspended_ = changing_ = false;
    due_.reset();
}

void Moments::afterFrame() {
    watchAlert();
    watchRectangle();
    watchSuspensions();
    watchProgress();
    watchSceneChanges();
    if (due_ && --due_->frames <= 0) {
        const Moment moment = due_->moment;
        due_.reset();
        if (!quiet) throw Seized{moment};
    }
}

// A kill at the end of the frame that earned something finds out whether it is already on disk.
void Moments::watchProgress() {
    Progress now = Progress::of(game_.main());
    if (now == progress_) return;
    if (holdToProgress_) now.checkHolds(progress_, "while the game ran");
    progress_ = std::move(now);
    if (quiet) return;
    constexpr Moment AT_ONCE[] = {Moment::kill, Moment::kill, Moment::tap, Moment::tap, Moment::suspend};
    if (const int dice = below(6); dice < static_cast<int>(std::size(AT_ONCE))) throw Seized{AT_ONCE[dice]};
}

// The program suspends the app while a video or the share sheet shows; the system may do so too, meanwhile
// or in the second after. Whatever the order, the app must stand still until the system brings it back.
void Moments::watchSuspensions() {
    const bool suspended = game_.main().chudanFlg;
    if (game_.isSuspended() && !suspended)
        throw std::runtime_error("the game runs on while the system has suspended it");
    const bool byProgram = suspended && !game_.isSuspended();
    if (byProgram && below(3 * SECOND) == 0) dueIn(0, Moment::suspend);
    if (std::exchange(programSuspended_, byProgram) && !byProgram && below(2) == 0)
        dueIn(below(SECOND), Moment::suspend);
}

// The system's question lies above every view of the app, as it does on a phone.
void Moments::watchAlert() {
    const auto& views = runtime().overlay().children();
    const auto alert = std::ranges::find_if(
        views, [](const Ref<DisplayObject>& view) { return view->shown() && holds(*view, "alertAllow"); });
    if (alert == views.end()) return;
    const Rect screen = (*alert)->globalBounds();
    const auto covers = [&](const Ref<DisplayObject>& view) {  // a parked view lies off the screen
        return view->shown() && !view->globalBounds().intersected(screen).empty();
    };
    if (std::any_of(alert + 1, views.end(), covers))
        throw std::runtime_error("the permission alert lies under another native view");
}

// The rectangle is a native view, and would lie over the result's dialogs; it may come back only once the
// dialog has closed.
void Moments::watchRectangle() {
    const auto& views = runtime().overlay().children();
    const auto isRectangle = [](const Ref<DisplayObject>& view) { return view->name == "nativeMRec"; };
    // An interstitial shows it on purpose, over everything.
    if (std::ranges::none_of(views, isRectangle) || game_.main().adManager->_is_disp_interAdMC()) return;
    const auto dialog = game_.findIf([](const DisplayObject& object) {
        const auto* pop = dynamic_cast<const AdHidingPop*>(&object);
        return pop && pop->shown() && !pop->isPlaying();
    });
    if (dialog) throw std::runtime_error("the rectangle ad lies over an open dialog");
}

void Moments::watchSceneChanges() {
    const bool changing = game_.main().sceneController->isChanging();
    if (!std::exchange(changing_, changing) && changing && below(3) == 0)
        dueIn(below(SECOND), below(2) == 0 ? Moment::suspend : Moment::tap);
}

void Moments::dueIn(int frames, Moment moment) {
    if (!due_) due_ = Due{frames, moment};
}

}  // namespace tovaris
