#pragma once

#include "print/slip_fields.h"

class TForm_Main;

/// What the slips print, as the window holds it now.
SlipFields slipFieldsOf(const TForm_Main& form);
