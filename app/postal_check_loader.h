#pragma once

#include <QString>
#include <functional>

#include "text/destination.h"

class QObject;

/// Starts reading the postal-code dictionary and its address index in the background, once per
/// run; a lookup asked for meanwhile waits for the reading under way.
void startReadingPostalIndex();

/// Runs ready on context's thread once the postal-code dictionary and its address index are
/// read; they are read once per run, in the background, on the first call.
void whenPostalIndexReady(QObject* context, std::function<void()> ready);

/// What the postal code says against the destination's address: the line for the operator when
/// it names another place or no place at all, else empty. Only once the index is ready.
QString postalDisagreement(const Destination& destination);
