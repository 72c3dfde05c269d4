#pragma once

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "print/slip_fields.h"

class PageCanvas;

/// The slips of one drawing, made one at a time as they are drawn, so that a long batch never
/// holds the fields of more than one slip.
struct SlipList {
    int count = 0;
    std::function<SlipFields(int index)> slipAt;
};

/// The list of the single slip fields.
SlipList oneSlip(const SlipFields& fields);

/// How a drawing tells its progress and learns that it is to stop; either may be left empty.
struct BatchHooks {
    /// Called after each slip's page is drawn, with the slips drawn so far and the total.
    std::function<void(int done, int total)> progress;
    /// Asked before each slip; true stops the drawing.
    std::function<bool()> cancelRequested;
};

/// The slips (by their position in the list) with texts that run past their end even condensed
/// to half their width, and those texts' names ("おところ①").
using SlipOverruns = std::vector<std::pair<int, QStringList>>;

/// The empty page the kaku envelopes and the A5 slips end with: a single slip's job on a system
/// printer keeps it, as the layouts draw it; a PDF, a preview and a batch leave it out.
enum class TrailingPage { Kept, LeftOut };

/// What a drawing of slips did.
struct DrawnSlips {
    /// False when cancelRequested stopped it part way.
    bool finished = true;
    SlipOverruns overruns;
};

/// The one renderer of the printer, the PDF, the preview and the batch: draws each slip of the
/// list with the layout routine of its paper kind, no page break before the first and exactly
/// one between two slips. The closing page break is left out unless trailing keeps it. The
/// canvas's font and background go into the drawing and come out of it as the layouts leave
/// them. A text that would pass its end is condensed to end on it (drawTextEndingBy); those
/// that pass it even so are returned. Throws what a layout throws (ConvertError for an offset
/// that is no integer, before that slip draws anything).
DrawnSlips drawSlips(PageCanvas& canvas, const SlipList& slips, const BatchHooks& hooks = {},
                     TrailingPage trailing = TrailingPage::LeftOut);

/// The layout routine of the six envelope and postcard kinds: sets up the page frame and draws
/// the layout of fields.paperKind, with the page break it ends with; a paper kind without an
/// envelope or postcard layout draws nothing. Throws ConvertError for an offset that is no
/// integer, before anything is drawn. Returns the names of the texts that pass the page's edge
/// (drawEnvelope).
QStringList SLIP97_Prn(const SlipFields& fields, PageCanvas& canvas);

/// The layout routine of the A5 delivery note and receipt: sets up the page frame like
/// SLIP97_Prn and draws the delivery note or the receipt, whichever fields.paperKind names (in
/// the invoice form when fields.invoice is on), ending with a page break; another paper kind
/// draws nothing and breaks no page. Returns the names of the texts that pass their end.
QStringList SLIP_A53L_Prn(const SlipFields& fields, PageCanvas& canvas);
