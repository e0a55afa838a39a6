/*
 * Prepares an install folder for dialog tests: three small tables are written into it, and the
 * other entries of the default install are linked beside them. The returned options point the
 * runtime at that folder.
 */
#include "pop/DialogStage.h"

#include <fstream>

namespace tovaris {
namespace {

constexpr const char* STAGES =
    "no\ttag\tname\t#8e8e8e\t#8e8e8e\tactor\tsound\n"
    "1\tBABY\t表の顔,裏の顔\t#ff50a7\t#ff50a7\t10\tBGM_AFTER\n"
    "2\tMUSCLE\t二人目\t#ffffff\t#ffffff\t20\tBGM_AFTER\n"
    "3\tSMPLAY\t三人目\t#ffffff\t#ffffff\t30\tBGM_AFTER\n"
    "4\tALIEN\t四人目\t#ffffff\t#ffffff\t40\tBGM_AFTER\n"
    "5\tUNDRAWN\t五人目\t#ffffff\t#ffffff\t50\tBGM_AFTER\n";

constexpr const char* HINTS = "no\ttag\t1\t2\t3\n1\tBABY\t一\t棚を##見よ##よく\t三\n";

std::string scenario() {
    std::string table = "BABY\ttag\tspeaker\tspeech\n";
    // Adds one section: a row with key and header, a row for the line if there is one, and an end
    // row. The line brings its own tab between speaker and speech.
    const auto add = [&](const std::string& key, const std::string& header, const std::string& line = "") {
        table += "+\t" + key + "\t+\t" + header + "\n";
        if (!line.empty()) table += "+\t+\t" + line + "\n";
        table += "+\tend\t+\t+\n";
    };
    add("question_1", "題", "管理人\t家賃を。");
    add("question_2", "題", "男\tない。");
    add("question_3", "題", "+\t沈黙。");
    add("stage_end", "題", "男\t払う。");
    for (const std::string n : {"1", "2", "3"}) add("question_" + n + "_result", "解説##" + n);
    add("clear?_result", "集金した");
    return table;
}

}  // namespace

RuntimeOptions DialogInstall::optionsFor(DeviceKind device) const {
    namespace fs = std::filesystem;
    const fs::path tables = install_.path() / "textfile";
    // Makes one level only, so the install folder must already exist.
    fs::create_directory(tables);
    // Each stream is a temporary that closes at the end of its statement, so the tables are
    // complete before the options are returned.
    std::ofstream(tables / "stageData.txt") << STAGES;
    std::ofstream(tables / "scenarioData.txt") << scenario();
    std::ofstream(tables / "hintData.txt") << HINTS;
    for (const fs::path& shipped : fs::directory_iterator(defaultInstallDir())) {
        // The name textfile is already taken by the folder made above. Linking throws if a name
        // exists, so this can run just once per folder.
        if (shipped.filename() != "textfile")
            fs::create_symlink(shipped, install_.path() / shipped.filename());
    }
    RuntimeOptions options;
    options.device = device;
    options.installDir = install_.path();
    return options;
}

}  // namespace tovaris
