/*
 * Describes the speaker picker in one template. It has two drop-down lists over a wide three-field
 * speaker list, a label under it, four buttons that start hidden, and OK and Peruuta in the last
 * row.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The speaker picker: the brothers who could give a week's incoming talk,
// filtered by congregation (left) and circuit (right).
DialogTemplate dialog162() {
    using K = ControlKind;
    // The tab stops 132 and 302 give three fields for the three titles. They are the same values
    // as on the week list of the speaker history, 170. The hidden buttons 1166, 3 and 4 carry no
    // text in the template.
    return {
        .id = 162,
        .caption = "",
        .controls =
            {
                {.id = 1037, .kind = K::ComboBox, .row = 0, .column = 0, .columnSpan = 2, .style = cs::dropDownList,
                 .width = 30},
                {.id = 1038, .kind = K::ComboBox, .row = 0, .column = 2, .columnSpan = 2, .style = cs::dropDownList,
                 .width = 30},
                {.id = 1096, .kind = K::ListBox, .row = 1, .columnSpan = 4, .width = 105, .height = 16,
                 .tabStops = {132, 302}, .columnTitles = {"Puhuja", "Seurakunta", "Edellinen vierailu"}},
                {.id = 1171, .kind = K::Label, .row = 2, .columnSpan = 4},
                {.id = 1166, .kind = K::Button, .row = 3, .column = 0, .columnSpan = 2, .style = cs::hidden},
                {.id = 3, .kind = K::Button, .row = 3, .column = 2, .columnSpan = 2, .style = cs::hidden},
                {.id = 4, .kind = K::Button, .row = 4, .column = 0, .columnSpan = 2, .style = cs::hidden},
                {.id = 1109, .kind = K::Button, .text = "Kontaktit", .row = 4, .column = 2, .style = cs::hidden},
                {.id = 1, .kind = K::Button, .text = "OK", .row = 5, .column = 2, .style = cs::defaultButton},
                {.id = 2, .kind = K::Button, .text = "Peruuta", .row = 5, .column = 3},
            },
    };
}

} // namespace orvek::dialogs
