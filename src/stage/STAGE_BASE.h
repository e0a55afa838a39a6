#pragma once

#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "stage/DecisionMarker.h"
#include "stage/Resident.h"
#include "stage/ZoomView.h"

namespace tovaris {

class Main;

/// The picture of one chapter and all that happens in it: the resident, the player's taps, the zoom views
/// and the judgment. A room takes touches only between `kaiwaEnd` and a confirmed answer.
class STAGE_BASE : public MovieClip {
public:
    enum class Judgment { NONE = -1, WRONG = 0, RIGHT = 1 };

    explicit STAGE_BASE(const Placement& picture);

    // For the play scene, which resets them when it acts.
    Judgment judgmentFlg = Judgment::NONE;
    bool failureFinishFlg = false;  // the miss animation has ended

    /// The part of the stage inside which the decision circle and its button must fit.
    void setTouchArea(const Rect& area);
    void play_loop();
    bool questionHitCheck();

    /// None in a room where nobody is at home.
    Resident* resident() { return residents ? &*residents : nullptr; }
    /// Told the speaker of every line: anyone but the narrator (0) and the caretaker (1) shows the resident.
    void setStageConfiguration(int speakerNo);
    void changeCharTatie(const std::string& portraitNo);
    /// Above 0 while the resident is animating.
    int getCharAnimOrderFlg() const { return residents ? static_cast<int>(residents->running()) : 0; }

    // The moments at which a room may change its picture.
    virtual void stopObjectAnim() {}
    virtual void startSpecialAction(int /*actionNo*/) {}
    virtual void darkeningProcess() {}
    /// The search begins, or goes on after a miss.
    virtual void kaiwaEnd();
    /// At full black after the last miss.
    virtual void stageFailure();
    virtual void _remove();

protected:
    void registrationResidents1(Ref<MovieClip> holder, bool shown = true);
    void changeResidentVisible(bool shown);
    void setKakudaiPop(Ref<MovieClip> view, const Ref<MovieClip>& spot);
    void setKakudaiHintPop(Ref<MovieClip> view, const Ref<MovieClip>& spot);
    void createMosaicFade(std::string_view section, TalkTag::Kind kind);

    Main* main;
    Ref<MovieClip> haikeiMC;
    Ref<MovieClip> questionHitAreaMC;

private:
    struct ZoomRequest {
        ZoomView* view;
        bool open;
    };

    /// What was touched since the last frame. A tap on a button is a tap on the room as well.
    struct Touches {
        bool decision = false;
        std::optional<ZoomRequest> zoom;
        std::optional<Point> room;
    };

    void bindZoomView(std::optional<ZoomView>& slot, Ref<MovieClip> view, const Ref<MovieClip>& spot);
    void judge();
    void switchZoomView(ZoomRequest request);
    void decisionCircleDisp(Point tap);

    Touches latched;
    Rect touchArea;
    DecisionMarker marker;
    std::optional<Resident> residents;
    std::optional<ZoomView> kakudai;
    std::optional<ZoomView> kakudaiHint;
};

}  // namespace tovaris
