/*
 * Probe scenes log each hook as a prefixed console line, and takeHooks() collects the lines added
 * since its last call. Hooks and game output therefore share one ordered log.
 */
#include "support/BlankGame.h"

#include "support/BlankGame.h"

#include "platform/display/Shape.h"

namespace tovaris {

namespace {

const std::string PREFIX = "[Probe] ";

template <char NAME>
Ref<SceneBase> build() {
    return std::make_shared<ProbeScene>(std::string(1, NAME));
}

}  // namespace

const SceneClass ProbeScene::A{"A", build<'A'>};
const SceneClass ProbeScene::B{"B", build<'B'>};

ProbeScene::ProbeScene(std::string sceneName) {
    name = std::move(sceneName);
    note("build");
}

void ProbeScene::note(const std::string& hook) const {
    runtime().log(PREFIX + name + " " + hook);
}

// Both scenes are registered before the change to A. The last call drops the hooks of that start,
// so a test's first takeHooks() holds only what the test caused.
BlankGame::BlankGame(RuntimeOptions options) : GameDriver(std::move(options)) {
    scenes().registScence(ProbeScene::A);
    scenes().registScence(ProbeScene::B);
    scenes().toScene(ProbeScene::A);
    settle();
    takeHooks();
}

std::vector<std::string> BlankGame::takeHooks() {
    std::vector<std::string> hooks;
    for (; linesRead < console().size(); ++linesRead) {
        const std::string& line = console()[linesRead];
        if (line.starts_with(PREFIX)) hooks.push_back(line.substr(PREFIX.size()));
    }
    return hooks;
}

Ref<MovieClip> BlankGame::addBox(Point centre, double size, Sprite* parent) {
    const auto box = (parent ? *parent : scene()).addNew<MovieClip>();
    // The drawing is centred on the clip's own origin, -50 to 50 for size 100, so moving the clip
    // to `centre` centres the box there.
    box->addNew<Shape>(Rect{-size / 2, -size / 2, size, size}, 0xffffff);
    box->moveTo(centre);
    return box;
}

}  // namespace tovaris
