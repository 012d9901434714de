#include "puzzle/history/LevelHistory.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

int LevelHistory::Count() const {
    if (_size < 0) return 0;
    return _header == HeaderSize ? _data[0] : _data[2];
}

int LevelHistory::SnapshotSize() const { return _size < 0 ? 0 : _size; }

bool LevelHistory::IsIgnored(int cell) const {
    return cell >= 0 && static_cast<std::size_t>(cell) < _ignoredCells.size() && _ignoredCells[cell];
}

void LevelHistory::SetCount(int count) { _data[_header == HeaderSize ? 0 : 2] = static_cast<std::uint8_t>(count); }

void LevelHistory::Size(int cells) {
    const int header = HeaderFor(cells);
    if (header != _header) {
        // The other form keeps its count elsewhere: nothing of the old block carries over.
        _data.clear();
        _header = header;
    }
    _size = cells;
    _data.resize(_header + static_cast<std::size_t>(MaxSnapshots) * cells);
    if (_header == HeaderSize) {
        _data[1] = static_cast<std::uint8_t>(cells);
    } else {
        _data[0] = WideMark;
        _data[1] = 0;
        _data[3] = static_cast<std::uint8_t>(cells & 0xFF);
        _data[4] = static_cast<std::uint8_t>(cells >> 8);
    }
    if (_ignoredCells.size() != static_cast<std::size_t>(cells)) _ignoredCells.assign(cells, false);
}

void LevelHistory::ResetEmpty(int cells) {
    Size(cells);
    std::fill(_data.begin() + _header, _data.end(), std::uint8_t{0});
    SetCount(0);
}

void LevelHistory::Init(std::span<const std::uint8_t> data) {
    const bool sized = _size >= 0;
    const bool wide = data.size() >= HeaderSize && data[0] == WideMark && data[1] == 0;
    const std::size_t header = wide ? WideHeaderSize : HeaderSize;
    if (data.size() < header) {
        if (!sized)
            throw Engine::ArgumentException(
                Engine::Format("History block is shorter than its {0}-byte header", static_cast<int>(header)), "data");
        Engine::Log::Warning("Stored history is shorter than its {0}-byte header; starting with an empty history",
                             static_cast<int>(header));
        ResetEmpty(_size);
        return;
    }

    const int declared = wide ? data[3] | (data[4] << 8) : data[1];
    const int count = wide ? data[2] : data[0];
    // A wide block for a field the narrow form holds is not one this class writes.
    const bool formFits = wide == (declared > NarrowMaxCells) && declared <= MaxCells;
    if (!sized && !formFits)
        throw Engine::ArgumentException(
            Engine::Format("History block declares {0} cells per snapshot in the {1} form, which no playable field has", declared,
                           wide ? "wide" : "narrow"),
            "data");
    const int target = sized ? _size : declared;
    const std::size_t blockLength = header + static_cast<std::size_t>(MaxSnapshots) * target;
    if (declared != target || !formFits) {
        Engine::Log::Warning(
            "Stored history declares {0} cells per snapshot but the level has {1}; starting with an empty history", declared,
            target);
    } else if (count > MaxSnapshots) {
        Engine::Log::Warning("Stored history claims {0} snapshots, more than {1}; starting with an empty history", count,
                             MaxSnapshots);
    } else if (data.size() > blockLength) {
        Engine::Log::Warning("Stored history has {0} bytes, more than the {1} its block holds; starting with an empty history",
                             data.size(), blockLength);
    } else {
        Size(target);
        std::memcpy(_data.data(), data.data(), data.size());
        return;
    }
    ResetEmpty(target);
}

void LevelHistory::Init(int cellsInSnapshot) {
    if (cellsInSnapshot > MaxCells) throw Engine::OverflowException();
    if (cellsInSnapshot < 0) throw Engine::ArgumentOutOfRangeException("cellsInSnapshot", "Value can't be lower than 0");
    Size(cellsInSnapshot);
}

bool LevelHistory::SlotsEqual(const std::uint8_t* a, const std::uint8_t* b) const {
    const int size = SnapshotSize();
    for (int i = 0; i < size; ++i) {
        if (a[i] != b[i] && !_ignoredCells[i]) return false;
    }
    return true;
}

bool LevelHistory::SlotEqualsCells(const std::uint8_t* slot, std::span<const CellState> cells) const {
    const int size = SnapshotSize();
    for (int i = 0; i < size; ++i) {
        if (slot[i] != static_cast<std::uint8_t>(cells[i]) && !_ignoredCells[i]) return false;
    }
    return true;
}

void LevelHistory::SetIgnoredCells(const std::vector<bool>& map, std::span<const CellState> cells) {
    const int size = SnapshotSize();
    if (map.size() < static_cast<std::size_t>(size)) throw Engine::IndexOutOfRangeException();

    bool changed = false;
    for (int i = 0; i < size; ++i) {
        if (_ignoredCells[i] != map[i]) {
            _ignoredCells[i] = map[i];
            changed = true;
        }
    }
    if (!changed) return;

    int count = Count();
    if (count < 2) return;
    if (cells.size() < static_cast<std::size_t>(size)) throw Engine::IndexOutOfRangeException();

    // Newest pair first: a removal only shifts slots that have been visited already.
    for (int later = count - 1; later >= 1; --later) {
        if (!SlotsEqual(Slot(later), Slot(later - 1))) continue;
        std::memmove(Slot(later), Slot(later + 1), static_cast<std::size_t>(count - later - 1) * size);
        --count;
    }
    if (count == 1 && SlotEqualsCells(Slot(0), cells)) count = 0;
    SetCount(count);
}

bool LevelHistory::PushSnapshot(std::span<const CellState> cells) {
    if (_size < 0) throw Engine::InvalidOperationException("History is not initialised");
    const int size = SnapshotSize();
    if (cells.size() < static_cast<std::size_t>(size)) throw Engine::IndexOutOfRangeException();

    int count = Count();
    if (count > 0 && SlotEqualsCells(Slot(count - 1), cells)) return false;

    int slot;
    if (count == MaxSnapshots) {
        std::memmove(Slot(0), Slot(1), static_cast<std::size_t>(MaxSnapshots - 1) * size);
        slot = MaxSnapshots - 1;
    } else {
        ++count;
        slot = count - 1;
    }
    std::memcpy(Slot(slot), cells.data(), static_cast<std::size_t>(size));
    SetCount(count);
    return true;
}

void LevelHistory::PopSnapshot(std::span<CellState> output, std::vector<int>& changedIndices) {
    const int count = Count();
    if (count == 0) throw Engine::InvalidOperationException("History is empty");
    const int size = SnapshotSize();
    if (output.size() < static_cast<std::size_t>(size))
        throw Engine::ArgumentException("Output array is smaller than required", "output");

    const std::uint8_t* slot = Slot(count - 1);
    for (int i = 0; i < size; ++i) {
        if (_ignoredCells[i]) continue;
        const auto stored = static_cast<CellState>(slot[i]);
        if (stored != output[i]) {
            output[i] = stored;
            changedIndices.push_back(i);
        }
    }
    SetCount(count - 1);
}

int LevelHistory::GetBytesLength() const { return static_cast<int>(_data.size()); }

void LevelHistory::GetBytes(std::span<std::uint8_t> output) const {
    if (output.size() < _data.size()) throw Engine::ArgumentException("Output array is smaller than required", "output");
    std::copy(_data.begin(), _data.end(), output.begin());
}

}  // namespace Game
