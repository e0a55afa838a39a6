#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Signal.h"
#include "platform/display/Ref.h"
#include "system/Ad/VideoAdResult.h"
#include "system/scene/SceneClass.h"
#include "system/scene/SettleCheck.h"

namespace tovaris {

class AdManager;
class Loading;
class Main;

/// Changes from one scene to the next behind the curtain: close, swap, let the frame rate settle, perhaps
/// show an interstitial, open, start.
class SceneController {
public:
    using InterAdRule = std::function<bool(const std::optional<SceneClass>& before, const SceneClass& next)>;

    SceneController(Main& app, AdManager& ads, InterAdRule rule);

    /// Only registered classes may be targets.
    void registScence(SceneClass sceneClass) { sceneArr.push_back(sceneClass); }

    /// Begins a change; the running scene's `_remove` is called before this returns.
    void toScene(SceneClass sceneClass);
    template <class Scene>
    void toScene() {
        toScene(SceneClass::of<Scene>());
    }

    /// The running scene, or the one built for the change under way; null until that is built.
    const Ref<SceneBase>& scene() const { return targetScene; }
    /// From `toScene` until the curtain has opened completely.
    bool isChanging() const;

    // The share of a window's frames that must arrive within it before the curtain opens.
    void set_fps_ok_per(int percent = 80) { defaultSettle.share = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { defaultSettle.seconds = seconds; }
    // The same for the next change only.
    void onetime_set_fps_ok_per(int percent = 80) { onetimeSettle.share = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeSettle.seconds = seconds; }

    /// The app is suspended, or has resumed. Only a started scene is told.
    void _chudan();
    void _active();

    void interstitialFinishedCallback(VideoAdResult result);

    const Ref<Loading> loading;
    bool autoDelFlg = false;  ///< Tear down what a deleted scene still holds.
    bool disposeFlg = false;  ///< In doing so, free the images too.

private:
    void leaveScene();
    void closeCurtain();
    SettleCheck::Goal settleGoal() const;
    void fpsCheck();
    void swapScenes();
    void beforeSceneDelete();
    void targetSceneCreate();
    bool cm_hairimasu_check();
    bool waitsForInterstitial();
    bool cm_disp_start();
    bool startStaticInterstitial();
    void finishChange();
    void showOrCloseTransferDialog();

    Main& main;
    AdManager& adManager;
    InterAdRule interAdCheckCallback;
    std::vector<SceneClass> sceneArr;

    std::optional<SceneClass> targetClass;
    Ref<SceneBase> targetScene;
    std::optional<SceneClass> beforeClass;  ///< The class left last.
    Ref<SceneBase> beforeScene;             ///< Removed, and waiting for the curtain to close.
    std::weak_ptr<SceneBase> chudanScene;
    bool is_start = false;
    bool firstLoadFlg = false;

    Connection changeStep;
    SettleCheck settle;
    SettleCheck::Goal defaultSettle{0.8, 0.5};
    SettleCheck::Goal onetimeSettle;  ///< A value of 0 is not set.
    bool showInterFlg = false;        ///< An interstitial is decided and not yet tried.
    int inter_hairu_cnt = 0;          ///< Frames for which its notice has been waited on.
};

}  // namespace tovaris
