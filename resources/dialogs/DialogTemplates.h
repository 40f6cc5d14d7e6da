#pragma once

#include "DialogTemplate.h"

// The program's dialog templates, by resource id.
const DialogTemplate& AboutDialogTemplate();     // 100
const DialogTemplate& MainDialogTemplate();      // 102
const DialogTemplate& KeypadDialogTemplate();    // 141
const DialogTemplate& ProgressDialogTemplate();  // 150
