#include "pilot/Moments.h"

#include <algorithm>
#include <stdexcept>

#include "Main.h"
#include "lib/Pro.h"
#include "pop/AdHidingPop.h"
#include "system/Ad/AdManager.h"
#include "system/scene/SceneController.h"
#include "system/store/MySqlLite.h"
#include "system/store/OneSQL.h"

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

Moments::Moments(GameDriver& game, std::mt19937_64& random) : game_(game), random_(random) {}

void Moments::heard(std::string_view line) {
    if (line.find("playRewardedAd() @") != std::string_view::npos) {
        Pro& pro = *game_.main().pro;
        const int stageNo = pro.getStageSelectNo();
        videoFor_.reset();
        if (line.ends_with("Event:Hint")) videoFor_ = Reward{stageNo, pro.getStageSelectStat(), true, 1};
        if (line.ends_with("Event:AfterStory"))
            videoFor_ = Reward{stageNo, Tables::STAT_AFTER, false, Tables::STEP_KAIHO_TAIKI};
    } else if (line.find("finishedRewardedAdCallback() @") != std::string_view::npos) {
        // Played to its end, and the late notice waited for: the reward is the player's, shown or not.
        if (videoFor_ && line.ends_with("finished")) owed_.push_back(*videoFor_);
        videoFor_.reset();
    }
}

void Moments::ending(bool killed) {
    mustBeBack_.clear();
    if (!checking_ || game_.storeHasFailed()) return;
    // A quit saves everything; a kill keeps what was on disk, and what was earned before it.
    Progress kept = killed ? progress_.stepsAndHints().earned() : progress_;
    for (const Reward& reward : owed_) kept.owe(reward.stageNo, reward.chapter, reward.hint, reward.value);
    mustBeBack_.push_back(std::move(kept));
    if (MySqlLite* store = game_.store(); killed && store)
        mustBeBack_.push_back(Progress::savedIn(game_.main(), store->database().userFile).earned());
}

void Moments::restoring(const std::filesystem::path& backup) {
    mustBeBack_ = {Progress::savedIn(game_.main(), backup).earned()};
}

void Moments::relaunched(bool damaged, const std::string& how) {
    Progress now = Progress::of(game_.main());
    if (!damaged) {
        for (const Progress& before : mustBeBack_) now.checkHolds(before, how);
    }
    mustBeBack_.clear();
    owed_.clear();
    videoFor_.reset();
    checking_ = !game_.storeHasFailed();
    progress_ = std::move(now);
    programSuspended_ = changing_ = false;
    part_.reset();
    due_.reset();
}

void Moments::afterFrame() {
    watchAlert();
    watchRectangle();
    watchSuspensions();
    watchProgress();
    watchSceneChanges();
    watchPlay();
    if (due_ && --due_->frames <= 0) {
        const Due due = *due_;
        due_.reset();
        if (!quiet) throw Seized{due.moment, due.where};
    }
}

// A kill at the end of the frame that earned something finds out whether it is already on disk.
void Moments::watchProgress() {
    Progress now = Progress::of(game_.main());
    if (now == progress_) return;
    if (checking_) now.checkGrows(progress_, "while the game ran");
    progress_ = std::move(now);
    if (quiet) return;
    constexpr Moment AT_ONCE[] = {Moment::kill, Moment::kill,    Moment::tap,
                                  Moment::tap,  Moment::suspend, Moment::killAway};
    if (const int dice = below(7); dice < static_cast<int>(std::size(AT_ONCE)))
        throw Seized{AT_ONCE[dice], "in the frame that earned something"};
}

// The program suspends the app while a video or the share sheet shows; the system may do so too, meanwhile
// or in the second after. Whatever the order, the app must stand still until the system brings it back.
void Moments::watchSuspensions() {
    const bool suspended = game_.main().chudanFlg();
    if (game_.isSuspended() && !suspended)
        throw std::runtime_error("the game runs on while the system has suspended it");
    const bool byProgram = suspended && !game_.isSuspended();
    if (byProgram && below(3 * SECOND) == 0) dueIn(0, away(), "during a video or the share sheet");
    if (std::exchange(programSuspended_, byProgram) && !byProgram && below(2) == 0)
        dueIn(below(SECOND), away(), "in the second after a video or the share sheet");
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
        dueIn(below(SECOND), below(3) == 0 ? Moment::tap : away(), "during a scene change");
}

// Within a flat: a result, where a phone's player most often puts the phone away, and the fade between two
// chapters.
void Moments::watchPlay() {
    const auto* play = game_.sceneAs<GameScene>();
    const auto part = play ? std::optional(play->part()) : std::nullopt;
    if (std::exchange(part_, part) == part || below(3) != 0) return;
    if (part == GameScene::Part::PART_RESULT) {
        constexpr Moment THEN[] = {Moment::kill, Moment::tap, Moment::suspend, Moment::killAway,
                                   Moment::killAway};
        dueIn(below(2 * SECOND), THEN[below(std::size(THEN))], "at a result");
    } else if (part == GameScene::Part::PART_FADE_IN) {
        dueIn(below(2 * SECOND), below(3) == 0 ? Moment::tap : away(), "during a fade");
    }
}

void Moments::dueIn(int frames, Moment moment, const char* where) {
    if (!due_) due_ = Due{frames, moment, where};
}

}  // namespace tovaris
