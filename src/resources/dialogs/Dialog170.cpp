#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The speaker history: the brothers by congregation (left) and circuit
// (right), and the weeks in which the chosen one gave a talk.
DialogTemplate dialog170() {
    using K = ControlKind;
    return {
        .id = 170,
        .caption = "Puhujahistoria",
        .controls =
            {
                {.id = 1037, .kind = K::ComboBox, .row = 0, .column = 0, .style = cs::dropDownList, .width = 30},
                {.id = 1038, .kind = K::ComboBox, .row = 0, .column = 1, .columnSpan = 2, .style = cs::dropDownList,
                 .width = 30},
                {.id = 1104, .kind = K::ListBox, .row = 1, .column = 0, .width = 30, .height = 16},
                {.id = 1103, .kind = K::ListBox, .row = 1, .column = 1, .columnSpan = 2, .width = 50, .height = 16,
                 .tabStops = {132, 302}, .columnTitles = {"Viikko", "Esitelmä"}},
                {.id = 244, .kind = K::Label, .row = 2, .columnSpan = 3, .style = cs::wrap},
                {.id = 1044, .kind = K::Label, .row = 3, .columnSpan = 2},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 3, .column = 2, .style = cs::defaultButton},
            },
    };
}

} // namespace orvek::dialogs
