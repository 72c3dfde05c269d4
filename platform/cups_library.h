#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

// The PPD interface is marked deprecated, yet it is the one that reads a queue's paper sources.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

/// The functions of libcups the program calls, from the library loaded on first use: linked in,
/// libcups and its TLS, Kerberos and service-discovery libraries were loaded at every start,
/// before the window could show, for what only printing needs.
struct CupsLibrary {
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsPrintFile) printFile;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsGetPPD) getPpd;
    decltype(&::ppdOpenFile) ppdOpenFile;
    decltype(&::ppdLocalize) ppdLocalize;
    decltype(&::ppdFindOption) ppdFindOption;
    decltype(&::ppdClose) ppdClose;
};

#pragma GCC diagnostic pop

/// libcups, loaded the first time it is asked for. Throws EPackPrinter, naming the library, when
/// it cannot be loaded or lacks one of the functions.
const CupsLibrary& cupsLibrary();
