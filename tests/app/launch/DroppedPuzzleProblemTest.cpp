// A file dropped on the window that holds no playable puzzle: the popup names the problem
// in the player's language, with the file's name, the line and the values of the fault.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/launch/QuendaBinaryFixture.h"

namespace {

class DroppedPuzzleProblem : public QuendaTests::QuendaBinaryFixture {};

TEST_F(DroppedPuzzleProblem, ThePopupNamesEachKindOfProblemInGerman) {
    struct Case {
        const char* file;
        std::string text;      // written to the file; absent when empty and not "empty.txt"
        const char* expected;  // the popup's message, or its beginning when the system's reason follows
    };
    const std::vector<Case> cases{
        {"missing.txt", "", "missing.txt lässt sich nicht lesen: "},
        {"utf16.txt",
         std::string("\xFF\xFE"
                     "1\0 \0"
                     "1\0",
                     8),
         "utf16.txt ist als UTF-16-Text gespeichert. Speichere die Datei als UTF-8- oder ASCII-Text."},
        {"empty.txt", "\n\n",
         "empty.txt enthält kein Rätsel: In der ersten Zeile müssen die Anzahl der Zeilen und die der Spalten stehen."},
        {"several.txt", "1 1\n1\n\n1 1\n1\n\n1 1\n1\n",
         "several.txt enthält 3 Rätsel; eine Datei zum Spielen enthält genau ein Rätsel."},
        {"header.txt", "5\n1 2 3 4 5\n",
         "header.txt, Zeile 1: In der ersten Zeile müssen die Anzahl der Zeilen und die der Spalten stehen."},
        {"nocells.txt", "0 3\n", "nocells.txt, Zeile 1: Ein Rätsel braucht mindestens eine Zeile und eine Spalte, nicht 0 × 3."},
        {"large.txt", "\n31 30\n", "large.txt, Zeile 2: 31 × 30 sind mehr als 900 Felder."},
        {"missing_row.txt", "3 3\n1 2 3\n2 3 1\n", "missing_row.txt, Zeile 4: Die Rätselzeile 3 von 3 fehlt."},
        {"short_row.txt", "3 3\n1 2 3\n2 3\n3 1 2\n",
         "short_row.txt, Zeile 3: Die Rätselzeile 2 hat 2 Zahlen, erwartet waren 3."},
        {"word.txt", "3 3\n1 2 3\n2 3 1\n3 1 x\n", "word.txt, Zeile 4: ‚x‘ in Rätselzeile 3 ist keine Zahl."},
        {"extra.txt", "1 1\n1\n2\n",
         "extra.txt, Zeile 3: Nach der letzten Rätselzeile folgt noch eine Zeile; trenne Rätsel durch eine Leerzeile."},
        {"long.txt", "1 1\n" + std::string(9000, '1') + "\n",
         "long.txt, Zeile 2: Die Zeile ist länger als 8192 Bytes, länger als jede Rätselzeile."},
        {"range.txt", "1 2\n1 1024\n", "range.txt: Die Zahl 1024 in Zeile 1, Spalte 2 liegt nicht zwischen 1 und 1023."},
        {"unsolvable.txt", "2 2\n1 1\n1 1\n", "unsolvable.txt: Das Rätsel hat keine Lösung."},
    };
    std::filesystem::create_directories(temp / "data");
    WriteReturningPlayersPreferences(temp / "data");
    std::string script = "wait 2\n";
    for (const auto& c : cases) {
        if (!c.text.empty() || std::string(c.file) == "empty.txt") std::ofstream(temp / c.file, std::ios::binary) << c.text;
        script += "drop " + (temp / c.file).string() + "\nwait 0.6\ndump\ntap UiRoot/GenericPopup/Card/Buttons/Ok\nwait 0.5\n";
    }
    std::ofstream(temp / "script.txt") << script;
    const auto run = Start("--headless --language de --data-dir '" + (temp / "data").string() + "' --script '" +
                           (temp / "script.txt").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::string> dumps;
    for (std::size_t at = run.out.find("ApplicationInitializer"); at != std::string::npos;) {
        const std::size_t next = run.out.find("ApplicationInitializer", at + 1);
        dumps.push_back(run.out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(dumps.size(), cases.size()) << run.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_NE(dumps[i].find("\"Dieses Rätsel lässt sich nicht spielen\""), std::string::npos) << dumps[i];
        EXPECT_NE(dumps[i].find("\"" + std::string(cases[i].expected)), std::string::npos) << dumps[i];
    }
}

}  // namespace
