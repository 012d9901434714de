#include "puzzle/records/PuzzleCode.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Game::Levels {

namespace {

constexpr int Base = 32;
constexpr int HeaderSymbols = 6;

// A non-negative whole number of any size, least significant 32 bits first.
class BigNumber {
public:
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : _limbs) {
            const std::uint64_t value = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(value);
            carry = value >> 32;
        }
        if (carry != 0) _limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t k = _limbs.size(); k-- > 0;) {
            const std::uint64_t value = (remainder << 32) | _limbs[k];
            _limbs[k] = static_cast<std::uint32_t>(value / divisor);
            remainder = value % divisor;
        }
        while (!_limbs.empty() && _limbs.back() == 0) _limbs.pop_back();
        return static_cast<std::uint32_t>(remainder);
    }
    bool IsZero() const { return _limbs.empty(); }
    bool LessThan(const BigNumber& other) const {
        if (_limbs.size() != other._limbs.size()) return _limbs.size() < other._limbs.size();
        for (std::size_t k = _limbs.size(); k-- > 0;)
            if (_limbs[k] != other._limbs[k]) return _limbs[k] < other._limbs[k];
        return false;
    }

private:
    std::vector<std::uint32_t> _limbs;
};

// R^cells: the count of fields with numbers 1..R.
BigNumber Fields(int range, int cells) {
    BigNumber fields;
    fields.MultiplyAdd(1, 1);
    for (int i = 0; i < cells; ++i) fields.MultiplyAdd(static_cast<std::uint32_t>(range), 0);
    return fields;
}

// The fewest base-32 symbols s with 32^s >= R^cells, so that every field fits.
int BodySymbols(int range, int cells) {
    const BigNumber largest = Fields(range, cells);
    int symbols = 0;
    BigNumber power;
    power.MultiplyAdd(1, 1);
    while (power.LessThan(largest)) {
        power.MultiplyAdd(Base, 0);
        ++symbols;
    }
    return symbols;
}

int SymbolValue(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == 'I' || upper == 'L') return 1;
    if (upper == 'O') return 0;
    const auto at = PuzzleCode::Alphabet.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CheckValue(std::span<const int> values) {
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) sum = (sum + static_cast<int>(2 * i + 1) * values[i]) % Base;
    return sum;
}

void PutPair(std::vector<int>& values, int value) {
    values.push_back(value / Base);
    values.push_back(value % Base);
}

}  // namespace

std::string PuzzleCode::Encode(int width, int height, std::span<const int> numbers) {
    if (width < 1 || height < 1) throw Engine::ArgumentException("A puzzle needs at least one row and one column", "width");
    if (width > MaxCells || height > MaxCells || width * height > MaxCells)
        throw Engine::ArgumentException("A puzzle code holds at most " + std::to_string(MaxCells) + " cells", "width");
    const int cells = width * height;
    if (static_cast<int>(numbers.size()) != cells)
        throw Engine::ArgumentException("The numbers do not cover the field", "numbers");
    int range = 1;
    for (int n : numbers) {
        if (n < 1 || n > MaxNumber) throw Engine::ArgumentException("A puzzle code holds numbers 1 to 1023", "numbers");
        range = std::max(range, n);
    }

    BigNumber body;
    for (int n : numbers) body.MultiplyAdd(static_cast<std::uint32_t>(range), static_cast<std::uint32_t>(n - 1));
    std::vector<int> values;
    PutPair(values, width);
    PutPair(values, height);
    PutPair(values, range);
    const int symbols = BodySymbols(range, cells);
    values.resize(HeaderSymbols + symbols);
    for (int k = 0; k < symbols; ++k) values[HeaderSymbols + symbols - 1 - k] = static_cast<int>(body.DivideBy(Base));
    values.push_back(CheckValue(values));

    std::string code;
    for (int v : values) code.push_back(Alphabet[static_cast<std::size_t>(v)]);
    return code;
}

PuzzleCode::Decoded PuzzleCode::Decode(std::string_view code) {
    Decoded result;
    using Kind = PuzzleProblem::Kind;
    auto fail = [&](Kind kind, std::string error, std::vector<std::string> args = {}) {
        result.error = std::move(error);
        result.problem = {kind, {}, 0, std::move(args)};
        return result;
    };
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front()))) code.remove_prefix(1);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.remove_suffix(1);
    if (code.empty()) return fail(Kind::CodeEmpty, "the puzzle code is empty");

    std::vector<int> values;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int value = SymbolValue(code[i]);
        if (value < 0) {
            const auto c = static_cast<unsigned char>(code[i]);
            const std::string position = std::to_string(i + 1);
            const std::string text = " at position " + position + " is not a letter or digit of a puzzle code";
            if (!std::isprint(c)) return fail(Kind::CodeControlCharacter, "a control character" + text, {position});
            return fail(Kind::CodeBadCharacter, std::string("'") + code[i] + "'" + text, {std::string(1, code[i]), position});
        }
        values.push_back(value);
    }
    if (values.size() < HeaderSymbols + 1) return fail(Kind::CodeTooShort, "the puzzle code is too short");
    const int check = values.back();
    values.pop_back();
    if (CheckValue(values) != check)
        return fail(Kind::CodeCheckMismatch, "the puzzle code's check character does not match: a character is mistyped");

    const int width = values[0] * Base + values[1];
    const int height = values[2] * Base + values[3];
    const int range = values[4] * Base + values[5];
    if (width < 1 || height < 1) return fail(Kind::CodeNoCells, "the puzzle code gives a size without cells");
    if (width * height > MaxCells)
        return fail(Kind::CodeTooManyCells,
                    "the puzzle code gives " + std::to_string(height) + " rows of " + std::to_string(width) +
                        " cells, more than " + std::to_string(MaxCells),
                    {std::to_string(height), std::to_string(width), std::to_string(MaxCells)});
    if (range < 1) return fail(Kind::CodeNoNumbers, "the puzzle code gives no numbers");
    const int cells = width * height;
    const int symbols = BodySymbols(range, cells);
    if (static_cast<int>(values.size()) != HeaderSymbols + symbols)
        return fail(Kind::CodeLength,
                    "the puzzle code has " + std::to_string(code.size()) + " characters; a puzzle of its size needs " +
                        std::to_string(HeaderSymbols + symbols + 1),
                    {std::to_string(code.size()), std::to_string(HeaderSymbols + symbols + 1)});

    BigNumber body;
    for (int k = 0; k < symbols; ++k) body.MultiplyAdd(Base, static_cast<std::uint32_t>(values[HeaderSymbols + k]));
    if (!body.LessThan(Fields(range, cells)))
        return fail(Kind::CodeNumbersDoNotFit, "the puzzle code's numbers do not fit its size");
    std::vector<int> numbers(static_cast<std::size_t>(cells));
    for (int i = cells; i-- > 0;)
        numbers[static_cast<std::size_t>(i)] = static_cast<int>(body.DivideBy(static_cast<std::uint32_t>(range))) + 1;
    result.level = LevelConfig(0, GameDifficulty::None, width, height, std::move(numbers));
    return result;
}

bool PuzzleCode::LooksLikeCode(std::string_view text) {
    if (text.size() < HeaderSymbols + 1) return false;
    for (char c : text)
        if (SymbolValue(c) < 0) return false;
    return true;
}

}  // namespace Game::Levels
