#pragma once

// Registers the dialog-template classes of the control kits ("CPictureButton",
// "CColorListCtrl") with the control class registry. Call once before the first dialog that
// uses them is built. CheckTreeCombo has no class of its own: it replaces a placeholder combo
// box (CheckTreeCombo::CreateInPlace).
void RegisterControlKits();
