#include "pilot/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

#include "Main.h"
#include "extensions/MaxEvent.h"
#include "lib/Pro.h"
#include "pilot/ChapterPlayer.h"
#include "pilot/Garbler.h"
#include "pilot/Moments.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeExtensions.h"
#include "server/DevServer.h"
#include "system/store/MySqlLite.h"
#include "system/store/OneSQL.h"
#include "system/store/StoreMessages.h"

namespace tovaris {
namespace {

using namespace std::chrono_literals;

constexpr int BURSTS_PER_SAVE = 8;
constexpr int STEPS_TO_A_RESULT = 3000;
constexpr int FRAMES_BETWEEN_PICTURES = 97;
constexpr std::int64_t MINUTE = 60'000;

constexpr std::string_view NOTICES[] = {MaxEvent::DID_INITIALIZE_SDK,  MaxEvent::DID_LOAD,
                                        MaxEvent::DID_FAIL_TO_LOAD,    MaxEvent::DID_DISPLAY,
                                        MaxEvent::DID_CLICK,           MaxEvent::DID_HIDE,
                                        MaxEvent::DID_FAIL_TO_DISPLAY, MaxEvent::DID_REWARD_USER,
                                        MaxEvent::DID_AD_EXPANDED,     MaxEvent::DID_AD_COLLAPSED};

// What a player who wants to get on would tap, the most pressing first.
constexpr std::string_view WAYS_ON[] = {"_close2Btn",
                                        "_dialogMC/_closeBtn",
                                        "_logPop/_closeBtn",
                                        "_doNotKnowBtn",
                                        "_turnDownBtn",
                                        "_startBtn",
                                        "_kaiwaHitAreaMC",
                                        "_kyominaiBtn",
                                        "_kaiwaWindowMC/_hitAreaMC",
                                        "_kakudaiHintPop/_closeBtn",
                                        "_chapter3MC/_hitAreaMC",
                                        "_chapter2MC/_hitAreaMC",
                                        "_chapter1MC/_hitAreaMC",
                                        "_door4MC",
                                        "_door3MC",
                                        "_door2MC",
                                        "_door1MC"};

constexpr std::string_view RESULT_OFFERS[] = {"_resultPop/_hintBtn", "_resultPop/_shareBtn",
                                              "_resultPop/_lineBtn"};

struct Tally {
    std::int64_t frames = 0;
    int results = 0;
    int restarts = 0;
    int restores = 0;          // of the backup, by the error panel's button
    int refusals = 0;          // of a backup that could not be used
    std::uint64_t digest = 0;  // of the pictures seen
};

// Ends the life of a save at an error panel that offers nothing more; the next life starts from a new save.
struct LifeOver {};

RuntimeOptions heardBy(RuntimeOptions options, std::function<void(const std::string&)> listener) {
    options.console = [listener = std::move(listener), also = options.console](const std::string& line) {
        listener(line);
        if (also) also(line);
    };
    return options;
}

// The life of one save. With a garbler, what the game reads from outside is damaged too.
class Monkey {
public:
    Monkey(const RuntimeOptions& options, server::DevServer& devServer, Tally& total, bool garble)
        : random(options.seed),
          server(devServer),
          tally(total),
          game(heardBy(options, [this](const std::string& line) { hear(line); }), GameDriver::Start::later),
          moments(game, random) {
        hearing = true;
        if (garble) {
            garbler.emplace(random());
        }
        game.afterFrame = [this] {
            if (++tally.frames % FRAMES_BETWEEN_PICTURES == 0) {
                const BitmapData& picture = game.screenshot();
                tally.digest =
                    tally.digest * 31 + picture.pixelAt(below(picture.width()), below(picture.height()));
            }
            moments.afterFrame();
        };
        launch();
        startFromSomeProgress();
        moments.relaunched(false, "");
    }

    void hear(const std::string& line) {
        if (hearing) moments.heard(line);
    }

    void burst() {
        disturbServer();
        for (int actions = 20 + below(300); actions > 0; --actions) perform([this] { act(); });
        reachAResult();
    }

private:
    int below(int limit) { return static_cast<int>(random() % limit); }
    Point anywhere() { return {below(880) - 120.0, below(1270) - 75.0}; }

    void startFromSomeProgress() {
        Pro& pro = *game.main().pro;
        const int questions = game.main()._tables->getStageNum() * Tables::STAT_MAX;
        const int cleared = below(4) == 0 ? 0 : std::min(below(questions + 10), questions);
        for (int question = 0; question < cleared; ++question) {
            const int stageNo = question / Tables::STAT_MAX + 1;
            const int chapter = question % Tables::STAT_MAX + 1;
            pro.setStageSelectNo(stageNo);
            pro.setStatSelectNo(chapter);
            pro.statClearProcess(stageNo, chapter);
            pro.setOpFlg();
        }
        pro._loop();
    }

    // Listens to the native halves that the game opens, so that it can speak for them too.
    void launch() {
        lines.clear();
        listeners.clear();
        opening = runtime().service<NativeExtensions>().opened.connect([this](ExtensionContext& line) {
            lines.push_back(&line);
            listeners.push_back(
                line.status.connect([this](std::string_view, std::string_view level) { lastLevel = level; }));
        });
        game.launch();
    }

    void disturbServer() {
        server.clearFaults();
        const int mood = below(8);
        if (mood < 2) return server.stop();
        server.start();
        if (mood == 2) server.setFault("/", server::Fault::slow(20ms));
        if (mood == 3) server.setFault("/", server::Fault::cut());
        // The server's threads answer concurrent requests in any order, so each answer is damaged by its own
        // text and not by its turn: the same seed then damages the same way.
        if (mood >= 6 && garbler) {
            server.setFault("/", server::Fault::garbled([seed = random()](std::string body) {
                                Garbler damage(seed ^ std::hash<std::string>{}(body));
                                return damage.garble(std::move(body));
                            }));
        }
    }

    // A notice of the ad extension, now and then a damaged one.
    void sendNotice() {
        if (lines.empty()) return;
        ExtensionContext& line = *lines[below(static_cast<int>(lines.size()))];
        std::string code(NOTICES[below(std::size(NOTICES))]);
        if (below(8) == 0) code = garbler->garble(std::move(code));
        line.status.emit(code, garbler->garble(lastLevel));
    }

    // An action, cut short by an awkward moment, at which the monkey then acts instead.
    void perform(const std::function<void()>& action) {
        try {
            action();
        } catch (const Seized& seized) {
            const Quiet quiet(moments);
            if (seized.moment == Moment::kill) return kill(fmt::format("after a kill {}", seized.where));
            if (seized.moment == Moment::tap) return hurry();
            const bool killed = seized.moment == Moment::killAway;
            goAway(awhile(), !killed);
            if (killed) kill(fmt::format("after a kill in the background {}", seized.where));
        }
    }

    struct Quiet {
        explicit Quiet(Moments& watched) : moments(watched), was(std::exchange(watched.quiet, true)) {}
        ~Quiet() { moments.quiet = was; }
        Moments& moments;
        bool was;
    };

    void act() {
        if (garbler && below(25) == 0) return sendNotice();
        const int dice = below(200);
        if (dice < 20) return game.tap(anywhere());
        if (dice < 40) return game.quickTap(anywhere());
        if (dice < 80) return tapSomeButton();
        if (dice < 135) return stepOn();
        if (dice < 150) return game.drag(anywhere(), anywhere(), 1 + below(8));
        if (dice < 160) return doubleTap(anywhere());
        if (dice < 168) return game.press(anywhere());  // The next action finds the finger still down.
        if (dice < 190) return game.frames(below(60));
        if (dice < 191) return game.frames(below(2400));  // long enough, at times, for the idle advertisement
        if (dice < 197) return goAway(below(20));
        if (dice < 199) return runtime().shiftCalendar((below(6000) - 3000) * MINUTE);
        restart();
    }

    void doubleTap(Point at) {
        for (int tap = 0; tap < 2; ++tap) {
            game.press(at);
            game.wait(below(3) * 20);
            game.release(at);
            game.wait(below(3) * 50);
        }
    }

    // Random points seldom find the small buttons.
    void tapSomeButton() {
        const std::vector<Point> points = buttons();
        if (points.empty()) return;
        const Point point = points[below(static_cast<int>(points.size()))];
        const int dice = below(12);
        if (dice < 3) return doubleTap(point);
        if (dice < 8) return game.tap(point);
        game.quickTap(point);
        hurry();
    }

    // An impatient player: a few buttons, each within a few frames of the last, while dialogs and scenes
    // are still opening or closing.
    void hurry() {
        for (int taps = 1 + below(3); taps > 0; --taps) {
            game.frames(below(6));
            const std::vector<Point> points = below(2) == 0 ? touchable(WAYS_ON) : buttons();
            if (!points.empty()) game.quickTap(points[below(static_cast<int>(points.size()))]);
        }
    }

    template <size_t N>
    std::vector<Point> touchable(const std::string_view (&paths)[N]) {
        std::vector<Point> points;
        for (const auto path : paths) {
            if (const auto object = game.find(path)) {
                if (const auto point = game.touchPoint(*object)) points.push_back(*point);
            }
        }
        return points;
    }

    std::vector<Point> buttons() {
        std::vector<Point> points;
        game.findIf([&](const DisplayObject& object) {
            const std::string& name = object.name;
            const bool isButton = name.ends_with("Btn") || name.ends_with("Button") ||
                                  name.starts_with("ad") || name.starts_with("_weirdo") ||
                                  name.ends_with("HitAreaMC");
            if (const auto point = isButton ? game.touchPoint(object) : std::nullopt)
                points.push_back(*point);
            return false;
        });
        return points;
    }

    int awhile() { return below(2) == 0 ? below(20) : below(300); }  // now and then past a video's end

    // The player leaves and comes back; nothing else is seized meanwhile. The system may kill the app
    // instead, as a phone does with one in the background: the caller then kills it before the resume.
    void goAway(int frames, bool comesBack = true) {
        const Quiet quiet(moments);
        game.suspend();
        game.frames(frames);
        if (below(4) == 0) game.tap(anywhere());
        if (!comesBack) return;
        runtime().shiftCalendar(below(4) == 0 ? 20 * MINUTE : MINUTE);
        game.resume();
    }

    void restart() {
        if (garbler || below(2) == 0) return kill("after a kill");
        ++tally.restarts;
        moments.ending(false);
        game.quit();
        launch();
        moments.relaunched(false, "after a quit");
    }

    // As a phone kills an app in the background: what was earned must already be on disk. A garbling
    // monkey damages the save of some lives only, so that the others still prove that nothing is lost.
    void kill(const std::string& how) {
        ++tally.restarts;
        moments.ending(true);
        game.kill();
        const bool damaged = garbler && below(3) == 0;
        if (damaged) garbler->damageSave(runtime().options().dataDir);
        launch();
        moments.relaunched(damaged, how);
    }

    // The store's error panel: the player presses its button. On a reported success the player restarts the
    // game, which must then open what the backup held. Without a button left, the save's life is over.
    bool attendToPanel() {
        if (!game.storeHasFailed()) return false;
        const std::optional<std::vector<std::string>> files =
            game.canTouch("errorPanel/button") ? std::optional(saveFiles()) : std::nullopt;
        game.tryTap("errorPanel/button");
        const std::string message = panelMessage();
        const std::string_view restored = storeMessages::RESTORED;
        if (message.starts_with(restored.substr(0, restored.find("<br>")))) {
            restartRestored();
            return true;
        }
        if (game.find("errorPanel/button")) return false;  // covered, for now
        // A backup that cannot be used must leave both files as the player had them.
        if (files && message == storeMessages::NOT_RESTORED) {
            ++tally.refusals;
            if (saveFiles() != *files)
                throw std::runtime_error("a restore that failed changed the save's files");
        }
        throw LifeOver{};
    }

    std::vector<std::string> saveFiles() {
        const OneSQL& database = game.store()->database();
        std::vector<std::string> bytes;
        for (const auto& file : {database.userFile, database.backupFile})
            bytes.push_back(files::read(file).value_or(""));
        return bytes;
    }

    std::string panelMessage() {
        const auto message = std::dynamic_pointer_cast<TextField>(game.find("errorPanel/message"));
        return message ? message->text() : std::string();
    }

    // The panel's first words, which give its error code.
    std::string panelHeading() {
        std::string message = panelMessage();
        const std::size_t start = message.find_first_not_of(" \n");
        message.erase(0, std::min(start, message.size()));
        message.resize(std::min(message.find('\n'), message.size()));
        return message;
    }

    void restartRestored() {
        ++tally.restarts;
        ++tally.restores;
        moments.restoring(game.store()->database().backupFile);
        game.kill();
        launch();
        if (game.storeHasFailed())
            throw std::runtime_error("the game restored from its backup shows the panel again: " +
                                     panelHeading());
        moments.relaunched(false, "after a restore from the backup");
    }

    void stepOn() {
        if (garbler && attendToPanel()) return;
        if (game.attendToInterruption() || !game.sceneAs<DisplayObject>()) return game.frames(5);
        for (const auto path : WAYS_ON) {
            if (game.tryTap(path)) return game.frames(4);
        }
        if (auto* play = game.sceneAs<GameScene>()) {
            if (play->part() == GameScene::Part::PART_TAP) stepTowardsTheAnswer();
        } else if (!game.canTouch("_zukanBtn")) {
            game.tryTap("_headerMC/_backBtn");
        } else {
            game.tryTap("_footerMC/_leftBtn");
        }
        game.frames(5);
    }

    void stepTowardsTheAnswer() {
        ChapterPlayer player(game);
        const Rect answer = player.answerArea();
        const auto circle = game.find("decisionCircleMC");
        const bool zoomIsShut = player.hasZoom() && !game.find("_kakudaiPop");
        if (circle && !zoomIsShut && answer.contains(circle->position())) {
            game.tryTap("decisionCircleButton");
        } else if (circle) {
            game.tap(circle->position());
        } else if (zoomIsShut) {
            game.tryTap("_kakudaiHitAreaMC");
        } else {
            game.tap(answer.centre());
        }
    }

    // The proof that the player can go on: from wherever the game is, a chapter can be finished and left.
    void reachAResult() {
        bool reached = false;
        for (int step = 0; !reached; ++step) {
            if (step == STEPS_TO_A_RESULT && garbler && game.storeHasFailed()) throw LifeOver{};
            if (step == STEPS_TO_A_RESULT) {
                game.saveScreenshot("monkey-stuck.png");
                throw std::runtime_error("the player cannot go on; see monkey-stuck.png");
            }
            perform([&] {
                if (game.canTouch("_resultPop/_selectBtn") && below(2) == 0) return lookAround();
                reached = game.tryTap("_resultPop/_selectBtn");
                if (!reached) stepOn();
            });
        }
        ++tally.results;
    }

    // A result offers more than the way on: a hint, sharing, an invitation. Each opens a dialog, which the
    // player may try to close at once.
    void lookAround() {
        const std::vector<Point> points = touchable(RESULT_OFFERS);
        if (points.empty()) return game.frames(1);
        game.quickTap(points[below(static_cast<int>(points.size()))]);
        hurry();
    }

    std::mt19937_64 random;
    server::DevServer& server;
    Tally& tally;
    bool hearing = false;  // the console speaks before the monkey has its eyes
    GameDriver game;
    Moments moments;

    std::optional<Garbler> garbler;
    Connection opening;
    std::vector<ExtensionContext*> lines;  // valid until the next kill
    std::vector<Connection> listeners;
    std::string lastLevel;
};

}  // namespace

std::string monkey(const RuntimeOptions& options, std::int64_t frames, bool garble) {
    server::DevServer server;
    std::mt19937_64 seeds(options.seed);
    RuntimeOptions life = options;
    life.server = server.address();
    Tally tally;
    try {
        while (tally.frames < frames) {
            life.seed = seeds();
            try {
                Monkey monkey(life, server, tally, garble);
                for (int burst = 0; burst < BURSTS_PER_SAVE && tally.frames < frames; ++burst) monkey.burst();
            } catch (const LifeOver&) {
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("seed {}, frame {}: {}", options.seed, tally.frames, error.what()));
    }
    return fmt::format(
        "{} frames survived, {} results reached, {} restarts, {} backups restored, {} refused, digest "
        "{:016x}",
        tally.frames, tally.results, tally.restarts, tally.restores, tally.refusals, tally.digest);
}

}  // namespace tovaris
