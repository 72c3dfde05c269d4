#pragma once

#include <QString>
#include <optional>

/// A printer's paper settings as its driver names them, so that they can be stored and set
/// again: the PPD's PageSize choice ("A4", "EnvChou3", or "Custom.100x148mm"), its InputSlot
/// choice ("Upper") and the orientation keyword ("portrait", "landscape"). A setting that is
/// nothing is left as it is; an empty one is the printer's own default.
struct PaperSetup {
    std::optional<QString> pageSize;
    std::optional<QString> paperSource;
    std::optional<QString> orientation;

    bool operator==(const PaperSetup&) const = default;
};
