#include "puzzle/records/PuzzleTextReader.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/Format.h"

namespace Game::Levels {

namespace {

struct Line {
    int number;
    std::string_view text;
};

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool IsBlank(std::string_view text) { return Words(text).empty(); }

bool ParseInt(std::string_view word, int& value) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && first != last;
}

using Kind = PuzzleProblem::Kind;

// A block's fault: the English text (without the puzzle/line prefix, which the caller
// adds with errorLine) and its kind with the values that name it.
struct Fault {
    std::string text;
    Kind kind = Kind::None;
    std::vector<std::string> args;
    bool Empty() const { return text.empty(); }
};

template <class... Values>
Fault Make(Kind kind, std::string text, const Values&... values) {
    return {std::move(text), kind, {Engine::Format("{0}", values)...}};
}

// Reads one block; returns an empty fault or the first one found.
Fault ReadBlock(const std::vector<Line>& block, bool withShading, PuzzleTextReader::Item& item, int& errorLine) {
    const auto header = Words(block[0].text);
    errorLine = block[0].number;
    int rows = 0;
    int columns = 0;
    if (header.size() != 2 || !ParseInt(header[0], rows) || !ParseInt(header[1], columns))
        return Make(Kind::BadHeader, "the first line must hold the number of rows and the number of columns");
    if (rows < 1 || columns < 1)
        return Make(Kind::NoCells, Engine::Format("a puzzle needs at least one row and one column, not {0} x {1}", rows, columns),
                    rows, columns);
    if (static_cast<std::int64_t>(rows) * columns > PuzzleTextReader::MaxCells)
        return Make(Kind::TooManyCells,
                    Engine::Format("{0} x {1} is more than {2} cells", rows, columns, PuzzleTextReader::MaxCells), rows, columns,
                    PuzzleTextReader::MaxCells);

    const std::size_t needed = 1 + static_cast<std::size_t>(rows) * (withShading ? 2 : 1);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(rows) * columns);
    std::vector<CellState> shading;
    for (std::size_t k = 1; k < needed; ++k) {
        const bool isShading = k > static_cast<std::size_t>(rows);
        const int row = static_cast<int>(isShading ? k - rows : k);
        if (k >= block.size()) {
            errorLine = block.back().number + 1;
            return Make(isShading ? Kind::MissingShadingRow : Kind::MissingRow,
                        Engine::Format(isShading ? "missing shading row {0} of {1}" : "missing row {0} of {1}", row, rows), row,
                        rows);
        }
        errorLine = block[k].number;
        const auto words = Words(block[k].text);
        if (words.size() != static_cast<std::size_t>(columns))
            return Make(isShading ? Kind::ShadingRowLength : Kind::RowLength,
                        Engine::Format(
                            isShading ? "shading row {0} has {1} cells, expected {2}" : "row {0} has {1} numbers, expected {2}",
                            row, words.size(), columns),
                        row, words.size(), columns);
        for (const auto word : words) {
            if (isShading) {
                if (word == "x" || word == "X") {
                    shading.push_back(CellState::Black);
                } else if (word == "-") {
                    shading.push_back(CellState::White);
                } else {
                    return Make(Kind::NotAShading, Engine::Format("'{0}' in shading row {1} is neither x nor -", word, row), word,
                                row);
                }
            } else {
                int value = 0;
                if (!ParseInt(word, value))
                    return Make(Kind::NotANumber, Engine::Format("'{0}' in row {1} is not a number", word, row), word, row);
                numbers.push_back(value);
            }
        }
    }
    if (block.size() > needed) {
        errorLine = block[needed].number;
        return withShading
                   ? Make(Kind::LineAfterShading, "a line follows the last shading row; separate puzzles with a blank line")
                   : Make(Kind::LineAfterRows, "a line follows the last row; separate puzzles with a blank line");
    }

    item.line = block[0].number;
    item.level = LevelConfig(item.number, GameDifficulty::None, columns, rows, std::move(numbers));
    item.shading = std::move(shading);
    return {};
}

}  // namespace

std::vector<PuzzleTextReader::Item> PuzzleTextReader::Read(std::string_view text, bool withShading) {
    std::vector<Item> items;
    std::vector<Line> block;
    int lineNumber = 0;
    int tooLongLine = 0;
    auto finish = [&]() {
        if (block.empty()) return;
        Item item;
        item.number = static_cast<int>(items.size()) + 1;
        int errorLine = tooLongLine;
        Fault fault = tooLongLine != 0
                          ? Make(Kind::LineTooLong,
                                 Engine::Format("the line is longer than {0} bytes, more than any puzzle's row", MaxLineBytes),
                                 MaxLineBytes)
                          : ReadBlock(block, withShading, item, errorLine);
        tooLongLine = 0;
        if (!fault.Empty()) {
            item.line = errorLine;
            item.error = Engine::Format("puzzle {0}, line {1}: {2}", item.number, errorLine, fault.text);
            item.problem = {fault.kind, {}, errorLine, std::move(fault.args)};
        }
        items.push_back(std::move(item));
        block.clear();
    };

    constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        if (line.size() > MaxLineBytes) {
            if (tooLongLine == 0) tooLongLine = lineNumber;
            block.push_back({lineNumber, {}});
        } else if (IsBlank(line)) {
            finish();
        } else {
            block.push_back({lineNumber, line});
        }
        start = end + 1;
    }
    finish();
    return items;
}

}  // namespace Game::Levels
