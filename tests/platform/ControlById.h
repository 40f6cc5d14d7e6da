#pragma once

#include "platform/DialogTemplate.h"

namespace zorvik {

// The control with template id `id` in `ui`, or nullptr when no bound row has that id: the tests
// address controls by the ids the design gives them.
template <class Ui> QWidget* ControlById(const DialogTemplate<Ui>& dialogTemplate, const Ui& ui, int id)
{
    for (const ControlRow<Ui>& row : dialogTemplate.controls) {
        if (row.id == id && row.member.get) return row.member.get(ui);
    }
    return nullptr;
}

}  // namespace zorvik
