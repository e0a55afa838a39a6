#pragma once

#include "pilot/Driver.h"

namespace tovaris {

class Main;
class MySqlLite;

// The real game under a Driver.
class GameDriver : public Driver {
public:
    enum class Start { now, later };

    // With Start::later the caller can prepare the runtime or the data folder, and then calls launch.
    explicit GameDriver(RuntimeOptions options = {}, Start start = Start::now);
    ~GameDriver() override;

    Main& main() { return *main_; }
    // The game's store on disk; none for a store that only keeps memory.
    MySqlLite* store();
    // Whether the store has shown its error panel and writes nothing more for this run.
    bool storeHasFailed();
    void launch();
    // Closes the app as its window does, so that it saves. A new runtime then waits for launch.
    void quit();
    // The same without any warning to the app.
    void kill();
    void restart();
    // Runs frames until no scene change is under way.
    void settle();
    // The running scene, if it is of this class.
    template <class Scene>
    Scene* sceneAs() {
        return dynamic_cast<Scene*>(runningScene());
    }
    // Gets rid of a question, sheet or advertisement that covers the game, watching a video to its end.
    // False if there is none.
    bool attendToInterruption();

private:
    DisplayObject* runningScene();

    Ref<Main> main_;
};

}  // namespace tovaris
