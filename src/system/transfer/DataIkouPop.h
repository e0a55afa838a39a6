#pragma once

#include <string>

#include "loomkit/core/BaseClipClass.h"
#include "loomkit/core/IFDisposable.h"

namespace tovaris {

class BaseSharedObject;
class Main;

/// The dialog that moves the save between devices. It acts in its touch handlers and has no per-frame step.
class DataIkouPop : public BaseClipClass, public IFDisposable {
public:
    /// Raises the app's one dialog: on the codes while sent data awaits pickup, as it was left after an
    /// import, and otherwise on its first panel.
    static void show();
    static void close();
    static bool isShown();

    DataIkouPop();
    /// The app forgets this dialog; the next show makes another.
    void dispose() override;

private:
    void open();
    void bindButtons();
    void showPanel(MovieClip& panel);
    void showCodes(const std::string& savekey, const std::string& rand_id);
    void showImportPanel();
    void showFailure(MovieClip& panel);

    void send();
    void send_res(int result, const std::string& savekey, const std::string& rand_id);
    void withdraw();
    void withdrawn();
    void receive();
    bool markBadCodes(bool first, bool second);
    void copy(const char* key, const char* notice);
    void paste(const char* field);

    Main& main;
    BaseSharedObject& so;
    const Ref<MovieClip> top_in = clip("top_in");
    const Ref<MovieClip> sousin_in = clip("sousin_in");
    const Ref<MovieClip> sousin2_in = clip("sousin2_in");
    const Ref<MovieClip> jusin_in = clip("jusin_in");
    const Ref<MovieClip> jusin2_in = clip("jusin2_in");
    const Ref<MovieClip> tushinchu = clip("tushinchu");
    const Ref<MovieClip> send_ok_mc = sousin2_in->clip("send_ok_mc");
    const Ref<MovieClip> input_mc = jusin_in->clip("input_mc");
};

}  // namespace tovaris
