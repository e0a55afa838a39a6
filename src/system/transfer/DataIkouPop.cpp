/*
 * Runs the dialog that sends the save, shows or withdraws its codes, and fetches a save by codes.
 * Main holds the single instance, which is attached and detached as the dialog opens and closes.
 * Button handlers start operations on the shared store, and the answers arrive in callbacks that
 * choose the next panel. The stored "dataikou" is 1 while sent data is pending, and open uses it
 * to return to the codes.
 */
#include "system/transfer/DataIkouPop.h"

#include <cmath>

#include "Main.h"
#include "loomkit/utility/Str.h"
#include "platform/Runtime.h"
#include "platform/display/TextField.h"
#include "system/Utils/SysUtil.h"
#include "system/input/MyClickManager.h"
#include "system/store/BaseSharedObject.h"

namespace tovaris {
namespace {

constexpr size_t SAVEKEY_LENGTH = 8;
constexpr size_t RAND_ID_LENGTH = 4;

/// Hidden at rest. Played from frame 2, it shows until its timeline comes round.
class CopiedNoticeClip : public MovieClip {
public:
    explicit CopiedNoticeClip(const Placement& placement) : MovieClip(placement) {
        addFrameScript(1, [this] {
            stop();
            visible = false;
        });
        addFrameScript(2, [this] { visible = true; });
    }
};

}  // namespace

void DataIkouPop::show() {
    Ref<DataIkouPop>& instance = Main::getInstance()->dataIkouPop;
    // The instance outlives close, so the dialog is built again only after dispose.
    if (!instance) instance = std::make_shared<DataIkouPop>();
    instance->open();
}

void DataIkouPop::close() {
    if (!isShown()) return;
    Main& app = *Main::getInstance();
    app.dataIkouPop->removeFromParent();
    app.myClickManager->removeEventListenerAll(*app.dataIkouPop);
}

bool DataIkouPop::isShown() {
    const Ref<DataIkouPop>& instance = Main::getInstance()->dataIkouPop;
    return instance && instance->parent();
}

DataIkouPop::DataIkouPop()
    : BaseClipClass("transfer/DataIkouPopMc", "DataIkouPop"), main(*Main::getInstance()), so(*main.so) {
    for (const char* notice : {"copyMC", "copyMC2"}) send_ok_mc->bind<CopiedNoticeClip>(notice);
    tushinchu->moveTo({main.displayWidth / 2.0, main.displayHeight / 2.0});
    showPanel(*top_in);
}

void DataIkouPop::dispose() {
    close();
    // This may release the last reference to the object, so nothing that uses it may follow. close
    // has to come first because it reaches the dialog through this same pointer.
    main.dataIkouPop.reset();
}

void DataIkouPop::open() {
    // close removes the listeners when it detaches the dialog, so they are bound only while it has
    // no parent. Binding on every open would register them twice when the dialog is already up.
    if (!parent()) bindButtons();
    main.addChild(shared_from_this());
    // After an import the current panel stays, whatever "dataikou" says.
    if (so.torikomiSaikidou) return;
    if (so.data["dataikou"].toInt() != 1) return showPanel(*top_in);
    showCodes(so.data["savekey"].toText(), so.data["rand_id"].toText());
}

void DataIkouPop::bindButtons() {
    const auto button = [this](const Ref<MovieClip>& owner, const char* child,
                               const std::function<void()>& action) {
        main.myClickManager->addEventListener(*owner->clip(child),
                                              [action](const PointerEvent&) { action(); });
    };
    for (const auto& panel : {top_in, sousin_in, jusin_in}) button(panel, "closeBtn", close);
    button(top_in, "okuruBtn", [this] { showPanel(*sousin_in); });
    button(top_in, "torikomuBtn", [this] { showImportPanel(); });
    button(sousin_in, "sendBtn", [this] { send(); });
    button(sousin2_in, "canBtn", [this] { withdraw(); });
    button(sousin2_in, "contactButton", SysUtil::openContact);
    button(send_ok_mc, "copyBtn", [this] { copy("savekey", "copyMC"); });
    button(send_ok_mc, "copyBtn2", [this] { copy("rand_id", "copyMC2"); });
    button(input_mc, "haritukeBtn", [this] { paste("savekey_txt"); });
    button(input_mc, "haritukeBtn2", [this] { paste("rand_id_txt"); });
    button(jusin_in, "jusinBtn", [this] { receive(); });
}

void DataIkouPop::showPanel(MovieClip& panel) {
    // tushinchu is in this list too, so showing a panel also ends the busy display that send,
    // withdraw and receive turn on.
    for (const auto& part : {top_in, sousin_in, sousin2_in, jusin_in, jusin2_in, tushinchu})
        part->visible = false;
    // Truncation puts the panel on whole coordinates: a display 640 wide and a panel 501 wide give
    // 69, not 69.5.
    panel.moveTo({std::trunc((main.displayWidth - panel.width()) / 2),
                  std::trunc((main.displayHeight - panel.height()) / 2)});
    panel.visible = true;
    if (const auto failure = panel.findChild("ng_mc")) failure->visible = false;
}

void DataIkouPop::showCodes(const std::string& savekey, const std::string& rand_id) {
    logInfo("showCodes() @ 引き継ぎコードを表示します");
    showPanel(*sousin2_in);
    send_ok_mc->textField("savekey_txt")->setText(savekey);
    send_ok_mc->textField("rand_id_txt")->setText(rand_id);
}

void DataIkouPop::showImportPanel() {
    showPanel(*jusin_in);
    // showPanel hides only "ng_mc"; the marks beside the two input fields have to be cleared
    // separately.
    markBadCodes(false, false);
    for (const char* field : {"savekey_txt", "rand_id_txt"}) input_mc->textField(field)->setText("");
}

void DataIkouPop::showFailure(MovieClip& panel) {
    // The panel and its fields stay as they are, so the user can try again without entering the
    // codes anew.
    tushinchu->visible = false;
    panel.clip("ng_mc")->visible = true;
}

void DataIkouPop::send() {
    logInfo("データ送信します");
    tushinchu->visible = true;
    sousin_in->clip("ng_mc")->visible = false;
    // The pending state is cleared and flushed before the request, so that a send which fails or
    // is cut short does not bring up the codes at the next open.
    so.data.set("dataikou", 0);
    so.data.set("savekey", "");
    so.data.set("rand_id", "");
    so.flush();
    so.sendSaveData(
        [this, alive = lifetime()](int result, const std::string& savekey, const std::string& rand_id) {
            // The answer can arrive after the dialog is gone, so the lifetime is checked before
            // any member is touched. withdraw and receive do the same.
            if (!alive.expired()) send_res(result, savekey, rand_id);
        });
}

void DataIkouPop::send_res(int result, const std::string& savekey, const std::string& rand_id) {
    logInfo("send_res() @ 結果: " + std::to_string(result));
    if (result != 1) return showFailure(*sousin_in);
    showCodes(savekey, rand_id);
    // Only the flag is written here. open, copy and withdraw take the codes from so.data, so this
    // relies on the send having put them there.
    so.data.set("dataikou", 1);
    so.flush();
}

void DataIkouPop::withdraw() {
    tushinchu->visible = true;
    so.sendSaveCan(so.data["savekey"].toText(), so.data["rand_id"].toText(),
                   [this, alive = lifetime()](int result) {
                       if (!alive.expired()) result == 1 ? withdrawn() : showFailure(*sousin2_in);
                   });
}

void DataIkouPop::withdrawn() {
    logInfo("データ送信キャンセル");
    // With the flag at 0 the next open starts on the first panel instead of the codes.
    so.data.set("dataikou", 0);
    so.data.set("savekey", "");
    so.flush();
    showPanel(*sousin_in);
}

void DataIkouPop::receive() {
    const std::string first = input_mc->textField("savekey_txt")->text();
    const std::string second = input_mc->textField("rand_id_txt")->text();
    // Tests the raw texts. A field with nothing but blanks passes here and is caught by the length
    // check, which runs on the trimmed text.
    if (markBadCodes(first.empty(), second.empty())) return;

    const std::string savekey = Str::trim(first);
    const std::string rand_id = Str::trim(second);
    // Both lengths are tested before the call, so both fields can be marked at once. Trimmed
    // lengths of 8 and 3 mark only the second field, and no request is made.
    if (markBadCodes(Str::characters(savekey).size() != SAVEKEY_LENGTH,
                     Str::characters(rand_id).size() != RAND_ID_LENGTH)) {
        return;
    }

    jusin_in->clip("ng_mc")->visible = false;
    tushinchu->visible = true;
    so.getSaveData(savekey, rand_id, [this, alive = lifetime()](int result) {
        if (!alive.expired()) result == 1 ? showPanel(*jusin2_in) : showFailure(*jusin_in);
    });
}

bool DataIkouPop::markBadCodes(bool first, bool second) {
    // Both marks are set on each call, so a corrected field loses its mark even while the other is
    // still wrong.
    jusin_in->clip("ng_mc2")->visible = first;
    jusin_in->clip("ng_mc3")->visible = second;
    return first || second;
}

void DataIkouPop::copy(const char* key, const char* notice) {
    runtime().desktop().setClipboardText(so.data[key].toText());
    // Frame 2 holds the script that shows the notice; frame 1 would stop and hide it.
    send_ok_mc->clip(notice)->gotoAndPlay(2);
}

void DataIkouPop::paste(const char* field) {
    const std::string text = runtime().desktop().clipboardText();
    // An empty clipboard leaves the field's present text in place.
    if (!text.empty()) input_mc->textField(field)->setText(text);
}

}  // namespace tovaris
