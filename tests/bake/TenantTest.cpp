/*
 * Bakes two small tenants and checks the tables, rooms and pictures that come out, then breaks the
 * sources one edit at a time and checks the faults. `SetUp` writes BABY with its settings alone
 * and ALIEN with a full set of files. The expected line numbers, positions and colours all follow
 * from the texts in `writeTenant`, so moving a line or a shape there changes expectations further
 * down. Helpers read the baked result back from the output folder.
 */
#include "bake/BakeFixture.h"

namespace tovaris {
namespace {

using namespace testing;

// ALIEN, whose rooms need five clips, a close-up in chapter 3 and a mosaic.
class TenantTest : public BakeFixture {
protected:
    void SetUp() override {
        put("tenants/BABY/tenant.toml", row(102, 1) + "[plates]\n10 = '男'\n");
        writeTenant();
    }

    static std::string row(int flat, int slot) {
        return "flat = " + std::to_string(flat) + "\nslot = " + std::to_string(slot) +
               "\nleadingActor = " + std::to_string(slot * 10) +
               "\nname = '男'\ncolor = '#50ffc9'\nafterSound = 'BGM_AFTER'\n";
    }

    void writeTenant() {
        // `hints` and `card` must precede `[plates]`, since in TOML a key belongs to the table
        // header above it.
        put(FOLDER + "tenant.toml", row(101, 6) + R"(hints = ['一', '二', '三']
card = '台帳'
[plates]
60 = '宇宙人'
[pictures]
normal = { portrait = 1, face = [240, 170] }
after = { portrait = 2, face = [240, 170] }
)");
        // Cells are tag, speaker and speech. Faults count each physical line, so the note and the
        // blank line near the end have numbers too.
        put(FOLDER + "talk.tsv",
            "question_1\t+\t題1\nbig_voice\t宇宙人\tやあ##地球人\nquestion_1_result\t+\t答1\n"
            "question_2\t+\t題2\n+\t管理人\t家賃\nquestion_2_result\t+\t答2\n"
            "question_3\t+\t題3\n\t\t語り\nquestion_3_result\t+\t答3\n"
            "stage_end\t+\t+\n+\t+\t終\nclear?_result\t+\t済\n"
            "after_end\t+\t+\nchar_1\t+\t前\nmosaic_change_2\t+\t後\n"
            "# a note\n\nfailure_result\t+\t+\n+\t+\t帰れ\n");
        // The answer area's centre is (300 + 30, 400 + 30), which is also the moon's centre; the
        // thumbnail test relies on that.
        put(FOLDER + "room.svg",
            svg(R"(<g id="_haikeiMC"><rect x="-99" y="-99" width="999" height="1999" fill="#f00"/>
<circle id="moon" data-chapters="2" cx="330" cy="430" r="50" fill="#00f"/></g>
<g id="_monitorMC"/><g id="_monitorWakuMC"/><g id="_monitorLogoMC"/><g id="_hakeiMC"/>
<g id="_denpaMC" data-chapters="2-5"/>
<rect data-name="_questionHitAreaMC" data-chapters="1-2" data-area="" x="300" y="400" width="60" height="60"/>
<rect data-name="_kakudaiHitAreaMC" data-chapters="3" data-area="" x="100" y="300" width="80" height="80"/>
<g id="_residentsMC"/>)"));
        put(FOLDER + "zoom-3.svg",
            svg(R"(<use href="#star"/><defs><circle id="star" cx="230" cy="530" r="99" fill="#0f0"/></defs>
<rect id="_questionHitAreaMC" data-area="" x="200" y="500" width="70" height="70"/>)"));
        // The second portrait is drawn 700 to the right so that the two do not overlap in the
        // file; that shift must not reach the baked picture.
        put(FOLDER + "figure.svg",
            svg(R"svg(<g data-portrait="1"><rect x="200" y="20" width="80" height="900"/></g>
<g data-portrait="2" transform="translate(700 0)"><rect x="20" y="300" width="100" height="200" fill="#0f0"/></g>)svg"));
        put(FOLDER + "door.svg", svg("<circle cx='110' cy='150' r='20' fill='#0f0'/>"));
    }

    // Replaces the first match only. If `from` is not in the file, `replace` throws, so a case
    // that no longer fits the sources cannot pass unnoticed.
    void change(const std::string& file, const std::string& from, const std::string& to) {
        auto text = files::read(content / FOLDER / file).value();
        put(FOLDER + file, text.replace(text.find(from), from.size(), to));
    }

    std::string table(const std::string& name) const {
        return files::read(output / "textfile" / name).value();
    }

    std::uint32_t centreOf(const std::string& image) const {
        const auto ref = library().image(image).value();
        return pixelAt(ref, ref.width / 2, ref.height / 2);
    }

    const std::string FOLDER = "tenants/ALIEN/";
};

TEST_F(TenantTest, WritesTheTablesByFlatAndBySlot) {
    ASSERT_THAT(bakeContent().faults, IsEmpty());
    // Rows follow the flat, so ALIEN in 101 comes before BABY in 102 although its slot is higher.
    EXPECT_EQ(table("stageData.txt"),
              "no\ttag\tname\t#8e8e8e\t#8e8e8e\tleadingActor\tafterSound\n"
              "6\tALIEN\t男\t#50ffc9\t#50ffc9\t60\tBGM_AFTER\n"
              "1\tBABY\t男\t#50ffc9\t#50ffc9\t10\tBGM_AFTER\n");
    // Here the slot decides, so BABY comes first, with `+` for the hints it does not have.
    EXPECT_EQ(table("hintData.txt"),
              "no\ttag\thint1\thint2\thint3\n1\tBABY\t+\t+\t+\n6\tALIEN\t一\t二\t三\n");
    // Tenants stand side by side in slot order, three columns each after a first tag column pair
    // of headings; BABY has no talk and is filled with `+`. A speaker becomes a plate tag put
    // before the written one: plate 60 turns `big_voice` into `name_60,big_voice`.
    EXPECT_THAT(table("scenarioData.txt"),
                AllOf(StartsWith("BABY\ttag\tchar\tspeech\tALIEN\ttag\tchar\tspeech\n"
                                 "+\t+\t+\t+\t+\tquestion_1\t+\t題1\n"
                                 "+\t+\t+\t+\t+\tname_60,big_voice\t宇宙人\tやあ##地球人\n"
                                 "+\t+\t+\t+\t+\tend\t+\t+\n"),
                      HasSubstr("\tname_1\t管理人\t家賃\n"), HasSubstr("\t+\t+\t語り\n")));
}

TEST_F(TenantTest, BakesARoomForEachChapter) {
    ASSERT_THAT(bakeContent().faults, IsEmpty());
    const auto room = [&](int chapter) {
        return library().symbol("stage.STAGE_ALIEN_" + std::to_string(chapter));
    };

    // `_denpaMC` is marked for chapters 2 to 5 and the answer area for 1 to 2, so room 1 lacks the
    // former and room 4 the latter.
    EXPECT_THAT(names(*room(1)), Not(Contains("_denpaMC")));
    EXPECT_THAT(names(*room(4)), AllOf(Contains("_denpaMC"), Not(Contains("_questionHitAreaMC"))));
    // The background is drawn far beyond the edges and must come out cropped to the room.
    EXPECT_EQ(std::get<SolidArt>(inner(*room(1), "_haikeiMC").children.at(0).art).rect,
              (Rect{0, 0, 640, 1270}));
    // With the moon, chapter 2's background is a picture instead of a plain rectangle. The moon's
    // centre at y 430 is found on row 505, which fits a picture whose top lies at y -75.
    EXPECT_EQ(pixelAt(std::get<PictureArt>(inner(*room(2), "_haikeiMC").children.at(0).art).pixels, 330, 505),
              0xff0000ff);

    const auto zoomed = room(3);
    const auto all = names(*zoomed);
    // `room.svg` does not draw `_kakudaiPop`; the bake adds it for the close-up. The answer area
    // comes after it, and its position below is the one from `zoom-3.svg`.
    EXPECT_THAT(std::vector(all.end() - 5, all.end()),  // the unnamed one is the magnifier
                ElementsAre("", "_residentsMC", "_kakudaiHitAreaMC", "_kakudaiPop", "_questionHitAreaMC"));
    EXPECT_THAT(names(inner(*zoomed, "_kakudaiPop")), IsSupersetOf({"_touchHitAreaMC", "_closeBtn"}));
    EXPECT_EQ(child(*zoomed, "_questionHitAreaMC").position, (Point{200, 500}));
}

TEST_F(TenantTest, PortraitsHaveOneSizeAndStandWhereTheyAreDrawn) {
    ASSERT_THAT(bakeContent().faults, IsEmpty());
    const auto first = library().image("CHAR_TATIE_BMP_ALIEN_1").value();
    const auto second = library().image("CHAR_TATIE_BMP_ALIEN_2").value();
    // The drawn figures are 80 by 900 and 100 by 200, yet their pictures must match in size.
    EXPECT_THAT(second, FieldsAre(_, first.width, first.height));

    const Point holder = child(*library().symbol("stage.STAGE_ALIEN_1"), "_residentsMC").position;
    // Turns a stage position into a pixel of the portrait, whose middle lies on the holder.
    const auto onStage = [&](int x, int y) {
        return pixelAt(second, x - holder.x + second.width / 2, y - holder.y + second.height / 2);
    };
    // The figure drawing starts at (80, 128) on the stage. The green rectangle's own corner (20,
    // 300) therefore lands at (100, 428), without the group's shift of 700.
    EXPECT_EQ(onStage(80 + 20, 128 + 300), 0xff00ff00);
    EXPECT_THAT(onStage(80 + 19, 128 + 300), AllOf(Ne(0xff00ff00), Ne(0u)));  // the halo
}

TEST_F(TenantTest, DerivesEveryPictureThatTheGameAsksFor) {
    ASSERT_THAT(bakeContent().faults, IsEmpty());
    // A thumbnail is centred on the answer area. At (330, 430) chapter 1 shows the red background
    // and chapter 2 the blue moon; the close-up's area is centred at (235, 535), inside the green
    // star.
    EXPECT_EQ(centreOf("RESULT_SAMUNE_BMP_ALIEN_1"), 0xffff0000);
    EXPECT_EQ(centreOf("RESULT_SAMUNE_BMP_ALIEN_2"), 0xff0000ff);
    EXPECT_EQ(centreOf("RESULT_SAMUNE_BMP_ALIEN_3"), 0xff00ff00);
    EXPECT_EQ(pixelAt(*library().image("SELECT_DOOR_RELEASED_ALIEN"), 110, 150), 0xff00ff00);
    // BABY has no door drawing, yet its door picture is expected too.
    for (const auto* name :
         {"STAGE_NO_BMP_2", "PAGE_NO_BMP_1", "CHAR_NAME_BMP_0", "CHAR_NAME_BMP_1", "CHAR_NAME_BMP_60",
          "SELECT_DOOR_UNOPENED_BABY", "SELECT_ROOM_OWNER_BMP_ALIEN_NORMAL",
          "SELECT_ROOM_OWNER_BMP_ALIEN_AFTER", "RESULT_COMMENTARY_BMP_ALIEN", "RESULT_COMMENTARY_BMP_NONE",
          "SHARE_HAIKEI_BMP_ALIEN"})
        EXPECT_TRUE(library().image(name)) << name;

    // A bake limited to BABY drops ALIEN's rooms from the library but must leave its pixel files,
    // so that the full bake after it has nothing to draw.
    bakeContent({"BABY"});
    EXPECT_FALSE(library().symbol("stage.STAGE_ALIEN_1"));
    EXPECT_EQ(bakeContent().rendered, 0) << "a partial bake keeps the others' pictures";
}

TEST_F(TenantTest, RefusesEachKindOfFaultWhereItStands) {
    std::string fourLines;
    // Eighteen characters fill a line, so 3 * 18 + 1 = 55 of them need a fourth.
    for (int i = 0; i < 3 * 18 + 1; ++i) fourLines += "あ";
    const struct {
        std::string file, from, to, message;
    } cases[] = {
        {"room.svg", "<g id=\"_hakeiMC\"/>", "", "room.svg:1: _hakeiMC is missing in chapter 1"},
        {"room.svg", "<g id=\"_hakeiMC\"/>", "<g id='_a'><g id='_hakeiMC'/></g>",
         "room.svg:4: _hakeiMC must not stand inside"},
        {"room.svg", "\"1-2\"", "\"1\"", "room.svg:1: chapter 2 lacks _questionHitAreaMC"},
        {"room.svg", "\"1-2\"", "\"1-3\"", "room.svg:6: the answer of chapter 3 belongs in its close-up"},
        {"room.svg", "width=\"60\"", "width=\"55\"", "room.svg:6: an answer area must be 56 to 260"},
        {"room.svg", "width=\"60\"", "width=\"261\"", "room.svg:6: an answer area must be 56 to 260"},
        {"room.svg", "y=\"400\"", "y=\"210\"", "room.svg:6: the circle and its button do not fit"},
        {"zoom-3.svg", "x=\"200\"", "x=\"35\"", "zoom-3.svg:3: the answer area is not inside"},
        {"figure.svg", "portrait=\"2\"", "portrait=\"3\"", "tenant.toml:13: figure.svg lacks portrait 2"},
        {"tenant.toml", ", '三'", "", "tenant.toml:7: hints must be a list of three"},
        {"tenant.toml", "slot = 6", "slot = 1", "has the same flat or slot"},
        {"tenant.toml", "台帳", fourLines, "tenant.toml:8: \"あ"},
        {"talk.tsv", "clear?_result\t+\t済\n", "", "talk.tsv:1: the section clear?_result is missing"},
        {"talk.tsv", "+\t+\t終\n", "", "talk.tsv:10: the section stage_end has no lines"},
        {"talk.tsv", "宇宙人", "火星人", "talk.tsv:2: the speaker 火星人 has no name plate"},
        {"talk.tsv", "big_voice", "name_61", "talk.tsv:2: the tag \"name_61\" names a plate"},
        {"talk.tsv", "big_voice", "char_7", "talk.tsv:2: the tag \"char_7\" names a portrait"},
        {"talk.tsv", "big_voice", "big_voices", "talk.tsv:2: the tag \"big_voices\" is unknown"},
        {"talk.tsv", "big_voice", "delay_0", "talk.tsv:2: the tag \"delay_0\" needs a number"},
        {"talk.tsv", "big_voice", "gamen_darkening",
         "talk.tsv:2: the tag \"gamen_darkening\" may stand only"},
        {"talk.tsv", "char_1", "gamen_darkening", "talk.tsv:14: the tag \"gamen_darkening\" cannot stand"},
        {"talk.tsv", "char_1", "+", "talk.tsv:15: the tag \"mosaic_change_2\" needs a char_N"},
        {"talk.tsv", "mosaic_change_2", "+",
         "talk.tsv:13: the section after_end needs a tag mosaic_change_N"},
        {"talk.tsv", "地球人", "地##球人", "talk.tsv:2: a second ##"},
        {"talk.tsv", "地球人", "🛸", "talk.tsv:2: BIZ UDGothic has no glyph for 🛸"},
        {"talk.tsv", "家賃", fourLines, "talk.tsv:5: 4 lines are more than"},
        {"talk.tsv", "big_voice", "font_size_70", "talk.tsv:2: 2 lines are more than"},
        {"talk.tsv", "家賃", "一二三四五六七八九十一二三四五六七八。", "talk.tsv:5: 。 would begin a line"},
        {"talk.tsv", "題1", fourLines, "talk.tsv:1: the text is wider"},
    };
    for (const auto& [file, from, to, message] : cases) {
        // Restores ALIEN's files first, so that each case holds a single edit.
        writeTenant();
        change(file, from, to);
        // `Contains` allows further faults, since one edit can break more than one rule.
        EXPECT_THAT(bakeContent().faults, Contains(HasSubstr(message))) << to;
    }
}

TEST_F(TenantTest, ReportsAllFaultsOfATenantInOneRun) {
    // As KIYO the same files lack that room's hook tag and clips.
    change("room.svg", "_denpaMC", "_trumpDanceMC");
    // These edits must come before the rename, because `change` and `FOLDER` still point to ALIEN.
    std::filesystem::remove(content / FOLDER / "door.svg");
    std::filesystem::rename(content / "tenants/ALIEN", content / "tenants/KIYO");
    // A bake that stopped at the first fault would fail here: the list mixes a missing file with
    // faults of the room and of the talk.
    EXPECT_THAT(
        bakeContent().faults,
        IsSupersetOf({HasSubstr("door.svg:1: the file is missing"), HasSubstr("_clockMC is missing"),
                      HasSubstr("_trumpDanceMC lacks the frames or the label"),
                      HasSubstr("_trumpDanceMC would never be hidden in chapter 2"),
                      HasSubstr("needs the tag special_action_1"), HasSubstr("has no frames built for it")}));
}

}  // namespace
}  // namespace tovaris
