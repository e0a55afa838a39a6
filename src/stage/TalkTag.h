#pragma once

// The stage directions of a talk line. The baker checks the talks with this same parser, so this file and its
// source depend on nothing but the standard library.

#include <string>
#include <string_view>
#include <vector>

namespace tovaris {

struct TalkTag {
    enum class Kind {
        Name,              // name_N: the speaker's plate; 1 is the caretaker, more a resident
        Delay,             // delay_N: frames before the text starts
        WriteSpeed,        // write_speed_N: frames a character
        FontSize,          // font_size_N
        Darkening,         // gamen_darkening
        BigVoice,          // big_voice
        HashaguMove,       // hashagu_move
        HitRightMove,      // hit_right_move
        ShakeChar,         // shake_char
        ShakeStage,        // shake_stage
        MosaicChange,      // mosaic_change_PORTRAIT
        FadeChange,        // fade_change_PORTRAIT
        RightOutside,      // right_outside
        LeftOutside,       // left_outside
        DownOutside,       // down_outside
        LeftStartInside,   // left_start_inside
        RightStartInside,  // right_start_inside
        ReturnInside,      // return_inside
        ReturnInstant,     // return_instant
        Ascension,         // char_ascension
        MatchYourEyes,     // match_your_eyes_DY
        ObjectStop,        // object_stop
        SpecialAction,     // special_action_N
        Portrait,          // char_PORTRAIT
        ShakeWindow,       // shake_window
        Unknown,
    };

    Kind kind = Kind::Unknown;
    std::string text;   // the tag as written
    std::string value;  // what is left of it without its key

    /// The value as a real or a whole number; 0 if it is not a number.
    double real() const;
    int number() const;

    /// Whether the tag is just its key, followed by a value of the right sort if it takes one. The game
    /// accepts any tag that holds a key somewhere; the baker can use this to catch slips of the pen.
    bool isWellFormed() const;
};

/// The tags of a tag cell ("+", or tags separated by commas), in the order written.
std::vector<TalkTag> parseTalkTags(std::string_view cell);

}  // namespace tovaris
