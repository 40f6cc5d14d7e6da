#pragma once

class CColorListCtrl;
class QColor;

// The results list of the main dialog (control 1017).

// Inserts the seven columns ("#", "Vaule", "Delta", "R1", "R2", "R3", "Net"), centred, with
// widths in 64ths of the list's usable width, and colours the captions.
void SetUpResultColumns(CColorListCtrl& list);

// Shows string `stringId` in `color` while the list is empty; a missing string leaves the
// message as it was.
void SetEmptyMessageFromString(CColorListCtrl& list, int stringId, const QColor& color);
