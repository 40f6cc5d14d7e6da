#pragma once

namespace zorvik {

class CColorListCtrl;
class CheckTreeCombo;

// The main window's two big fills, driven the way the window drives them, for the benchmark
// and the snapshots: a value tree of 217 values under 10 decade headers, every item checked,
// and a results list of 1000 rows of 7 columns with a coloured first column.
void FillSampleValueTree(CheckTreeCombo& tree);
void FillSampleResultList(CColorListCtrl& list);

}  // namespace zorvik
