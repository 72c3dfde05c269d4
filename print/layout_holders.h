#pragma once

#include <QStringList>

#include "print/slip_fields.h"

class PageCanvas;

/// Holds the layout routine of the six envelope and postcard kinds.
class TPrn_d97_Dot {
public:
    /// Sets up the page frame and draws the layout of fields.paperKind on the open job's page;
    /// a paper kind without an envelope or postcard layout draws nothing. Throws ConvertError
    /// for an offset that is no integer, before anything is drawn. Returns the names of the
    /// texts that pass the page's edge (drawEnvelope).
    QStringList SLIP97_Prn(const SlipFields& fields, PageCanvas& canvas) const;
};

/// Holds the layout routine of the A5 delivery note and receipt.
class TPrn_A53_Dot {
public:
    /// Sets up the page frame like SLIP97_Prn and draws the delivery note or the receipt,
    /// whichever fields.paperKind names, ending with a page break; another paper kind draws
    /// nothing and breaks no page. Returns the names of the texts that pass their end
    /// (drawA5Slip).
    QStringList SLIP_A53L_Prn(const SlipFields& fields, PageCanvas& canvas) const;
};

/// The two layout holders; they keep no state.
inline const TPrn_d97_Dot Prn_d97_Dot;
inline const TPrn_A53_Dot Prn_A53_Dot;
