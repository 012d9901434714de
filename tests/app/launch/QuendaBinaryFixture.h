#pragma once

// A fixture that runs the built game binary with a command line and collects its exit
// code and output. The binary is looked for next to the test executable (the build puts
// every executable in one folder); the test is skipped when it is absent.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/TempFolder.h"
#include "engine/support/FileText.h"

namespace QuendaTests {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

class QuendaBinaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        binary = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quenda";
        if (!std::filesystem::exists(binary)) GTEST_SKIP() << "quenda is not built next to the tests";
    }

    // Runs the binary with the arguments as given (quoted by the caller), its output and
    // errors sent to files in the temporary folder; `environment` is put before it as
    // env(1)'s arguments ("-u XDG_DATA_HOME HOME=/x").
    Outcome Start(const std::string& arguments, const std::string& environment = "") {
        const std::filesystem::path out = temp / "out.txt";
        const std::filesystem::path err = temp / "err.txt";
        const std::string command = (environment.empty() ? "" : "env " + environment + " ") + "'" + binary.string() + "' " +
                                    arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Tests::ReadFile(out), Tests::ReadFile(err)};
    }

    // A returning player who has given consent and seen every first-visit popup, so the
    // menu is free at once.
    static void WriteReturningPlayersPreferences(const std::filesystem::path& folder) {
        Tests::WriteFile(folder / "prefs.json",
                         R"({"format":"quenda-preferences","values":{"GDPR_accepted":{"int":1},"is_not_first_opened":{"int":1},)"
                         R"("tutorial_tip_shown":{"int":1},"new_settings_explanation_popup_shown":{"int":1},)"
                         R"("hints_explanation_popup_shown":{"int":1},"hints_explanation_2_popup_shown":{"int":1},)"
                         R"("dark_theme_explanation_popup_shown":{"int":1}},"version":1})");
    }

    std::filesystem::path binary;
    Tests::TempFolder temp;
};

}  // namespace QuendaTests
