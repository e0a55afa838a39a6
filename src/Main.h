#pragma once

#include <memory>
#include <optional>
#include <string>

#include "BuildSettings.h"
#include "common/InstanceHolder.h"
#include "platform/display/MovieClip.h"
#include "system/Ad/InterAdType.h"
#include "system/scene/SceneClass.h"

namespace tovaris {

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class ButtonManager;
class DataIkouPop;
class MainShori;
class McInBmpDisposer;
class MyClickManager;
class MyDB;
class Pro;
class SceneController;
class SoundMaster;
class Tables;
class TextManager;

/// The application object: the root clip, the built-in settings and the owner of every manager.
/// Display objects may outlive it by a moment, so their destructors must not reach for it.
class Main : public MovieClip, private InstanceHolder<Main> {
public:
    /// Starts the app. While one Main exists, a second one does nothing.
    Main();
    ~Main() override;

    /// Null while no app runs.
    using InstanceHolder::getInstance;

    static constexpr int appID = 177;  ///< The app's number on the maker's servers.
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int displayHeightMax = 1270;
    static constexpr int rebootMinutes = 15;  ///< After so long away, a resume leads back to the title.
    const std::string appName = "Tovaris";
    const std::string appPrefix = "tov";
    const std::string domain = settings::API_HOST;
    const std::string push_domain = settings::PUSH_HOST;
    const std::string push_client_id = "1";
    const std::string scheme = "kq-" + appPrefix;
    const std::string push_app_id = scheme;
    const SceneClass titleSceneClass = SceneClass::of<TitleScene>();

    // Kept by MainShori.
    int displayWidth = stageWidth;  ///< The visible area in stage units.
    int displayHeight = stageHeight;
    int fps = 24;  ///< Every frame count in the game is a multiple of this.
    /// The app is suspended. MainShori keeps the state of the suspension, so this asks it.
    bool chudanFlg() const;

    std::shared_ptr<BaseSharedObject> so;
    std::unique_ptr<MainShori> mainShori;
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<Tables> _tables;
    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<ButtonManager> buttonManager;
    std::unique_ptr<McInBmpDisposer> mcInBmpDisposer;
    std::unique_ptr<MyDB> myDB;
    Ref<DataIkouPop> dataIkouPop;  ///< Made by its first show.

    /// May an interstitial follow this change? Consumes the flags of `pro` that it acts on.
    bool interAdCheckCallback(const std::optional<SceneClass>& maeScene, const SceneClass& tugiScene);

    // These only log.
    void interAdStartCallback(bool isVideoAd, InterAdType kubun) const;
    void interAdEndCallback(bool isVideoAd, InterAdType kubun) const;
    void appStartCallback() const;
    void activateCallback() const;
    void deactivateCallback() const;
    void exitCallback() const;
    void rebootCallback() const;

private:
    void setUpAds();
    void setUpScenes();
    void setUpSound();
    void setUpContent();
    void showTitle();
    void logInterAdCheck(const std::optional<SceneClass>& maeScene, const SceneClass& tugiScene) const;
};

}  // namespace tovaris
