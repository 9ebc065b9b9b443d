#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The talk history: the weeks with their talk, speaker and congregation, the
// talk filter beside them, and the brother filter of the outgoing talks.
DialogTemplate dialog169() {
    using K = ControlKind;
    return {
        .id = 169,
        .caption = "Edelliset esitelmät",
        .controls =
            {
                {.id = 1037, .kind = K::ComboBox, .row = 0, .column = 0, .columnSpan = 3, .style = cs::dropDownList | cs::hidden,
                 .width = 30},
                {.id = 1103, .kind = K::ListBox, .row = 1, .column = 0, .rowSpan = 2, .columnSpan = 3, .width = 70,
                 .height = 16, .tabStops = {60, 170}, .columnTitles = {"Viikko", "Puhuja", "Seurakunta"}},
                {.id = 1147, .kind = K::Label, .text = "Esitelmä", .row = 1, .column = 3},
                {.id = 1102, .kind = K::ListBox, .row = 2, .column = 3, .width = 10, .height = 15},
                {.id = 244, .kind = K::Label, .row = 3, .columnSpan = 4, .style = cs::wrap},
                {.id = 3, .kind = K::Button, .row = 4, .column = 0, .style = cs::hidden},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 4, .column = 2, .style = cs::hidden | cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 4, .column = 3},
            },
    };
}

} // namespace orvek::dialogs
