#pragma once

// What a label is bound to: a key, and for format texts the arguments that fill it.
// Immutable; LocalizationManager keeps one per bound label and refills the label from
// it whenever the language changes.

#include <string>
#include <utility>
#include <vector>

#include "localization/FmtParam.h"

namespace Localization {

class BondData {
public:
    explicit BondData(std::string key) : _key(std::move(key)) {}
    BondData(std::string key, std::vector<FmtParam> formatParams)
        : _key(std::move(key)), _isFormat(true), _formatParams(std::move(formatParams)) {}

    const std::string& Key() const { return _key; }
    bool IsFormat() const { return _isFormat; }
    const std::vector<FmtParam>& FormatParams() const { return _formatParams; }

private:
    std::string _key;
    bool _isFormat = false;
    std::vector<FmtParam> _formatParams;
};

}  // namespace Localization
